// Chebyshev series.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

namespace sdro {

/// Value at x of the Chebyshev series c[0]/2 + Σ c[k]·T_k(u) on the interval
/// [a, b], u = (2x − a − b)/(b − a), summed by Clenshaw's recurrence. Every
/// coefficient of the span is used; an empty span gives 0, and an empty
/// interval (a = b) evaluates the series at u = 0.
double chebyshev_value(std::span<const double> coefficients, double a, double b, double x);

/// Largest number of series chebyshev_values sums together.
inline constexpr int kMaxChebyshevSeries = 6;

/// Values at u in [-1, 1] of `series` Chebyshev series of the same length
/// stored one after another in `coefficients` (as chebyshev_value sums each
/// of them, with the first coefficient halved); out[i] is the value of the
/// i-th. The recurrences run side by side, so a place's coordinates cost
/// hardly more than one of them. series outside 1..kMaxChebyshevSeries, or
/// coefficients not divisible into that many, give no values.
void chebyshev_values(std::span<const double> coefficients, int series, double u, std::span<double> out);

}  // namespace sdro
