// The planetographic grid view (chart kind 300, "&Gradnetz für" a body): the
// disc of the Sun, Mercury, Venus or Mars as a phase figure, over it the
// parallels and meridians of the body every g degrees as seen from the Earth
// (tilted by the Earth's planetocentric latitude B, turned by the position
// angle of the axis P and the chart rotation v, the central meridian Z in
// the middle), the flattened limb of the giant planets, and the body's
// name, apparent diameter, P, B and Z.
//
// A grid point of longitude L and latitude φ, with ρ = 0.9 · (d div 2), the
// centre (rnd(ρ + 10), rnd(ρ + 10)), f the polar-to-equatorial axis ratio
// and θ = v − P:
//   x = ρ cos φ sin(L − Z),  y = −ρ sin φ · f,  z = ρ cos φ cos(L − Z)
//   y′ = y cos B + z sin B,  z′ = z cos B − y sin B
// (the sub-Earth point φ = B at the centre)
//   x″ = x cos θ − y′ sin θ, y″ = x sin θ + y′ cos θ
// and is seen when z′ > 0 (hidden points break the lines).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "astro/bodies.h"
#include "chart/bodies/body_ephemeris.h"
#include "chart/surface/colour.h"
#include "chart/surface/geometry.h"
#include "state/config_members.h"

namespace sdro {

class Zeichenflaeche;

/// The grid spacing g for `planetengitter` (5..60): values above 30 become
/// 30 and the others the nearest of 5, 6, 8, 9, 10, 12, 15, 16, 18, 20, 21, 24, 30.
int planet_grid_spacing(int planetengitter);

struct tplanet_grid_frame {
  double rho = 1.0;         ///< disc radius, pixels
  double x0 = 0.0, y0 = 0.0;  ///< disc centre
  double f = 1.0;           ///< polar-to-equatorial axis ratio
  double central_meridian = 0.0;  ///< Z, degrees
  double sin_b = 0.0, cos_b = 1.0;  ///< B, the Earth's planetocentric latitude
  double sin_t = 0.0, cos_t = 1.0;  ///< θ = v − P

  /// The pixel of a grid point, or nothing on the far side.
  std::optional<tpixel_point> point(double longitude, double latitude) const;
};
/// The frame of a body's grid on a chart of diameter d and rotation v.
tplanet_grid_frame planet_grid_frame(int d, int v, tkoerper body, const tphysephem& phys);

/// What the view draws with.
struct tplanet_grid_style {
  tcolour grid = tcolour::rgb(128, 128, 128);  ///< colour 12
  bool labels = true;                          ///< `beschriftungkarten`
  bool moon_fill = true;                       ///< `mondphasenfuellen`
};

/// drawPlanetGrid: the whole view of the body onto a cleared surface.
void draw_planet_grid(Zeichenflaeche& surface, const tconfig_members& k, int d, tkoerper body,
                      const tbody_drawing_data& data, const tplanet_grid_style& style);

}  // namespace sdro
