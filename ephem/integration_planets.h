// The planets' positions for the numerical integration of small-body
// orbits: heliocentric, mean ecliptic and equinox of J2000.0, from the
// planetary theory chosen by the accuracy setting.
//
// Accuracy setting (configuration member integrationsgenauigkeit):
//   0  always the own series ("Immer Newcombsche Theorien verwenden"),
//   1  the selected theory, the libraries at the reduced precision 10,
//   2  the selected theory at full precision.
// The integration samples the series through a Chebyshev ephemeris cache
// fitted for perturbers (ephemeris_cache.h: within 0.01" of the series as
// seen from the Sun), so each segment costs a few dozen evaluations of the
// series however densely the integrator steps.
// The Earth is the negated geocentric Sun; Pluto comes from the theory
// where it is valid for the theory and the instant, otherwise from fixed
// mean elements by two-body motion.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include "astro/vector.h"
#include "ephem/ephemeris_cache.h"
#include "ephem/theory_selection.h"

namespace sdro {

/// The planets of the perturber selection: slot 0 Mercury … 2 the Earth …
/// 8 Pluto (planet number = slot + 1).
inline constexpr int kIntegrationPlanets = 9;

/// The library precision argument of an accuracy setting (−1 full, 10 reduced).
int integration_precision(int accuracy);

/// Heliocentric position (AU, ecliptic of J2000.0) of the planet in `slot` at
/// t (Julian centuries of TT), by the selection's theory at `precision`, or
/// by the own series when `own_series` is set. Zeros for a slot out of range.
tvektor planet_position_for_integration(int slot, double t, const ttheoriewahl& selection, int precision,
                                        bool own_series);

/// Pluto by the fixed mean elements (a = 39.783607 AU, e = 0.254351, i =
/// 17.1201°, Ω = 110.3865°, ϖ = 224.7424°, M = 8.2304° at JD 2450000.5 and
/// 143.4629° per century), ecliptic and equinox of J2000.0, AU.
tvektor pluto_from_mean_elements(double t);

/// The positions of one integration: the theory and precision of the
/// setting fixed once, sampled through the perturbers' cache.
class tintegration_planets {
 public:
  tintegration_planets(const ttheoriewahl& selection, int accuracy);

  /// Fills the selected slots at t (Julian centuries of TT).
  void positions(double t, const std::array<bool, kIntegrationPlanets>& selected,
                 std::array<tvektor, kIntegrationPlanets>& out);

 private:
  ttheoriewahl selection_;
  int precision_;
  std::optional<tephemeris_cache> cache_;
};

}  // namespace sdro
