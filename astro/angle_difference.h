// The signed difference of two directions given as angles (right ascensions,
// longitudes), across 0h / 360°.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sdro {

/// to − from in degrees, reduced into (−180, 180]: 359° to 1° is +2°, 1° to
/// 359° is −2°. Any finite inputs.
double angle_difference(double from, double to);

}  // namespace sdro
