// Sine and cosine together for the propagator's inner loop: one argument
// reduction and two short polynomials instead of the library's call, and
// angle sums for arguments that differ by a known angle.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

namespace sdro::sgp4_detail {

/// Sine and cosine of one angle.
struct tsincos {
  double s = 0, c = 1;
};

/// sin and cos of x (radians) to 3e-14, a millionth of a millimetre on the
/// orbits' scale, far below the model's own precision. Below 10⁵ in size x
/// is reduced by π/2 in two parts (π/2's leading 33 bits, so n·π/2 is
/// exact, and the rest) and the Taylor series to x¹³ and x¹⁴ evaluated on
/// |r| ≤ π/4 (truncation below 2.1e-14); larger or non-finite x go to the
/// library.
inline tsincos sincos_of(double x) {
  if (!(std::fabs(x) < 1.0e5)) return {std::sin(x), std::cos(x)};
  constexpr double two_over_pi = 6.36619772367581382433e-01;
  constexpr double pio2_1 = 1.57079632673412561417e+00;   // first 33 bits of π/2
  constexpr double pio2_1t = 6.07710050650619224932e-11;  // π/2 - pio2_1
  constexpr double round_shift = 6755399441055744.0;      // 1.5 × 2⁵², rounds to an integer
  const double n = (x * two_over_pi + round_shift) - round_shift;
  const double r = (x - n * pio2_1) - n * pio2_1t;
  const double r2 = r * r;
  const double s =
      r * (1.0 + r2 * (-1.0 / 6 + r2 * (1.0 / 120 + r2 * (-1.0 / 5040 + r2 * (1.0 / 362880 +
           r2 * (-1.0 / 39916800 + r2 * (1.0 / 6227020800)))))));
  const double c =
      1.0 + r2 * (-0.5 + r2 * (1.0 / 24 + r2 * (-1.0 / 720 + r2 * (1.0 / 40320 +
            r2 * (-1.0 / 3628800 + r2 * (1.0 / 479001600 + r2 * (-1.0 / 87178291200)))))));
  switch (static_cast<int>(static_cast<long long>(n) & 3)) {
    case 0: return {s, c};
    case 1: return {c, -s};
    case 2: return {-s, -c};
    default: return {-c, s};
  }
}

/// sin and cos of a + b from those of a and b.
inline tsincos sum(tsincos a, tsincos b) {
  return {a.s * b.c + a.c * b.s, a.c * b.c - a.s * b.s};
}

/// sin and cos of a - b from those of a and b.
inline tsincos difference(tsincos a, tsincos b) {
  return {a.s * b.c - a.c * b.s, a.c * b.c + a.s * b.s};
}

/// sin and cos of a + d from those of a. Corrections below 1/64 in size,
/// the common case, take the series to d⁷ and d⁸ (truncation below 1e-21).
inline tsincos rotated(tsincos a, double d) {
  if (!(std::fabs(d) < 0.015625)) return sum(a, sincos_of(d));
  // Multiplications by the reciprocals: a division by a constant stays a
  // division (and the propagator's slowest instruction) otherwise.
  const double d2 = d * d;
  const tsincos e{d * (1.0 - d2 * (1.0 / 6.0) * (1.0 - d2 * (1.0 / 20.0) * (1.0 - d2 * (1.0 / 42.0)))),
                  1.0 - d2 * 0.5 * (1.0 - d2 * (1.0 / 12.0) * (1.0 - d2 * (1.0 / 30.0) * (1.0 - d2 * (1.0 / 56.0))))};
  return sum(a, e);
}

}  // namespace sdro::sgp4_detail
