// The altitude–azimuth grid of the horizon chart (`gradnetzhorizont`), drawn
// after the rim and the chart labelling with the horizon-grid pen and the
// "Horizontsystem" font: altitude circles every s degrees, each labelled
// just right of the vertical centre line at its lowest point, and azimuth
// lines every s degrees from the rim inwards to the innermost circle (every
// k-th one to the zenith), each labelled near the rim in the azimuth count
// of `azimutzaehlung`.
//
//   dichteHorizont   s     azimuth lines   altitude circles   k
//   g10              10°   36              8 (10° … 80°)      9
//   g15              15°   24              5 (15° … 75°)      6
//   g20              30°   12              2 (30°, 60°)       3
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "astro/enums.h"
#include "chart/surface/geometry.h"
#include "chart/viewport.h"

namespace sdro {

class Zeichenflaeche;
struct tsky_scene;

struct thorizon_grid_density {
  int spacing = 15;        ///< s, degrees
  int azimuth_lines = 24;
  int circles = 5;         ///< altitude circles s, 2s, …
  int zenith_every = 6;    ///< k: every k-th azimuth line reaches the zenith
};
thorizon_grid_density horizon_grid_density(tdichteHorizont dichte);

/// The pixel at radius r (pixels) and angle t (degrees, rotation included)
/// of a circular chart: (c + rnd(r · sin t) · s, c + rnd(r · cos t)).
tpixel_point polar_pixel(const tviewport& vp, double r, double t);

/// The label of azimuth line m: (s · m − o) mod 360 followed by "°", o = 0
/// when azimuths count from south, 180 when from north.
std::string azimuth_label(const thorizon_grid_density& g, int m, tazimutzaehlung origin);

/// Draws the grid on the horizon chart when `gradnetzhorizont` is on.
void draw_horizon_grid(Zeichenflaeche& surface, const tsky_scene& scene);

}  // namespace sdro
