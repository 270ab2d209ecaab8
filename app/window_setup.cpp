// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_setup.h"

#include "app/dialogs/animation/animation_window.h"
#include "app/main_window.h"
#include "app/dialogs/catalog/catalog_commands.h"
#include "app/dialogs/chart/chart_commands.h"
#include "app/dialogs/chart/earth_map_commands.h"
#include "app/dialogs/elements/element_commands.h"
#include "app/dialogs/events/conjunction_commands.h"
#include "app/dialogs/events/events_commands.h"
#include "app/dialogs/events/lunar_commands.h"
#include "app/dialogs/events/event_search_commands.h"
#include "app/dialogs/grids/grid_commands.h"
#include "app/dialogs/labels/labels_commands.h"
#include "app/dialogs/moon/moon_commands.h"
#include "app/dialogs/places/places_commands.h"
#include "app/dialogs/satellites/satellites_commands.h"
#include "app/dialogs/events/solar_eclipse_commands.h"
#include "app/theory_commands.h"
#include "app/tracking_commands.h"
#include "engine/components/bodies_component.h"
#include "engine/components/earth_map_component.h"
#include "engine/components/eclipse_map_component.h"
#include "engine/components/grids_component.h"
#include "engine/components/local_horizon_component.h"
#include "engine/components/planet_grid_component.h"
#include "engine/components/satellites_component.h"
#include "engine/components/meteor_component.h"
#include "engine/components/sky_chart_component.h"
#include "engine/components/small_bodies_component.h"
#include "engine/components/stars_component.h"
#include "engine/components/tracking_component.h"
#include "engine/components/user_labels_component.h"

namespace sdro {

// The engine components are added first, then the commands of each subsystem, and the caller does
// this before start(). Each call adds to the engine or to the window's command table in the order
// written here, so moving a call changes where its entries land among those of the other groups.
void add_window_parts(TKyr5Main& window) {
  add_stars_component(window.engine());
  add_sky_chart_component(window.engine());
  add_grids_component(window.engine());
  add_bodies_component(window.engine());
  add_local_horizon_component(window.engine());
  add_planet_grid_component(window.engine());
  add_small_bodies_component(window.engine());
  // This is the component that body_information finds through tracking_component; without it the
  // "&Info" body entries do nothing.
  add_tracking_component(window.engine());
  add_satellites_component(window.engine());
  add_earth_map_component(window.engine());
  add_eclipse_map_component(window.engine());
  add_meteor_component(window.engine());
  add_user_labels_component(window.engine());
  // From here on only commands are added, after every engine component is already in place.
  add_catalog_commands(window);
  add_chart_commands(window);
  add_earth_map_commands(window);
  add_grid_commands(window);
  add_places_commands(window);
  // The theory commands put the three planet-theory entries, with a separator before the first,
  // and the lunar entry into the settings menu, and make the planet and lunar theory panels react
  // to clicks.
  add_theory_commands(window);
  add_events_commands(window);
  add_element_commands(window);
  add_animation_commands(window);
  add_satellites_commands(window);
  // The "Objekt verfolgen" toggle and the "&Info" entries for the Sun, the planets and the Moon.
  add_tracking_commands(window);
  add_solar_eclipse_commands(window);
  add_lunar_commands(window);
  add_event_search_commands(window);
  add_conjunction_commands(window);
  add_labels_commands(window);
  // The moon commands come last, after all the others.
  add_moon_commands(window);
}

}  // namespace sdro
