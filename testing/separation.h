// The angle between two places on the sky, for comparing with references.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <numbers>

namespace sdro::testing {

/// Angle in arcseconds between (ra1, dec1) and (ra2, dec2), any spherical
/// coordinates in degrees; exact at small and at large angles.
inline double separation_arcsec(double ra1, double dec1, double ra2, double dec2) {
  constexpr double rad = std::numbers::pi / 180.0;
  const double a = ra1 * rad, b = dec1 * rad, c = ra2 * rad, d = dec2 * rad;
  const double u[3] = {std::cos(b) * std::cos(a), std::cos(b) * std::sin(a), std::sin(b)};
  const double v[3] = {std::cos(d) * std::cos(c), std::cos(d) * std::sin(c), std::sin(d)};
  const double cross = std::hypot(u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]);
  const double dot = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
  return std::atan2(cross, dot) / rad * 3600.0;
}

}  // namespace sdro::testing
