// A planet source for the integration tests that needs no planetary
// theory: the nine planets on two-body orbits from approximate mean
// elements of J2000.0 with linear rates (after the JPL table of approximate
// Keplerian elements for 1800–2050), ecliptic and equinox of J2000.0. The
// tests only need some smooth, realistic motion that both integrators see
// alike.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/integration/perturbing_acceleration.h"

namespace sdro::testing {

/// Heliocentric position (AU) of the planet in `slot` (0 Mercury … 8 Pluto)
/// at t (Julian centuries of TT from J2000.0).
tvektor mean_planet(int slot, double t);

/// All selected planets, as the integration asks for them.
tplanet_source mean_planet_source();

/// The perturbers: all nine planets of the mean orbits, or none.
tperturbers mean_perturbers(bool all);

}  // namespace sdro::testing
