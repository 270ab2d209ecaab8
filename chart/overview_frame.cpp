// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/overview_frame.h"

#include <cmath>

#include "astro/instant_text.h"
#include "chart/sky_scene.h"
#include "chart/surface/rnd.h"
#include "chart/surface/zeichenflaeche.h"

namespace sdro {
namespace {

/// Grid lines every 15°: x or y = rnd(i · d / 24).
int grid_line(int i, int d) { return rnd(i * d / 24.0); }

/// The height of the hour labels, which the hour lines stop above.
int hour_label_height(Zeichenflaeche& surface, const tconfig_members& k) {
  // The hour-label font is set here only to read its height.
  tstate_guard guard(surface);
  surface.set_font(chart_font(k, font_equator));
  return surface.font_metrics().height();
}

void vertical(Zeichenflaeche& surface, int x, int bottom) {
  surface.move_to(x, 0);
  surface.line_to(x, bottom);
}

void horizontal(Zeichenflaeche& surface, int y, int d) {
  surface.move_to(0, y);
  surface.line_to(d, y);
}

}  // namespace

std::string overview_hour_label(int i, int uebersichtzentrum, int mirror) {
  const double h = std::fmod((-i - uebersichtzentrum / 15.0) * mirror, 24.0);
  return std::to_string(rnd(h < 0.0 ? h + 24.0 : h) % 24) + "h";
}

void draw_overview_frame(Zeichenflaeche& surface, const tsky_scene& scene) {
  if (scene.chart() != tsky_chart::overview) return;
  const tconfig_members& k = scene.k();
  const int d = scene.viewport().d;
  // The map is d wide and h = d / 2 high, so each grid step of d / 24 pixels spans 15° both across
  // and down.
  const int h = d / 2;
  tstate_guard guard(surface);
  surface.set_pen(scene.t().equator);
  surface.set_brush(stock::null_brush);
  surface.rectangle(0, 0, d, h);
  if (k.gradnetzaequator) {
    // Hour lines end above the hour labels, which stand bottom-aligned on the lower edge at y = h.
    const int bottom = h - (k.beschriftungkarten ? hour_label_height(surface, k) : 0);
    // i runs 1..23 and 1..11, so the frame's own edges at x = 0, x = d and y = h get no second
    // line. At d = 480 the lines are 20 pixels apart.
    for (int i = 1; i <= 23; ++i) vertical(surface, grid_line(i, d), bottom);
    for (int i = 1; i <= 11; ++i) horizontal(surface, grid_line(i, d), d);
  } else if (k.orientierungslinien) {
    // i = 12 is the middle hour line at x = d / 2 and i = 6 the equator at y = d / 4.
    vertical(surface, grid_line(12, d), h);
    horizontal(surface, grid_line(6, d), d);
  }
}

void draw_overview_labels(Zeichenflaeche& surface, const tsky_scene& scene) {
  const tconfig_members& k = scene.k();
  if (scene.chart() != tsky_chart::overview || !k.beschriftungkarten) return;
  const tviewport& vp = scene.viewport();
  const int h = vp.d / 2;
  tstate_guard guard(surface);
  select_label_font(surface, k, font_charts);
  surface.text_out(3, h, format_instant(k.zeitort, instant_hh_mm));
  if (!k.gradnetzaequator) return;
  select_label_font(surface, k, font_equator);
  surface.set_text_align(thalign::centre, tvalign::bottom);
  for (int i = 1; i <= 23; ++i) {
    surface.text_out(grid_line(i, vp.d), h, overview_hour_label(i, k.uebersichtzentrum, vp.s));
  }
  surface.set_text_align(thalign::left, tvalign::top);
  // The labels stand just right of the middle hour line, from 75° for i = 1 down to −75° for i =
  // 11, with 0° on the equator.
  for (int i = 1; i <= 11; ++i) surface.text_out(h + 2, grid_line(i, vp.d), std::to_string(90 - 15 * i) + "°");
}

}  // namespace sdro
