// The four Galilean satellites of Jupiter: their apparent offsets from the
// planet's centre as seen from the Earth and as seen from the Sun (which
// places their shadows and decides their eclipses), and the direction of the
// Great Red Spot.
//
// Method: J. Meeus's higher-accuracy method (Lieske's theory E5) with all
// periodic terms; the terms are in ephem/tables/galilean_series.h.
//
// Frame of the offsets, in Jupiter equatorial radii: X along Jupiter's
// apparent equator, positive towards the WEST of the sky; Y towards
// Jupiter's apparent north pole; Z along the line of sight, positive away
// from the observer (the Earth, or the Sun for the second set).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "astro/vector.h"
#include "ephem/satellite_views.h"
#include "ephem/theory_selection.h"

namespace sdro {

/// Slots of the Jupiter result the satellite view reads: X, Y, Z of the four
/// satellites and of the auxiliary pole point (0, 0, 1), Earth set then Sun
/// set, and the Red Spot vector in 30..32.
inline constexpr int kJupiterResultSize = 33;

struct tjupitermoons {
  tsatellitestatus status = tsatellitestatus::ok;
  std::array<tsatelliteoffset, 4> moons{};  ///< I Io, II Europa, III Ganymede, IV Callisto
  /// The Red Spot as a unit vector: (m·cos 25°·sin(CM − λR), −sin 25°,
  /// −cos 25°·cos(CM − λR)), CM the central meridian of System II; it faces
  /// the Earth when z < 0.
  tvektor red_spot;
  std::array<double, kJupiterResultSize> slots{};
};

/// The satellites at jd_ut (Julian Date of UT) with ΔT in seconds, Jupiter
/// and the Sun by the selected theories (full precision). mirror is +1 or
/// −1 (the chart's mirror setting; it turns only the Red Spot's x) and
/// red_spot_longitude the Spot's System II longitude in degrees.
tjupitermoons galilean_satellites(const ttheoriewahl& selection, double jd_ut, double delta_t_seconds,
                                  int mirror = 1, double red_spot_longitude = 0.0);

}  // namespace sdro
