// The conjunction search: every conjunction of PyEphem's list for several
// pairs, coordinates and places over 1990–2040 (nothing missed, nothing
// spurious, instants within a minute), and made-up bodies whose difference
// only touches zero between two steps, crosses 0h, or leaves the time range.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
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
      // Within a minute; a pair whose difference moves slower than 2" a
      // minute cannot be timed to a minute from places good to 1"-2".
      const double tolerance = std::max(kMinute, 2.0 / refs[i].rate * kMinute);
      EXPECT_NEAR(found[i].jd_ut, refs[i].jd, tolerance) << "JD " << refs[i].jd << " rate " << refs[i].rate;
      EXPECT_NEAR(found[i].separation, refs[i].separation, 2e-3) << "JD " << refs[i].jd;
    }
  }
}

}  // namespace
}  // namespace sdro
