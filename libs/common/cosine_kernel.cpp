// SPDX-License-Identifier: GPL-3.0-or-later
#include "libs/common/cosine_kernel.h"

namespace sdro::theory {
namespace {

// pi/2 = kHalfPi1 + kHalfPi2 + kHalfPi3: the first two carry 20 significant
// bits each, so q * kHalfPi1 and q * kHalfPi2 are exact for |q| < 2^33.
constexpr double kHalfPi1 = 0x1.921fap+0;
constexpr double kHalfPi2 = 0x1.54442p-20;
constexpr double kHalfPi3 = 0x1.a308d313198a3p-41;
constexpr double kTwoOverPi = 0.6366197723675814;
// Adding and subtracting 1.5 * 2^52 rounds to the nearest integer.
constexpr double kRoundingShift = 6755399441055744.0;

// Taylor coefficients (-1)^k / (2k)! and (-1)^k / (2k+1)!.
constexpr double kC1 = -0.5, kC2 = 0.041666666666666664, kC3 = -0.001388888888888889,
                 kC4 = 2.48015873015873e-05, kC5 = -2.755731922398589e-07, kC6 = 2.08767569878681e-09,
                 kC7 = -1.1470745597729725e-11, kC8 = 4.779477332387385e-14;
constexpr double kS1 = -0.16666666666666666, kS2 = 0.008333333333333333, kS3 = -0.0001984126984126984,
                 kS4 = 2.7557319223985893e-06, kS5 = -2.505210838544172e-08, kS6 = 1.6059043836821613e-10,
                 kS7 = -7.647163731819816e-13, kS8 = 2.8114572543455206e-15;

// The reduced angle y in [-pi/4, pi/4] and the quarter turns q mod 4 of x.
struct treduced {
  double y;
  double quadrant;
};

// The integer nearest to x (|x| < 2^51).
inline double nearest(double x) { return (x + kRoundingShift) - kRoundingShift; }

inline treduced reduce(double x) {
  const double q = nearest(x * kTwoOverPi);
  const double y = ((x - q * kHalfPi1) - q * kHalfPi2) - q * kHalfPi3;
  // q mod 4 in 0..3: q/4 has the fraction 0, 1/4, 1/2 or 3/4, so rounding
  // q/4 - 3/8 gives floor(q/4).
  return {y, q - 4.0 * nearest(q * 0.25 - 0.375)};
}

inline double cos_poly(double z) {
  return 1.0 + z * (kC1 + z * (kC2 + z * (kC3 + z * (kC4 + z * (kC5 + z * (kC6 + z * (kC7 + z * kC8)))))));
}

inline double sin_poly(double y, double z) {
  return y + y * z * (kS1 + z * (kS2 + z * (kS3 + z * (kS4 + z * (kS5 + z * (kS6 + z * (kS7 + z * kS8)))))));
}

// cos x and sin x from the quadrant 0..3: cos is c, -s, -c, s and sin is
// s, c, -s, -c.
inline void cos_sin(double x, double& c, double& s) {
  const treduced r = reduce(x);
  const double z = r.y * r.y;
  const double cp = cos_poly(z), sp = sin_poly(r.y, z);
  // Selections by arithmetic, not branches, so that the loops vectorise.
  const double k = r.quadrant;
  const double half = nearest(k * 0.5 - 0.25);                         // 0, 0, 1, 1
  const double odd = k - 2.0 * half;                                    // 0, 1, 0, 1
  const double turn = nearest(k * 0.5 + 0.25);                         // 0, 1, 1, 2
  const double cos_negative = turn - 2.0 * nearest(turn * 0.5 - 0.25);  // 0, 1, 1, 0
  const double cv = cp + odd * (sp - cp), sv = sp + odd * (cp - sp);
  c = (1.0 - 2.0 * cos_negative) * cv;
  s = (1.0 - 2.0 * half) * sv;
}

}  // namespace

__attribute__((target_clones("arch=x86-64-v3", "default")))
void cosines(const double* x, double* c, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    double unused;
    cos_sin(x[i], c[i], unused);
  }
}

__attribute__((target_clones("arch=x86-64-v3", "default")))
void sines(const double* x, double* s, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    double unused;
    cos_sin(x[i], unused, s[i]);
  }
}

__attribute__((target_clones("arch=x86-64-v3", "default")))
void cosines_sines(const double* x, double* c, double* s, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) cos_sin(x[i], c[i], s[i]);
}

}  // namespace sdro::theory
