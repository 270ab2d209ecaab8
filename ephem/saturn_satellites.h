// Saturn's satellites Tethys, Dione, Rhea, Titan and Iapetus on circular
// orbits (Titan and Iapetus with an equation of the centre and a varying
// radius) in planes given by the equatorial coordinates of their poles: their
// offsets from Saturn's centre as seen from the Earth and from the Sun.
//
// Offsets in Saturn equatorial radii, in the frame of Saturn's apparent
// equator as for Jupiter's satellites (ephem/galilean_satellites.h): x
// positive towards the WEST of the sky, y towards Saturn's north pole, z
// along the line of sight, positive away from the viewer.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "astro/bodies.h"
#include "ephem/galilean_satellites.h"
#include "ephem/theory_selection.h"

namespace sdro {


/// Size of the Saturn record the satellite view reads.
inline constexpr int kSaturnRecordSize = 37;

struct tsaturnmoons {
  tsatellitestatus status = tsatellitestatus::ok;
  /// 0 Tethys, 1 Dione, 2 Rhea, 3 Titan, 4 Iapetus.
  std::array<tsatelliteoffset, kSaturnSatelliteCount> moons{};
  /// The angle in the orbit counted from the direction of the Earth (θ) and
  /// of the Sun (θ′), degrees, not reduced; cos θ > 0 on the viewer's side.
  std::array<double, kSaturnSatelliteCount> theta{}, theta_sun{};
  /// The offsets across the line of sight as the orbit formulae give them
  /// (X = a·sin θ, positive towards the west; Y north), from the Earth and
  /// from the Sun; the same numbers as moons[k].x, y, x_sun, y_sun.
  std::array<double, kSaturnSatelliteCount> big_x{}, big_y{}, big_x_sun{}, big_y_sun{};
  /// Saturnicentric latitude of the Earth referred to the ring plane, degrees.
  double ring_latitude = 0.0;
};

/// The satellites at jd_ut (Julian Date of UT) with ΔT in seconds.
tsaturnmoons saturn_satellites(const ttheoriewahl& selection, double jd_ut, double delta_t_seconds);

/// The record of the satellite view: θ_k in slot k, −X_k in 6 + k, Y_k in
/// 12 + k, θ′_k in 18 + k, −X′_k in 24 + k, Y′_k in 30 + k (k = 1..5, angles
/// in radians in [0, 2π)), the ring latitude in 36; slots 0, 6, 12, 18, 24
/// and 30 are zero.
std::array<double, kSaturnRecordSize> saturn_satellite_view(const tsaturnmoons& moons);

}  // namespace sdro
