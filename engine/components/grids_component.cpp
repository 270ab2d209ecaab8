// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/components/grids_component.h"

#include <memory>

#include "engine/components/sky_chart_component.h"
#include "engine/engine.h"
#include "chart/sky_grids.h"

namespace sdro {

// With no sky chart component, nothing is added. The grids hook captures this and fills grid_ on
// every drawing, so this component must outlive the sky chart's hooks.
void tgrids_component::initialise(tengine& engine) {
  tsky_chart_component* chart = sky_chart(engine);
  if (!chart) return;
  chart->hooks().add(tsky_layer::frame, "coordinate grids",
                     [](Zeichenflaeche& s, const tsky_scene& scene) { draw_grid_frame(s, scene); });
  chart->hooks().add(tsky_layer::grids, "ecliptic and equatorial grid",
                     [this](Zeichenflaeche& s, const tsky_scene& scene) { draw_sky_grids(s, scene, grid_); });
}

void add_grids_component(tengine& engine) { engine.add_component(std::make_unique<tgrids_component>()); }

}  // namespace sdro
