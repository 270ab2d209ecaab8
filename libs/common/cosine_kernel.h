// SPDX-License-Identifier: GPL-3.0-or-later
// Cosines and sines of many arguments at once: the inner loop of every
// trigonometric series of the theory libraries (sum of A cos(argument)).
//
// A lone cosine or sine is reduced by half turns (pi in three parts, so the
// reduction is exact for |x| < 6e9 rad, far beyond the series' arguments at
// |T| <= 100 centuries) and the reduced angle goes through one Taylor
// polynomial of sin, degree 21 on [-pi/2, pi/2]. Cosine and sine together
// are reduced by quarter turns (pi/2 in three parts) and take the
// polynomials of degree 16 (cosine) and 17 (sine) on [-pi/4, pi/4]. Every
// result differs from std::cos and std::sin by less than 4e-16 in absolute
// value. The loops have no branches, so the compiler vectorises them; the
// processor's widest vector unit is chosen once at load time.
#pragma once

#include <cstddef>

namespace sdro::theory {

/// Largest number of arguments per call; callers work in blocks of this size.
inline constexpr std::size_t kCosineBlock = 64;

/// c[i] = cos(x[i]) and s[i] = sin(x[i]) for i < n (n <= kCosineBlock).
void cosines_sines(const double* x, double* c, double* s, std::size_t n);

/// The sum over i < n of a[i] sin(p0[i] + p1[i] T + p2[i] T^2 + p3[i] T^3
/// + p4[i] T^4): one series of the lunar theory, its terms column by column.
double sine_series(const double* a, const double* p0, const double* p1, const double* p2, const double* p3,
                   const double* p4, std::size_t n, double T);

/// sine_series for the small terms of a series: each sine good to 5.7e-8
/// (a polynomial of degree 11 instead of 21), so a term below
/// kSmallTerm of the unit the series must keep to 1e-9 errs by less than
/// 6e-16 of that unit, and 10^5 of them by less than 1e-10.
double small_sine_series(const double* a, const double* p0, const double* p1, const double* p2, const double* p3,
                         const double* p4, std::size_t n, double T);
inline constexpr double kSmallTerm = 1e-8;

/// The sum over i < n of a[i] cos(b[i] + c[i] tau): one series of the
/// planetary theories, its terms column by column.
double cosine_series(const double* a, const double* b, const double* c, std::size_t n, double tau);

/// cosine_series for the small terms of a series, as small_sine_series.
double small_cosine_series(const double* a, const double* b, const double* c, std::size_t n, double tau);

/// The sum of cosine_series and its derivative in tau,
/// -sum a[i] c[i] sin(b[i] + c[i] tau).
struct tseries_sum {
  double value;
  double rate;
};
tseries_sum cosine_series_with_rate(const double* a, const double* b, const double* c, std::size_t n, double tau);

}  // namespace sdro::theory
