// The coordinate grids on the recording surface: where the lines and labels
// of each density fall, worked out here from the chart geometry (altitude
// and azimuth by spherical trigonometry, rim radius R, centre c), not from
// the drawing code.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "chart/ecliptic_line.h"
#include "chart/equator_grid.h"
#include "chart/overview_frame.h"
#include "chart/sky_grids.h"
#include "chart/surface/recording_surface.h"
#include "chart/surface/rnd.h"
#include "chart/tests/grid_scene.h"

namespace sdro {
namespace {

using testing::kassel_observer;
using testing::tgrid_scene;

// Degrees to radians and back, since std::sin, std::cos, std::asin and std::atan2 work in radians
// while the charts and tests use degrees.
constexpr double kPi = 3.14159265358979323846;
double rad(double deg) { return deg * kPi / 180.0; }
double deg(double r) { return r * 180.0 / kPi; }

/// The pixel of a point at radius r and angle t (degrees) of a circular chart.
tpixel_point at(const tviewport& vp, double r, double t) {
  // Angle 0 lies at (c, c + r) and angle 90 at (c + r·s, c). Rounding happens before the sign s is
  // applied, so a mirrored chart gets the exact mirror pixel. For example, r = 100, t = 90 and s =
  // −1 give (c − 100, c).
  return {vp.c + rnd(r * std::sin(rad(t))) * vp.s, vp.c + rnd(r * std::cos(rad(t)))};
}

// Keeps the surface's calls of one operation whose pen equals the given one, in recorded order.
// The pointers point into s, so s must outlive the result.
std::vector<const tdraw_call*> with_pen(const trecording_surface& s, tdraw_op op, const tpen& pen) {
  std::vector<const tdraw_call*> out;
  for (const tdraw_call* c : s.calls_of(op)) {
    if (c->state.pen == pen) out.push_back(c);
  }
  return out;
}

// Returns the first text call anchored exactly at p, or nullptr if there is none. Labels therefore
// have to land on the very pixel the test works out.
const tdraw_call* text_at(const trecording_surface& s, tpixel_point p) {
  for (const tdraw_call* c : s.calls_of(tdraw_op::text)) {
    if (c->points[0] == p) return c;
  }
  return nullptr;
}

// --- altitude–azimuth grid ---------------------------------------------------

struct thorizon_case {
  tdichteHorizont dichte;
  // spacing is the step in degrees between circles and between lines. A density is expected to
  // draw 360 / spacing lines and 90 / spacing − 1 circles, for example 36 and 8 at 10°.
  int spacing, lines, circles, zenith_every;
};

TEST(HorizonGrid, EachDensityDrawsItsCirclesLinesAndLabels) {
  // The g20 entry expects a spacing of 30°, with 12 lines and 2 circles.
  const thorizon_case cases[] = {{g10, 10, 36, 8, 9}, {g15, 15, 24, 5, 6}, {g20, 30, 12, 2, 3}};
  for (const thorizon_case& g : cases) {
    // Each density is drawn unturned, turned and mirrored, and turned by more than 300°.
    for (const auto& [v, mirror] : {std::pair{0, 1}, std::pair{30, -1}, std::pair{301, 1}}) {
      SCOPED_TRACE(std::to_string(g.spacing) + "° v=" + std::to_string(v) + " s=" + std::to_string(mirror));
      tgrid_scene f;
      f.k.gradnetzhorizont = true;
      f.k.dichteHorizont = g.dichte;
      const tviewport vp = make_viewport(777, 1200, mirror, v);
      trecording_surface s;
      draw_grid_frame(s, f.scene(tprojection::horizon(vp, kassel_observer())));

      // Altitude circles: altitude h lies at (90 − h) / 90 of the half diameter.
      const auto circles = s.calls_of(tdraw_op::ellipse);
      ASSERT_EQ(circles.size(), static_cast<std::size_t>(g.circles));
      for (int i = 1; i <= g.circles; ++i) {
        const double h = i * g.spacing;
        // Altitude h has radius (90 − h)/90 · d/2, so the bounding box starts that far inside the
        // half diameter. For example, with d = 800 and h = 30 the radius is 266.67 and the inset
        // is rnd(133.33) = 133.
        const int inset = rnd(vp.d / 2.0 - (90.0 - h) / 90.0 * vp.d / 2.0);
        // Circles are expected in order of rising altitude i · spacing.
        const tdraw_call& c = *circles[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(c.points[0], (tpixel_point{inset, inset}));
        EXPECT_EQ(c.points[1], (tpixel_point{vp.d - inset, vp.d - inset}));
        EXPECT_EQ(c.state.pen, f.t.horizon);
        // The altitude label is anchored at x = R + 2, level with the lower edge of the circle's
        // box.
        const tdraw_call* label = text_at(s, {vp.R + 2, vp.d - inset});
        ASSERT_NE(label, nullptr) << h;
        EXPECT_EQ(label->text, std::to_string(static_cast<int>(h)) + "°");
      }

      // Azimuth lines from the rim inwards; four reach the zenith: south,
      // west, north and east (plus the rotation).
      const auto lines = s.calls_of(tdraw_op::line);
      ASSERT_EQ(lines.size(), static_cast<std::size_t>(g.lines));
      std::set<int> to_zenith;
      for (int m = 0; m < g.lines; ++m) {
        const double azimuth = m * g.spacing;
        const tdraw_call& l = *lines[static_cast<std::size_t>(m)];
        // Every line starts on the rim at its azimuth plus the chart's turn v.
        EXPECT_EQ(l.points[0], at(vp, vp.R, azimuth + v)) << azimuth;
        // A line ending at the centre pixel (c, c) reaches the zenith.
        if (l.points[1] == tpixel_point{vp.c, vp.c}) {
          to_zenith.insert(static_cast<int>(azimuth));
        } else {
          // The other lines stop on the innermost altitude circle, 90 − spacing, whose radius is
          // spacing/90 · R.
          EXPECT_EQ(l.points[1], at(vp, g.spacing / 90.0 * vp.R, azimuth + v)) << azimuth;
        }
      }
      // Every spacing in the table divides 90, so the same four azimuths reach the zenith at each
      // density.
      EXPECT_EQ(to_zenith, (std::set<int>{0, 90, 180, 270}));
    }
  }
}

TEST(HorizonGrid, AzimuthLabelsFollowTheCount) {
  struct tcase {
    tazimutzaehlung origin;
    double azimuth;  // from south through west
    const char* label;
  };
  // With azimutNord the count starts in the north: the label is (azimuth + 180) mod 360, so 285
  // gives 465 mod 360 = 105.
  const tcase cases[] = {
      {azimutSued, 0, "0°"},   {azimutSued, 90, "90°"},   {azimutSued, 180, "180°"}, {azimutSued, 270, "270°"},
      {azimutNord, 0, "180°"}, {azimutNord, 90, "270°"},  {azimutNord, 180, "0°"},   {azimutNord, 285, "105°"},
  };
  for (const tcase& c : cases) {
    tgrid_scene f;
    f.k.gradnetzhorizont = true;
    f.k.dichteHorizont = g15;
    const tviewport vp = make_viewport(1170, 1200, 1, 45);
    trecording_surface s;
    draw_grid_frame(s, f.scene(tprojection::horizon(vp, kassel_observer()), c.origin));
    // Radius 29/30 · R is altitude 3° by the (90 − h)/90 rule, just inside the rim, turned by
    // vp.v.
    const tpixel_point p = at(vp, 29.0 / 30.0 * vp.R, c.azimuth + vp.v);
    // The azimuth label is anchored two pixels right of that point and centred horizontally.
    const tdraw_call* label = text_at(s, {p.x + 2, p.y});
    ASSERT_NE(label, nullptr) << c.azimuth;
    EXPECT_EQ(label->text, c.label) << c.azimuth;
    EXPECT_EQ(label->state.text_align.h, thalign::centre);
  }
}

TEST(HorizonGrid, OnlyOnTheHorizonChartAndWhenSwitchedOn) {
  tgrid_scene f;
  const tviewport vp = make_viewport(777, 1200, 1, 0);
  trecording_surface off;
  draw_grid_frame(off, f.scene(tprojection::horizon(vp, kassel_observer())));
  // With the grid switched off the horizon chart gets no draw call at all.
  EXPECT_TRUE(off.calls().empty());
  f.k.gradnetzhorizont = true;
  trecording_surface zoom;
  draw_grid_frame(zoom, f.scene(tprojection::zoom(vp, 80, 20, 30)));
  // Switched on, a zoom chart still gets none.
  EXPECT_TRUE(zoom.calls().empty());
}

// --- equatorial grid -----------------------------------------------------------

/// Altitude and azimuth (from south through west) of (α, δ) for Kassel's
/// observer, without refraction.
std::pair<double, double> alt_az(double ra, double dec) {
  const tobserver o = kassel_observer();
  // φ is recovered from the observer's sine of latitude.
  const double phi = deg(std::asin(o.sin_latitude));
  // The hour angle is H = 15 · sidereal time − α, in degrees, because sidereal time is in hours.
  const double h_angle = rad(o.sidereal_time * 15.0 - ra);
  const double sin_alt = std::sin(rad(phi)) * std::sin(rad(dec)) + std::cos(rad(phi)) * std::cos(rad(dec)) * std::cos(h_angle);
  // Azimuth from south through west: atan2(sin H, cos H sin φ − tan δ cos φ). For example, α =
  // 48.75 and δ = 0 give H = 0, so h = 90 − 51.32 = 38.68 and az = 0, due south.
  const double az = std::atan2(std::sin(h_angle), std::cos(h_angle) * std::sin(rad(phi)) - std::tan(rad(dec)) * std::cos(rad(phi)));
  return {deg(std::asin(sin_alt)), deg(az)};
}

// Allows one pixel on each axis, so rounding in the grid code and in this test may differ.
bool near(tpixel_point a, tpixel_point b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }

TEST(EquatorGrid, HorizonChartPointsLieAtTheirAltitudeAndAzimuth) {
  const tkoordinatendichte densities[] = {gradnetz_weit, gradnetz_mittel, gradnetz_eng};
  struct texpected {
    int hours;
    double hour_spacing, step;
  };
  // Hour circle count and spacing in degrees per right-ascension density (12 × 30 = 24 × 15 = 48 ×
  // 7.5 = 360), and the step in degrees between declination-circle samples.
  const texpected by_ra[] = {{12, 30.0, 2.0}, {24, 15.0, 2.0}, {48, 7.5, 4.0}};
  // Declination circles per 90°: 15°, 10° and 5° apart, giving 2 · per_90 + 1 circles from −90° to
  // +90°.
  const int per_90[] = {6, 9, 18};
  // The declination the hour circles reach, by declination density.
  const double limit[] = {75.0, 80.0, 85.0};
  const tviewport vp = make_viewport(1001, 1200, -1, 20);
  const tprojection p = tprojection::horizon(vp, kassel_observer());
  // All nine pairs of right-ascension and declination density.
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) {
      SCOPED_TRACE(std::to_string(a) + "/" + std::to_string(b));
      tgradnetz grid;
      grid.set_ra_density(densities[a]);
      grid.set_dec_density(densities[b]);
      grid.project(p);
      ASSERT_EQ(grid.hour_circles().size(), static_cast<std::size_t>(by_ra[a].hours));
      ASSERT_EQ(grid.declination_circles().size(), static_cast<std::size_t>(2 * per_90[b] + 1));
      int checked = 0;
      // Hour circle k at α = k · spacing, sample r at δ = r · limit / 60.
      for (int k = 1; k <= by_ra[a].hours; k += 5) {
        const tgrid_line& line = grid.hour_circles()[static_cast<std::size_t>(k - 1)];
        ASSERT_EQ(line.points.size(), static_cast<std::size_t>(kHourCircleSamples));
        for (int r = -60; r <= 60; r += 7) {
          // For example, a limit of 85 puts r = −60 at δ = −85° and r = 60 at +85°. The index r +
          // 60 maps r onto samples 0 to 120.
          const double ra = k * by_ra[a].hour_spacing, dec = r * limit[b] / 60.0;
          const auto [h, az] = alt_az(ra, dec);
          const std::size_t i = static_cast<std::size_t>(r + 60);
          // Just below the horizon the line may still count (the margin).
          if (h < -0.2 || h > 0.0) {
            EXPECT_EQ(line.visible[i], h >= 0.0) << ra << " " << dec << " h=" << h;
          }
          if (line.visible[i]) {
            // Each visible point must lie within a pixel of radius (90 − h)/90 · R at angle az +
            // v.
            EXPECT_TRUE(near(line.points[i], at(vp, (90.0 - h) / 90.0 * vp.R, az + vp.v))) << ra << " " << dec;
            ++checked;
          }
        }
      }
      // Declination circle i at δ = i · spacing, sample j at α = j · step;
      // the last point repeats the second so the circle closes.
      const double spacing = 90.0 / per_90[b];
      // Every second circle is checked, from −90° upward. Index i + per_90 maps i = −per_90 to 0.
      for (int i = -per_90[b]; i <= per_90[b]; i += 2) {
        const tgrid_line& line = grid.declination_circles()[static_cast<std::size_t>(i + per_90[b])];
        ASSERT_EQ(line.points.size(), static_cast<std::size_t>(kDeclinationSamples + 1));
        EXPECT_EQ(line.points.back(), line.points[1]);
        for (int j = 0; j < kDeclinationSamples; j += 13) {
          const auto [h, az] = alt_az(j * by_ra[a].step, i * spacing);
          if (std::fabs(h) < 0.2) continue;  // the margin at the horizon
          // Outside the margin, a sample is visible exactly when it is above the horizon.
          EXPECT_EQ(line.visible[static_cast<std::size_t>(j)], h > 0.0);
          if (h > 0.0) {
            EXPECT_TRUE(near(line.points[static_cast<std::size_t>(j)], at(vp, (90.0 - h) / 90.0 * vp.R, az + vp.v)));
            ++checked;
          }
        }
      }
      // Requiring more than 40 checked points keeps the test from passing on a grid that shows
      // almost nothing.
      EXPECT_GT(checked, 40);
    }
  }
}

TEST(EquatorGrid, KeptPointsFollowEveryChangeOfChartOrDensity) {
  tgradnetz grid;
  const tviewport vp = make_viewport(900, 1200, 1, 0);
  grid.project(tprojection::horizon(vp, kassel_observer()));
  // The 61st sample of the fourth hour circle, kept for the round trip at the end.
  const tpixel_point before = grid.hour_circles()[3].points[60];
  // Each change projects anew, and the result is that of a fresh grid.
  tobserver later = kassel_observer();
  // One hour of sidereal time turns the sky by 15°.
  later.sidereal_time += 1.0;
  // Each projection differs from the first in one argument, or in the time, the refraction or the
  // kind of chart.
  const tprojection changed[] = {tprojection::horizon(make_viewport(900, 1200, 1, 90), kassel_observer()),
                                 tprojection::horizon(make_viewport(900, 1200, -1, 0), kassel_observer()),
                                 tprojection::horizon(make_viewport(700, 1200, 1, 0), kassel_observer()),
                                 tprojection::horizon(vp, later),
                                 tprojection::horizon(vp, kassel_observer(true)),
                                 tprojection::zoom(vp, 40.0, 10.0, 30.0)};
  for (const tprojection& p : changed) {
    grid.project(p);
    tgradnetz fresh;
    fresh.project(p);
    // A fresh grid has no earlier projection, so equal points show that each project call replaces
    // every point.
    EXPECT_EQ(grid.hour_circles()[3].points, fresh.hour_circles()[3].points);
    EXPECT_EQ(grid.declination_circles()[7].points, fresh.declination_circles()[7].points);
  }
  grid.project(tprojection::horizon(vp, kassel_observer()));
  // Projecting the first chart again gives back exactly the first point.
  EXPECT_EQ(grid.hour_circles()[3].points[60], before);
  grid.set_ra_density(gradnetz_eng);
  grid.project(tprojection::horizon(vp, kassel_observer()));
  // The density change shows only after the next project call: 48 hour circles, as in the dense
  // by_ra entry.
  EXPECT_EQ(grid.hour_circles().size(), 48u);
}

TEST(EquatorGrid, LabelsOfEachDensity) {
  // Declination labels every 15° (wide) or 10° (medium and dense: the dense
  // circles every 5° keep their labels every 10°); hour labels every 2 h
  // (wide) or every hour.
  struct tcase {
    tkoordinatendichte ra, dk;
    int dec_step, hour_step;
  };
  const tcase cases[] = {{gradnetz_weit, gradnetz_weit, 15, 2},
                         {gradnetz_mittel, gradnetz_mittel, 10, 1},
                         {gradnetz_eng, gradnetz_eng, 10, 1}};
  const tviewport vp = make_viewport(1170, 1200, 1, 0);
  const tprojection p = tprojection::horizon(vp, kassel_observer());
  for (const tcase& c : cases) {
    std::set<int> decs, hours;
    for (const tgrid_label& l : equator_labels(p, c.ra, c.dk)) {
      // std::stoi reads the leading number, so "6h" gives 6 and "−15°" gives −15.
      const int value = std::stoi(l.text);
      if (l.text.back() == 'h') {
        hours.insert(value);
        // An hour label belongs to the equator point α = 15 · value, δ = 0.
        const auto [h, az] = alt_az(value * 15.0, 0.0);
        // A label may sit at most 2° below the horizon.
        EXPECT_GE(h, -2.0);
        const tpixel_point px = at(vp, (90.0 - h) / 90.0 * vp.R, az);
        // The label is anchored 10 pixels left of and above its equator point.
        EXPECT_TRUE(near(l.at, {px.x - 10, px.y - 10})) << l.text;
      } else {
        decs.insert(value);
      }
    }
    for (const int d : decs) EXPECT_EQ(d % c.dec_step, 0) << d;
    for (const int h : hours) EXPECT_EQ(h % c.hour_step, 0) << h;
    // At least one circle next to the equator carries a label.
    EXPECT_TRUE(decs.contains(-c.dec_step) || decs.contains(c.dec_step));
    // Kassel at 3.25 h sidereal time sees the equator from 21 h to 9 h.
    for (const int h : {0, 2, 4, 6}) EXPECT_TRUE(hours.contains(h)) << h;
    EXPECT_FALSE(hours.contains(16));
  }
}

TEST(SkyGrids, ZoomRadiusDecidesWhatIsDrawn) {
  struct tcase {
    double radius;
    bool ecliptic, grid;
  };
  // The ecliptic appears from radius 1.5 on and the equatorial grid from 5.5 on.
  const tcase cases[] = {{1.0, false, false}, {1.3, false, false}, {1.5, true, false},
                         {5.0, true, false}, {5.5, true, true}, {30.0, true, true}};
  for (const tcase& c : cases) {
    tgrid_scene f;
    f.k.gradnetzaequator = true;
    f.k.gradnetzekliptik = true;
    // Centred on the ecliptic and on a declination circle, so both cross the chart.
    const tviewport vp = make_viewport(1170, 1200, 1, 0);
    trecording_surface s;
    tgradnetz grid;
    draw_sky_grids(s, f.scene(tprojection::zoom(vp, 0.0, 0.0, c.radius)), grid);
    // The two layers are told apart by the pen of their polylines.
    EXPECT_EQ(!with_pen(s, tdraw_op::polyline, f.t.ecliptic).empty(), c.ecliptic) << c.radius;
    EXPECT_EQ(!with_pen(s, tdraw_op::polyline, f.t.equator).empty(), c.grid) << c.radius;
  }
}

// --- polar charts ------------------------------------------------------------

TEST(PolarGrid, HourLinesCirclesAndLabels) {
  struct tcase {
    bool north;
    int limit;  // polkartengrenze
    tkoordinatendichte ra;
    // hours is the step between hour lines, and circle_step the degrees between declination
    // circles.
    double hours, circle_step;
  };
  const tcase cases[] = {{true, 0, gradnetz_mittel, 1.0, 10.0},
                         {false, 0, gradnetz_weit, 2.0, 15.0},
                         {true, 30, gradnetz_eng, 0.5, 5.0},
                         {false, -20, gradnetz_mittel, 1.0, 10.0}};
  for (const tcase& c : cases) {
    SCOPED_TRACE(std::string(c.north ? "north " : "south ") + std::to_string(c.limit));
    tgrid_scene f;
    f.k.gradnetzaequator = true;
    f.k.gradnetzRA = c.ra;
    const tviewport vp = make_viewport(901, 1200, 1, 15);
    const tprojection p = c.north ? tprojection::north(vp, c.limit) : tprojection::south(vp, c.limit);
    // rim is the rim's distance from the pole. Limit 30 gives 120°, that is δ = −30° on the
    // northern chart.
    const double rim = 90.0 + c.limit;
    trecording_surface s;
    draw_grid_frame(s, f.scene(p));

    // Each hour line runs from the rim to the innermost circle at the angle
    // where the chart puts that right ascension.
    const auto lines = s.calls_of(tdraw_op::line);
    // Hourly lines give rnd(24) + 1 = 25 lines, the last of which comes back to 0 h. Half-hourly
    // lines give 48.
    const int count = rnd(23.0 / c.hours + 1.0) + 1;
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      // The northern chart steps α backwards: i = 1 at 1 h gives (−15 + 720) mod 360 = 345°.
      // Adding 720 keeps fmod's argument positive.
      const double ra = std::fmod((c.north ? -1.0 : 1.0) * i * c.hours * 15.0 + 720.0, 360.0);
      const tdraw_call& l = *lines[static_cast<std::size_t>(i)];
      // A line runs from the rim's declination to the first circle, one step from the pole.
      EXPECT_TRUE(near(l.points[0], p.pixel(p.place(ra, c.north ? 90.0 - rim : rim - 90.0)))) << ra;
      EXPECT_TRUE(near(l.points[1], p.pixel(p.place(ra, c.north ? 90.0 - c.circle_step : c.circle_step - 90.0))))
          << ra;
      const double hour = ra / 15.0;
      const tdraw_call* label = text_at(s, {l.points[0].x - 10, l.points[0].y});
      // Only whole hours are labelled, 10 pixels left of the rim end, so half-hour lines get no
      // label.
      if (std::fabs(hour - std::round(hour)) < 1e-9) {
        ASSERT_NE(label, nullptr) << ra;
        EXPECT_EQ(label->text, std::to_string(static_cast<int>(std::lround(hour)) % 24) + "h");
      } else {
        EXPECT_EQ(label, nullptr) << ra;
      }
    }

    // Declination circles every step from the pole to the rim, labelled with
    // their declination below and above the centre.
    const auto circles = s.calls_of(tdraw_op::ellipse);
    // For example, rim 120 and step 5 give 24 circles.
    ASSERT_EQ(circles.size(), static_cast<std::size_t>(rnd(rim / c.circle_step)));
    for (std::size_t i = 0; i < circles.size(); ++i) {
      const double distance = static_cast<double>(i + 1) * c.circle_step;
      // The radius is proportional to the distance from the pole, distance/rim · R.
      const int r = rnd(distance / rim * vp.R);
      EXPECT_EQ(circles[i]->points[0], (tpixel_point{vp.c - r, vp.c - r}));
      // For example, on the southern chart a distance of 10 gives −80°.
      const int dec = static_cast<int>(c.north ? 90.0 - distance : distance - 90.0);
      // One label sits below the centre and one above it, both 6 pixels to the right.
      for (const tpixel_point at : {tpixel_point{vp.c + 6, vp.c + r - 12}, tpixel_point{vp.c + 6, vp.c - r + 6}}) {
        const tdraw_call* label = text_at(s, at);
        ASSERT_NE(label, nullptr) << dec;
        EXPECT_EQ(label->text, std::to_string(dec) + "°");
      }
    }
  }
}

