// SPDX-License-Identifier: GPL-3.0-or-later
// The vectorised evaluation of the series changes no result beyond
// rounding: every computing export against its results before the change
// (tools/libs/make_regression_fixture.py), over the program's whole range,
// with the complete series and with a truncation.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "libs/tests/theory_test_support.h"
#include "testing/suite_data.h"

namespace sdro::test {
namespace {

// 1e-9 rad in direction; the distances and positions by the same fraction.
constexpr double kMaxRad = 1e-9;

TEST(TheoryRegression, EveryExportKeepsItsResultsToOneNanoradian) {
  const std::map<std::string, SphericalFunction> spherical = {
      {"vsopmerkur_hel", vsopmerkur_hel}, {"vsopsun_l", vsopsun_l},         {"vsopmars_hel", vsopmars_hel},
      {"vsopjupiter_hel", vsopjupiter_hel}, {"vsopvenus_hel", vsopvenus_hel}, {"vsopsaturn_hel", vsopsaturn_hel},
      {"vsopuranus_hel", vsopuranus_hel}, {"vsopneptun_hel", vsopneptun_hel}};
  const std::map<std::string, RectangularFunction> rectangular = {
      {"vsopcsun", vsopcsun},     {"vsop_c_jup", vsop_c_jup}, {"vsop_c_mar", vsop_c_mar}, {"vsop_c_mer", vsop_c_mer},
      {"vsop_c_nep", vsop_c_nep}, {"vsop_c_sat", vsop_c_sat}, {"vsop_c_ura", vsop_c_ura}, {"vsop_c_ven", vsop_c_ven}};
  const auto rows = testing::fixture("theory_regression.csv");
  ASSERT_GT(rows.size(), 1000u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string& name = rows.text(i, "export");
    const double t = rows.num(i, "t"), precision = rows.num(i, "precision");
    const Vec3 before{rows.num(i, "v1"), rows.num(i, "v2"), rows.num(i, "v3")};
    SCOPED_TRACE(name + " at " + rows.text(i, "t") + ", precision " + rows.text(i, "precision"));
    if (auto f = spherical.find(name); f != spherical.end()) {
      double L = 0.0, B = 0.0, R = 0.0;
      f->second(t, &L, &B, &R, precision);
      EXPECT_LE(std::abs(angle_difference_deg(L, before.x)) / deg_per_rad, kMaxRad);
      EXPECT_LE(std::abs(B - before.y) / deg_per_rad, kMaxRad);
      EXPECT_LE(std::abs(R - before.z), kMaxRad * before.z);
    } else if (auto g = rectangular.find(name); g != rectangular.end()) {
      Vec3 p{}, v{};
      g->second(t, &p.x, &p.y, &p.z, &v.x, &v.y, &v.z, precision);
      const Vec3 v_before{rows.num(i, "v4"), rows.num(i, "v5"), rows.num(i, "v6")};
      EXPECT_LE(norm(minus(p, before)), kMaxRad * norm(before));
      EXPECT_LE(norm(minus(v, v_before)), kMaxRad * norm(v_before));
    } else {
      ASSERT_EQ(name, "ELP82B");
      Vec3 p{};
      ELP82B(t, &p.x, &p.y, &p.z, precision);
      EXPECT_LE(norm(minus(p, before)), kMaxRad * norm(before));
    }
  }
}

}  // namespace
}  // namespace sdro::test
