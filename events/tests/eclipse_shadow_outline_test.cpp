// The edge of the Moon's shadow on the Earth: every point of the penumbra's
// and the umbra's edge lies where the shadow's radius at that observer just
// reaches it, the umbra holds the central-line point of its moment, and the
// edge is broken where the Sun sets rather than drawn across the night.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/constants.h"
#include "events/eclipse_shadow_outline.h"
#include "events/solar_eclipse.h"

namespace sdro {
namespace {

tsolar_eclipse eclipse_after(int year, int month, int day) {
  tzeitort z;
  z.latitude = 51.3167;
  z.longitude = -9.5;
  z.mjd = mjd_from_jd(calendar_to_jd(day, month, year, 0.0));
  tsolar_eclipse_options o;
  o.filter = filter_alle;
  const tsolar_eclipse_search s = find_next_solar_eclipse(o, z);
  EXPECT_EQ(s.status, teclipse_search_status::found);
  return s.eclipse;
}

/// Distance of the observer at a place from the edge of the shadow, in
/// Earth radii on the fundamental plane (0 on the edge): |(x−ξ, y−η)| − |L|.
double off_edge(const tsolar_eclipse& e, double mjd, const tshadow_edge_point& p, bool umbra) {
  const double t = eclipse_t_tt(e.fits, mjd);
  const tfundamental_plane plane = fundamental_plane(e.fits, t);
  // The place on the Earth's sphere, as the edge was traced.
  const double geocentric = std::atan(0.993305615 * std::tan(p.latitude * kDegToRad));
  const tplane_observer o =
      observer_on_plane(e.fits, plane, t, std::cos(geocentric), std::sin(geocentric), -p.east_longitude);
  return std::hypot(o.dx, o.dy) - std::abs(umbra ? o.big_l2 : o.big_l1);
}

TEST(EclipseShadowOutline, EdgePointsLieOnTheShadowsRim) {
  for (const auto& [year, month, day] : {std::array{2026, 8, 10}, std::array{2027, 7, 30}, std::array{2024, 4, 6}}) {
    const tsolar_eclipse e = eclipse_after(year, month, day);
    ASSERT_GE(e.max_duration_index, 0);
    const tfinsternisergebnis& m = e.track[static_cast<std::size_t>(e.max_duration_index)];
    const tshadow_outline out = eclipse_shadow_outline(e.fits, m.mjd);
    ASSERT_FALSE(out.penumbra.empty());
    ASSERT_FALSE(out.umbra.empty());
    for (const auto& piece : out.penumbra) {
      for (const auto& p : piece) EXPECT_NEAR(off_edge(e, m.mjd, p, false), 0.0, 1e-5);  // 64 m
    }
    double north = -90.0, south = 90.0, west = 180.0, east = -180.0;
    for (const auto& piece : out.umbra) {
      for (const auto& p : piece) {
        EXPECT_NEAR(off_edge(e, m.mjd, p, true), 0.0, 1e-5);
        north = std::max(north, p.latitude);
        south = std::min(south, p.latitude);
        west = std::min(west, p.east_longitude);
        east = std::max(east, p.east_longitude);
      }
    }
    // The umbra around the central-line point of the same moment (longitude west positive there).
    EXPECT_LT(south, m.latitude);
    EXPECT_GT(north, m.latitude);
    EXPECT_LT(west, -m.longitude);
    EXPECT_GT(east, -m.longitude);
  }
}

TEST(EclipseShadowOutline, PenumbraReachingPastTheLimbEndsThere) {
  // Just after the first contact most of the penumbra misses the Earth: its
  // edge on the Earth is one open piece, both ends near the sunrise line.
  const tsolar_eclipse e = eclipse_after(2026, 8, 10);
  const double mjd = e.first_contact_mjd + 600.0 / kSecondsPerDay;
  const tshadow_outline out = eclipse_shadow_outline(e.fits, mjd);
  ASSERT_EQ(out.penumbra.size(), 1u);
  EXPECT_TRUE(out.umbra.empty());
  const auto& piece = out.penumbra.front();
  ASSERT_GT(piece.size(), 2u);
  const double distance = std::hypot(piece.front().latitude - piece.back().latitude,
                                     piece.front().east_longitude - piece.back().east_longitude);
  EXPECT_GT(distance, 1.0);  // open, not a closed ring
}

}  // namespace
}  // namespace sdro
