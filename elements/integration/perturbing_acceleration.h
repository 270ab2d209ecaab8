// The force model of the orbit integration: the Sun's attraction on a
// massless body and the perturbations of the selected planets, heliocentric
// (the direct attraction of each planet less its attraction on the Sun).
//
// Units: AU, days; positions in the mean ecliptic and equinox of J2000.0.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>

#include "astro/vector.h"
#include "elements/integration/adams_solver.h"

namespace sdro {

/// Planet slots in the order of the perturber selection: 0 Mercury, 1 Venus,
/// 2 the Earth with the Moon, 3 Mars … 8 Pluto.
inline constexpr int kPerturberCount = 9;
using tperturber_selection = std::array<bool, kPerturberCount>;
using tplanet_positions = std::array<tvektor, kPerturberCount>;

/// Heliocentric positions of the planets at t (Julian centuries of TT from
/// J2000.0), mean ecliptic and equinox of J2000.0, AU. Only the selected
/// slots need be filled.
using tplanet_source =
    std::function<void(double t, const tperturber_selection& selected, tplanet_positions& positions)>;

/// What perturbs: the selected planets and where they are.
struct tperturbers {
  tperturber_selection selected{};  ///< none: two-body motion
  tplanet_source positions;         ///< needed when any planet is selected
  bool any() const;
};

/// Position (AU) and velocity (AU per day) in extended precision.
using tvector3 = std::array<treal, 3>;

/// Acceleration (AU/day²) of a massless body at r (heliocentric, AU):
/// −k²·r/|r|³ + Σ (k²/m_j)·((r_j − r)/|r_j − r|³ − r_j/|r_j|³) over the
/// selected planets j at their positions r_j (the planets' reciprocal
/// masses m_j of astro/constants.h).
tvector3 perturbing_acceleration(const tvector3& r, const tperturber_selection& selected,
                                 const tplanet_positions& planets);

/// The same at t, the planet positions taken once from the source.
tvector3 perturbing_acceleration(double t, const tvector3& r, const tperturbers& perturbers);

}  // namespace sdro
