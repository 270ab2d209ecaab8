// The Moon-map layout of the engine's instant on the shipped formation files.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "astro/angles.h"
#include "engine/lunar_formation_layout.h"
#include "engine/tests/engine_fixture.h"
#include "testing/shipped_data.h"

namespace sdro {
namespace {

using testing::EngineTest;

TEST_F(EngineTest, LunarFormationLayoutOfTheInstant) {
  for (const char* f : {"sdk.dat", "sdkm.dat", "sdkmn.dat"}) {
    std::filesystem::copy_file(testing::shipped_data() / f, data / f);
  }
  auto e = make();
  ASSERT_TRUE(e->initialisieren(options()));
  e->config().drehwinkel = 0;
  const tmoon_map_geometry g = moon_map_geometry(*e);
  const tlunar_formation_lists lists = lunar_formation_layout(*e);
  ASSERT_FALSE(lists.craters.empty());
  const auto& k = e->config().krater;
  EXPECT_TRUE(std::all_of(lists.craters.begin(), lists.craters.end(),
                          [&](const tKraterobjekt& c) { return c.crater.diameter >= static_cast<float>(k[3]); }));
  const auto copernicus = std::find_if(lists.craters.begin(), lists.craters.end(),
                                       [](const tKraterobjekt& c) { return c.crater.name == "Copernicus"; });
  const auto crisium = std::find_if(lists.maria.begin(), lists.maria.end(),
                                    [](const tmareobjekt& m) { return m.name == "Mare Crisium"; });
  ASSERT_NE(copernicus, lists.craters.end());
  ASSERT_NE(crisium, lists.maria.end());
  // Turned back by the axis angle, Copernicus lies west (left) of the centre
  // and Mare Crisium east (right), whatever the libration of the instant.
  const auto unturned_x = [&](int x, int y) {
    double c = 0.0;
    const double s = sincos_deg(-g.turn, c);
    return (x - g.x0) * c - (y - g.y0) * s;
  };
  EXPECT_LT(unturned_x(copernicus->x, copernicus->y), 0.0);
  EXPECT_GT(unturned_x(crisium->x, crisium->y), 0.0);
  e->config().mare = false;
  EXPECT_TRUE(lunar_formation_layout(*e).maria.empty());
}

}  // namespace
}  // namespace sdro
