// The searches in time that the pass and eclipse searches are built from:
// the instant a condition changes (bisection) and the highest value of a
// smooth function (Brent's minimum, as the event search uses it), both to a
// tolerance (0.01 s in days unless given, in the unit of the time argument)
// and bounded in steps.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

#include "astro/brent.h"
#include "astro/constants.h"

namespace sdro {

/// Searches in time stop when the bracket is this narrow (0.01 s, in days).
inline constexpr double kRefineDays = 0.01 / kSecondsPerDay;

/// The instant in [a, b] where `pred` changes, `pred(a) == at_a` and
/// `pred(b) != at_a`: bisection to the tolerance (at most 40 steps).
template <class Pred>
double refine(double a, double b, bool at_a, Pred pred, double tolerance = kRefineDays) {
  for (int i = 0; i < 40 && b - a > tolerance; ++i) {
    const double mid = 0.5 * (a + b);
    if (pred(mid) == at_a) a = mid; else b = mid;
  }
  return 0.5 * (a + b);
}

/// The instant of the highest value of `f` in [a, b] (`f` with a single
/// maximum there): Brent's minimum of −f, started at the golden-section
/// point, to the tolerance (at most 60 steps).
template <class F>
double maximum_of(F f, double a, double b, double tolerance = kRefineDays) {
  const auto low = [&f](double t) { return -f(t); };
  const double x0 = b - 0.5 * (std::sqrt(5.0) - 1.0) * (b - a);
  return brent_minimum(low, a, low(a), b, low(b), x0, low(x0), tolerance).first;
}

}  // namespace sdro
