// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/tests/reference_integrator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "astro/constants.h"

namespace sdro::testing {
namespace {

using tstate6 = std::array<treal, 6>;

// The substep counts of the extrapolation rows, all even as the modified midpoint rule needs; row
// k uses kSubsteps[k] substeps, so a macro step tries at most nine rows.
constexpr std::array<int, 9> kSubsteps = {2, 4, 6, 8, 10, 12, 14, 16, 18};

// The first-order system: the position changes by the velocity and the velocity by the perturbing
// acceleration. Time runs in days here, but the acceleration takes Julian centuries, hence days /
// kDaysPerCentury.
tstate6 derivative(treal days, const tstate6& y, const tperturbers& perturbers) {
  const tvector3 a =
      perturbing_acceleration(static_cast<double>(days / kDaysPerCentury), {y[0], y[1], y[2]}, perturbers);
  return {y[3], y[4], y[5], a[0], a[1], a[2]};
}

/// The modified midpoint rule over H in n substeps.
tstate6 midpoint(treal t, const tstate6& y, treal big_h, int n, const tperturbers& perturbers) {
  // With big_h = 4 days and n = 8, each substep is 0.5 day.
  const treal h = big_h / n;
  tstate6 z0 = y, z1{};
  tstate6 f = derivative(t, z0, perturbers);
  // The opening Euler step z1 = z0 + h f(z0).
  for (int c = 0; c < 6; ++c) z1[c] = z0[c] + h * f[c];
  // Leapfrog: z(m+1) = z(m−1) + 2h f(z(m)), with z0 and z1 rotating through the last two states.
  for (int m = 1; m < n; ++m) {
    f = derivative(t + m * h, z1, perturbers);
    for (int c = 0; c < 6; ++c) {
      const treal next = z0[c] + 2 * h * f[c];
      z0[c] = z1[c];
      z1[c] = next;
    }
  }
  f = derivative(t + big_h, z1, perturbers);
  tstate6 out{};
  // The closing smoothing step averages z(n), z(n−1) and a half step from z(n).
  for (int c = 0; c < 6; ++c) out[c] = (z1[c] + z0[c] + h * f[c]) / 2;
  return out;
}

treal scaled_difference(const tstate6& a, const tstate6& b) {
  const treal r = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
  const treal v = std::sqrt(a[3] * a[3] + a[4] * a[4] + a[5] * a[5]);
  treal worst = 0;
  // Positions are scaled by |r| and velocities by |v|, both taken from the first state.
  for (int c = 0; c < 6; ++c) worst = std::max(worst, std::abs(a[c] - b[c]) / (c < 3 ? r : v));
  return worst;
}

/// One macro step by extrapolation; false when it did not converge.
bool macro_step(treal t, tstate6& y, treal big_h, const tperturbers& perturbers, treal tolerance, int& used) {
  // table[k][j] holds row k extrapolated j times; only the lower triangle is filled.
  std::array<std::array<tstate6, kSubsteps.size()>, kSubsteps.size()> table{};
  for (std::size_t k = 0; k < kSubsteps.size(); ++k) {
    table[k][0] = midpoint(t, y, big_h, kSubsteps[k], perturbers);
    for (std::size_t j = 1; j <= k; ++j) {
      // Richardson extrapolation in h²: for k = 1, j = 1 the ratio is 4 / 2 = 2, so the correction
      // is divided by 3.
      const treal ratio = static_cast<treal>(kSubsteps[k]) / kSubsteps[k - j];
      for (int c = 0; c < 6; ++c)
        table[k][j][c] =
            table[k][j - 1][c] + (table[k][j - 1][c] - table[k - 1][j - 1][c]) / (ratio * ratio - 1);
    }
    // At least three rows are built before two successive diagonal estimates may be accepted.
    if (k >= 2 && scaled_difference(table[k][k], table[k][k - 1]) < tolerance) {
      y = table[k][k];
      used = static_cast<int>(k);
      return true;
    }
  }
  return false;
}

}  // namespace

tintegration_state bulirsch_stoer(const tintegration_state& start, double jd0, double jd1,
                                  const tperturbers& perturbers, double tolerance) {
  tstate6 y{start.position[0], start.position[1], start.position[2],
            start.velocity[0], start.velocity[1], start.velocity[2]};
  treal t = jd0 - kJ2000;
  const treal end = jd1 - kJ2000;
  // The sign lets the integration run backwards as well.
  const treal direction = end >= t ? 1 : -1;
  treal big_h = 4 * direction;
  while ((end - t) * direction > 0) {
    // The last step is clipped so that it ends exactly at jd1.
    if ((t + big_h - end) * direction > 0) big_h = end - t;
    tstate6 trial = y;
    int used = 0;
    if (macro_step(t, trial, big_h, perturbers, tolerance, used)) {
      y = trial;
      t += big_h;
      // Converging within the first five rows (used ≤ 4) makes the next step 1.5 times longer.
      if (used <= 4) big_h *= 1.5L;
    } else {
      // On failure y and t stay as they were, and the step is retried at half the length.
      big_h /= 2;
    }
  }
  return {{y[0], y[1], y[2]}, {y[3], y[4], y[5]}};
}

}  // namespace sdro::testing
