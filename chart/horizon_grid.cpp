// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/horizon_grid.h"

#include "astro/angles.h"
#include "astro/horizontal.h"
#include "chart/sky_scene.h"
#include "chart/surface/rnd.h"
#include "chart/surface/zeichenflaeche.h"

namespace sdro {
namespace {

/// The azimuth labels sit at 29/30 of the rim radius.
constexpr double kAzimuthLabelRadius = 29.0 / 30.0;

}  // namespace

thorizon_grid_density horizon_grid_density(tdichteHorizont dichte) {
  switch (dichte) {
    // The order is spacing, azimuth lines, altitude circles, and zenith step. Any value other than
    // g10 and g20 falls through to the g15 grid below.
    case g10: return {10, 36, 8, 9};
    case g20: return {30, 12, 2, 3};
    case g15: break;
  }
  return {15, 24, 5, 6};
}

tpixel_point polar_pixel(const tviewport& vp, double r, double t) {
  double cos_t = 1.0;
  const double sin_t = sincos_deg(t, cos_t);
  // Angle 0 points to the largest y. vp.s multiplies only the horizontal offset, so its sign
  // mirrors the chart left to right.
  return {vp.c + rnd(r * sin_t) * vp.s, vp.c + rnd(r * cos_t)};
}

std::string azimuth_label(const thorizon_grid_density& g, int m, tazimutzaehlung origin) {
  // normalize_degrees brings the value into one turn. For example, s = 15, m = 14 and an offset of
  // 180 give 210 − 180 = 30°.
  return std::to_string(rnd(normalize_degrees(g.spacing * m - azimuth_offset(origin)))) + "°";
}

void draw_horizon_grid(Zeichenflaeche& surface, const tsky_scene& scene) {
  const tconfig_members& k = scene.k();
  if (scene.chart() != tsky_chart::horizon || !k.gradnetzhorizont) return;
  const tviewport& vp = scene.viewport();
  const thorizon_grid_density g = horizon_grid_density(k.dichteHorizont);
  tstate_guard guard(surface);
  surface.set_pen(scene.t().horizon);
  surface.set_brush(stock::null_brush);
  select_label_font(surface, k, font_horizon);
  for (int i = 1; i <= g.circles; ++i) {
    // The inset is i · s / 90 · R, so circle i has radius (90 − i·s) / 90 · R, the altitude i·s.
    // For example, s = 15, d = 600 and i = 1 give an inset of 50.
    const int inset = rnd(i * vp.d / (180.0 / g.spacing));
    surface.ellipse(inset, inset, vp.d - inset, vp.d - inset);
    // The label goes at the circle's lowest point, two pixels right of the centre line.
    surface.text_out(vp.R + 2, vp.d - inset, std::to_string(i * g.spacing) + "°");
  }
  surface.set_text_align(thalign::centre, tvalign::top);
  // This is the radius of the innermost circle, at altitude 90 − s. For g15 it is R(1 − 75/90) =
  // R/6.
  const double inner = g.spacing / 90.0 * vp.R;
  for (int m = 0; m < g.azimuth_lines; ++m) {
    const double t = g.spacing * m + vp.v;
    const tpixel_point from = polar_pixel(vp, vp.R, t);
    // For g15 every 6th line, at 0°, 90°, 180° and 270°, runs to the centre. The others stop at
    // the innermost circle.
    const tpixel_point to = polar_pixel(vp, m % g.zenith_every == 0 ? 0.0 : inner, t);
    surface.move_to(from.x, from.y);
    surface.line_to(to.x, to.y);
    // The label sits at 29/30 of R and is shifted two pixels right.
    const tpixel_point label = polar_pixel(vp, kAzimuthLabelRadius * vp.R, t);
    surface.text_out(label.x + 2, label.y, azimuth_label(g, m, scene.azimut));
  }
}

}  // namespace sdro
