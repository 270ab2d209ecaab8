// SPDX-License-Identifier: GPL-3.0-or-later
// plantheod (VSOP87 D) against published worked examples and against the
// independent evaluation of python3-pymeeus.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "libs/tests/theory_test_support.h"
#include "testing/suite_data.h"

namespace sdro::test {
namespace {

TEST(Plantheod, IdentifiesItselfWith112) { EXPECT_EQ(ping(), 112); }

// Meeus, Astronomical Algorithms (2nd ed.), example 32.a: Venus on
// 1992 December 20, 0h TD, by the complete VSOP87 D: L = 26.11412 deg,
// B = -2.62060 deg, R = 0.724602 AU (to the printed digits).
TEST(Plantheod, MeeusExample32aVenus) {
  double L = 0.0, B = 0.0, R = 0.0;
  vsopvenus_hel(centuries(2448976.5), &L, &B, &R, -1.0);
  EXPECT_NEAR(L, 26.11412, 0.5e-5);
  EXPECT_NEAR(B, -2.62060, 0.5e-5);
  EXPECT_NEAR(R, 0.724602, 0.5e-6);
}

// Meeus, example 25.b: the Sun on 1992 October 13.0 TD by the complete
// VSOP87, reduced to the FK5 frame: longitude 199 deg 54' 26.18", latitude
// +0.72". The FK5 reduction (Meeus eq. 32.3) is applied here as the main
// program applies it.
TEST(Plantheod, MeeusExample25bSunWithFk5Reduction) {
  const double T = centuries(2448908.5);
  double L = 0.0, B = 0.0, R = 0.0;
  vsopsun_l(T, &L, &B, &R, -1.0);
  const double lp = (L - 1.397 * T - 0.00031 * T * T) / deg_per_rad;
  const double dl = -0.09033 + 0.03916 * (std::cos(lp) + std::sin(lp)) * std::tan(B / deg_per_rad);
  const double db = 0.03916 * (std::cos(lp) - std::sin(lp));
  EXPECT_NEAR(angle_difference_deg(L + dl / 3600.0, 199.0 + 54.0 / 60.0 + 26.18 / 3600.0) * 3600.0, 0.0, 0.005);
  EXPECT_NEAR(B * 3600.0 + db, 0.72, 0.005);
}

// Every body at 40 instants 1900-2100 and at 4 instants 2000 years and more
// away, against pymeeus' transcription of the complete series. The two
// evaluations differ only by rounding: 1e-10 rad (20 microarcseconds) and
// 1e-10 AU (15 m) near J2000, ten times that far out where tau^5 is large.
TEST(Plantheod, AgreesWithPymeeusEverywhere) {
  const auto records = testing::fixture("vsop87d_pymeeus.csv");
  ASSERT_EQ(records.size(), 352u);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string& name = records.text(i, "body");
    const double jd = records.num(i, "jd_tdb");
    const double tol = std::abs(jd - 2451545.0) < 40000.0 ? 1e-10 : 1e-9;
    double L = 0.0, B = 0.0, R = 0.0;
    if (name == "earth") {
      vsopsun_l(centuries(jd), &L, &B, &R, -1.0);  // the Sun: L + 180, -B
      L -= 180.0;
      B = -B;
    } else {
      theory_body(name).spherical(centuries(jd), &L, &B, &R, -1.0);
    }
    SCOPED_TRACE(name + " JD " + std::to_string(jd));
    EXPECT_GE(L, -180.0);
    EXPECT_LT(L, 360.0);
    EXPECT_NEAR(angle_difference_deg(L, records.num(i, "L_rad") * deg_per_rad) / deg_per_rad, 0.0, tol);
    EXPECT_NEAR(B / deg_per_rad, records.num(i, "B_rad"), tol);
    EXPECT_NEAR(R, records.num(i, "R_au"), tol);
  }
}

TEST(Plantheod, LongitudeIsReducedToOneTurn) {
  for (const TheoryBody& b : theory_bodies) {
    if (b.spherical == nullptr) continue;
    for (double T = -60.0; T <= 60.0; T += 7.3) {
      double L = -1.0, B = 0.0, R = 0.0;
      b.spherical(T, &L, &B, &R, -1.0);
      EXPECT_GE(L, 0.0) << b.name << " T " << T;
      EXPECT_LT(L, 360.0) << b.name << " T " << T;
    }
  }
  double L = -1.0, B = 0.0, R = 0.0;
  vsopsun_l(0.3, &L, &B, &R, -1.0);
  EXPECT_GE(L, 0.0);
  EXPECT_LT(L, 360.0);
}

}  // namespace
}  // namespace sdro::test
