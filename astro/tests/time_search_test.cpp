// The searches in time: the highest value of a function with one maximum in
// its bracket (also where the maximum sits at an end), found to the tolerance
// with few evaluations, and the instant a condition changes.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/time_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace sdro {
namespace {

TEST(TimeSearch, MaximumOfFindsTheTopToTheTolerance) {
  struct tcase {
    const char* what;
    std::function<double(double)> f;
    double a, b, top;
    double tolerance = 1e-7;
  };
  const tcase cases[] = {
      {"sine hump", [](double t) { return std::sin(t); }, 0.0, 3.0, 0.5 * kPi},
      {"skewed peak", [](double t) { return t * std::exp(-4.0 * t); }, 0.0, 3.0, 0.25},
      {"flat top (quartic)", [](double t) { return -std::pow(t - 0.7, 4); }, 0.0, 1.0, 0.7, 1e-3},  // f is flat to rounding near its top
      {"rising to the end", [](double t) { return t; }, 2.0, 5.0, 5.0},
      {"falling from the start", [](double t) { return -t; }, 2.0, 5.0, 2.0},
      {"days near J2000 (pass elevation)", [](double t) { return std::cos(40.0 * (t - 2451545.3)); },
       2451545.25, 2451545.36, 2451545.3},
  };
  for (const tcase& c : cases) {
    int evaluations = 0;
    const auto counted = [&](double t) {
      ++evaluations;
      return c.f(t);
    };
    EXPECT_NEAR(maximum_of(counted, c.a, c.b, c.tolerance), c.top, c.tolerance) << c.what;
    EXPECT_LE(evaluations, 63) << c.what;
  }
}

TEST(TimeSearch, RefineFindsTheChangeOfACondition) {
  const double change = 2451545.123456;
  const double t = refine(2451545.0, 2451546.0, true, [&](double x) { return x < change; });
  EXPECT_NEAR(t, change, kRefineDays);
}

}  // namespace
}  // namespace sdro
