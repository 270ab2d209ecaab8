// The radiant of the selected meteor shower on the sky charts (`nmeteor` >
// 0): three dotted circles of 48, 24 and 12 pixels around the radiant,
// precessed to the date, where the chart shows it (above the horizon,
// inside the rim), and with object labels on the shower's name, the date of
// its maximum and its hourly rate, on the horizon chart the local rate.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "catalog/meteor_showers.h"

namespace sdro {

class Zeichenflaeche;
struct tsky_scene;

/// The circles' radii, pixels.
inline constexpr std::array<int, 3> kRadiantCircles{48, 24, 12};
/// The label's offset to the right of the radiant, pixels.
inline constexpr int kRadiantLabelOffset = 10;

/// The label: name, day "." month ".", then ", " and the hourly rate with
/// one decimal and "/h"; with `altitude` (the horizon chart, degrees) the
/// rate times the sine of the altitude and " (lokal)" / " (local)". A rate
/// of 0 gives ", unbekannte Rate" / ", unknown Rate".
std::string meteor_radiant_label(const tmeteorstrom& shower, const double* altitude);

/// Draws the radiant of `shower` on the scene's chart; t is the instant in
/// Julian centuries of dynamical time from J2000.0.
void draw_meteor_radiant(Zeichenflaeche& surface, const tsky_scene& scene, const tmeteorstrom& shower, double t);

}  // namespace sdro
