// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/components/eclipse_map_component.h"

#include <memory>

#include "astro/chart_kind.h"
#include "chart/drawing_tools.h"
#include "chart/eclipse_map.h"
#include "engine/components/earth_map_component.h"
#include "engine/components/solar_eclipse_component.h"
#include "engine/engine.h"

namespace sdro {
namespace {

// Chart instants up to this many days after the track's last moment still count as answered by the
// kept eclipse.
constexpr double kReuseAfterDays = 1.0;  // a search from up to a day after the eclipse finds it again

// Only the planet theory and the lunar library are compared; other members of the theory selection
// do not matter here.
bool same_theories(const ttheoriewahl& a, const ttheoriewahl& b) {
  return a.planet_theory == b.planet_theory && a.lunar_library == b.lunar_library;
}

}  // namespace

bool teclipse_map_component::draws(int kartenart, int) const { return kartenart == ka_sonnenfinsternis; }

bool teclipse_map_component::still_valid(const tengine& engine, const tsolar_eclipse_component& found) {
  const tSonnenfinsternis& s = found.last();
  const tzeitort* from = s.searched_from();
  // A search with no starting instant, or one that was cancelled, never answers the chart.
  if (!from || s.status() == teclipse_search_status::cancelled) return false;
  const tconfig_members& k = engine.config();
  const auto& track = s.track();
  // A search the commands ran with the settings of the moment.
  const double first = track.empty() ? from->mjd : track.front().mjd;
  // A new identity means a search ran elsewhere. The current filter and theories are recorded for
  // it, so that later changes to them are detected.
  if (first != seen_mjd_) {
    seen_mjd_ = first;
    filter_ = k.finsternisauswahl;
    theorie_ = k.theorie;
  }
  // The reuse flag accepts the eclipse whatever the place, settings or instant. draw clears it
  // after one drawing.
  if (found.reuse_track) return true;
  const tzeitort& z = engine.zeitort();
  // The place is compared exactly, so any change in latitude, longitude or height leads to a new
  // search.
  if (filter_ != k.finsternisauswahl || !same_theories(theorie_, k.theorie) || from->latitude != z.latitude ||
      from->longitude != z.longitude || from->height != z.height) {
    return false;
  }
  // A search that found nothing answers only the very instant it started from.
  if (track.empty()) return z.mjd == from->mjd;
  // For example, a search from MJD 60000 whose track ends at 60010.2 answers every instant from
  // 60000 to 60011.2.
  return z.mjd >= from->mjd && z.mjd <= track.back().mjd + kReuseAfterDays;
}

// This is not const because still_valid updates the recorded search identity and settings.
bool teclipse_map_component::answers(const tengine& engine) {
  const tsolar_eclipse_component* found = solar_eclipse_component(engine);
  return found && still_valid(engine, *found);
}

bool teclipse_map_component::search(tengine& engine) {
  tsolar_eclipse_component* found = solar_eclipse_component(engine);
  if (!found) return false;
  // When the kept eclipse still answers, the result tells whether it has a track.
  if (still_valid(engine, *found)) return !found->last().track().empty();
  const bool ok = found->search(engine, {});
  const auto& track = found->last().track();
  // An empty track takes the chart's instant as its identity. The settings the search ran with are
  // recorded for later comparison.
  seen_mjd_ = track.empty() ? engine.zeitort().mjd : track.front().mjd;
  filter_ = engine.config().finsternisauswahl;
  theorie_ = engine.config().theorie;
  return ok;
}

void teclipse_map_component::draw(tengine& engine, Zeichenflaeche& chart) {
  // The result is not needed here: with no track, the content below stays empty and the map is
  // drawn without an eclipse.
  search(engine);
  tsolar_eclipse_component* found = solar_eclipse_component(engine);
  tearth_map_component* earth = earth_map_component(engine);
  const tconfig_members& k = engine.config();
  const tdrawing_tools tools = build_tools(k.farben, k.milchstrassebreite, engine.night_dimming());
  // This is a null image used when there is no Earth-map component. Being static, the reference
  // passed to draw_eclipse_map stays valid.
  static const QImage kNoBase;
  tearth_map_scene scene;
  if (earth) {
    earth->prepare_base(engine, tools);
    scene = earth->scene(engine, tools);
  } else {
    // Without the Earth-map component, the scene has no map, Sun, Moon or satellites.
    scene.d = k.kartengroesse;
    scene.k = &k;
    scene.tools = &tools;
  }
  teclipse_map_content content;
  if (found && !found->last().track().empty()) {
    content.eclipse = &found->last().eclipse();
    content.local = &found->last().local();
  }
  draw_eclipse_map(chart, scene, earth ? earth->earth_bitmap() : kNoBase, content);
  // Clearing the flag means the next drawing checks place, settings and instant again.
  if (found) found->reuse_track = false;
}

void add_eclipse_map_component(tengine& engine) {
  // This makes sure the solar-eclipse component that search and draw look up exists.
  if (!solar_eclipse_component(engine)) add_solar_eclipse_component(engine);
  engine.add_component(std::make_unique<teclipse_map_component>());
}

teclipse_map_component* eclipse_map_component(const tengine& engine) {
  return dynamic_cast<teclipse_map_component*>(engine.component(teclipse_map_component::kName));
}

}  // namespace sdro
