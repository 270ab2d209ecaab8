// The local horizon on the raster surface: which sky is covered by the
// ground, for a flat profile and for a hill, turned and mirrored with the
// chart; the outline's points from the profile.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "chart/local_horizon.h"
#include "chart/surface/raster_surface.h"
#include "chart/surface/recording_surface.h"
#include "chart/surface/rnd.h"
#include "chart/surface/tests/surface_test_support.h"
#include "chart/tests/grid_scene.h"

namespace sdro {
namespace {

using testing::kassel_observer;
using testing::tgrid_scene;

// The image is filled with this colour, so any other colour at the probe pixel means ground.
constexpr tcolour kSky = farbe::schwarz;
constexpr double kPi = 3.14159265358979323846;

/// The pixel of altitude h and azimuth A (from south through west) on the chart.
tpixel_point sky_pixel(const tviewport& vp, double altitude, double azimuth) {
  // The same altitude rule as the grids: radius (90 − h)/90 · R, angle azimuth + v, and the sign s
  // applied after rounding.
  const double r = (90.0 - altitude) / 90.0 * vp.R;
  const double t = (azimuth + vp.v) * kPi / 180.0;
  return {vp.c + rnd(r * std::sin(t)) * vp.s, vp.c + rnd(r * std::cos(t))};
}

TEST(LocalHorizon, GroundCoversTheSkyBelowTheProfile) {
  struct tcase {
    std::string name;
    double flat;            // altitude everywhere
    double hill;            // altitude from 80° to 100° (around west), 0 = none
    int v, mirror;
    double altitude, azimuth;
    bool ground;
  };
  // The hill covers profile entries 80 to 100, around azimuth 90°, west. Azimuth 270° stays at the
  // flat altitude 0.
  const tcase cases[] = {
      {"flat 30, below", 30, 0, 0, 1, 25, 0, true},
      {"flat 30, below, turned", 30, 0, 75, -1, 20, 200, true},
      {"flat 30, above", 30, 0, 0, 1, 35, 120, false},
      {"flat 30, above, mirrored", 30, 0, 300, -1, 35, 300, false},
      {"hill in the west", 0, 40, 0, 1, 20, 90, true},
      {"no hill in the east", 0, 40, 0, 1, 20, 270, false},
      {"hill in the west, mirrored", 0, 40, 0, -1, 20, 90, true},
      {"hill in the west, turned", 0, 40, 135, 1, 20, 90, true},
      {"above the hill", 0, 40, 135, 1, 45, 90, false},
  };
  for (const tcase& c : cases) {
    tgrid_scene f;
    f.k.lokalerhorizont = true;
    for (std::size_t i = 0; i < f.k.horizontprofil.size(); ++i) {
      // One profile entry per degree of azimuth, as the outline test below shows.
      f.k.horizontprofil[i] = (c.hill > 0 && i >= 80 && i <= 100) ? c.hill : c.flat;
    }
    const tviewport vp = make_viewport(601, 1200, c.mirror, c.v);
    // Two pixels larger than d, so the ground reaching one pixel past the rim stays on the image.
    QImage image = test::filled_image(vp.d + 2, vp.d + 2, kSky);
    traster_surface s(image);
    draw_local_horizon(s, f.scene(tprojection::horizon(vp, kassel_observer())));
    const tpixel_point p = sky_pixel(vp, c.altitude, c.azimuth);
    const tcolour expected = c.ground ? f.t.local_horizon_brush.colour : kSky;
    EXPECT_EQ(test::at(image, p.x, p.y), expected) << c.name;
  }
}

TEST(LocalHorizon, OutlineFollowsTheProfile) {
  std::array<double, kHorizontprofilCount> profile{};
  // The values 0 to 88 repeat around the circle, keeping each altitude inside the allowed range
  // while varying the radius.
  for (std::size_t i = 0; i < profile.size(); ++i) profile[i] = static_cast<double>(i % 89);
  const tviewport vp = make_viewport(800, 1200, -1, 33);
  const auto outline = local_horizon_outline(vp, 90.0, profile);
  for (std::size_t i = 0; i < outline.size(); i += 7) {
    // The outline uses R + 1, one pixel beyond the rim, so the ground meets the rim with no gap.
    const double r = (90.0 - profile[i]) / 90.0 * (vp.R + 1);
    const double t = (static_cast<double>(i) + vp.v) * kPi / 180.0;
    EXPECT_EQ(outline[i], (tpixel_point{vp.c + rnd(r * std::sin(t)) * vp.s, vp.c + rnd(r * std::cos(t))})) << i;
  }
}

TEST(LocalHorizon, OnlyOnTheHorizonChartWhenSwitchedOn) {
  tgrid_scene f;
  const tviewport vp = make_viewport(601, 1200, 1, 0);
  trecording_surface off;
  draw_local_horizon(off, f.scene(tprojection::horizon(vp, kassel_observer())));
  EXPECT_TRUE(off.calls().empty());
  f.k.lokalerhorizont = true;
  trecording_surface north;
  draw_local_horizon(north, f.scene(tprojection::north(vp, 0)));
  EXPECT_TRUE(north.calls().empty());
  trecording_surface on;
  draw_local_horizon(on, f.scene(tprojection::horizon(vp, kassel_observer())));
  // One filled ground region and one outline.
  ASSERT_EQ(on.calls_of(tdraw_op::fill_region).size(), 1u);
  ASSERT_EQ(on.calls_of(tdraw_op::polyline).size(), 1u);
  // The outline is closed: its last point is its first.
  const auto& points = on.calls_of(tdraw_op::polyline)[0]->points;
  EXPECT_EQ(points.front(), points.back());
  EXPECT_EQ(on.calls_of(tdraw_op::polyline)[0]->state.pen, f.t.local_horizon);
}

TEST(LocalHorizon, AProfileWithoutAGroundRegionDrawsNothingAndSaysSo) {
  // Non-finite values and altitudes beyond ±90° each make a profile undrawable.
  const double bad[] = {std::nan(""), INFINITY, -INFINITY, 90.5, -91.0};
  const tviewport vp = make_viewport(601, 1200, 1, 0);
  for (const double value : bad) {
    // The bad value goes at the first, a middle and the last entry.
    for (const std::size_t at : {std::size_t{0}, std::size_t{200}, kHorizontprofilCount - 1}) {
      tgrid_scene f;
      f.k.lokalerhorizont = true;
      f.k.horizontprofil.fill(10.0);
      f.k.horizontprofil[at] = value;
      // The draw call then returns false and records nothing.
      EXPECT_FALSE(local_horizon_drawable(f.k.horizontprofil)) << value << " at " << at;
      trecording_surface s;
      EXPECT_FALSE(draw_local_horizon(s, f.scene(tprojection::horizon(vp, kassel_observer())))) << value;
      EXPECT_TRUE(s.calls().empty()) << value;
    }
  }
  // The limits themselves give a region; so does a chart that draws no horizon.
  tgrid_scene f;
  f.k.lokalerhorizont = true;
  // Exactly −90 and +90 are still accepted.
  f.k.horizontprofil.fill(-90.0);
  f.k.horizontprofil[7] = 90.0;
  trecording_surface s;
  EXPECT_TRUE(draw_local_horizon(s, f.scene(tprojection::horizon(vp, kassel_observer()))));
  EXPECT_EQ(s.calls_of(tdraw_op::fill_region).size(), 1u);
  f.k.horizontprofil[7] = std::nan("");
  EXPECT_TRUE(draw_local_horizon(s, f.scene(tprojection::north(vp, 0))));
}

}  // namespace
}  // namespace sdro
