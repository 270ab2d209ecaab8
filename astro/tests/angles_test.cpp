// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/angles.h"
#include "astro/angle_difference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace sdro {
namespace {

// One input and the value the function under test must return for it.
struct Case {
  double in;
  double out;
};

TEST(Angles, NormalizeDegreesIntoHalfOpenRange) {
  // The case 1e6 gives 280 because 1e6 = 2777·360 + 280. The case −1e-15 must give 0 rather than
  // 360, and the range checks below catch either slip.
  const Case cases[] = {{-30, 330}, {720, 0}, {0, 0}, {359.5, 359.5}, {360, 0},
                        {-360, 0},  {-720.25, 359.75}, {1e6, 280}, {-1e-15, 0}};
  for (const Case& c : cases) {
    const double r = normalize_degrees(c.in);
    EXPECT_NEAR(r, c.out, 1e-9) << c.in;
    EXPECT_GE(r, 0.0) << c.in;
    EXPECT_LT(r, 360.0) << c.in;
  }
}

TEST(Angles, NormalizeHoursAndFraction) {
  EXPECT_DOUBLE_EQ(normalize_hours(-1), 23);
  EXPECT_DOUBLE_EQ(normalize_hours(49.5), 1.5);
  // Adding 24 to −1e-16 rounds to exactly 24 in double, so this checks that the result still stays
  // below 24.
  EXPECT_LT(normalize_hours(-1e-16), 24.0);
  EXPECT_DOUBLE_EQ(frac_positive(2.25), 0.25);
  EXPECT_DOUBLE_EQ(frac_positive(-2.25), 0.75);
  EXPECT_LT(frac_positive(-1e-17), 1.0);
}

TEST(Angles, Atan2DegQuadrantsAndAxes) {
  // (x, y) → angle of the point, range (−180, 180].
  const struct {
    double x, y, deg;
  } cases[] = {{0, 0, 0},    {1, 0, 0},     {-1, 0, 180},  {0, 1, 90},   {0, -1, -90},
               {1, 1, 45},   {-1, 1, 135},  {-1, -1, -135}, {1, -1, -45}, {2, 1, 26.565051177},
               {1, 2, 63.434948823}, {-3, 0.0001, 179.998090}};
  for (const auto& c : cases) {
    EXPECT_NEAR(atan2_deg(c.x, c.y), c.deg, 1e-6) << c.x << "," << c.y;
    if (c.x != 0 || c.y != 0) {
      // The origin is skipped because the table fixes it at 0. Everywhere else the result must
      // equal std::atan2, whose arguments come in the order y, x, the reverse of atan2_deg.
      EXPECT_NEAR(atan2_deg(c.x, c.y), std::atan2(c.y, c.x) * kRadToDeg, 1e-9);
    }
  }
}

TEST(Angles, InverseTrigClampsRoundingOvershoot) {
  // Rounding pushes the cosine of coincident points just past 1.
  const double over = 1.0 + 2 * std::numeric_limits<double>::epsilon();
  // over lies two units in the last place above 1, where plain asin and acos would give NaN. The
  // exact limits must come back instead.
  EXPECT_DOUBLE_EQ(asin_deg(over), 90.0);
  EXPECT_DOUBLE_EQ(asin_deg(-over), -90.0);
  EXPECT_DOUBLE_EQ(acos_deg(over), 0.0);
  EXPECT_DOUBLE_EQ(acos_deg(-over), 180.0);
  EXPECT_NEAR(asin_deg(0.5), 30.0, 1e-12);
  EXPECT_NEAR(acos_deg(0.5), 60.0, 1e-12);
  EXPECT_NEAR(asin_deg(1e-8), 1e-8 * kRadToDeg, 1e-20);
}

TEST(Angles, TrigInDegrees) {
  double c = 0;
  // sincos_deg returns the sine and writes the cosine into its second argument.
  EXPECT_NEAR(sincos_deg(30, c), 0.5, 1e-15);
  EXPECT_NEAR(c, std::sqrt(3.0) / 2, 1e-15);
  EXPECT_NEAR(tan_deg(45), 1.0, 1e-14);
  EXPECT_NEAR(atan_deg(1), 45.0, 1e-12);
}

TEST(Angles, SmallHelpers) {
  EXPECT_EQ(sign_of(-3), -1);
  EXPECT_EQ(sign_of(0), 0);
  EXPECT_EQ(sign_of(2), 1);
  EXPECT_NEAR(log10_of(1000), 3.0, 1e-14);
  EXPECT_EQ(cube_root(0), 0);
  EXPECT_NEAR(cube_root(27), 3.0, 1e-14);
  EXPECT_NEAR(cube_root(-8), -2.0, 1e-14);
}

TEST(Angles, DifferenceAcrossZeroHoursStaysShort) {
  // to − from into (−180, 180]: across 0h/360° the short way round.
  const struct {
    double from, to, diff;
  } cases[] = {{359.0, 1.0, 2.0},   {1.0, 359.0, -2.0}, {10.0, 190.0, 180.0}, {190.0, 10.0, 180.0},
               {0.0, 0.0, 0.0},     {-720.5, 0.0, 0.5}, {23.75 * 15, 0.25 * 15, 7.5},
               {100.0, 100.0 + 1e-9, 1e-9}};
  // The case −720.5 normalizes to 359.5, half a degree short of 0. The hour case goes from 356.25°
  // to 3.75°, which is 7.5° forward.
  for (const auto& c : cases) EXPECT_NEAR(angle_difference(c.from, c.to), c.diff, 1e-12) << c.from << " " << c.to;
}

}  // namespace
}  // namespace sdro
