// The propagator's sine and cosine against the standard library: every
// quadrant and its boundaries, arguments up to the fallback's threshold and
// beyond, and the turns by small and large corrections.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/sincos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace sdro::sgp4_detail {
namespace {

constexpr double kTolerance = 3e-14;

TEST(PropagatorSinCos, AgreesWithTheStandardLibrary) {
  constexpr double pi = std::numbers::pi;
  std::vector<double> args = {0.0, -0.0, 1e-300, 1e5, -1e5, 3e7};
  for (int k = -8; k <= 8; ++k)
    for (double d : {-1e-9, 0.0, 1e-9}) args.push_back(k * pi / 4 + d);
  std::mt19937_64 rng(19);
  for (double scale : {1.0, 100.0, 1e5 - 1.0}) {
    std::uniform_real_distribution<double> u(-scale, scale);
    for (int i = 0; i < 5000; ++i) args.push_back(u(rng));
  }
  for (double x : args) {
    const tsincos v = sincos_of(x);
    EXPECT_NEAR(v.s, std::sin(x), kTolerance) << x;
    EXPECT_NEAR(v.c, std::cos(x), kTolerance) << x;
  }
  const tsincos nan = sincos_of(std::nan(""));
  EXPECT_TRUE(std::isnan(nan.s) && std::isnan(nan.c));
}

TEST(PropagatorSinCos, TurnsBySmallAndLargeCorrections) {
  // rotated() takes its own series below 1/64 and the full sine and cosine
  // above; sum() and difference() are the angle formulas.
  for (double a : {-2.5, 0.3, 1.2, 3.1})
    for (double d : {-0.5, -0.015, -1e-7, 0.0, 1e-7, 0.0156, 0.0157, 0.9}) {
      const tsincos r = rotated(sincos_of(a), d);
      EXPECT_NEAR(r.s, std::sin(a + d), kTolerance) << a << ' ' << d;
      EXPECT_NEAR(r.c, std::cos(a + d), kTolerance) << a << ' ' << d;
      const tsincos back = difference(r, sincos_of(d));
      EXPECT_NEAR(back.s, std::sin(a), kTolerance) << a << ' ' << d;
      EXPECT_NEAR(back.c, std::cos(a), kTolerance) << a << ' ' << d;
    }
}

}  // namespace
}  // namespace sdro::sgp4_detail
