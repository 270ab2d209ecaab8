// SPDX-License-Identifier: GPL-3.0-or-later
// Cosines and sines of many arguments at once: the inner loop of every
// trigonometric series of the theory libraries (sum of A cos(argument)).
//
// The arguments are reduced by quarter turns (pi/2 in three parts, so the
// reduction is exact for |x| < 1e10 rad, far beyond the series' arguments
// at |T| <= 100 centuries) and the reduced angle goes through the Taylor
// polynomials of degree 16 (cosine) and 17 (sine) on [-pi/4, pi/4]. The
// result differs from std::cos and std::sin by less than 3e-16 in absolute
// value. The loops have no branches, so the compiler vectorises them; the
// processor's widest vector unit is chosen once at load time.
#pragma once

#include <cstddef>

namespace sdro::theory {

/// Largest number of arguments per call; callers work in blocks of this size.
inline constexpr std::size_t kCosineBlock = 64;

/// c[i] = cos(x[i]) for i < n (n <= kCosineBlock).
void cosines(const double* x, double* c, std::size_t n);

/// s[i] = sin(x[i]) for i < n (n <= kCosineBlock).
void sines(const double* x, double* s, std::size_t n);

/// c[i] = cos(x[i]) and s[i] = sin(x[i]) for i < n (n <= kCosineBlock).
void cosines_sines(const double* x, double* c, double* s, std::size_t n);

}  // namespace sdro::theory
