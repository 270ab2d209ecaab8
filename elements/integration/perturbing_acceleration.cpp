// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/integration/perturbing_acceleration.h"

#include <algorithm>
#include <cmath>

#include "astro/constants.h"

namespace sdro {
namespace {

// k² formed in long double from the double constant, so every force term below is computed in
// extended precision.
constexpr treal kGaussSquaredL = static_cast<treal>(kGauss) * static_cast<treal>(kGauss);

/// v/|v|³.
tvector3 inverse_square(const tvector3& v) {
  const treal r2 = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
  // With r2 = 0 this divides by zero.
  const treal f = 1 / (r2 * std::sqrt(r2));
  return {v[0] * f, v[1] * f, v[2] * f};
}

}  // namespace

bool tperturbers::any() const { return std::any_of(selected.begin(), selected.end(), [](bool b) { return b; }); }

tvector3 perturbing_acceleration(const tvector3& r, const tperturber_selection& selected,
                                 const tplanet_positions& planets) {
  const tvector3 sun = inverse_square(r);
  // Central attraction of the Sun on the massless body, −k²·r/|r|³.
  tvector3 a{-kGaussSquaredL * sun[0], -kGaussSquaredL * sun[1], -kGaussSquaredL * sun[2]};
  for (int j = 0; j < kPerturberCount; ++j) {
    if (!selected[j]) continue;
    const tvektor& p = planets[j];
    const tvector3 rj{p.x, p.y, p.z};
    const tvector3 direct = inverse_square({rj[0] - r[0], rj[1] - r[1], rj[2] - r[2]});
    const tvector3 indirect = inverse_square(rj);
    // k² divided by the planet's reciprocal mass gives its gravitational parameter; direct minus
    // indirect is the planet's pull on the body less its pull on the Sun.
    const treal mu = kGaussSquaredL / static_cast<treal>(kReciprocalPlanetMasses[j]);
    for (int c = 0; c < 3; ++c) a[c] += mu * (direct[c] - indirect[c]);
  }
  return a;
}

tvector3 perturbing_acceleration(double t, const tvector3& r, const tperturbers& perturbers) {
  tplanet_positions planets{};
  // The source is asked only when some planet is selected; unselected slots stay zero.
  if (perturbers.any() && perturbers.positions) perturbers.positions(t, perturbers.selected, planets);
  tperturber_selection selected = perturbers.selected;
  // Without a source no planet is used, so the zero positions never enter the sum as planets at
  // the Sun.
  if (!perturbers.positions) selected.fill(false);
  return perturbing_acceleration(r, selected, planets);
}

}  // namespace sdro
