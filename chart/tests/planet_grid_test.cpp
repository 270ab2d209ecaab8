// The planetographic grid view: the spacing by `planetengitter`, where the
// disc's centre, pole and limb fall for a tilted and turned body (worked out
// from the sky geometry: the sub-Earth point at the centre, the north pole at
// position angle P, ρ cos B from the centre), and what the view writes.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "chart/planet_grid.h"
#include "chart/surface/recording_surface.h"
#include "chart/surface/rnd.h"

namespace sdro {
namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(PlanetGrid, SpacingByPlanetengitter) {
  const std::pair<int, int> cases[] = {{5, 5},   {6, 6},   {7, 8},   {9, 9},   {10, 10}, {11, 12}, {13, 12},
                                       {14, 15}, {16, 16}, {17, 18}, {19, 20}, {21, 21}, {22, 24}, {23, 24},
                                       {24, 24}, {25, 24}, {26, 24}, {27, 30}, {29, 30}, {30, 30}, {31, 30},
                                       {60, 30}};
  for (const auto& [value, spacing] : cases) EXPECT_EQ(planet_grid_spacing(value), spacing) << value;
}

TEST(PlanetGrid, SubEarthPointAtTheCentreAndThePoleAtItsPositionAngle) {
  struct tcase {
    double b, p, z;
    int v;
  };
  const tcase cases[] = {{0, 0, 0, 0}, {20, 0, 100, 0}, {-15, 30, 250, 0}, {5, -20, 10, 45}, {-3, 340, 359, 300}};
  for (const tcase& c : cases) {
    SCOPED_TRACE("B " + std::to_string(c.b) + " P " + std::to_string(c.p) + " v " + std::to_string(c.v));
    tphysephem phys;
    phys.earth_latitude = c.b;
    phys.axis_angle = c.p;
    phys.central_meridian[0] = c.z;
    const tplanet_grid_frame g = planet_grid_frame(700, c.v, mars, phys);
    EXPECT_DOUBLE_EQ(g.rho, 0.9 * 350);
    EXPECT_EQ(g.x0, rnd(g.rho + 10));
    const auto centre = g.point(c.z, c.b);
    ASSERT_TRUE(centre.has_value());
    EXPECT_LE(std::abs(centre->x - g.x0), 1);
    EXPECT_LE(std::abs(centre->y - g.y0), 1);
    // The north pole: seen when the Earth is north of the equator.
    const auto pole = g.point(0.0, 90.0);
    ASSERT_EQ(pole.has_value(), c.b > 0.0);
    if (pole) {
      const double r = g.rho * std::cos(c.b * kPi / 180.0);
      const double angle = (c.p - c.v) * kPi / 180.0;  // from up towards the left (east)
      EXPECT_LE(std::abs(pole->x - (g.x0 - r * std::sin(angle))), 1.0);
      EXPECT_LE(std::abs(pole->y - (g.y0 - r * std::cos(angle))), 1.0);
    }
    // The far side is hidden.
    EXPECT_FALSE(g.point(c.z + 180.0, -c.b).has_value());
  }
}

tbody_drawing_data jupiter_now() {
  tbody_drawing_data d;
  d.valid = true;
  d.phys.diameter = 41.8;
  d.phys.polar_diameter = 39.04;
  d.phys.axis_angle = -20.4;
  d.phys.earth_latitude = 3.0;
  d.phys.central_meridian[0] = 157.7;
  return d;
}

TEST(PlanetGrid, JupiterViewWithLimbLabelsAndData) {
  tconfig_members k;
  k.planetengitter = 13;  // every 12°
  trecording_surface s;
  draw_planet_grid(s, k, 700, jupiter, jupiter_now(), {tcolour::rgb(128, 128, 128), true, true});
  std::set<std::string> data;
  int southern = 0;
  for (const tdraw_call* t : s.calls_of(tdraw_op::text)) {
    if (t->points[0].x == 10) {
      data.insert(t->text);
      continue;
    }
    const int value = std::stoi(t->text);
    EXPECT_EQ(value % 12, 0) << t->text;
    if (value < 0) {  // southern latitudes: none from 75° on
      ++southern;
      EXPECT_GT(value, -75) << t->text;
    }
  }
  EXPECT_GT(southern, 3);
  EXPECT_TRUE(data.contains("Jupiter") || data.contains("Jupiter "));
  EXPECT_TRUE(data.contains("D: 41.8''x39.0''"));
  EXPECT_TRUE(data.contains("P: -20.4°"));
  EXPECT_TRUE(data.contains("B: 3.0°"));
  EXPECT_TRUE(data.contains("Z: 157.7°"));
  // The flattened limb: 361 points on an ellipse of 1.01 ρ by 1.01 ρ f.
  bool limb = false;
  for (const tdraw_call* c : s.calls_of(tdraw_op::polyline)) {
    if (c->points.size() != 361) continue;
    limb = true;
    const double rho = 0.9 * 350, x0 = rnd(rho + 10);
    double widest = 0, narrowest = 1e9;
    for (const tpixel_point p : c->points) {
      const double r = std::hypot(p.x - x0, p.y - x0);
      widest = std::max(widest, r);
      narrowest = std::min(narrowest, r);
    }
    EXPECT_NEAR(widest, 1.01 * rho, 1.5);
    EXPECT_NEAR(narrowest, 1.01 * rho * axis_ratio(jupiter), 1.5);
  }
  EXPECT_TRUE(limb);
}

TEST(PlanetGrid, NothingButTheBackgroundWithoutThePlace) {
  tconfig_members k;
  trecording_surface s;
  draw_planet_grid(s, k, 700, saturn, tbody_drawing_data{}, {});
  EXPECT_EQ(s.calls().size(), 1u);  // the black background
}

}  // namespace
}  // namespace sdro
