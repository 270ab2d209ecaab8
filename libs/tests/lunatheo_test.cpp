// SPDX-License-Identifier: GPL-3.0-or-later
// The lunar stand-in: ELP/MPP02 against astronomia's evaluation of the same
// series, against ERFA's independent lunar theory and against a published
// worked example.
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>

#include "libs/lunatheo/lunatheo.h"
#include "libs/tests/theory_test_support.h"
#include "testing/suite_data.h"

namespace sdro::test {
namespace {

constexpr double km_per_au = 149597870.7;

Vec3 moon(double jd, double precision = -1.0) {
  Vec3 m{};
  ELP82B(jd, &m.x, &m.y, &m.z, precision);
  return m;
}

// J2000 ecliptic vector to the mean ecliptic and equinox of date (IAU 2006).
Vec3 ecliptic_of_date(const Vec3& v, double jd) {
  double to_icrs[3][3], to_date[3][3], a[3] = {v.x, v.y, v.z}, icrs[3], out[3];
  eraEcm06(2451545.0, 0.0, to_icrs);
  eraTrxp(to_icrs, a, icrs);
  eraEcm06(2451545.0, jd - 2451545.0, to_date);
  eraRxp(to_date, icrs, out);
  return {out[0], out[1], out[2]};
}

TEST(Lunatheo, IdentifiesItselfWith17) { EXPECT_EQ(ping_elp(), 17); }

// astronomia's own evaluation of the complete ELP/MPP02 (DE405) series and
// its Laskar rotation: the two differ by rounding only (measured 0.6 mm
// within 1900-2100, 1 cm far out). Tolerances: 1900-2100 1 cm and 1e-5"
// (the fixture holds 120 instants at every phase of the month); out to JD 0
// and JD 5373484.5, where the powers of T amplify rounding, 10 cm.
TEST(Lunatheo, AgreesWithAstronomiaElpMpp02) {
  const auto records = testing::fixture("elpmpp02_astronomia.csv");
  ASSERT_EQ(records.size(), 128u);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const double jd = records.num(i, "jd_tdb");
    const Vec3 ref{records.num(i, "x_km"), records.num(i, "y_km"), records.num(i, "z_km")};
    const Vec3 m = moon(jd);
    const bool near = jd > 2415020.0 && jd < 2488070.0;
    SCOPED_TRACE("JD " + std::to_string(jd));
    EXPECT_LT(norm(minus(m, ref)), near ? 1e-5 : 1e-4);
    if (near) {
      EXPECT_LT(separation_arcsec(m, ref), 1e-5);
    }
  }
}

// ERFA's eraMoon98 (Meeus's truncation of ELP-2000/82, GCRS), an
// independent theory checking the frame: its stated worst case over
// 1950-2100 is 18.3" in direction (found: 11.9" and 11 km); the tolerance
// is 20" and 30 km.
TEST(Lunatheo, AgreesWithErfaMoon98) {
  double ecliptic_j2000[3][3];
  eraEcm06(2451545.0, 0.0, ecliptic_j2000);
  for (int i = 0; i <= 300; ++i) {
    const double jd = 2433282.5 + 182.62 * i + 0.37 * (i % 11);  // 1950-2100
    double pv[2][3], e[3];
    eraMoon98(2451545.0, jd - 2451545.0, pv);
    eraRxp(ecliptic_j2000, pv[0], e);
    const Vec3 ref{e[0] * km_per_au, e[1] * km_per_au, e[2] * km_per_au};
    const Vec3 m = moon(jd);
    SCOPED_TRACE("JD " + std::to_string(jd));
    EXPECT_LT(separation_arcsec(m, ref), 20.0);
    EXPECT_LT(std::abs(norm(m) - norm(ref)), 30.0);
  }
}

// Meeus, Astronomical Algorithms (2nd ed.), example 47.a: 1992 April 12,
// 0h TD; geometric lambda = 133.162655 deg, beta = -3.229126 deg (mean
// ecliptic and equinox of date), distance 368409.7 km, from Meeus's
// truncated series, stated good to 10" in longitude and 4" in latitude;
// its distance to a few km (tolerance 6 km).
// Found: -1.2", -0.3", -4.2 km.
TEST(Lunatheo, MeeusExample47a) {
  const double jd = 2448724.5;
  const Vec3 d = ecliptic_of_date(moon(jd), jd);
  const double lambda = std::atan2(d.y, d.x) * deg_per_rad;
  const double beta = std::asin(d.z / norm(d)) * deg_per_rad;
  EXPECT_NEAR(angle_difference_deg(lambda, 133.162655) * 3600.0, 0.0, 10.0);
  EXPECT_NEAR((beta + 3.229126) * 3600.0, 0.0, 4.0);
  EXPECT_NEAR(norm(d), 368409.7, 6.0);
}

// Defined for every JD the program can produce, and beyond: finite, and the
// distance stays that of the Moon although the series degrade far out.
TEST(Lunatheo, FiniteOverTheWholeRange) {
  for (double jd = 0.0; jd <= 5373484.5; jd += 5373484.5 / 4000.0) {
    const Vec3 m = moon(jd);
    ASSERT_TRUE(std::isfinite(m.x) && std::isfinite(m.y) && std::isfinite(m.z)) << "JD " << jd;
    ASSERT_GT(norm(m), 340000.0) << "JD " << jd;
    ASSERT_LT(norm(m), 420000.0) << "JD " << jd;
  }
  for (double jd : {-1e300, -1e7, 1e7, 1e300, HUGE_VAL, -HUGE_VAL, std::nan("")}) {
    const Vec3 m = moon(jd, 5.0);
    EXPECT_TRUE(std::isfinite(m.x) && std::isfinite(m.y) && std::isfinite(m.z)) << "JD " << jd;
  }
}

}  // namespace
}  // namespace sdro::test
