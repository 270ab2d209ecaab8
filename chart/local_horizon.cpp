// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/local_horizon.h"

#include <algorithm>
#include <cmath>

#include "chart/horizon_grid.h"
#include "chart/sky_scene.h"
#include "chart/surface/region.h"
#include "chart/surface/zeichenflaeche.h"

namespace sdro {

std::array<tpixel_point, kHorizontprofilCount> local_horizon_outline(
    const tviewport& vp, double rim, const std::array<double, kHorizontprofilCount>& profile) {
  std::array<tpixel_point, kHorizontprofilCount> out{};
  for (std::size_t i = 0; i < out.size(); ++i) {
    // For example, R = 200, rim 90 and altitude 0 give 201, just outside the rim. Altitude 90
    // gives the centre.
    const double r = (90.0 - profile[i]) / rim * (vp.R + 1);
    // Azimuths i = 0 … 360 give 361 points. The first and the last have the same direction, so the
    // polyline closes.
    out[i] = polar_pixel(vp, r, static_cast<double>(i) + vp.v);
  }
  return out;
}

bool local_horizon_drawable(const std::array<double, kHorizontprofilCount>& profile) {
  // isfinite rejects NaN and infinities. An empty comparison with NaN would otherwise pass neither
  // bound cleanly.
  return std::all_of(profile.begin(), profile.end(),
                     [](double h) { return std::isfinite(h) && h >= -90.0 && h <= 90.0; });
}

bool draw_local_horizon(Zeichenflaeche& surface, const tsky_scene& scene) {
  const tconfig_members& k = scene.k();
  // True is returned here because there is nothing to draw, which is not a failure.
  if (scene.chart() != tsky_chart::horizon || !k.lokalerhorizont) return true;
  if (!local_horizon_drawable(k.horizontprofil)) return false;
  const tviewport& vp = scene.viewport();
  const auto outline = local_horizon_outline(vp, scene.projection.rim(), k.horizontprofil);
  // The ground: between the profile and the rim.
  const tregion ground = tregion::ellipse(1, 1, vp.d, vp.d) ^ tregion::polygon(outline, tfill_mode::alternate);
  tstate_guard guard(surface);
  surface.fill_region(ground, scene.t().local_horizon_brush);
  surface.set_pen(scene.t().local_horizon);
  // All 361 points, so the outline closes.
  surface.polyline(outline);
  return true;
}

}  // namespace sdro
