// The solar-eclipse map: the central line from the central moments alone
// (cut where it leaves the map at the 180° meridian), the hit test of the
// central line with its three boxes at two map sizes, and the texts of a
// point of the line.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "astro/language.h"
#include "chart/eclipse_map.h"
#include "chart/surface/geometry.h"
#include "chart/surface/rnd.h"

namespace sdro {
namespace {

tfinsternisergebnis moment(double mjd, int type, double west_lon = 0.0, double lat = 0.0, double minutes = 0.0) {
  return {mjd, west_lon, lat, minutes, static_cast<std::uint8_t>(type)};
}

/// A track as the search leaves it: partial moments (no place) around a
/// central phase that crosses the 180° meridian.
std::vector<tfinsternisergebnis> track() {
  return {
      moment(60000.00, eclipse_partial),
      moment(60000.01, eclipse_partial),
      moment(60000.02, eclipse_partial),
      moment(60000.03, eclipse_total, 170.0, -10.0, 2.0),   // 170° W
      moment(60000.04, eclipse_total, 178.0, -5.0, 2.5),
      moment(60000.05, eclipse_total, -176.0, 0.0, 3.0),    // 176° E: across the edge
      moment(60000.06, eclipse_total, -170.0, 5.0, 2.5),
      moment(60000.07, eclipse_partial),
  };
}

/// The pixel of a moment's central point on a map of k pixels per degree.
tpixel_point pixel_of(const tfinsternisergebnis& r, double k) {
  return {rnd((180.0 - r.longitude) * k), rnd((90.0 - r.latitude) * k)};
}

TEST(EclipseMap, CentralLineUsesTheCentralMomentsAndBreaksAtTheMapEdge) {
  const auto lines = central_line(track());
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].size(), 2u);
  ASSERT_EQ(lines[1].size(), 2u);
  EXPECT_NEAR(lines[0][0].x, 10.0, 1e-9);   // 170° W
  EXPECT_NEAR(lines[0][0].y, 100.0, 1e-9);
  EXPECT_NEAR(lines[1][0].x, 356.0, 1e-9);  // 176° E
  for (const auto& line : lines) {
    for (const tmap_xy& p : line) EXPECT_LT(p.y, 150.0) << "no point near the South Pole";
  }
  // A central phase interrupted by a non-central moment is not joined across it.
  auto gap = track();
  gap[4].type = eclipse_noncentral_total;
  const auto parts = central_line(gap);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].size(), 1u);
}

TEST(EclipseMap, HitTestFindsTheCentralPointInTheSmallestBoxAtEverySize) {
  // Central points far apart (40°: 33 pixels on the smaller map), partial
  // moments before and after them.
  const std::vector<tfinsternisergebnis> t = {
      moment(60000.00, eclipse_partial),
      moment(60000.01, eclipse_partial),
      moment(60000.02, eclipse_partial),
      moment(60000.03, eclipse_annular, 100.0, 10.0, 2.0),
      moment(60000.04, eclipse_annular, 60.0, 20.0, 2.5),
      moment(60000.05, eclipse_annular, 20.0, 30.0, 3.0),
      moment(60000.06, eclipse_annular, -20.0, 40.0, 2.5),
      moment(60000.07, eclipse_partial),
  };
  for (const double k : {2.0, 300.0 / 360.0}) {
    SCOPED_TRACE(k);
    for (std::size_t i = 3; i <= 6; ++i) {
      const tpixel_point p = pixel_of(t[i], k);
      EXPECT_EQ(central_line_hit(t, k, p.x, p.y), static_cast<int>(i));
      EXPECT_EQ(central_line_hit(t, k, p.x + 2, p.y - 2), static_cast<int>(i));
      EXPECT_EQ(central_line_hit(t, k, p.x + 11, p.y), static_cast<int>(i));  // the 12-pixel box
      EXPECT_EQ(central_line_hit(t, k, p.x, p.y + 12), -1);  // the boxes are open
    }
    // Partial moments have no point: the place (0°, 0°) they hold is not on the line.
    EXPECT_EQ(central_line_hit(t, k, rnd(180.0 * k), rnd(90.0 * k)), -1);
  }
  // Two points in reach: the nearer box decides, not the track order.
  std::vector<tfinsternisergebnis> close = {moment(1.0, eclipse_annular, 10.0, 50.0),
                                            moment(2.0, eclipse_annular, 8.0, 50.0)};
  const tpixel_point second = pixel_of(close[1], 2.0);  // the first lies 4 px to its left
  EXPECT_EQ(central_line_hit(close, 2.0, second.x, second.y), 1);
  EXPECT_EQ(central_line_hit(close, 2.0, second.x - 2, second.y), 0);  // both 2 px away: the first in track order
}

TEST(EclipseMap, PointOnTheCentralLineTexts) {
  tzeitort z;
  z.zone = 1;
  z.daylight_saving = 1;
  z.additional_minutes = 0;
  const tfinsternisergebnis r = moment(61264.0 + 17.75 / 24.0, eclipse_total, 25.24, 65.21, 2.31);
  set_current_language(tlanguage::german);
  tcentral_point_text t = central_point_text(r, z);
  EXPECT_EQ(t.latitude, "65,2°");
  EXPECT_EQ(t.longitude, "25,2°");
  EXPECT_EQ(t.time, "19:45 Uhr");  // 17:45 UT at the zone 1 with daylight saving
  EXPECT_EQ(t.duration, "2,3 min");
  EXPECT_EQ(t.zone.substr(0, 3), "  1");
  set_current_language(tlanguage::english);
  t = central_point_text(r, z);
  EXPECT_EQ(t.time, "19:45");
  set_current_language(tlanguage::german);
}

}  // namespace
}  // namespace sdro
