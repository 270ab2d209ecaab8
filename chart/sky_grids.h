// The reference lines of the sky charts at their two places in the drawing
// order (chart/draw_sky.h):
//
//   frame   after the background and the labelling: the altitude–azimuth
//           grid of the horizon chart, the grid of the polar charts, the
//           frame, grid and labels of the equatorial overview
//   grids   next: the ecliptic, then the equatorial grid of the horizon and
//           zoom charts with its labels (on the zoom chart the ecliptic only
//           above a radius of 1.3°, the grid above 5°)
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sdro {

class Zeichenflaeche;
class tgradnetz;
struct tsky_scene;

/// Whether the zoom chart of this radius shows the ecliptic and the grid.
bool zoom_shows_ecliptic(double radius);
bool zoom_shows_equator_grid(double radius);

void draw_grid_frame(Zeichenflaeche& surface, const tsky_scene& scene);
/// `grid` is projected anew for the chart before it is drawn.
void draw_sky_grids(Zeichenflaeche& surface, const tsky_scene& scene, tgradnetz& grid);

}  // namespace sdro
