// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/earth_map_chart.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/names.h"
#include "astro/sexagesimal.h"
#include "astro/text_format.h"
#include "chart/bodies/body_style.h"
#include "chart/sky_scene.h"
#include "chart/surface/rnd.h"
#include "chart/surface/zeichenflaeche.h"

namespace sdro {
namespace {

// Consecutive coast points more than 10° apart in latitude or longitude, such as a jump across the
// 180° meridian, start a new polyline instead of drawing a line across the map.
constexpr double kCoastJump = 10.0;  // degrees between records that start a new line
constexpr int kSubpointRadius = 5;

// Equirectangular at k pixels per degree, shifted one pixel up and left; with k 2, longitude 0 and
// latitude 0 map to (359, 179).
tpixel_point subpoint_pixel(const tmap_point& p, double k) {
  return {rnd(k * (180.0 + p.east_longitude) - 1.0), rnd(k * (90.0 - p.latitude) - 1.0)};
}

// Here x shrinks as the record's longitude grows, the reverse of subpoint_pixel, and there is no
// one-pixel shift.
tpixel_point satellite_pixel(const tsatellite_record& r, double k) {
  return {rnd((180.0 - r.longitude) * k), rnd((90.0 - r.latitude) * k)};
}

// Strict comparisons: a half of 3 accepts offsets up to 2 pixels, a 5×5 square.
bool within(tpixel_point p, int x, int y, int half) { return std::abs(p.x - x) < half && std::abs(p.y - y) < half; }

// Repeated consecutive pixels are dropped, so zero-length segments never reach the polygon or
// polyline.
std::vector<tpixel_point> to_pixels(const std::vector<tmap_xy>& points, double k) {
  std::vector<tpixel_point> out;
  out.reserve(points.size());
  for (const tmap_xy& p : points) {
    const tpixel_point q{rnd(p.x * k), rnd(p.y * k)};
    if (out.empty() || !(out.back() == q)) out.push_back(q);
  }
  return out;
}

/// Colour a fraction `f` of the way from `a` to `b`.
tcolour blend(tcolour a, tcolour b, double f) {
  // Each channel is rounded separately; halfway (f = 0.5) between (0, 0, 0) and (128, 0, 0) gives
  // (64, 0, 0).
  auto mix = [f](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * f)); };
  return tcolour::rgb(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// Filled without a pen in alternate mode; an area that collapses to two pixels or fewer is
// skipped.
void fill_areas(Zeichenflaeche& s, const tmap_cap& cap, double k, const tbrush& brush) {
  tstate_guard guard(s);
  s.set_pen(tpen::none());
  s.set_brush(brush);
  s.set_background_mode(tbackground_mode::transparent);  // a hatched night lets the map show through
  for (const auto& area : cap.areas) {
    const auto pts = to_pixels(area, k);
    if (pts.size() > 2) s.polygon(pts, tfill_mode::alternate);
  }
}

// A line that collapses to a single pixel is skipped.
void draw_outlines(Zeichenflaeche& s, const tmap_cap& cap, double k, const tpen& pen) {
  tstate_guard guard(s);
  s.set_pen(pen);
  for (const auto& line : cap.outlines) {
    auto pts = to_pixels(line, k);
    if (pts.size() < 2) continue;
    pts.push_back(pts.back());  // the polyline leaves out its last pixel
    s.polyline(pts);
  }
}

/// Three frames around the map in the night colour.
void night_frame(Zeichenflaeche& s, double k) {
  // Three rectangles, each one pixel larger than the last; with k 2 their right edges lie at 721,
  // 722 and 723.
  tstate_guard guard(s);
  s.set_pen(tpen::solid(night_colour()));
  s.set_brush(tbrush::none());
  const int w = rnd(360.0 * k), h = rnd(180.0 * k);
  for (int i = 0; i < 3; ++i) s.rectangle(0, 0, w + 1 + i, h + 1 + i);
}

// Samples the globe every `spacing` degrees from 90° N and 180° W, both ends included (181 × 91
// points at 2°), and marks each point on the night side with a 3×3 square.
void draw_night_dots(Zeichenflaeche& s, const tearth_map_scene& scene, double spacing) {
  const double k = scene.scale();
  night_frame(s, k);
  const tbrush brush = tbrush::solid(night_colour());
  const int columns = static_cast<int>(std::lround(360.0 / spacing));
  const int rows = static_cast<int>(std::lround(180.0 / spacing));
  for (int i = 0; i <= columns; ++i) {
    for (int j = 0; j <= rows; ++j) {
      const tmap_point p{90.0 - j * spacing, i * spacing - 180.0};
      if (!in_night(scene.sun, p)) continue;
      const int x = rnd(i * spacing * k), y = rnd(j * spacing * k);
      s.fill_rect(x - 1, y - 1, x + 2, y + 2, brush);
    }
  }
}

// The map is shaded by night_cap: in solid style the whole cap is blended 25% towards the night
// colour, and each twilight cap in kTwilightDepths is painted on top, 25% further.
void draw_terminator(Zeichenflaeche& s, const tearth_map_scene& scene) {
  const double k = scene.scale();
  const tTagnacht style = scene.k->tagnacht;
  const tcolour night = night_colour();
  night_frame(s, k);
  const tmap_cap terminator = night_cap(scene.sun);
  if (style == solid) {
    // Darker with every zone: civil, nautical and astronomical twilight, then night.
    const tcolour sea = scene.tools->earth_map.colour;
    fill_areas(s, terminator, k, tbrush::solid(blend(sea, night, 0.25)));
    double f = 0.25;
    for (const double depth : kTwilightDepths) {
      f += 0.25;
      fill_areas(s, night_cap(scene.sun, depth), k, tbrush::solid(blend(sea, night, f)));
    }
  } else if (style == crosshair) {
    // Cross-hatches the night cap in the night colour and marks each twilight limit with a dotted
    // line.
    fill_areas(s, terminator, k, tbrush::hatched(thatch::diagcross, night));
    for (const double depth : kTwilightDepths) draw_outlines(s, night_cap(scene.sun, depth), k, tpen::dotted(night));
  }
  // Coastlines are redrawn over the filled zones, except in line style where nothing covers them;
  // the terminator is drawn last so it lies on top.
  if (style != line && scene.map) draw_coastlines(s, *scene.map, k, *scene.tools, scene.k->orte);
  draw_outlines(s, terminator, k, tpen::solid(night));
}

void draw_label(Zeichenflaeche& s, int x, int y, const std::string& text) { s.text_out(x, y, text); }

std::string degrees_label(int value) { return std::to_string(value) + "°"; }

}  // namespace

// A fixed dark red shared by the frame, the night dots and the terminator.
tcolour night_colour() { return tcolour::rgb(64, 0, 0); }

// Each line is split wherever it jumps by more than kCoastJump; cities are drawn as 3×3 circles
// with the city pen and no fill.
void draw_coastlines(Zeichenflaeche& s, const tearth_map& map, double k, const tdrawing_tools& tools, bool cities) {
  tstate_guard guard(s);
  s.set_pen(tpen::solid(farbe::schwarz));
  std::vector<tpixel_point> pts;
  for (const auto& line : map.lines) {
    pts.clear();
    const tmap_point* previous = nullptr;
    // A piece of one point is dropped; longer pieces get their last pixel repeated, because the
    // polyline leaves its end pixel out.
    auto flush = [&] {
      if (pts.size() > 1) {
        pts.push_back(pts.back());
        s.polyline(pts);
      }
      pts.clear();
    };
    for (const tmap_point& p : line) {
      if (previous && (std::abs(p.latitude - previous->latitude) > kCoastJump ||
                       std::abs(p.east_longitude - previous->east_longitude) > kCoastJump)) {
        flush();
      }
      const tmap_pixel q = map_pixel(p, k);
      pts.push_back({rnd(q.x), rnd(q.y)});
      previous = &p;
    }
    flush();
  }
  if (!cities) return;
  s.set_pen(tools.cities);
  s.set_brush(tbrush::none());
  for (const tmap_city& c : map.cities) {
    const tmap_pixel q = map_pixel(c.place, k);
    const int x = rnd(q.x), y = rnd(q.y);
    s.ellipse(x - 1, y - 1, x + 2, y + 2);
  }
}

// Clears the whole surface with the map brush first, so the coastlines lie on a uniform sea.
void draw_base_map(Zeichenflaeche& s, const tearth_map& map, double k, const tdrawing_tools& tools, bool cities) {
  const tpixel_extent size = s.size();
  s.fill_rect(0, 0, size.cx, size.cy, tools.earth_map);
  draw_coastlines(s, map, k, tools, cities);
}

// Coarse uses 2° dots, fine 1° dots, the other three styles the terminator; any other value draws
// no night side.
void draw_night_side(Zeichenflaeche& s, const tearth_map_scene& scene) {
  switch (scene.k->tagnacht) {
    case grob: draw_night_dots(s, scene, 2.0); break;
    case fein: draw_night_dots(s, scene, 1.0); break;
    case crosshair:
    case solid:
    case line: draw_terminator(s, scene); break;
    default: break;
  }
}

// There are 35 meridians every 10°, with i = 18 (x = 180k, longitude 0) solid, and 17 parallels,
// with i = 9 (the equator) solid. Longitude labels come every 20° above and below the map (i = 2
// gives 160°); latitude labels every 20° from 80° down, at both x = 6 and the map's middle.
void draw_earth_grid(Zeichenflaeche& s, const tearth_map_scene& scene) {
  const double k = scene.scale();
  const int w = rnd(360.0 * k), h = rnd(180.0 * k);
  tstate_guard guard(s);
  const tpen dotted = scene.tools->earth_grid;
  const tpen solid_pen = tpen::solid(dotted.colour);
  for (int i = 1; i <= 35; ++i) {
    const int x = rnd(i * 360.0 * k / 36.0);
    s.set_pen(i == 18 ? solid_pen : dotted);
    s.move_to(x, 0);
    s.line_to(x, h);
  }
  for (int i = 1; i <= 17; ++i) {
    const int y = rnd(i * 180.0 * k / 18.0);
    s.set_pen(i == 9 ? solid_pen : dotted);
    s.move_to(0, y);
    s.line_to(w, y);
  }
  select_label_font(s, *scene.k, font_earth_map);
  s.set_text_align(thalign::centre, tvalign::bottom);
  for (int i = 2; i <= 34; i += 2) {
    const int x = rnd(i * 360.0 * k / 36.0);
    draw_label(s, x, 17, degrees_label(180 - 10 * i));
    draw_label(s, x, h + 17, degrees_label(180 - 10 * i));
  }
  s.set_text_align(thalign::left, tvalign::top);
  for (int i = 1; i <= 17; i += 2) {
    const int y = rnd(10.0 * i * k - 8.0);
    draw_label(s, 6, y, degrees_label(90 - 10 * i));
    draw_label(s, rnd(180.0 * k) + 6, y, degrees_label(90 - 10 * i));
  }
}

// The lines lie at zone edges, (i + 0.5)·15°, and labels at zone centres i·15°; i = 0 is shifted
// 10 px and has no hour label, so offsets −11..12 are shown below the map. Zone names, when asked
// for, alternate between two rows 37 and 57 px below, and only names that are "UT" or do not start
// with "UT" are drawn.
void draw_time_zones(Zeichenflaeche& s, const tearth_map_scene& scene, bool with_names) {
  const double k = scene.scale();
  const int h = rnd(180.0 * k);
  tstate_guard guard(s);
  s.set_pen(scene.tools->earth_grid);
  for (int i = 0; i < 24; ++i) {
    const int x = rnd((i + 0.5) * 360.0 * k / 24.0);
    s.move_to(x, 0);
    s.line_to(x, h);
  }
  select_label_font(s, *scene.k, font_earth_map);
  s.set_text_align(thalign::centre, tvalign::bottom);
  const tzeitort& z = scene.k->zeitort;
  for (int i = 0; i <= 24; ++i) {
    const int x = rnd(i * 360.0 * k / 24.0) + (i == 0 ? 10 : 0);
    if (i != 0) draw_label(s, x, h + 17, std::to_string(i - 12) + "h");
    if (with_names) {
      const std::string_view name = time_zone_name(i - 12);
      if (name == "UT" || name.substr(0, 2) != "UT") {
        draw_label(s, x, h + (i % 2 == 0 ? 37 : 57), std::string(name));
      }
    }
    // Local clock times appear on odd zones, or on every zone when d ≥ 800; the time is the zone
    // offset plus ut plus daylight saving, normalised to hours.
    if (i % 2 == 1 || scene.d >= 800) {
      const double hours = normalize_hours(i - 12 + z.ut + z.daylight_saving);
      draw_label(s, x, 17, format_clock_minutes(format_fixed_trimmed(2, decimal_to_packed(hours))));
    }
  }
}

void draw_satellite_points(Zeichenflaeche& s, const tearth_map_scene& scene) {
  if (!scene.satellites) return;
  // The label setting, clamped to 5, picks a radius threshold, and a name is written only when the
  // dot's radius is greater: setting 0 names every satellite, setting 5 none, since radii are at
  // most 4.
  static constexpr int kLabelLevel[] = {0, 1, 1, 2, 3, 4};
  const int level = kLabelLevel[std::min<std::size_t>(scene.k->satellitenbeschriftung, 5)];
  const double k = scene.scale();
  tstate_guard guard(s);
  s.set_pen(tpen::solid(farbe::schwarz));
  select_label_font(s, *scene.k, font_earth_map);
  s.set_text_align(thalign::left, tvalign::top);
  for (std::size_t i = 0; i < scene.satellites->size(); ++i) {
    const tsatellite_record& r = (*scene.satellites)[i];
    if (!r.valid) continue;
    // Higher satellites get smaller dots: radius 1 above 12000, 2 above 550, 3 above 350,
    // otherwise 4.
    const int radius = r.height > 12000.0 ? 1 : r.height > 550.0 ? 2 : r.height > 350.0 ? 3 : 4;
    const auto [x, y] = satellite_pixel(r, k);
    s.set_brush(r.illuminated ? scene.tools->satellite_lit : scene.tools->satellite_shadow);
    s.ellipse(x - radius, y - radius, x + radius + 1, y + radius + 1);
    if (level < radius && scene.satellite_name) s.text_out(x + radius + 3, y, scene.satellite_name(i));
  }
}

// Searches in tiers (satellites within 3, then Sun and Moon within 3, then satellites within 6,
// then bodies within 5), so a close body beats a farther satellite. The Sun is tested before the
// Moon, the Moon only when moon_valid, and with no hit the default result is returned.
tearth_map_hit earth_map_hit(const tearth_map_scene& scene, int x, int y) {
  using tkind = tearth_map_hit::tkind;
  const double k = scene.scale();
  const auto satellite = [&](int half) -> std::optional<tearth_map_hit> {
    if (!scene.satellites) return std::nullopt;
    for (std::size_t i = 0; i < scene.satellites->size(); ++i) {
      const tsatellite_record& r = (*scene.satellites)[i];
      if (r.valid && within(satellite_pixel(r, k), x, y, half)) return tearth_map_hit{tkind::satellite, i};
    }
    return std::nullopt;
  };
  const auto body = [&](int half) -> std::optional<tearth_map_hit> {
    if (within(subpoint_pixel(scene.sun, k), x, y, half)) return tearth_map_hit{tkind::sun, 0};
    if (scene.moon_valid && within(subpoint_pixel(scene.moon, k), x, y, half)) return tearth_map_hit{tkind::moon, 0};
    return std::nullopt;
  };
  if (const auto hit = satellite(3)) return *hit;
  if (const auto hit = body(3)) return *hit;
  if (const auto hit = satellite(6)) return *hit;
  if (const auto hit = body(5)) return *hit;
  return {};
}

void draw_subpoints(Zeichenflaeche& s, const tearth_map_scene& scene) {
  const double k = scene.scale();
  tstate_guard guard(s);
  s.set_pen(tpen::solid(farbe::schwarz));
  // Discs of radius 5 (11 px across) in the body's colour for night dimming; the Moon, when valid,
  // is drawn after the Sun and lies over it.
  auto disc = [&](const tmap_point& p, tkoerper body) {
    const auto [x, y] = subpoint_pixel(p, k);
    s.set_brush(tbrush::solid(body_colour(body, scene.tools->night)));
    s.ellipse(x - kSubpointRadius, y - kSubpointRadius, x + kSubpointRadius + 1, y + kSubpointRadius + 1);
  };
  disc(scene.sun, sonne);
  if (scene.moon_valid) disc(scene.moon, mond);
}

// Order: map brush, base bitmap (only when non-null and wider than 1 px), night side, then the
// degree grid for setting 1 or time zones for setting 2; other values draw no grid.
void draw_earth_background(Zeichenflaeche& s, const tearth_map_scene& scene, const QImage& base, bool zone_names) {
  const tpixel_extent size = s.size();
  s.fill_rect(0, 0, size.cx, size.cy, scene.tools->earth_map);
  if (!base.isNull() && base.width() > 1) s.draw_bitmap(0, 0, base, traster_op::copy);
  draw_night_side(s, scene);
  if (scene.k->erdkartengradnetz == 1) draw_earth_grid(s, scene);
  if (scene.k->erdkartengradnetz == 2) draw_time_zones(s, scene, zone_names);
}

// Satellites and then the Sun and Moon are drawn last so they lie over the night side and the
// grid; zone names are always shown here.
void draw_earth_map(Zeichenflaeche& s, const tearth_map_scene& scene, const QImage& base) {
  draw_earth_background(s, scene, base, true);
  draw_satellite_points(s, scene);
  draw_subpoints(s, scene);
}

}  // namespace sdro
