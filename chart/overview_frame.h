// The frame, grid and labels of the equatorial overview: the frame of the
// map with the equatorial-grid pen; with `gradnetzaequator` 23 hour lines
// and 11 declination lines every 15° (the hour lines stop above the hour
// labels), or with only `orientierungslinien` the middle hour line and the
// equator; with `beschriftungkarten` the date and time below the map and,
// with the grid, the hours along the bottom and the declinations right of
// the middle.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace sdro {

class Zeichenflaeche;
struct tsky_scene;

/// The label of the hour line at x = rnd(i · d / 24): rnd(((−i − u0 / 15) · s)
/// mod 24) followed by "h" (u0 the overview's central offset, s the mirror).
std::string overview_hour_label(int i, int uebersichtzentrum, int mirror);

/// drawOverviewFrame.
void draw_overview_frame(Zeichenflaeche& surface, const tsky_scene& scene);
/// drawOverviewLabels.
void draw_overview_labels(Zeichenflaeche& surface, const tsky_scene& scene);

}  // namespace sdro
