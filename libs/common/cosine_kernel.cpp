// SPDX-License-Identifier: GPL-3.0-or-later
#include "libs/common/cosine_kernel.h"

#include <bit>
#include <cstdint>

namespace sdro::theory {
namespace {

// pi/2 = kHalfPi1 + kHalfPi2 + kHalfPi3: the first two carry 20 significant
// bits each, so q * kHalfPi1 and q * kHalfPi2 are exact for |q| < 2^33.
constexpr double kHalfPi1 = 0x1.921fap+0;
constexpr double kHalfPi2 = 0x1.54442p-20;
constexpr double kHalfPi3 = 0x1.a308d313198a3p-41;
constexpr double kTwoOverPi = 0.6366197723675814;
// pi = kPi1 + kPi2 + kPi3, the same split doubled: (q + 1/2) * kPi1 and
// (q + 1/2) * kPi2 are exact for |q| < 2^31.
constexpr double kPi1 = 2.0 * kHalfPi1;
constexpr double kPi2 = 2.0 * kHalfPi2;
constexpr double kPi3 = 2.0 * kHalfPi3;
constexpr double kOneOverPi = 0.3183098861837907;
// Four running sums, so the terms of four lanes go through the vector unit
// together (a single sum would fix the order of the additions).
constexpr std::size_t kLanes = 4;

// Adding and subtracting 1.5 * 2^52 rounds to the nearest integer.
constexpr double kRoundingShift = 6755399441055744.0;

// Taylor coefficients (-1)^k / (2k)! and (-1)^k / (2k+1)!.
constexpr double kC1 = -0.5, kC2 = 0.041666666666666664, kC3 = -0.001388888888888889,
                 kC4 = 2.48015873015873e-05, kC5 = -2.755731922398589e-07, kC6 = 2.08767569878681e-09,
                 kC7 = -1.1470745597729725e-11, kC8 = 4.779477332387385e-14;
constexpr double kS1 = -0.16666666666666666, kS2 = 0.008333333333333333, kS3 = -0.0001984126984126984,
                 kS4 = 2.7557319223985893e-06, kS5 = -2.505210838544172e-08, kS6 = 1.6059043836821613e-10,
                 kS7 = -7.647163731819816e-13, kS8 = 2.8114572543455206e-15;

// Taylor coefficients (-1)^k / (2k+1)! up to degree 21, for sin y on
// [-pi/2, pi/2]: the first term left out is below 1.2e-18 there.
constexpr double kH1 = -0.16666666666666666, kH2 = 0.008333333333333333, kH3 = -0.0001984126984126984,
                 kH4 = 2.7557319223985893e-06, kH5 = -2.505210838544172e-08, kH6 = 1.6059043836821613e-10,
                 kH7 = -7.647163731819816e-13, kH8 = 2.8114572543455206e-15, kH9 = -8.22063524662433e-18,
                 kH10 = 1.9572941063391263e-20;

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

// sin y for |y| <= pi/2.
inline double half_turn_sin(double y) {
  const double z = y * y;
  return y + y * z * (kH1 + z * (kH2 + z * (kH3 + z * (kH4 + z * (kH5 + z * (kH6 + z * (kH7 + z * (kH8 + z * (kH9 + z * kH10)))))))));
}

// sin y for |y| <= pi/2 to 5.7e-8 (degree 11), for the small terms.
inline double half_turn_sin_short(double y) {
  const double z = y * y;
  return y + y * z * (kH1 + z * (kH2 + z * (kH3 + z * (kH4 + z * kH5))));
}

// (-1)^h v, where shifted = h + kRoundingShift holds the integer h in the
// low bits of its significand: h's lowest bit becomes v's sign bit.
inline double with_sign_of_parity(double v, double shifted) {
  const std::uint64_t parity = std::bit_cast<std::uint64_t>(shifted) << 63;
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(v) ^ parity);
}

// A single sine or cosine needs half turns only: x = h pi + y gives
// sin x = (-1)^h sin y, and x = (h - 1/2) pi + y gives cos x = (-1)^h sin y,
// with |y| <= pi/2 in both; one polynomial and no quadrant selection.
template <double (*Poly)(double)>
inline double sin_by_half_turns(double x) {
  const double shifted = x * kOneOverPi + kRoundingShift;
  const double h = shifted - kRoundingShift;
  const double y = ((x - h * kPi1) - h * kPi2) - h * kPi3;
  return with_sign_of_parity(Poly(y), shifted);
}

template <double (*Poly)(double)>
inline double cos_by_half_turns(double x) {
  const double shifted = (x * kOneOverPi + 0.5) + kRoundingShift;
  const double m = (shifted - kRoundingShift) - 0.5;
  const double y = ((x - m * kPi1) - m * kPi2) - m * kPi3;
  return with_sign_of_parity(Poly(y), shifted);
}

// The lunar series' sum with the sine `Sin`, in four lanes (the vector
// unit's width), then the lanes and the rest in a fixed order.
template <double (*Sin)(double)>
inline double sine_lanes(const double* a, const double* p0, const double* p1, const double* p2, const double* p3,
                         const double* p4, std::size_t n, double T) {
  double sum[kLanes] = {};
  std::size_t i = 0;
  for (; i + kLanes <= n; i += kLanes)
    for (std::size_t j = 0; j < kLanes; ++j) {
      const std::size_t k = i + j;
      sum[j] += a[k] * Sin(p0[k] + T * (p1[k] + T * (p2[k] + T * (p3[k] + T * p4[k]))));
    }
  double rest = 0.0;
  for (; i < n; ++i) rest += a[i] * Sin(p0[i] + T * (p1[i] + T * (p2[i] + T * (p3[i] + T * p4[i]))));
  return ((sum[0] + sum[1]) + (sum[2] + sum[3])) + rest;
}

// The planetary series' sum with the cosine `Cos`, in lanes as above.
template <double (*Cos)(double)>
inline double cosine_lanes(const double* a, const double* b, const double* c, std::size_t n, double tau) {
  double sum[kLanes] = {};
  std::size_t i = 0;
  for (; i + kLanes <= n; i += kLanes)
    for (std::size_t j = 0; j < kLanes; ++j) {
      const std::size_t k = i + j;
      sum[j] += a[k] * Cos(b[k] + c[k] * tau);
    }
  double rest = 0.0;
  for (; i < n; ++i) rest += a[i] * Cos(b[i] + c[i] * tau);
  return ((sum[0] + sum[1]) + (sum[2] + sum[3])) + rest;
}

}  // namespace

