// The event search: every event of a handful of bodies 1990-2040 against
// reference events found on PyEphem and PyMeeus (tools/fixtures/events/
// event_reference.py), none missed and none spurious; the bodies each kind
// allows; the stops (cancel, Pluto's range, the end of time); an event at
// the start instant; asteroids; the found dialog's texts.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "astro/bodies.h"
#include "astro/calendar.h"
#include "astro/delta_t.h"
#include "astro/language.h"
#include "ephem/theory_libraries.h"
#include "events/event_search.h"
#include "events/found_text.h"
#include "astro/instant.h"
#include "testing/suite_data.h"

namespace sdro {
namespace {

// One minute as a fraction of a day, so that differences of Julian dates can be held to it
// directly.
constexpr double kMinute = 1.0 / 1440.0;
/// The dialog's default interval and repetitions.
constexpr double kDialogInterval = 15.0;
// The number of steps that `find` and `search_range` take without an event before giving up;
// StopsAsStatuses shows that 150 steps of 15 days end the search 2250 days on.
constexpr int kDialogRepetitions = 300;

// The selection the program starts with, built from whichever theory libraries
// `identify_theory_libraries` reports.
ttheoriewahl program_theory() { return startup_theory(identify_theory_libraries()); }

// A target that names a body by code only; the two empty optionals are the asteroid and comet
// elements that AsteroidAndCometEvents fills in.
tsearch_target body(int code) { return tsearch_target{code, std::nullopt, std::nullopt}; }

// Julian date at 0h of a calendar date; `calendar_to_jd` takes day, month, year in that order,
// with the hours last.
double jd_of(int year, int month, int day) { return calendar_to_jd(day, month, year, 0.0); }

// Collects every event of one kind in [from, to] through `search_range`'s callback, in the order
// the callback reports them. The step comes from `search_interval` for this body and kind,
// starting from the dialog's 15 days. The stop reason is written to `*status` only when a pointer
// is given.
std::vector<tsearch_result> all_events(tsuchobjekt& s, const tsearch_target& target, tereignis kind, double from,
                                       double to, tsearch_status* status = nullptr) {
  std::vector<tsearch_result> found;
  const tsearch_status st =
      search_range(s, target, kind, from, to, search_interval(target.code, kind, kDialogInterval),
                   kDialogRepetitions, [&](const tsearch_result& r) { found.push_back(r); });
  if (status) *status = st;
  return found;
}

TEST(EventSearch, EveryEventOf1990To2040AgreesWithTheReferences) {
  const auto ref = testing::fixture("event_reference.csv");
  // Reference rows are grouped by (event keyword, body name) and keep their file order, because
  // the loop below pairs the i-th found event with the i-th row. Each group must therefore be
  // listed in time order.
  std::map<std::pair<std::string, std::string>, std::vector<std::pair<double, std::string>>> groups;
  for (std::size_t i = 0; i < ref.size(); ++i) {
    groups[{ref.text(i, "event"), ref.text(i, "body")}].emplace_back(ref.num(i, "jd_tt"), ref.text(i, "value"));
  }
  tsuchobjekt search(program_theory());
  const double from = jd_of(1990, 1, 1), to = jd_of(2040, 1, 1);
  for (const auto& [key, events] : groups) {
    const auto& [keyword, name] = key;
    SCOPED_TRACE(keyword + " " + name);
    // Every keyword in the fixture must be known, since the optional is dereferenced without a
    // check.
    const tereignis kind = *event_of_keyword(keyword);
    const int code = find_body_by_name(name);
    ASSERT_GE(code, 0);
    const std::vector<tsearch_result> got = all_events(search, body(code), kind, from, to);
    // Equal counts mean nothing was missed and nothing spurious was found; only then is the
    // index-by-index pairing meaningful.
    ASSERT_EQ(got.size(), events.size());
    // Conjunction kinds are held to a minute; every other kind is held to half an hour.
    const double time_tolerance = is_conjunction_kind(kind) ? kMinute : 30.0 * kMinute;
    double worst_time = 0.0, worst_value = 0.0;
    for (std::size_t i = 0; i < got.size(); ++i) {
      const double dt = std::abs(got[i].jd_tt - events[i].first);
      worst_time = std::max(worst_time, dt);
      EXPECT_LE(dt, time_tolerance) << "event " << i << " at JD TT " << events[i].first;
      // An empty value cell means the reference gives only the instant, so only the time is
      // compared.
      if (!events[i].second.empty()) {
        const double dv = std::abs(got[i].value - std::stod(events[i].second));
        worst_value = std::max(worst_value, dv);
        // Distances in AU must agree to 1e-6 AU; values in any other unit must agree to 0.001.
        EXPECT_LE(dv, got[i].unit == tvalue_unit::au ? 1e-6 : 0.001) << "event " << i;
      }
    }
    // Prints the worst time and value difference for each group for inspection; it does not affect
    // the verdict.
    std::printf("%-26s %-8s %4zu events, worst %6.2f min, value %.2g\n", keyword.c_str(), name.c_str(), got.size(),
                worst_time / kMinute, worst_value);
  }
}

TEST(EventSearch, GeometricElongationSamplesFollowTheApparentElongation) {
  // The samples of a greatest elongation skip light time, aberration and
  // nutation: they must stay within an arcminute of the apparent elongation
  // and on the same side of the Sun, for inner and outer planets alike.
  tsuchobjekt search(program_theory());
  // About 30 samples per body: 1234.5-day steps over the 36525 days from 1950 to 2050.
  for (const int code : {int(sk_merkur), int(sk_venus), int(sk_mars), int(sk_jupiter), int(sk_pluto)}) {
    for (double jd = jd_of(1950, 1, 1); jd < jd_of(2050, 1, 1); jd += 1234.5) {
      SCOPED_TRACE(std::to_string(code) + " at JD " + std::to_string(jd));
      const tobject_state apparent = search.ObjectState(body(code), jd, false);
      const tobject_state sample = search.ElongationSample(body(code), jd, tsuchobjekt::kSamplingSeries);
      ASSERT_TRUE(sample.valid);
      // 1/60 degree, one arcminute.
      EXPECT_NEAR(sample.elongation, apparent.elongation, 1.0 / 60.0);
    }
  }
  // Bodies without a planet's geometric place take the full state.
  const tobject_state moon = search.ElongationSample(body(sk_mond), jd_of(2024, 3, 1), tsuchobjekt::kSamplingSeries);
  EXPECT_DOUBLE_EQ(moon.elongation, search.ObjectState(body(sk_mond), jd_of(2024, 3, 1), false,
                                                        tsuchobjekt::kSamplingSeries).elongation);
}

TEST(EventSearch, KindsFollowTheBodiesThatAllowThem) {
  struct tcase {
    tereignis kind;
    int body;
    bool allowed;
  };
  const tcase cases[] = {
      {ev_erdnaehe, sk_sonne, true},           {ev_perihel, sk_sonne, false},
      {ev_zentralmeridian_null, sk_sonne, true}, {ev_zentralmeridian_null, sk_mond, true},
      {ev_zentralmeridian_null, sk_mars, false}, {ev_libration_max, sk_mond, true},
      {ev_libration_max, sk_venus, false},       {ev_opposition, sk_venus, false},
      {ev_opposition, sk_planetoid, true},       {ev_opposition, sk_komet, false},
      {ev_untere_konjunktion, sk_merkur, true},  {ev_untere_konjunktion, sk_mars, false},
      {ev_breite_extremum, sk_mond, true},       {ev_breite_extremum, sk_sonne, false},
      {ev_breite_sonne_null, sk_mond, true},     {ev_breite_sonne_null, sk_planetoid, false},
      {ev_stationaer_ruecklaeufig, sk_komet, false}, {ev_phasenwinkel_max, sk_komet, true},
  };
  // `event_allowed` is checked directly, both for pairs it accepts and for pairs it rejects.
  for (const tcase& c : cases) {
    EXPECT_EQ(event_allowed(c.kind, c.body), c.allowed) << event_keyword(c.kind) << " " << c.body;
  }
  tsuchobjekt search(program_theory());
  // `find` refuses a rejected pair outright with `not_allowed` instead of stepping through time.
  const tsearch_result r = search.find(jd_of(2024, 1, 1), 15.0, 300, body(sk_venus), ev_opposition);
  EXPECT_EQ(r.status, tsearch_status::not_allowed);
}

TEST(EventSearch, EachKindFindsItsEventForTheBodiesOfTheSunAndMoon) {
  // The Moon's and the Sun's physical kinds: the found instant is where the
  // angle is zero or extreme.
  tsuchobjekt search(program_theory());
  const double start = jd_of(2024, 3, 1);
  struct tcase {
    int body;
    tereignis kind;
    double period;  ///< days to the next event of the kind, about
  };
  // The periods are about one rotation or month for the central meridian and perigee, half a month
  // for the node and Earth-latitude zero, and about half an eclipse year for the Sun-latitude
  // zero.
  const tcase cases[] = {
      {sk_sonne, ev_zentralmeridian_null, 27.3}, {sk_mond, ev_zentralmeridian_null, 27.6},
      {sk_mond, ev_knoten, 13.6},                {sk_mond, ev_breite_erde_null, 13.7},
      {sk_mond, ev_breite_sonne_null, 173.3},    {sk_mond, ev_erdnaehe, 27.6},
  };
  for (const tcase& c : cases) {
    SCOPED_TRACE(std::string(event_keyword(c.kind)) + " " + std::to_string(c.body));
    const double h = search_interval(c.body, c.kind, kDialogInterval);
    const tsearch_result r = search.find(start, h, 300, body(c.body), c.kind);
    ASSERT_EQ(r.status, tsearch_status::found);
    EXPECT_GT(r.jd_ut, start);
    // The 1.3-period bound makes sure the first event after the start is found, not a later one.
    EXPECT_LT(r.jd_ut, start + 1.3 * c.period);
    const tobject_state s = search.ObjectState(body(c.body), r.jd_tt, true);
    // Each kind is checked through the angle it zeroes; `ev_erdnaehe` has no such angle, falls to
    // 0.0, and is checked only by the time window.
    const double angle = c.kind == ev_zentralmeridian_null ? s.central_meridian
                         : c.kind == ev_knoten             ? s.helio_beta
                         : c.kind == ev_breite_erde_null   ? s.earth_latitude
                         : c.kind == ev_breite_sonne_null  ? s.sun_latitude
                                                           : 0.0;
    EXPECT_NEAR(angle, 0.0, 1e-4);
  }
}

TEST(EventSearch, AnEventAtTheStartIsNotFoundAgain) {
  tsuchobjekt search(program_theory());
  // Searching again from the very instant found must skip that event and reach the next
  // perihelion, one Martian orbit of about 687 days later.
  const tsearch_result first = search.find(jd_of(2024, 1, 1), 15.0, 300, body(sk_mars), ev_perihel);
  ASSERT_EQ(first.status, tsearch_status::found);
  const tsearch_result again = search.find(first.jd_ut, 15.0, 300, body(sk_mars), ev_perihel);
  ASSERT_EQ(again.status, tsearch_status::found);
  EXPECT_NEAR(again.jd_ut - first.jd_ut, 687.0, 5.0);
}

TEST(EventSearch, StopsAsStatuses) {
  tsuchobjekt search(program_theory());
  // Pluto's theory ends in 2099: its oppositions stop there with nothing found.
  tsearch_status status = tsearch_status::found;
  const auto pluto = all_events(search, body(sk_pluto), ev_opposition, jd_of(2098, 1, 1), jd_of(2102, 1, 1), &status);
  EXPECT_EQ(status, tsearch_status::pluto_range);
  // Pluto's oppositions come about once a year, so 2098 and 2099 each give one before its range
  // ends.
  EXPECT_EQ(pluto.size(), 2u);
  EXPECT_EQ(search.find(jd_of(2100, 1, 1), 15.0, 300, body(sk_pluto), ev_opposition).status,
            tsearch_status::pluto_range);
  // A start 10 days before Pluto's first valid date stops at once, as a start after its last one
  // does.
  EXPECT_EQ(search.find(kPlutoFirstJd - 10.0, 15.0, 300, body(sk_pluto), ev_opposition).status,
            tsearch_status::pluto_range);
  // The end of the computable time.
  EXPECT_EQ(search.find(kSearchEndJd - 20.0, 15.0, 300, body(sk_saturn), ev_perihel).status,
            tsearch_status::end_of_time);
  // A cancel from the callback ends the search at once.
  int calls = 0;
  // The callback returns false on its third call; `calls` staying at 3 shows that no step follows
  // the cancel.
  const tsearch_result cancelled =
      search.find(jd_of(2024, 1, 1), 15.0, 300, body(sk_jupiter), ev_perihel, [&](double) { return ++calls < 3; });
  EXPECT_EQ(cancelled.status, tsearch_status::cancelled);
  EXPECT_EQ(calls, 3);
  // N steps without the event: not found, and the search stopped N steps on.
  const tsearch_result missed = search.find(jd_of(2024, 1, 1), 15.0, 150, body(sk_saturn), ev_perihel);
  EXPECT_EQ(missed.status, tsearch_status::not_found);
  EXPECT_NEAR(missed.jd_ut - jd_of(2024, 1, 1), 150 * 15.0, 1.0);
  // An asteroid or comet without its elements.
  EXPECT_EQ(search.find(jd_of(2024, 1, 1), 15.0, 300, body(sk_planetoid), ev_perihel).status,
            tsearch_status::no_elements);
}

TEST(EventSearch, AsteroidAndCometEvents) {
  // Ceres (MPC elements, epoch 2023 Sep 13): oppositions every 467 days, and
  // the found instant is where the longitudes differ by 180°.
  tasteroid_elements ceres;
  ceres.a = 2.7666197;
  ceres.e = 0.0789126;
  ceres.i = 10.58688;
  ceres.node = 80.25498;
  ceres.perihelion = 73.42179;
  ceres.mean_anomaly = 60.07881;
  ceres.epoch = 2460200.5;
  ceres.h = 3.33;
  ceres.g = 0.12;
  ceres.name = "Ceres";
  tsuchobjekt search(program_theory());
  tsearch_target target{sk_planetoid, ceres, std::nullopt};
  // Six years of about 2191 days at a 467-day spacing hold five oppositions.
  const auto oppositions = all_events(search, target, ev_opposition, jd_of(2024, 1, 1), jd_of(2030, 1, 1));
  ASSERT_EQ(oppositions.size(), 5u);
  for (std::size_t i = 0; i < oppositions.size(); ++i) {
    const tobject_state s = search.ObjectState(target, oppositions[i].jd_tt, false);
    // `std::remainder` maps the longitude difference minus 180° into [−180°, 180°], so 0 means
    // exactly opposite.
    EXPECT_NEAR(std::remainder(s.lambda - s.sun_lambda - 180.0, 360.0), 0.0, 1e-5);
    if (i > 0) {
      EXPECT_NEAR(oppositions[i].jd_ut - oppositions[i - 1].jd_ut, 467.0, 25.0);
    }
  }
  // Ceres's period is a^1.5 ≈ 4.6 years, giving four perihelia between 2020 and 2040.
  const auto perihelia = all_events(search, target, ev_perihel, jd_of(2020, 1, 1), jd_of(2040, 1, 1));
  ASSERT_EQ(perihelia.size(), 4u);
  // The reported value is the perihelion distance a(1 − e) = 2.7666197 × 0.9210874 ≈ 2.5483 AU.
  EXPECT_NEAR(perihelia[0].value, ceres.a * (1.0 - ceres.e), 1e-6);
  // A comet (Halley-like orbit): its perihelion is its perihelion time.
  tcomet_elements comet;
  comet.q = 0.58598;
  comet.e = 0.96714;
  comet.i = 162.2627;
  comet.node = 58.42;
  comet.perihelion = 111.33;
  comet.perihelion_time = 2446470.95;
  // With the epoch at perihelion time, the elements describe the orbit at the very instant the
  // search must find.
  comet.epoch = comet.perihelion_time;
  comet.name = "1P/Halley";
  const tsearch_result p =
      search.find(jd_of(1985, 1, 1), 15.0, 300, tsearch_target{sk_komet, std::nullopt, comet}, ev_perihel);
  ASSERT_EQ(p.status, tsearch_status::found);
  EXPECT_NEAR(p.jd_tt, comet.perihelion_time, 1.0 / 1440.0);
  EXPECT_NEAR(p.value, comet.q, 1e-6);
}

TEST(EventSearch, ValuesAsTheDialogWritesThem) {
  set_current_language(german);
  tsearch_result r;
  const std::pair<tvalue_unit, double> units[] = {
      {tvalue_unit::au, 1.38137929}, {tvalue_unit::earth_radii, 56.7966}, {tvalue_unit::magnitude, -2.94},
      {tvalue_unit::degrees, 47.04}, {tvalue_unit::none, 0.0}};
  // German writes a decimal comma and the units AE, RD, mag and °: 4 decimals for AU, 2 for Earth
  // radii, and 1 for magnitudes and degrees; `none` gives an empty text.
  const char* german[] = {"1,3814 AE", "56,80 RD", "-2,9 mag", "47,0°", ""};
  for (std::size_t i = 0; i < std::size(units); ++i) {
    r.unit = units[i].first;
    r.value = units[i].second;
    EXPECT_EQ(event_value_text(r), german[i]);
  }
  set_current_language(english);
  r.unit = tvalue_unit::au;
  r.value = 1.0;
  // In English only the unit's name changes to AU; the expected text keeps the decimal comma.
  EXPECT_EQ(event_value_text(r), "1,0000 AU");
}

TEST(FoundText, TheHourRoundsIntoTheNextDay) {
  // Zone +1 (CET): local time = UT + 1 h.
  struct tcase {
    double ut_hours;  ///< on 2026-12-13
    const char* text;
  };
  // Local time is UT + 1 h and the text is rounded to the hour: 22.49 UT gives 23.49 local, shown
  // as 23h; 22.51 UT gives 23.51 local, which rounds to 24h and becomes 0h of the next day.
  const tcase cases[] = {
      {4.49, "13.12.2026 5h"}, {22.49, "13.12.2026 23h"}, {22.51, "14.12.2026 0h"}, {23.2, "14.12.2026 0h"},
  };
  for (const tcase& c : cases) {
    tzeitort z;
    z.zone = 1;
    z.daylight_saving = 0;
    z.additional_minutes = 0;
    // The instant is set as an MJD from the UT hours; the zone fields alone carry the hour of
    // offset.
    z.mjd = mjd_from_jd(calendar_to_jd(13, 12, 2026, c.ut_hours));
    EXPECT_EQ(found_instant_text(z), c.text) << c.ut_hours;
  }
}

}  // namespace
}  // namespace sdro
