// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/components/eclipse_map_component.h"

#include <memory>

#include "astro/calendar.h"
#include "astro/chart_kind.h"
#include "chart/drawing_tools.h"
#include "chart/eclipse_map.h"
#include "engine/components/earth_map_component.h"
#include "engine/engine.h"

namespace sdro {
namespace {

constexpr double kReuseAfterDays = 1.0;  // a search from up to a day after the eclipse finds it again

bool same_theories(const ttheoriewahl& a, const ttheoriewahl& b) {
  return a.planet_theory == b.planet_theory && a.lunar_library == b.lunar_library;
}

}  // namespace

bool teclipse_map_component::draws(int kartenart, int) const { return kartenart == ka_sonnenfinsternis; }

bool teclipse_map_component::still_valid(const tengine& engine) const {
  const tzeitort* from = finsternis_.searched_from();
  if (!from || finsternis_.status() == teclipse_search_status::cancelled) return false;
  const tconfig_members& k = engine.config();
  const tzeitort& z = engine.zeitort();
  if (filter_ != k.finsternisauswahl || from->latitude != z.latitude || from->longitude != z.longitude ||
      from->height != z.height || !same_theories(theorie_, k.theorie)) {
    return false;
  }
  const auto& track = finsternis_.track();
  if (track.empty()) return z.mjd == from->mjd;
  return z.mjd >= from->mjd && z.mjd <= track.back().mjd + kReuseAfterDays;
}

bool teclipse_map_component::search(tengine& engine) {
  if (still_valid(engine)) return !finsternis_.track().empty();
  const tconfig_members& k = engine.config();
  tsolar_eclipse_options o;
  o.selection = k.theorie;
  o.apparent_sidereal_time = k.uselast;
  o.filter = k.finsternisauswahl;
  o.keep_going = keep_going;
  filter_ = k.finsternisauswahl;
  theorie_ = k.theorie;
  return finsternis_.SearchEclipse(o, engine.zeitort());
}

void teclipse_map_component::draw(tengine& engine, Zeichenflaeche& chart) {
  search(engine);
  tearth_map_component* earth = earth_map_component(engine);
  const tconfig_members& k = engine.config();
  const tdrawing_tools tools = build_tools(k.farben, k.milchstrassebreite, engine.night_dimming());
  static const QImage kNoBase;
  tearth_map_scene scene;
  if (earth) {
    earth->prepare_base(engine, tools);
    scene = earth->scene(engine, tools);
  } else {
    scene.d = k.kartengroesse;
    scene.k = &k;
    scene.tools = &tools;
  }
  teclipse_map_content content;
  if (!finsternis_.track().empty()) {
    content.eclipse = &finsternis_.eclipse();
    content.local = &finsternis_.local();
    last_drawn_jd_ = jd_from_mjd(finsternis_.track().front().mjd);
  }
  draw_eclipse_map(chart, scene, earth ? earth->earth_bitmap() : kNoBase, content);
}

void add_eclipse_map_component(tengine& engine) { engine.add_component(std::make_unique<teclipse_map_component>()); }

teclipse_map_component* eclipse_map_component(const tengine& engine) {
  return dynamic_cast<teclipse_map_component*>(engine.component(teclipse_map_component::kName));
}

}  // namespace sdro
