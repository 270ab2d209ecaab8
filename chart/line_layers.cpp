// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/line_layers.h"

#include "catalog/stars.h"
#include "chart/sky_lines.h"
#include "chart/sky_scene.h"
#include "chart/surface/zeichenflaeche.h"

namespace sdro {
namespace {

/// The zoom chart draws figures and boundaries from this radius on.
constexpr double kZoomFigureRadius = 2.0;
// Figure points 1 … 118 are the zodiac figures, and 119 … 577 are the other constellations.
constexpr std::size_t kLastZodiacPoint = 118;
constexpr std::size_t kFirstOtherFigurePoint = 119;
constexpr std::size_t kLastFigurePoint = 577;

bool figures_fit(const tsky_scene& scene) {
  // Only the zoom chart is restricted. It draws figures and boundaries when its rim parameter is 2
  // or more.
  return scene.chart() != tsky_chart::zoom || scene.projection.rim() >= kZoomFigureRadius;
}

void draw_block(Zeichenflaeche& surface, const tsky_scene& scene, tline_block block, const tpen& pen) {
  draw_line_range(surface, scene, scene.stars->line_block(block), pen);
}

/// Whether a constellation name at this place is drawn, and where.
std::optional<tpixel_point> name_pixel(const tsky_scene& scene, const tconstellation_label& l) {
  const tprojection& p = scene.projection;
  // The overview chart uses its own pixel mapping and applies no elevation test.
  if (p.kind() == tsky_chart::overview) return p.overview_object_pixel(l.ra_date, l.dec_date);
  const tchart_place place = scene.place_of(l);
  // A place within rim degrees of the zenith is kept. The negated form also drops a NaN elevation.
  if (!(place.e > 90.0 - p.rim())) return std::nullopt;
  const tpixel_point px = p.pixel(place);
  const int limit = 3 * p.viewport().c;
  // On the zoom chart the pixel must lie strictly inside the square 0 … 3c.
  if (p.kind() == tsky_chart::zoom && (px.x <= 0 || px.x >= limit || px.y <= 0 || px.y >= limit)) {
    return std::nullopt;
  }
  return px;
}

}  // namespace

void draw_milky_way(Zeichenflaeche& surface, const tsky_scene& scene) {
  const int level = scene.k().milchstrasse;
  // Nothing is drawn when there are no stars, the level is 0 or the faint light is not visible.
  if (!scene.stars || level < 1 || !scene.faint_light_visible()) return;
  const auto& pens = scene.t().milky_way;
  draw_block(surface, scene, tline_block::milky_way_coarse, pens[milky_way_coarse]);
  if (level >= 2) draw_block(surface, scene, tline_block::milky_way_medium, pens[milky_way_medium]);
  // The very fine block is drawn before the fine one. At level 4 the fine lines are therefore
  // painted over it.
  if (level >= 4) draw_block(surface, scene, tline_block::milky_way_very_fine, pens[milky_way_very_fine]);
  if (level >= 3) draw_block(surface, scene, tline_block::milky_way_fine, pens[milky_way_fine]);
}

void draw_outline_lines(Zeichenflaeche& surface, const tsky_scene& scene) {
  if (!scene.stars || !scene.k().nebelumrisse || !scene.faint_light_visible()) return;
  draw_block(surface, scene, tline_block::outlines, scene.t().outline_lines);
}

void draw_figures(Zeichenflaeche& surface, const tsky_scene& scene) {
  const tconfig_members& k = scene.k();
  if (!scene.stars || !k.sternbilder || !figures_fit(scene)) return;
  tstate_guard guard(surface);
  surface.set_background_mode(tbackground_mode::transparent);
  // The zodiac pen is used only when the zodiac is to be highlighted. Otherwise the zodiac figures
  // use the figure pen like the others.
  const tpen& zodiac = k.tierkreishervorheben ? scene.t().zodiac : scene.t().figure;
  draw_line_range(surface, scene, {1, kLastZodiacPoint}, zodiac);
  if (k.allesternbilder) {
    draw_line_range(surface, scene, {kFirstOtherFigurePoint, kLastFigurePoint}, scene.t().figure);
  }
}

void draw_boundaries(Zeichenflaeche& surface, const tsky_scene& scene) {
  if (!scene.stars || !scene.k().sternbildgrenzen || !figures_fit(scene)) return;
  draw_block(surface, scene, tline_block::boundaries, scene.t().boundary);
}

void draw_constellation_names(Zeichenflaeche& surface, const tsky_scene& scene) {
  if (!scene.stars) return;
  tconstellation_labels& labels = scene.stars->constellations();
  // Every label is set to −10 before any early return. A name that is not written keeps −10, and a
  // written one gets its pixel below.
  for (tconstellation_label& l : labels) l.x = l.y = -10;
  if (!scene.k().beschriftungsternbilder) return;
  tstate_guard guard(surface);
  surface.set_font(chart_font(scene.k(), font_constellations));
  surface.set_text_colour(chart_font_colour(scene.k(), font_constellations));
  surface.set_background_mode(tbackground_mode::transparent);
  // Names are centred horizontally on their point, with the baseline on it.
  surface.set_text_align(thalign::centre, tvalign::baseline);
  for (tconstellation_label& l : labels) {
    const auto px = name_pixel(scene, l);
    if (!px) continue;
    l.x = px->x;
    l.y = px->y;
    surface.text_out(px->x, px->y, l.name);
  }
}

}  // namespace sdro
