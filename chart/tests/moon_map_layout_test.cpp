// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/moon_map_layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sdro {
namespace {

constexpr double kPi = 3.14159265358979323846;
double rad(double d) { return d * kPi / 180.0; }

// Known formations (IAU gazetteer, east positive) where a northern observer
// sees them with north up: Copernicus and Tycho left of the centre (west),
// Copernicus above, Tycho below; Mare Crisium right and above.
TEST(MoonMap, KnownFormationsOnTheirSideOfTheDisc) {
  const tmoon_map_geometry g = moon_map_geometry(1000, 60.268354096962437325, 0.0, 0.0, 0.0, 0.0);
  ASSERT_EQ(g.radius, 465.0);
  struct tcase {
    const char* name;
    double east, north;
  };
  for (const tcase& c : {tcase{"Copernicus", -20.0, 9.6}, tcase{"Tycho", -11.4, -43.3}, tcase{"Mare Crisium", 59.1, 17.0}}) {
    const tmoon_map_point p = moon_map_point(g, c.east, c.north);
    EXPECT_TRUE(p.visible) << c.name;
    // Orthographic view from straight above the point 0°, 0°.
    const double x = g.x0 + g.radius * std::cos(rad(c.north)) * std::sin(rad(c.east));
    const double y = g.y0 - g.radius * std::sin(rad(c.north));
    EXPECT_EQ(p.pixel.x, std::lround(x)) << c.name;
    EXPECT_EQ(p.pixel.y, std::lround(y)) << c.name;
    EXPECT_EQ(p.pixel.x < g.x0, c.east < 0) << c.name;
    EXPECT_EQ(p.pixel.y < g.y0, c.north > 0) << c.name;
  }
  EXPECT_FALSE(moon_map_point(g, 120.0, 0.0).visible) << "the far side";
}

TEST(MoonMap, LibrationBringsItsPointToTheCentreAndTheTurnRotatesTheDisc) {
  tmoon_map_geometry g = moon_map_geometry(1000, 60.268354096962437325, 7.0, -6.0, 0.0, 0.0);
  const tmoon_map_point centre = moon_map_point(g, 7.0, -6.0);
  EXPECT_NEAR(centre.rho, 0.0, 1e-9);
  EXPECT_EQ(centre.pixel, (tpixel_point{static_cast<int>(g.x0), static_cast<int>(g.y0)}));
  // A positive libration in longitude shows more of the east limb.
  EXPECT_TRUE(moon_map_point(g, 95.0, 0.0).visible);
  EXPECT_FALSE(moon_map_point(g, -85.0, 0.0).visible);
  // A = v − P = 90°: the north point, above the centre, turns to the right.
  g = moon_map_geometry(1000, 60.268354096962437325, 0.0, 0.0, 90.0, 0.0);
  const tmoon_map_point north = moon_map_point(g, 0.0, 90.0);
  EXPECT_EQ(north.pixel, (tpixel_point{static_cast<int>(g.x0 + g.radius), static_cast<int>(g.y0)}));
  // Nearer Moon, larger disc.
  EXPECT_GT(moon_map_geometry(1000, 56.0, 0, 0, 0, 0).radius, moon_map_geometry(1000, 63.8, 0, 0, 0, 0).radius);
}

TEST(MoonMap, ListsKeepEveryLargeEnoughVisibleFormation) {
  const tmoon_map_geometry g = moon_map_geometry(1000, 60.268354096962437325, 0.0, 0.0, 0.0, 0.0);
  // Not largest first on purpose: a small crater early does not end the list.
  const std::vector<tcrater> craters = {
      {-20.0f, 9.6f, 96.0f, "Copernicus"}, {0.0f, 0.0f, 10.0f, "Small"}, {-11.4f, -43.3f, 85.0f, "Tycho"},
      {-89.0f, 0.0f, 50.0f, "At the limb"}, {150.0f, 0.0f, 200.0f, "Far side"}};
  const std::vector<tmare_name> names = {{59.1f, 17.0f, "Mare Crisium"}, {-89.5f, 0.0f, "Limb"}};
  const std::array<std::int32_t, 4> krater{98, 95, 90, 20};
  const tlunar_formation_lists lists = layout_lunar_formations(g, craters, names, krater, true);
  ASSERT_EQ(lists.craters.size(), 2u);
  EXPECT_EQ(lists.craters[0].crater.name, "Copernicus");
  EXPECT_EQ(lists.craters[1].crater.name, "Tycho");
  const tmoon_map_point tycho = moon_map_point(g, -11.4, -43.3);
  EXPECT_EQ(lists.craters[1].x, tycho.pixel.x);
  EXPECT_EQ(lists.craters[1].y, tycho.pixel.y);
  ASSERT_EQ(lists.maria.size(), 1u);
  EXPECT_EQ(lists.maria[0].name, "Mare Crisium");
  EXPECT_FLOAT_EQ(lists.maria[0].longitude, 59.1f);
  EXPECT_TRUE(layout_lunar_formations(g, craters, names, krater, false).maria.empty());
  // All of the disc and every size.
  EXPECT_EQ(layout_lunar_formations(g, craters, names, {100, 100, 0, 0}, true).craters.size(), 4u);
}

}  // namespace
}  // namespace sdro