// --- the equatorial overview ---------------------------------------------------

TEST(OverviewFrame, FrameLinesAndLabels) {
  struct tcase {
    bool grid, orientation;
    std::size_t lines;
  };
  // 34 lines with the grid, whether or not orientation lines are on, 2 with orientation lines
  // alone, and none without either.
  const tcase cases[] = {{true, true, 34}, {true, false, 34}, {false, true, 2}, {false, false, 0}};
  for (const tcase& c : cases) {
    for (const int centre : {0, 75, 330}) {
      for (const int mirror : {1, -1}) {
        tgrid_scene f;
        f.k.gradnetzaequator = c.grid;
        f.k.orientierungslinien = c.orientation;
        f.k.uebersichtzentrum = centre;
        const tviewport vp = make_viewport(1000, 1200, mirror, 0);
        const tprojection p = tprojection::overview(vp, centre);
        trecording_surface s;
        draw_grid_frame(s, f.scene(p));
        const auto frame = s.calls_of(tdraw_op::rectangle);
        ASSERT_EQ(frame.size(), 1u);
        // The frame's far corner (d, d/2) makes the map twice as wide as it is high.
        EXPECT_EQ(frame[0]->points[1], (tpixel_point{vp.d, vp.d / 2}));
        EXPECT_EQ(s.calls_of(tdraw_op::line).size(), c.lines);
        int hour_labels = 0;
        for (const tdraw_call* t : s.calls_of(tdraw_op::text)) {
          if (t->text.back() != 'h') continue;
          ++hour_labels;
          // The label names the right ascension the projection puts at its x.
          const int hours = std::stoi(t->text);
          // The x values are compared modulo d because the map wraps around in right ascension.
          EXPECT_EQ(p.overview_pixel(hours * 15.0, 0.0).x % vp.d, t->points[0].x % vp.d) << t->text;
          EXPECT_EQ(t->points[0].y, vp.d / 2);
        }
        // The grid draws 23 hour labels.
        EXPECT_EQ(hour_labels, c.grid ? 23 : 0);
      }
    }
  }
}

