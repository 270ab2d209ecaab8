// SPDX-License-Identifier: GPL-3.0-or-later
// The block cosine and sine of the series against the standard library,
// over every quadrant and the whole range of the series' arguments.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "libs/common/cosine_kernel.h"

namespace sdro::theory {
namespace {

TEST(CosineKernel, AgreesWithTheStandardLibraryToRounding) {
  std::mt19937_64 rng(2026);
  constexpr double pi = std::numbers::pi;
  // Quarter-turn boundaries, where the quadrant changes, and random arguments
  // of growing size up to 1e8 rad.
  std::vector<double> args = {0.0, -0.0, pi / 4, -pi / 4, pi / 2, -pi / 2, pi, 3 * pi / 2, 2 * pi, -pi, 1e-300};
  // Just either side of the half and quarter turns, where the reductions
  // change their multiple.
  for (int k = -8; k <= 8; ++k)
    for (double d : {-1e-12, 1e-12}) args.push_back(k * pi / 4 + d);
  for (double scale : {1.0, 10.0, 1e3, 1e5, 1e7, 1e8}) {
    std::uniform_real_distribution<double> u(-scale, scale);
    for (int i = 0; i < 2000; ++i) args.push_back(u(rng));
  }
  const double one = 1.0, zero = 0.0;
  for (std::size_t first = 0; first < args.size(); first += kCosineBlock) {
    const std::size_t n = std::min(kCosineBlock, args.size() - first);
    double c[kCosineBlock], s[kCosineBlock];
    cosines_sines(&args[first], c, s, n);
    for (std::size_t i = 0; i < n; ++i) {
      const double x = args[first + i];
      // The reduction is exact; what is left is the rounding of the
      // polynomials. A series of the one term 1·cos(x + 0·τ) is the lone
      // cosine (by half turns), and so for the sine.
      EXPECT_NEAR(c[i], std::cos(x), 4e-16) << x;
      EXPECT_NEAR(s[i], std::sin(x), 4e-16) << x;
      EXPECT_NEAR(cosine_series(&one, &x, &zero, 1, 0.0), std::cos(x), 4e-16) << x;
      EXPECT_NEAR(sine_series(&one, &x, &zero, &zero, &zero, &zero, 1, 0.0), std::sin(x), 4e-16) << x;
      // The short forms for the small terms: 5.7e-8 of the amplitude.
      EXPECT_NEAR(small_cosine_series(&one, &x, &zero, 1, 0.0), std::cos(x), 5.7e-8) << x;
      EXPECT_NEAR(small_sine_series(&one, &x, &zero, &zero, &zero, &zero, 1, 0.0), std::sin(x), 5.7e-8) << x;
    }
  }
}

// Whole series, whatever their length (the four lanes and the rest): the
// arguments are formed as the theories form them.
TEST(CosineKernel, SeriesSumTheirTermsForAnyLength) {
  std::mt19937_64 rng(15);
  std::uniform_real_distribution<double> amplitude(-1.0, 1.0), phase(0.0, 6.3), rate(-500.0, 500.0);
  const double tau = 0.37;
  for (std::size_t n : {0u, 1u, 3u, 4u, 5u, 63u, 200u}) {
    std::vector<double> a(n), p[5];
    for (auto& column : p) column.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      a[i] = amplitude(rng);
      p[0][i] = phase(rng);
      p[1][i] = rate(rng);
      for (int k = 2; k < 5; ++k) p[k][i] = 1e-3 * amplitude(rng);
    }
    double cos_sum = 0.0, sin_sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      cos_sum += a[i] * std::cos(p[0][i] + p[1][i] * tau);
      sin_sum += a[i] * std::sin(p[0][i] + tau * (p[1][i] + tau * (p[2][i] + tau * (p[3][i] + tau * p[4][i]))));
    }
    EXPECT_NEAR(cosine_series(a.data(), p[0].data(), p[1].data(), n, tau), cos_sum, 1e-13) << n;
    EXPECT_NEAR(sine_series(a.data(), p[0].data(), p[1].data(), p[2].data(), p[3].data(), p[4].data(), n, tau),
                sin_sum, 1e-13)
        << n;
  }
}

}  // namespace
}  // namespace sdro::theory
