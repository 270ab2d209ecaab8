// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/components/earth_map_component.h"

#include <memory>

#include "astro/chart_kind.h"
#include "astro/language.h"
#include "chart/surface/raster_surface.h"
#include "engine/components/bodies_component.h"
#include "engine/components/satellites_component.h"
#include "engine/components/sky_chart_component.h"
#include "engine/engine.h"

namespace sdro {
namespace {

// The loader's callback sends a text notice only for records whose index is a multiple of this
// number, for example 0, 1500 and 3000. Every other record sends an empty notice.
constexpr std::size_t kNoticeEvery = 1500;  // records between two notices

// These are the chart kinds that use the Earth bitmap: the Earth map itself and the solar-eclipse
// map, which draws its background from the same bitmap.
bool earth_chart(int kartenart) { return kartenart == ka_erdkarte || kartenart == ka_sonnenfinsternis; }

}  // namespace

// Only the Earth map is claimed here. The eclipse map has its own component, which still borrows
// this component's bitmap.
bool tearth_map_component::draws(int kartenart, int) const { return kartenart == ka_erdkarte; }

void tearth_map_component::before_draw(tengine& engine) {
  // The bitmap is released only when the setting asks for it, a real bitmap (wider than one pixel)
  // exists, and the coming chart does not need it. Resetting built_ makes prepare_base rebuild the
  // bitmap on its next use.
  if (engine.settings().release_earth_bitmap && base_.width() > 1 && !earth_chart(engine.config().kartenart)) {
    base_ = QImage(1, 1, QImage::Format_RGB32);
    built_.reset();
  }
}

bool tearth_map_component::load(tengine& engine, const tearth_map_notice& notice) {
  // A failed read is not retried, so its error is reported once. A call made while a read is
  // running, such as one from prepare_base, returns at once without starting a nested read.
  if (map_ || tried_ || loading_) return map_.has_value();
  loading_ = true;
  // The lambda captures notice by reference, which holds because it is used only inside
  // read_earth_map. Each record calls notice, with text only on every kNoticeEvery-th record.
  const tearth_map_progress progress = [&notice](tearth_map_file file, std::size_t record) {
    if (!notice) return;
    if (record % kNoticeEvery != 0) {
      notice({});
      return;
    }
    notice(file == tearth_map_file::coastlines ? std::string(tr("Lade Erdkarte", "Loading Earth Map"))
                                               : std::string(tr("Lade Städte", "Loading Cities")));
  };
  tearth_map_load r = read_earth_map(engine.data_directory(), progress);
  loading_ = false;
  // This is set whether the read succeeded or not, which stops any later read.
  tried_ = true;
  if (!r.ok) {
    engine.report_drawing_error(r.message);  // the drawing errors' rule: asked while they are shown
    return false;
  }
  map_ = std::move(r.map);
  // Resetting the key forces a rebuild with the new data even when size, colours and orte are
  // unchanged.
  built_.reset();
  return true;
}

// The scene holds pointers into the engine's configuration and into tools, so it must not outlive
// either. Sun, Moon and satellite names stay at their defaults when their components are absent.
tearth_map_scene tearth_map_component::scene(const tengine& engine, const tdrawing_tools& tools) const {
  tearth_map_scene s;
  s.d = engine.config().kartengroesse;
  s.k = &engine.config();
  s.tools = &tools;
  s.map = map();
  if (const tbodies_component* b = bodies_component(engine)) {
    const auto& sun = b->bodies()[sonne];
    const auto& moon = b->bodies()[mond];
    s.sun = subpoint(engine.zeitort(), sun.geo_ra, sun.geo_dec);
    s.moon = subpoint(engine.zeitort(), moon.geo_ra, moon.geo_dec);
    s.moon_valid = moon.valid;
  }
  if (tstars* stars = tsky_chart_component::catalogue(engine)) s.satellites = &stars->satellites();
  if (const tsatellites_component* sat = satellites_component(engine)) {
    // Names come from the satellite table by index. An index beyond the table gives an empty name.
    s.satellite_name = [sat](std::size_t i) {
      return i < sat->table().size() ? sat->table()[i].set.name : std::string();
    };
  }
  return s;
}

void tearth_map_component::prepare_base(tengine& engine, const tdrawing_tools& tools) {
  // No notice callback is passed here. After a failed try, load returns false at once.
  if (!loading_) load(engine);
  if (!map_) {
    base_ = QImage(1, 1, QImage::Format_RGB32);
    built_.reset();
    return;
  }
  const tconfig_members& k = engine.config();
  const tbase_key key{k.kartengroesse, tools.earth_map.colour.value, tools.cities.colour.value, k.orte};
  // The bitmap is reused only when it was built for the same size, colours and orte and has not
  // been released since.
  if (built_ && *built_ == key && base_.width() > 1) return;
  const double scale = k.kartengroesse / 360.0;
  // For example, kartengroesse 720 gives scale 2 and a 723 × 363 bitmap.
  const int w = static_cast<int>(360.0 * scale) + 3, h = static_cast<int>(180.0 * scale) + 3;
  base_ = QImage(w, h, QImage::Format_RGB32);
  traster_surface surface(base_);
  draw_base_map(surface, *map_, scale, tools, k.orte);
  built_ = key;
}

void tearth_map_component::draw(tengine& engine, Zeichenflaeche& chart) {
  const tconfig_members& k = engine.config();
  // The tools are rebuilt for each drawing, with night dimming, and prepare_base compares their
  // colours against the key.
  const tdrawing_tools tools = build_tools(k.farben, k.milchstrassebreite, engine.night_dimming());
  prepare_base(engine, tools);
  draw_earth_map(chart, scene(engine, tools), base_);
}

void add_earth_map_component(tengine& engine) { engine.add_component(std::make_unique<tearth_map_component>()); }

tearth_map_component* earth_map_component(const tengine& engine) {
  // The cast yields null when the component stored under this name is not an Earth-map component.
  return dynamic_cast<tearth_map_component*>(engine.component(tearth_map_component::kName));
}

}  // namespace sdro
