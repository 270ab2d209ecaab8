// The ecliptic on the sky charts (`gradnetzekliptik`), with the ecliptic
// pen: 361 points of ecliptic longitude 0°, 1° … 360° at latitude 0,
// turned into right ascension and declination with the true obliquity of
// date and projected by the chart.
//
//   horizon chart   points at or above the horizon (refraction as set)
//   zoom chart      every point; a point outside −299 ≤ x, y < 3c breaks the line
//   polar charts    points inside the rim
//   overview        every point; a jump of more than 100 pixels in x or y
//                   starts a new line (where the map wraps around)
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "chart/surface/geometry.h"

namespace sdro {

class Zeichenflaeche;
class tprojection;
struct tzeitort;

inline constexpr int kEclipticPoints = 361;

struct tequatorial_point {
  double ra = 0.0;   ///< degrees of date
  double dec = 0.0;  ///< degrees
};
/// The ecliptic of date at longitudes 0°, 1° … 360° (obliquity ε0 + Δε of the record).
std::array<tequatorial_point, kEclipticPoints> ecliptic_points(const tzeitort& z);

/// The lines the ecliptic is drawn as on a chart.
std::vector<std::vector<tpixel_point>> ecliptic_lines(const tprojection& projection,
                                                      const std::array<tequatorial_point, kEclipticPoints>& points);

/// Draws the lines with the selected pen.
void draw_lines(Zeichenflaeche& surface, const std::vector<std::vector<tpixel_point>>& lines);

}  // namespace sdro
