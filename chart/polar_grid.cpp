// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/polar_grid.h"

#include <cmath>
#include <string>

#include "chart/horizon_grid.h"
#include "chart/sky_scene.h"
#include "chart/surface/rnd.h"
#include "chart/surface/zeichenflaeche.h"

namespace sdro {
namespace {

struct tpolar_density {
  double hours = 1.0;    ///< p, hours between the hour lines
  double circles = 10.0; ///< g, degrees between the declination circles
};

// gradnetz_mittel and any value outside the listed cases give 1 h and 10°.
tpolar_density polar_density(tkoordinatendichte ra) {
  switch (ra) {
    case gradnetz_weit: return {2.0, 15.0};
    case gradnetz_eng: return {0.5, 5.0};
    case gradnetz_mittel: break;
  }
  return {1.0, 10.0};
}

}  // namespace

void draw_polar_grid(Zeichenflaeche& surface, const tsky_scene& scene) {
  const tconfig_members& k = scene.k();
  const bool north = scene.chart() == tsky_chart::north;
  if ((!north && scene.chart() != tsky_chart::south) || !k.gradnetzaequator) return;
  const tviewport& vp = scene.viewport();
  const double rim = scene.projection.rim();  // polar distance of the rim, L
  // The northern chart uses q = 360 − α + v, so its hours run the other way. The label of step s
  // is −s · p mod 24 there and +s · p on the southern chart.
  const double sign = north ? -1.0 : 1.0;
  const tpolar_density g = polar_density(k.gradnetzRA);
  tstate_guard guard(surface);
  surface.set_pen(scene.t().equator);
  surface.set_brush(stock::null_brush);
  select_label_font(surface, k, font_equator);
  // Hour lines from the rim to the innermost circle.
  const double inner = g.circles / rim * vp.R;
  // For p = 1 this gives 24, so s runs 0..24 and the last line repeats the first at 360°.
  const int lines = rnd(23.0 / g.hours + 1.0);
  for (int s = 0; s <= lines; ++s) {
    const double t = s * g.hours * 15.0 + vp.v;
    const tpixel_point from = polar_pixel(vp, vp.R, t);
    const tpixel_point to = polar_pixel(vp, inner, t);
    surface.move_to(from.x, from.y);
    surface.line_to(to.x, to.y);
    // The double fmod brings the negative northern values into 0..24, for example −1 → 23. Half
    // hours fail the < 0.1 test and stay unlabelled.
    const double hour = std::fmod(std::fmod(sign * s * g.hours, 24.0) + 24.0, 24.0);
    if (hour - std::floor(hour) < 0.1) surface.text_out(from.x - 10, from.y, std::to_string(rnd(hour) % 24) + "h");
  }
  // Declination circles around the pole.
  const int circles = rnd(rim / g.circles);
  for (int s = 1; s <= circles; ++s) {
    const int r = rnd(s * g.circles / rim * vp.R);
    surface.ellipse(vp.c - r, vp.c - r, vp.c + r + 1, vp.c + r + 1);
    // On the northern chart s = 1 gives (10 − 90) · −1 = 80°; on the southern chart it gives −80°.
    const std::string label = std::to_string(rnd((s * g.circles - 90.0) * sign)) + "°";
    // Each circle's label is written twice, just inside its lowest point and just inside its
    // highest point.
    surface.text_out(vp.c + 6, vp.c + r - 12, label);
    surface.text_out(vp.c + 6, vp.c - r + 6, label);
  }
}

}  // namespace sdro
