// The conjunction search: every conjunction of PyEphem's list for several
// pairs, coordinates and places over 1990–2040 (nothing missed, nothing
// spurious, instants within a minute), and made-up bodies whose difference
// only touches zero between two steps, crosses 0h, or leaves the time range.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "astro/bodies.h"
#include "astro/calendar.h"
#include "astro/constants.h"
#include "events/conjunction_bodies.h"
#include "events/conjunction_search.h"
#include "ephem/theory_libraries.h"
#include "ephem/theory_selection.h"
#include "testing/suite_data.h"

namespace sdro {
namespace {

constexpr double kMinute = 1.0 / 1440.0;

struct tcase_key {
  std::string first, second, coordinate, place;
  auto operator<=>(const tcase_key&) const = default;
};

struct tref {
  double jd = 0.0;
  double separation = 0.0;
  double rate = 0.0;  // arc seconds per minute
};

tkoerper body_named(const std::string& name) {
  static const std::map<std::string, tkoerper> bodies{{"sun", sonne},     {"moon", mond},       {"mercury", merkur},
                                                     {"venus", venus},   {"mars", mars},       {"jupiter", jupiter},
                                                     {"saturn", saturn}};
  return bodies.at(name);
}

std::optional<tconjunction_place> place_named(const std::string& name) {
  if (name == "kassel") return tconjunction_place{51.19, -9.30, 160.0};
  if (name == "sydney") return tconjunction_place{-33.87, -151.21, 40.0};
  return std::nullopt;
}

/// Every conjunction from jd_from to jd_to, each search starting just after the last hit.
std::vector<tconjunction_result> all_conjunctions(const tconjunction_body& a, const tconjunction_body& b,
                                                  tconjunction_request r, double jd_to) {
  std::vector<tconjunction_result> out;
  r.jd_to = jd_to;
  for (int guard = 0; guard < 10000; ++guard) {
    const tconjunction_result c = find_conjunction(a, b, r);
    if (c.status != tconjunction_status::found) {
      EXPECT_EQ(c.status, tconjunction_status::none);
      break;
    }
    out.push_back(c);
    r.jd_from = c.jd_ut;
  }
  return out;
}

TEST(ConjunctionSearch, MatchesPyEphemOverDecadesNothingMissedNothingSpurious) {
  const auto ref = testing::fixture("conjunctions_pyephem.csv");
  std::map<tcase_key, std::vector<tref>> cases;
  for (std::size_t i = 0; i < ref.size(); ++i) {
    cases[{ref.text(i, "first"), ref.text(i, "second"), ref.text(i, "coordinate"), ref.text(i, "place")}].push_back(
        {ref.num(i, "jd_ut"), ref.num(i, "separation_deg"), ref.num(i, "rate")});
  }
  ASSERT_GE(cases.size(), 10u);
  // The theories the program starts with (VSOP87 D where its library is usable).
  const ttheoriewahl selection = startup_theory(identify_theory_libraries());
  for (const auto& [key, refs] : cases) {
    SCOPED_TRACE(key.first + "-" + key.second + " " + key.coordinate + " " + key.place);
    const tconjunction_body a = solar_system_body(body_named(key.first), selection);
    const tconjunction_body b = solar_system_body(body_named(key.second), selection);
    tconjunction_request r;
    r.coordinate = key.coordinate == "ra" ? tconjunction_coordinate::right_ascension
                                          : tconjunction_coordinate::ecliptic_longitude;
    r.place = place_named(key.place);
    // The reference years run from a first of January to a first of January;
    // start and end ten days inside them so that an edge case is not counted twice.
    r.jd_from = refs.front().jd - 10.0;
    const std::vector<tconjunction_result> found = all_conjunctions(a, b, r, refs.back().jd + 10.0);
    std::string listed;
    for (const auto& c : found) listed += std::to_string(c.jd_ut) + " ";
    ASSERT_EQ(found.size(), refs.size()) << listed;
    for (std::size_t i = 0; i < refs.size(); ++i) {
      // Within a minute, the slow pairs too (Jupiter and Saturn move 0.3" a
      // minute apart: the places agree to about 0.1").
      EXPECT_NEAR(found[i].jd_ut, refs[i].jd, kMinute) << "JD " << refs[i].jd << " rate " << refs[i].rate;
      EXPECT_NEAR(found[i].separation, refs[i].separation, 2e-3) << "JD " << refs[i].jd;
    }
  }
}

// --- made-up bodies ----------------------------------------------------------------------

/// A body at distance 1 AU on the equator (declination `dec`) whose right
/// ascension runs as `ra(jd)`; `speed` must bound its motion (AU a day).
tconjunction_body moving(std::function<double(double)> ra, double dec, double speed) {
  tconjunction_body b;
  b.name = "test";
  b.max_speed = speed;
  b.place = [ra, dec](double jd, double) { return tsky_sample{true, ra(jd), dec, 1.0}; };
  return b;
}

constexpr double kStart = 2460000.5;

TEST(ConjunctionSearch, FindsAPassBetweenTwoWideStepsAndATouchWithinOne) {
  // The second body dips to within `depth` of the first and back (a
  // Gaussian of 3 days): with `depth` > 0 the difference passes zero twice,
  // once each way, days apart (a sampler stepping 15 days sees neither);
  // with a tiny `depth` the two zeros lie 1.7 minutes apart (within one step).
  const struct {
    double dip;  // degrees below zero at the bottom
  } cases[] = {{0.5}, {1e-7}};
  for (const auto& c : cases) {
    const double tc = kStart + 20.0;
    auto d = [c, tc](double jd) {
      const double x = (jd - tc) / 3.0;
      return 3.0 - (3.0 + c.dip) * std::exp(-x * x);
    };
    const tconjunction_body a = moving([](double) { return 100.0; }, 0.0, 1e-6);
    // |d′| ≤ 3.5 · √2 / (3 √e) ≈ 1.0 °/day; 0.02 AU a day at 1 AU is 1.15 °/day.
    const tconjunction_body b = moving([d](double jd) { return 100.0 + d(jd); }, 0.0, 0.02);
    tconjunction_request r;
    r.jd_from = kStart;
    const auto found = all_conjunctions(a, b, r, kStart + 60.0);
    ASSERT_EQ(found.size(), 2u) << c.dip;
    // The zeros of d: x² = ln((3 + dip)/3).
    const double half = 3.0 * std::sqrt(std::log((3.0 + c.dip) / 3.0));
    EXPECT_NEAR(found[0].jd_ut, tc - half, 1.0 / 86400.0) << c.dip;
    EXPECT_NEAR(found[1].jd_ut, tc + half, 1.0 / 86400.0) << c.dip;
    EXPECT_NEAR(found[1].jd_ut - found[0].jd_ut, 2.0 * half, 2.0 / 86400.0);
  }
}

TEST(ConjunctionSearch, CrossesZeroHoursAndTellsWhichBodyIsNorth) {
  // The second body runs through 0h at 1° a day and passes the first at 359.5°.
  const struct {
    double dec1, dec2;
    double separation;  // signed: negative when the second is north
  } cases[] = {{1.0, -1.0, 2.0}, {-1.0, 1.0, -2.0}};
  for (const auto& c : cases) {
    const tconjunction_body a = moving([](double) { return 359.5; }, c.dec1, 1e-6);
    const tconjunction_body b =
        moving([](double jd) { return std::fmod(358.0 + (jd - kStart) + 360.0, 360.0); }, c.dec2, 0.02);
    tconjunction_request r;
    r.jd_from = kStart;
    r.jd_to = kStart + 10.0;
    const tconjunction_result f = find_conjunction(a, b, r);
    ASSERT_EQ(f.status, tconjunction_status::found);
    EXPECT_NEAR(f.jd_ut, kStart + 1.5, 1.0 / 86400.0);
    EXPECT_NEAR(f.separation, c.separation, 1e-9);
  }
  // Opposite at 179.5° and moving off: the jump of the difference at ±180°
  // is no conjunction.
  const tconjunction_body a = moving([](double) { return 0.0; }, 0.0, 1e-6);
  const tconjunction_body b = moving([](double jd) { return 178.0 + (jd - kStart); }, 0.0, 0.02);
  tconjunction_request r;
  r.jd_from = kStart;
  r.jd_to = kStart + 10.0;
  EXPECT_EQ(find_conjunction(a, b, r).status, tconjunction_status::none);
}

TEST(ConjunctionSearch, StopsAtTheLimitsAndOnCancel) {
  const ttheoriewahl selection = startup_theory(identify_theory_libraries());
  const tconjunction_body moon = solar_system_body(mond, selection);
  const tconjunction_body plut = solar_system_body(pluto, selection);
  const tconjunction_body sun = solar_system_body(sonne, selection);
  tconjunction_request r;
  // Pluto's series end in 2100: a search from late 2099 over two years stops there.
  r.jd_from = jd_from_mjd(kPlutoLastMjd) - 60.0;
  r.jd_to = r.jd_from + 730.0;
  tconjunction_result f = find_conjunction(sun, plut, r);
  EXPECT_EQ(f.status, tconjunction_status::beyond_pluto_range);
  EXPECT_GE(mjd_from_jd(f.jd_ut), kPlutoLastMjd);
  // … and one that starts before 1890 at once.
  r.jd_from = jd_from_mjd(kPlutoFirstMjd) - 1.0;
  r.jd_to = r.jd_from + 10.0;
  EXPECT_EQ(find_conjunction(plut, moon, r).status, tconjunction_status::beyond_pluto_range);
  // The program's time range: the search stops where it ends.
  const tconjunction_body a = moving([](double) { return 10.0; }, 0.0, 1e-6);
  const tconjunction_body b = moving([](double) { return 50.0; }, 0.0, 1e-6);
  r.jd_from = jd_from_mjd(kLastSearchMjd) - 5.0;
  r.jd_to = r.jd_from + 400.0;
  f = find_conjunction(a, b, r);
  EXPECT_EQ(f.status, tconjunction_status::beyond_time_range);
  EXPECT_GT(mjd_from_jd(f.jd_ut), kLastSearchMjd);
  // Cancelled at the third step: nothing found, the instant it stopped at.
  r.jd_from = kStart;
  r.jd_to = kStart + 365.0;
  int steps = 0;
  f = find_conjunction(moon, sun, r, [&steps](double) { return ++steps < 3; });
  EXPECT_EQ(f.status, tconjunction_status::cancelled);
  EXPECT_EQ(steps, 3);
  // A body without a place (impossible elements).
  tconjunction_body nowhere = a;
  nowhere.place = [](double, double) { return tsky_sample{}; };
  EXPECT_EQ(find_conjunction(nowhere, b, r).status, tconjunction_status::no_place);
}

}  // namespace
}  // namespace sdro