// --- the ecliptic ------------------------------------------------------------

TEST(Ecliptic, PointsHaveZeroEclipticLatitude) {
  tzeitort z;
  const auto points = ecliptic_points(z);
  const double eps = rad(z.obliquity);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double a = rad(points[i].ra), d = rad(points[i].dec);
    // The equatorial-to-ecliptic conversion: sin β = sin δ cos ε − cos δ sin ε sin α.
    const double beta = std::asin(std::sin(d) * std::cos(eps) - std::cos(d) * std::sin(eps) * std::sin(a));
    const double lambda = std::atan2(std::sin(a) * std::cos(eps) + std::tan(d) * std::sin(eps), std::cos(a));
    EXPECT_NEAR(deg(beta), 0.0, 1e-9) << i;
    // Point i must lie at ecliptic longitude i degrees. std::remainder lets −1° match 359°.
    EXPECT_NEAR(std::remainder(deg(lambda) - static_cast<double>(i), 360.0), 0.0, 1e-9) << i;
  }
  // At λ = 90° and 270° the declination reaches ±ε.
  EXPECT_NEAR(points[90].dec, z.obliquity, 1e-12);
  EXPECT_NEAR(points[270].dec, -z.obliquity, 1e-12);
}

TEST(Ecliptic, LinesOnEachChart) {
  tzeitort z;
  const auto points = ecliptic_points(z);
  const tviewport vp = make_viewport(900, 1200, 1, 0);
  // Horizon chart: only points above the horizon, at their altitude.
  for (const auto& line : ecliptic_lines(tprojection::horizon(vp, kassel_observer()), points)) {
    for (const tpixel_point q : line) {
      // Every point drawn on the horizon chart stays within half a pixel or so beyond the rim.
      const double r = std::hypot(q.x - vp.c, q.y - vp.c);
      EXPECT_LE(r, vp.R + 1.5);
    }
  }
  // Polar charts: the southern sky draws the same sky points as the
  // northern one where both show them (|δ| ≤ the rim's limit).
  const tprojection north = tprojection::north(vp, 30), south = tprojection::south(vp, 30);
  std::size_t north_points = 0, south_points = 0;
  for (const auto& l : ecliptic_lines(north, points)) north_points += l.size();
  for (const auto& l : ecliptic_lines(south, points)) south_points += l.size();
  // 361 points means that all of points is drawn, on each chart.
  EXPECT_EQ(north_points, 361u);  // the whole ecliptic lies within 30° of the equator
  EXPECT_EQ(south_points, 361u);
  // Overview (wrapping around at α = 270°): every point drawn, broken only
  // where the map wraps around.
  const auto overview = ecliptic_lines(tprojection::overview(vp, 90), points);
  std::size_t total = 0;
  for (const auto& l : overview) {
    total += l.size();
    for (std::size_t i = 1; i < l.size(); ++i) {
      // Within a piece, neighbouring points are less than 100 pixels apart on each axis, so a jump
      // across the wrap would fail here.
      EXPECT_LE(std::abs(l[i].x - l[i - 1].x), 100);
      EXPECT_LE(std::abs(l[i].y - l[i - 1].y), 100);
    }
  }
  EXPECT_EQ(total, 361u);
  // The ecliptic crosses the wrap once, so it breaks into exactly two pieces.
  EXPECT_EQ(overview.size(), 2u);
}

}  // namespace
}  // namespace sdro
