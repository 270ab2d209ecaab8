// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/star_layer.h"

#include <algorithm>

#include "astro/text_format.h"
#include "catalog/stars.h"
#include "chart/object_labels.h"
#include "chart/sky_scene.h"
#include "chart/surface/symbols.h"
#include "chart/surface/zeichenflaeche.h"
#include "chart/symbol_sizes.h"

namespace sdro {
namespace {

// The label starts at the symbol's lower right corner, offset by `half` on both axes. It gets the
// symbol width 2 × half and the viewport's `d`.
void label_at(Zeichenflaeche& surface, const tsky_scene& scene, tpixel_point at, int half, const std::string& text) {
  write_object_label(surface, {at.x + half, at.y + half}, 2 * half, scene.viewport().d, text);
}

/// The size class of a catalogue star: its magnitude class, with extinction
/// on the horizon chart raised by the air mass of its altitude.
int size_class(const tsky_scene& scene, const tsternrecord& s) {
  // Extinction raises the class only on the horizon chart with `extinktion` on, and it uses the
  // star's stored altitude.
  const int m = magnitude_class(s.magnitude);
  if (scene.k().extinktion && scene.chart() == tsky_chart::horizon) return extinction_class(m, s.altitude);
  return m;
}

bool inside_zoom_box(const tsky_scene& scene, tpixel_point p) {
  // The box side is three times the viewport's `c`. The bounds are strict, so a pixel on row or
  // column 0 or on the limit is not labelled.
  const int limit = 3 * scene.viewport().c;
  return p.x > 0 && p.x < limit && p.y > 0 && p.y < limit;
}

void draw_written_labels(Zeichenflaeche& surface, const tsky_scene& scene, const twritten_labels& written) {
  const tprojection& p = scene.projection;
  for (const twritten_magnitude& m : written.magnitudes) {
    const tpixel_point px = p.pixel(p.place(m.ra, m.dec));
    // Magnitudes are stored ×100 and are written with one decimal and " mag". They go 18 px left
    // of and 20 px below the star; names go 14 px above it.
    if (inside_zoom_box(scene, px)) surface.text_out(px.x - 18, px.y + 20, format_fixed_trimmed(1, m.magnitude / 100.0) + " mag");
  }
  for (const twritten_name& n : written.names) {
    const tpixel_point px = p.pixel(p.place(n.ra, n.dec));
    if (inside_zoom_box(scene, px)) surface.text_out(px.x - 18, px.y - 14, n.text);
  }
}

}  // namespace

// The returned half size always comes from the bitmap id, even when a circle is drawn, so labels
// keep the same offset in both modes.
int draw_star_symbol(Zeichenflaeche& surface, const tdrawing_tools& tools, tpixel_point at, int m,
                     int size_setting, bool bitmap) {
  const int id = star_bitmap(m, size_setting);
  const int half = symbol_half_size(id);
  if (bitmap) {
    // The bitmap is drawn with bit_or, so overlapping symbols add their set bits.
    surface.draw_bitmap(at.x - half, at.y - half, symbol_bitmap(id), traster_op::bit_or);
    return half;
  }
  // The circle's box runs from at − r to at + r + 1. For example, r = 2 at (100, 50) gives 98, 48
  // to 103, 53.
  const int r = star_radius(m, usable_size_setting(size_setting));
  if (r > 0) {
    surface.set_pen(tools.star_pen);
    surface.set_brush(tools.star_brush);
    surface.ellipse(at.x - r, at.y - r, at.x + r + 1, at.y + r + 1);
  } else {
    surface.set_pixel(at.x, at.y, tools.star_colour);
  }
  return half;
}

void draw_catalogue_stars(Zeichenflaeche& surface, const tsky_scene& scene) {
  if (!scene.stars) return;
  tsterne_list& stars = scene.stars->stars();
  const tconfig_members& k = scene.k();
  tstate_guard guard(surface);
  select_object_label_font(surface, k);
  const bool labels = k.beschriftungobjekte;
  for (tsternrecord& s : stars) {
    // The position is reset before any test, so a star skipped by brightness or off the chart
    // keeps (−10, −10) for hit-testing.
    s.x = s.y = -10;
    if (!scene.star_bright_enough(s.magnitude)) continue;
    const auto px = scene.object_pixel(s, s.ra_apparent, s.dec_apparent, true);
    if (!px) continue;
    s.x = px->x;
    s.y = px->y;
    const int half = draw_star_symbol(surface, scene.t(), *px, size_class(scene, s), scene.star_size,
                                      scene.star_bitmaps);
    // Both values are in hundredths; the label shows the magnitude divided by 100.
    if (labels && s.magnitude <= k.beschriftungsterne) {
      label_at(surface, scene, *px, half, object_label(s.designation, s.magnitude / 100.0, k.saobeschriftungsart));
    }
  }
}

void draw_zone_stars(Zeichenflaeche& surface, const tsky_scene& scene) {
  tzone_source* zone = scene.zone;
  // Without a list or a `zeitort` nothing is read, and `zone->result` keeps its previous value.
  if (!zone || !zone->list || !zone->zeitort) return;
  const tconfig_members& k = scene.k();
  tstate_guard guard(surface);
  select_object_label_font(surface, k);
  const tprojection& p = scene.projection;
  const double radius = p.rim();
  // This callback runs for each zone star as `ReadZoneStars` reads it, so stars are drawn while
  // the files are read rather than afterwards.
  const auto draw = [&](tsaoobjekt& star, const thorizontal_place& h) {
    star.x = star.y = -10;
    const auto px = p.object_pixel(p.place_from_horizontal(h.altitude, h.sin_azimuth, h.cos_azimuth));
    if (!px) return;
    star.x = px->x;
    star.y = px->y;
    const double m = zone_star_magnitude(star.magnitude);
    const int r = zone_star_radius(m, radius);
    if (r > 0) {
      surface.set_pen(scene.t().star_pen);
      surface.set_brush(scene.t().star_brush);
      surface.ellipse(px->x - r, px->y - r, px->x + r + 1, px->y + r + 1);
    } else {
      surface.set_pixel(px->x, px->y, scene.t().star_colour);
    }
    // `beschriftungsao` is compared with ten times the magnitude; for example, m = 8.5 is labelled
    // when the setting is at least 85.
    if (k.beschriftungobjekte && m * 10.0 <= k.beschriftungsao) {
      // Beside the disc, however large it is drawn, never under it.
      label_at(surface, scene, *px, std::max(zone_star_label_half(m, scene.star_size), r + 1),
               object_label(star.designation, m, k.saobeschriftungsart));
    }
  };
  // The read result is stored through the pointer, so this write works even though the scene is
  // const.
  zone->result = ReadZoneStars(*zone->list, zone->request, *zone->zeitort, draw, zone->progress);
  // The written texts come after all zone stars, so they lie on top of them.
  if (zone->written) draw_written_labels(surface, scene, *zone->written);
}

void draw_stars(Zeichenflaeche& surface, const tsky_scene& scene) {
  // Zone stars replace the catalogue stars only on the zoom chart. On other charts a set zone
  // source is ignored.
  if (scene.zone && scene.chart() == tsky_chart::zoom) {
    draw_zone_stars(surface, scene);
  } else {
    draw_catalogue_stars(surface, scene);
  }
}

}  // namespace sdro
