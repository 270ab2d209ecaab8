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
  for (std::size_t first = 0; first < args.size(); first += kCosineBlock) {
    const std::size_t n = std::min(kCosineBlock, args.size() - first);
    double c[kCosineBlock], s[kCosineBlock], c_only[kCosineBlock], s_only[kCosineBlock];
    cosines_sines(&args[first], c, s, n);
    cosines(&args[first], c_only, n);
    sines(&args[first], s_only, n);
    for (std::size_t i = 0; i < n; ++i) {
      const double x = args[first + i];
      // The reduction is exact; what is left is the rounding of x itself
      // (none: x is the argument) and of the polynomials.
      EXPECT_NEAR(c[i], std::cos(x), 4e-16) << x;
      EXPECT_NEAR(s[i], std::sin(x), 4e-16) << x;
      EXPECT_NEAR(c_only[i], std::cos(x), 4e-16) << x;
      EXPECT_NEAR(s_only[i], std::sin(x), 4e-16) << x;
    }
  }
}

}  // namespace
}  // namespace sdro::theory
