// The observer's view against Skyfield (same element sets, UT1 = UTC):
// azimuth and elevation to 0.01°, right ascension and declination of date
// to 0.01°, the sub-satellite point; the umbra entry and exit against the
// cone over ERFA's Sun; pass start and end to 1 s.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "astro/constants.h"
#include "astro/nutation.h"
#include "astro/obliquity.h"
#include "satellites/passes.h"
#include "satellites/satellite_view.h"
#include "satellites/tle.h"
#include "testing/suite_data.h"

namespace sdro {
namespace {

constexpr double kSecond = 1.0 / 86400.0;

const std::map<int, std::pair<const char*, const char*>> kSets = {
    {25544, {"1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927",
             "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537"}},
    {6251, {"1 06251U 62025E   06176.82412014  .00008885  00000-0  12808-3 0  3985",
            "2 06251  58.0579  54.0425 0030035 139.1568 221.1854 15.56387291  6774"}},
    {16609, {"1 16609U 86017A   97199.76757194 -.00000087  00000-0  52867-5 0  4696",
             "2 16609  51.6551 287.2197 0003857 276.2210  83.8366 15.59550949651958"}},
    {28129, {"1 28129U 03058A   06175.57071136 -.00000104  00000-0  10000-3 0   459",
             "2 28129  54.7298 324.8098 0048506 266.2640  93.1663  2.00562768 18443"}},
    {28626, {"1 28626U 05008A   06176.46683397 -.00000205  00000-0  10000-3 0  2190",
             "2 28626   0.0019 286.9433 0000335  13.7918  55.6504  1.00270176  4891"}},
};

tsgp4_model model_of(int number) {
  const auto& lines = kSets.at(number);
  return sgp4_init(parse_tle(lines.first, lines.second).el);
}

/// The equation of the equinoxes in degrees (Δψ cos ε; T ≈ UT here).
double equation_of_equinoxes(double jd) {
  const double t = (jd - kJ2000) / kDaysPerCentury;
  return nutation_degrees(t).dpsi * std::cos(mean_obliquity(t) * kDegToRad);
}

double angle_difference(double a, double b) { return std::remainder(a - b, 360.0); }

tview_settings place_of(const testing::Fixture& f, std::size_t i) {
  tview_settings s;
  s.place = {f.num(i, "latitude"), f.num(i, "longitude_east"), f.num(i, "height_km")};
  return s;
}

TEST(SatelliteView, LookAnglesPlaceAndSubPointMatchSkyfield) {
  const auto f = testing::fixture("look_angles_skyfield.csv");
  std::map<int, tsgp4_model> models;
  for (const auto& [n, lines] : kSets) models[n] = model_of(n);
  for (std::size_t i = 0; i < f.size(); ++i) {
    const int n = static_cast<int>(f.num(i, "catalogue_number"));
    const double jd = f.num(i, "jd_ut");
    tview_settings s = place_of(f, i);
    s.equation_of_equinoxes = equation_of_equinoxes(jd);
    const tsatellite_view v = view_satellite(models.at(n), jd, s);
    SCOPED_TRACE(std::to_string(n) + " at JD " + f.text(i, "jd_ut") + " from " + f.text(i, "latitude"));
    ASSERT_TRUE(v.valid());
    const double el = f.num(i, "elevation");
    EXPECT_NEAR(v.look.elevation, el, 0.01);
    EXPECT_NEAR(angle_difference(v.look.azimuth, f.num(i, "azimuth")) * std::cos(el * kDegToRad), 0.0, 0.01);
    EXPECT_NEAR(v.look.range, f.num(i, "range_km"), 0.05);
    EXPECT_NEAR(v.look.range_rate, f.num(i, "range_rate_km_s"), 1e-3);
    const double dec = f.num(i, "dec_date");
    EXPECT_NEAR(v.look.dec, dec, 0.01);
    EXPECT_NEAR(angle_difference(v.look.ra, f.num(i, "ra_date")) * std::cos(dec * kDegToRad), 0.0, 0.01);
    EXPECT_NEAR(v.sub.latitude, f.num(i, "sub_latitude"), 0.01);
    EXPECT_NEAR(angle_difference(v.sub.longitude_east, f.num(i, "sub_longitude")), 0.0, 0.01);
    EXPECT_NEAR(v.sub.height_km, f.num(i, "sub_height_km"), 0.05);
  }
}

TEST(SatelliteView, UmbraEntryAndExitWithinOneSecond) {
  const auto f = testing::fixture("umbra_reference.csv");
  ASSERT_GT(f.size(), 20u);
  for (std::size_t i = 0; i < f.size(); ++i) {
    const tsgp4_model m = model_of(static_cast<int>(f.num(i, "catalogue_number")));
    const auto lit = [&](double jd) { return view_satellite(m, jd, {}).illuminated; };
    for (const auto& [column, lit_before] : {std::pair{"enter_jd", true}, std::pair{"exit_jd", false}}) {
      const double ref = f.num(i, column);
      double a = ref - 60 * kSecond, b = ref + 60 * kSecond;
      ASSERT_EQ(lit(a), lit_before) << column << " " << f.text(i, column);
      ASSERT_NE(lit(b), lit_before) << column << " " << f.text(i, column);
      while (b - a > 0.01 * kSecond) {
        const double mid = 0.5 * (a + b);
        (lit(mid) == lit_before ? a : b) = mid;
      }
      EXPECT_NEAR((a - ref) / kSecond, 0.0, 1.0) << column << " " << f.text(i, column);
    }
  }
}

TEST(SatellitePasses, StartAndEndWithinOneSecondOfSkyfield) {
  const auto f = testing::fixture("passes_skyfield.csv");
  std::map<std::string, tpass_list> found;
  std::size_t lit_reference = 0, matched = 0;
  for (std::size_t i = 0; i < f.size(); ++i) {
    const int n = static_cast<int>(f.num(i, "catalogue_number"));
    const std::string key = f.text(i, "catalogue_number") + "/" + f.text(i, "latitude");
    const tsgp4_model m = model_of(n);
    if (!found.count(key))
      found[key] = find_passes(m, m.el.epoch_jd, m.el.epoch_jd + 2.0, place_of(f, i), 90.0);
    if (f.num(i, "sunlit_at_culmination") == 0.0) continue;
    ++lit_reference;
    const double rise = f.num(i, "rise_jd"), set = f.num(i, "set_jd");
    for (const tpass& p : found[key].passes) {
      if (std::fabs(p.start_jd - rise) > 120 * kSecond) continue;
      ++matched;
      SCOPED_TRACE(key + " rise " + f.text(i, "rise_jd"));
      EXPECT_NEAR((p.start_jd - rise) / kSecond, 0.0, 1.0);
      EXPECT_NEAR((p.end_jd - set) / kSecond, 0.0, 1.0);
      EXPECT_NEAR(p.max_elevation, f.num(i, "culmination_elevation"), 0.01);
      EXPECT_NEAR((p.max_jd - f.num(i, "culmination_jd")) / kSecond, 0.0, 5.0);
      EXPECT_LE(p.visible_from_jd, p.max_jd);
      EXPECT_GE(p.visible_to_jd, p.max_jd);
    }
  }
  EXPECT_GT(lit_reference, 20u);
  EXPECT_EQ(matched, lit_reference);
}

// Passes shorter than the 20 s sampling step are found. South of Cape Town
// the ISS's sunlit pass of 2008-09-20 near 14:56 UT (1.87° high at
// -33.93°, in the Skyfield fixture) shrinks to a graze: 25 s long at
// -37.32°, 15 s at -37.34°, 6 s at -37.35°, gone at -37.36°. Every sunlit
// pass of a 1 s scan over the day has its match within 1.5 s.
TEST(SatellitePasses, NoPassShorterThanTheSamplingStepIsMissed) {
  const tsgp4_model m = model_of(25544);
  const double from = m.el.epoch_jd, to = from + 1.0;
  int short_passes = 0, checked = 0;
  for (double lat : {-33.93, -37.30, -37.32, -37.33, -37.34, -37.345, -37.35, -37.36}) {
    tview_settings s;
    s.place = {lat, 18.42, 0.0};
    const tpass_list found = find_passes(m, from, to, s, 90.0);
    double rise = 0.0;
    bool up = false, lit = false;
    for (double jd = from; jd <= to; jd += kSecond) {
      const tsatellite_view v = view_satellite(m, jd, s);
      const bool now = v.valid() && v.look.elevation > 0.0;
      if (now && !up) rise = jd, lit = false;
      lit = lit || (now && v.illuminated);
      if (!now && up && lit) {
        ++checked;
        if (jd - rise < 20.0 * kSecond) ++short_passes;
        bool matched = false;
        for (const tpass& p : found.passes)
          matched = matched || (std::fabs(p.start_jd - rise) < 1.5 * kSecond && std::fabs(p.end_jd - jd) < 1.5 * kSecond);
        EXPECT_TRUE(matched) << "latitude " << lat << " rise " << rise << " (" << (jd - rise) / kSecond << " s)";
      }
      up = now;
    }
  }
  EXPECT_GT(checked, 10);
  EXPECT_GE(short_passes, 3);
}

// The first visible part of each pass against Skyfield (the umbra cone over
// ERFA's Sun, the Sun's elevation for the place) for the Sun limits of the
// dialog, among them parts of a few seconds inside a pass: the Sun reaches
// the limit a few seconds before the satellite enters the umbra, both
// between two samples of the search. Ends set by the umbra, the rise or the
// set within 1 s; ends set by the Sun within 3 s (the Sun of the program is
// good to about 0.01°, which the Sun's elevation takes up to 3 s to cover).
TEST(SatellitePasses, FirstVisiblePartMatchesSkyfieldEvenWhenShorterThanASample) {
  const auto f = testing::fixture("visible_passes_skyfield.csv");
  std::map<std::string, tpass_list> found;
  std::size_t short_parts = 0;
  for (std::size_t i = 0; i < f.size(); ++i) {
    const int n = static_cast<int>(f.num(i, "catalogue_number"));
    const std::string key = f.text(i, "catalogue_number") + "/" + f.text(i, "latitude") + "/" +
                            f.text(i, "longitude_east") + "/" + f.text(i, "sun_limit");
    const tsgp4_model m = model_of(n);
    if (!found.count(key)) {
      found[key] = find_passes(m, m.el.epoch_jd, m.el.epoch_jd + 2.0, place_of(f, i), f.num(i, "sun_limit"));
    }
    const double from = f.num(i, "visible_from_jd"), to = f.num(i, "visible_to_jd");
    if (to - from < 20.0 * kSecond) ++short_parts;
    SCOPED_TRACE(key + " rise " + f.text(i, "rise_jd") + " (" + std::to_string((to - from) / kSecond) + " s visible)");
    const tpass* pass = nullptr;
    for (const tpass& p : found[key].passes) {
      if (std::fabs(p.start_jd - f.num(i, "rise_jd")) < 2.0 * kSecond) pass = &p;
    }
    ASSERT_NE(pass, nullptr) << "the pass is not found";
    const auto tolerance = [](const std::string& cause) { return cause == "sun" ? 3.0 : 1.0; };
    EXPECT_NEAR((pass->visible_from_jd - from) / kSecond, 0.0, tolerance(f.text(i, "from_cause")));
    EXPECT_NEAR((pass->visible_to_jd - to) / kSecond, 0.0, tolerance(f.text(i, "to_cause")));
  }
  EXPECT_GT(f.size(), 100u);
  EXPECT_GE(short_parts, 1u);
}

TEST(SatelliteView, RefractsOnlyAboveTheGeometricHorizon) {
  EXPECT_EQ(apparent_elevation(-0.2, true, 10.0, 1010.0), -0.2);
  EXPECT_EQ(apparent_elevation(-0.0001, true, 10.0, 1010.0), -0.0001);
  EXPECT_NEAR(apparent_elevation(0.0, true, 10.0, 1010.0), 0.0 + 29.0 / 60.0, 0.02);
  EXPECT_EQ(apparent_elevation(5.0, false, 10.0, 1010.0), 5.0);
  EXPECT_GT(apparent_elevation(5.0, true, 10.0, 1010.0), 5.1);
}

TEST(SatelliteView, SubPointIsFiniteEverywhere) {
  const double jd = 2454730.5;
  for (const tvec3& r : {tvec3{0, 0, 0}, tvec3{0, 0, 7000}, tvec3{0, 0, -6356.75}, tvec3{1e-9, 0, 7000},
                         tvec3{7000, 0, 0}, tvec3{1e9, 1e9, 1e9}}) {
    const tsub_point p = sub_point(r, jd);
    EXPECT_TRUE(std::isfinite(p.latitude) && std::isfinite(p.longitude_east) && std::isfinite(p.height_km));
    EXPECT_LE(std::fabs(p.latitude), 90.0);
    EXPECT_LE(std::fabs(p.longitude_east), 180.0);
  }
  // Over the pole: the height above the polar radius (6356.751 km).
  EXPECT_NEAR(sub_point({0, 0, 7000}, jd).height_km, 7000 - 6378.135 * (1 - 1 / 298.26), 1e-6);
  EXPECT_NEAR(sub_point({0, 0, 7000}, jd).latitude, 90.0, 1e-9);
}

TEST(SatelliteView, NotValidOutsideTheEpochWindowOrAfterAnError) {
  const tsgp4_model m = model_of(25544);
  tview_settings s;
  s.epoch_window_days = 30.0;
  EXPECT_TRUE(view_satellite(m, m.el.epoch_jd + 29.9, s).valid());
  EXPECT_EQ(view_satellite(m, m.el.epoch_jd + 40.0, s).status, tview_status::outside_epoch_window);
  EXPECT_EQ(view_satellite(m, m.el.epoch_jd - 40.0, s).status, tview_status::outside_epoch_window);
  // Decayed orbit (a verification set that fails at 440 minutes).
  const ttle_elements decayed = parse_tle(
      "1 29141U 85108AA  06170.26783845  .99999999  00000-0  13519-0 0   718",
      "2 29141  82.4288 273.4882 0015848 277.2124  83.9133 15.93343074  6828");
  ASSERT_TRUE(decayed.ok());
  const tsgp4_model dm = sgp4_init(decayed.el);
  const tsatellite_view late = view_satellite(dm, dm.el.epoch_jd + 500.0 / 1440.0, {});
  EXPECT_FALSE(late.valid());
  EXPECT_FALSE(visible(late, 90.0));
}

TEST(VisibilitySearch, FindsTheVisibleStepItselfAndSkipsThePassInProgress) {
  const tsgp4_model m = model_of(25544);
  tview_settings s;
  s.place = {51.191, 9.301, 0.2};
  const double start = m.el.epoch_jd;
  const tvisibility_find f = find_visibility(m, start, s, 90.0, false, 10.0, 86400);
  ASSERT_TRUE(f.found);
  EXPECT_TRUE(visible(view_satellite(m, f.jd_ut, s), 90.0));
  EXPECT_FALSE(visible(view_satellite(m, f.jd_ut - 10 * kSecond, s), 90.0));
  // Started again from the find, with the pass in progress: the next pass.
  const tvisibility_find next = find_visibility(m, f.jd_ut, s, 90.0, true, 10.0, 86400);
  ASSERT_TRUE(next.found);
  EXPECT_GT(next.jd_ut - f.jd_ut, 40.0 / 1440.0);
  // Without skipping, the same instant again.
  EXPECT_EQ(find_visibility(m, f.jd_ut, s, 90.0, false, 10.0, 86400).jd_ut, f.jd_ut);
  // Outside the epoch window nothing is found, and the search ends.
  s.epoch_window_days = 1.0;
  const tvisibility_find none = find_visibility(m, start + 5.0, s, 90.0, false, 10.0, 1000);
  EXPECT_FALSE(none.found);
  EXPECT_EQ(none.steps, 1001);
  // A cancel is noticed at the next progress call.
  int calls = 0;
  const tvisibility_find stopped = find_visibility(m, start + 5.0, s, 90.0, false, 10.0, 1000,
                                                   [&](double) { return ++calls == 2; });
  EXPECT_TRUE(stopped.cancelled);
  EXPECT_EQ(stopped.steps, kProgressEvery + 1);
}

TEST(VisibilitySearch, SunLimitsBySetting) {
  EXPECT_EQ(sun_limit_of(0), 90.0);
  EXPECT_EQ(sun_limit_of(1), -6.0);
  EXPECT_EQ(sun_limit_of(2), -12.0);
  EXPECT_EQ(sun_limit_of(3), -18.0);
}

}  // namespace
}  // namespace sdro