__attribute__((target_clones("arch=x86-64-v3", "default")))
void cosines_sines(const double* x, double* c, double* s, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) cos_sin(x[i], c[i], s[i]);
}

__attribute__((target_clones("arch=x86-64-v3", "default")))
double sine_series(const double* a, const double* p0, const double* p1, const double* p2, const double* p3,
                   const double* p4, std::size_t n, double T) {
  return sine_lanes<sin_by_half_turns<half_turn_sin>>(a, p0, p1, p2, p3, p4, n, T);
}

__attribute__((target_clones("arch=x86-64-v3", "default")))
double small_sine_series(const double* a, const double* p0, const double* p1, const double* p2, const double* p3,
                         const double* p4, std::size_t n, double T) {
  return sine_lanes<sin_by_half_turns<half_turn_sin_short>>(a, p0, p1, p2, p3, p4, n, T);
}

__attribute__((target_clones("arch=x86-64-v3", "default")))
double cosine_series(const double* a, const double* b, const double* c, std::size_t n, double tau) {
  return cosine_lanes<cos_by_half_turns<half_turn_sin>>(a, b, c, n, tau);
}

__attribute__((target_clones("arch=x86-64-v3", "default")))
double small_cosine_series(const double* a, const double* b, const double* c, std::size_t n, double tau) {
  return cosine_lanes<cos_by_half_turns<half_turn_sin_short>>(a, b, c, n, tau);
}

__attribute__((target_clones("arch=x86-64-v3", "default")))
tseries_sum cosine_series_with_rate(const double* a, const double* b, const double* c, std::size_t n,
                                    double tau) {
  double sum[kLanes] = {}, rate[kLanes] = {};
  std::size_t i = 0;
  for (; i + kLanes <= n; i += kLanes)
    for (std::size_t j = 0; j < kLanes; ++j) {
      const std::size_t k = i + j;
      double cv, sv;
      cos_sin(b[k] + c[k] * tau, cv, sv);
      sum[j] += a[k] * cv;
      rate[j] -= a[k] * c[k] * sv;
    }
  tseries_sum rest{0.0, 0.0};
  for (; i < n; ++i) {
    double cv, sv;
    cos_sin(b[i] + c[i] * tau, cv, sv);
    rest.value += a[i] * cv;
    rest.rate -= a[i] * c[i] * sv;
  }
  return {((sum[0] + sum[1]) + (sum[2] + sum[3])) + rest.value,
          ((rate[0] + rate[1]) + (rate[2] + rate[3])) + rest.rate};
}

}  // namespace sdro::theory
