// Lunar eclipses, moon phases and seasons against PyEphem (the files of
// tools/fixtures/events/lunar_phenomena_reference.py), and the series'
// eclipse-in-progress test the chart relies on.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/zeitort.h"
#include "astro/instant.h"
#include "astro/language.h"
#include "events/lunar_eclipse.h"
#include "events/lunar_phenomena_text.h"
#include "events/moon_phases.h"
#include "ephem/theory_libraries.h"
#include "events/seasons.h"
#include "testing/suite_data.h"

namespace sdro {
namespace {

// One minute in days, derived from the seconds per day.
constexpr double kMinute = 60.0 / kSecondsPerDay;
// The own series, with the Earth of a VSOP87 library where one answers (as
// the searches take it).
const ttheoriewahl kOwnTheories = [] {
  // Called only for its effect before any test runs; its result is discarded, and every test here
  // passes the default-constructed selection.
  identify_theory_libraries();
  return ttheoriewahl{};
}();

double jde_of(int year, int month, int day, double hours = 0.0) {
  return calendar_to_jd(day, month, year, hours);
}

// --- lunar eclipses ----------------------------------------------------------------------

TEST(LunarEclipses, EveryEclipseOf1990To2040WithItsTypeContactsAndMagnitudes) {
  const auto ref = testing::fixture("lunar_eclipses_pyephem.csv");
  std::vector<tlunar_eclipse> found;
  // Each search starts one day after the previous maximum, so the same eclipse is not returned
  // twice. The loop ends at the first maximum in 2041 or later, and the size bound ends it if more
  // eclipses turn up than the reference holds.
  for (double jde = jde_of(1990, 1, 1); found.size() <= ref.size() + 1;) {
    const tlunar_eclipse e = next_lunar_eclipse(kOwnTheories, jde);
    ASSERT_NE(e.type, tlunar_eclipse_type::none) << "no eclipse after JDE " << jde;
    if (e.maximum >= jde_of(2041, 1, 1)) break;
    found.push_back(e);
    jde = e.maximum + 1.0;
  }
  ASSERT_EQ(found.size(), ref.size());
  for (std::size_t i = 0; i < ref.size(); ++i) {
    const tlunar_eclipse& e = found[i];
    SCOPED_TRACE("eclipse of JDE " + ref.text(i, "max"));
    EXPECT_EQ(lunar_eclipse_type_name(e.type), ref.text(i, "type"));
    // Seven contacts in time order; a contact the eclipse lacks (u2 and u3 of a partial eclipse,
    // for instance) must be 0.0 where the fixture cell is empty.
    const std::pair<const char*, double> contacts[] = {{"p1", e.p1}, {"u1", e.u1}, {"u2", e.u2},
                                                       {"max", e.maximum}, {"u3", e.u3}, {"u4", e.u4},
                                                       {"p4", e.p4}};
    for (const auto& [column, jde] : contacts) {
      if (ref.text(i, column).empty()) {
        EXPECT_EQ(jde, 0.0) << column;
      } else {
        EXPECT_NEAR(jde, ref.num(i, column), kMinute) << column;
      }
    }
    EXPECT_NEAR(e.umbral_magnitude, ref.num(i, "umbral_magnitude"), 0.005);
    EXPECT_NEAR(e.penumbral_magnitude, ref.num(i, "penumbral_magnitude"), 0.005);
  }
}

TEST(LunarEclipses, ThePublishedTotalEclipseOf2025March14) {
  // Contacts in UT as published (moonblink.info, after the eclipse canon's
  // method); our shadow differs from theirs by a few arc seconds.
  const tlunar_eclipse e = next_lunar_eclipse(kOwnTheories, jde_of(2025, 3, 1));
  ASSERT_EQ(e.type, tlunar_eclipse_type::total);
  // Subtracting ΔT = 69.2 s turns our TT contacts into the UT of the published times.
  const double delta_t = 69.2 / kSecondsPerDay;  // TT − UT in 2025
  // Hours of 14 March UT: p1 3:57:24, u1 5:09:33, u2 6:25:59, maximum 6:58:42, u3 7:31:23, u4
  // 8:47:48 and p4 10:00:01.
  const double published[] = {3 + 57 / 60.0 + 24 / 3600.0, 5 + 9 / 60.0 + 33 / 3600.0,  6 + 25 / 60.0 + 59 / 3600.0,
                              6 + 58 / 60.0 + 42 / 3600.0, 7 + 31 / 60.0 + 23 / 3600.0, 8 + 47 / 60.0 + 48 / 3600.0,
                              10 + 0 / 60.0 + 1 / 3600.0};
  const double ours[] = {e.p1, e.u1, e.u2, e.maximum, e.u3, e.u4, e.p4};
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(ours[i] - delta_t, jde_of(2025, 3, 14, published[i]), kMinute) << i;
  EXPECT_NEAR(e.umbral_magnitude, 1.178, 0.005);
}

tzeitort instant(int year, int month, int day, double ut_hours) {
  tzeitort z;
  // The MJD is the JD minus `kMjdOffset`; ΔT is set directly instead of being computed.
  z.mjd = jde_of(year, month, day, ut_hours) - kMjdOffset;
  z.delta_t = 69.0;
  return z;
}

TEST(LunarEclipseSeries, InProgressWithinAThirdOfADayOfTheMaximumAndTheShadowsRadii) {
  struct tcase {
    const char* what;
    tzeitort z;
    bool now;
    bool umbra;
  };
  // The eight-hours-before case lies just inside a third of a day of the maximum at about 7h on
  // the 14th; nine hours after lies outside it.
  const tcase cases[] = {
      {"total 2025-03-14 at maximum", instant(2025, 3, 14, 7.0), true, true},
      {"eight hours before", instant(2025, 3, 13, 23.0), true, true},
      {"nine hours after", instant(2025, 3, 14, 16.0), false, false},
      {"penumbral 2024-03-25", instant(2024, 3, 25, 7.2), true, false},
      {"a day without an eclipse", instant(2025, 6, 1, 0.0), false, false},
  };
  for (const tcase& c : cases) {
    SCOPED_TRACE(c.what);
    tzeitort z = c.z;
    // These fields are preset to true and 99 so that each case shows `set_lunar_eclipse_fields`
    // overwrites them, clearing them when no eclipse is in progress.
    z.lunar_eclipse_now = true;
    z.umbral_radius = z.penumbral_radius = 99.0;
    set_lunar_eclipse_fields(z);
    EXPECT_EQ(z.lunar_eclipse_now, c.now);
    EXPECT_EQ(z.umbral_radius > 0.0, c.umbra);
    if (c.now) {
      // Meeus's shadow (1.2985 + u and 0.7432 − u Earth radii) in Moon radii.
      EXPECT_NEAR(z.penumbral_radius, 4.77, 0.1);
      if (c.umbra) {
        EXPECT_NEAR(z.umbral_radius, 2.70, 0.1);
      }
    } else {
      // With no eclipse in progress, the penumbral radius is reset to 0.
      EXPECT_EQ(z.penumbral_radius, 0.0);
    }
  }
}

TEST(LunarEclipseSeries, AnEclipseUpToTenDaysBackIsStillFoundAndEveryFullMoonIsTried) {
  // 2025-03-14 from the 23rd: still that eclipse, not the next (2025-09-07).
  EXPECT_NEAR(FindLunarEclipse(instant(2025, 3, 23, 0.0)).jde, jde_of(2025, 3, 14, 7.0), 0.05);
  EXPECT_NEAR(FindLunarEclipse(instant(2025, 3, 25, 12.0)).jde, jde_of(2025, 9, 7, 18.2), 0.05);
  // Early in a year before 2000 (the lunation count rounds down, not toward zero).
  EXPECT_NEAR(FindLunarEclipse(instant(1982, 1, 12, 0.0)).jde, jde_of(1982, 1, 9, 19.9), 0.05);
  EXPECT_EQ(FindLunarEclipse(instant(1982, 1, 12, 0.0)).kind, 1);
}

// --- moon phases and seasons ----------------------------------------------------------

TEST(MoonPhases, EveryTenthLunationOf1900To2100WithinAMinute) {
  const auto ref = testing::fixture("moon_phases_pyephem.csv");
  double worst = 0.0;
  for (std::size_t i = 0; i < ref.size(); ++i) {
    const int phase = static_cast<int>(ref.num(i, "phase"));
    const double jde = ref.num(i, "jde");
    // k counts lunations from new moon JDE 2451550.09765 at 29.530588853 days each, with 0.25 per
    // quarter. For a full moon (phase 2), the reference date's count minus 0.5 is rounded to a
    // whole lunation and 0.5 is added back.
    const double k = std::round((jde - 2451550.09765) / 29.530588853 - 0.25 * phase) + 0.25 * phase;
    const double ours = phase_jde_ephemeris(kOwnTheories, k);
    EXPECT_NEAR(ours, jde, kMinute) << "phase " << phase << " of JDE " << ref.text(i, "jde");
    worst = std::max(worst, std::abs(ours - jde));
  }
  std::printf("moon phases: largest difference from PyEphem %.1f s\n", worst * kSecondsPerDay);
}

TEST(Seasons, EveryEquinoxAndSolsticeOf1900To2100WithinAMinute) {
  const auto ref = testing::fixture("seasons_erfa.csv");
  double worst = 0.0;
  // The fixture lists four events per year from 1900 on, so row i belongs to year 1900 + i/4 and
  // rows i to i+3 are its events in `SeasonTimes` order.
  for (std::size_t i = 0; i < ref.size(); i += 4) {
    const int year = 1900 + static_cast<int>(i / 4);
    const std::array<double, 4> ours = SeasonTimes(kOwnTheories, year);
    for (int e = 0; e < 4; ++e) {
      EXPECT_NEAR(ours[e], ref.num(i + e, "jde"), kMinute) << season_event_name(e) << ' ' << year;
      worst = std::max(worst, std::abs(ours[e] - ref.num(i + e, "jde")));
    }
  }
  std::printf("seasons: largest difference from ERFA %.1f s\n", worst * kSecondsPerDay);
}

TEST(Seasons, MeanInstantsUseTheFarPolynomialsBeyondAThousandYearsEitherWay) {
  // Meeus's worked example 27.a: the June solstice of 1962, mean instant JDE0 2437837.38589.
  EXPECT_NEAR(season_mean_jde(junisolstitium, 1962), 2437837.38589, 1e-5);
  // The near polynomials hold for −1000..1000 only; year −1001 and 1001 use the far ones.
  EXPECT_NEAR(season_mean_jde(maerzaequinoktium, 1001) - season_mean_jde(maerzaequinoktium, 1000), 365.24, 0.05);
  EXPECT_NEAR(season_mean_jde(maerzaequinoktium, -1000) - season_mean_jde(maerzaequinoktium, -1001), 365.24, 0.05);
  // And the example's instant, 1962-06-21 21:25:08 TD.
  EXPECT_NEAR(SeasonTimes(kOwnTheories, 1962)[1], 2437837.39245, kMinute);
}

// --- the dialogs' texts -----------------------------------------------------------------

tzeitort sydney(int year, int month, int day, double local_hours) {
  tzeitort z;
  // Sydney civil time in zone +10 with daylight saving, so UT + 11 h; `instant_from_civil` derives
  // the instant from these fields.
  z.day = day, z.month = month, z.year = year, z.local_time = local_hours;
  z.zone = 10, z.daylight_saving = 1;  // AEDT
  z.latitude = -33.87, z.longitude = -151.21;
  instant_from_civil(z);
  return z;
}

TEST(LunarPhenomenaText, EclipseLinesByTypeInTheZoneOfThePlaceInBothLanguages) {
  const tzeitort z = sydney(2025, 3, 14, 12.0);
  const tlunar_eclipse total = next_lunar_eclipse(kOwnTheories, jde_of(2025, 3, 1));
  LanguageScope german_texts(german);
  tlunar_eclipse_text t = lunar_eclipse_text(total, z);
  EXPECT_EQ(t.headline, "Mondfinsternis vom  14.  3.  2025");
  ASSERT_EQ(t.contacts.size(), 7u);
  EXPECT_EQ(t.contacts[0].caption, "Erster Kontakt mit dem Halbschatten: ");
  // The maximum at 06:58:49 UT plus 11 h is 17:58:49, which is shown rounded to 17:59.
  EXPECT_EQ(t.contacts[3].value, " 14.  3.  2025 17:59") << "06:58:49 UT at UT+11 h";
  EXPECT_EQ(t.magnitude.value, "1,176");
  set_current_language(english);
  t = lunar_eclipse_text(total, z);
  EXPECT_EQ(t.contacts[1].caption, "First Contact with Umbra");
  EXPECT_EQ(t.magnitude.caption, "Magnitude of Eclipse: ");
  // A partial eclipse has no totality, a penumbral one no umbra and shows its penumbral magnitude.
  const tlunar_eclipse partial = next_lunar_eclipse(kOwnTheories, jde_of(2026, 8, 1));
  ASSERT_EQ(partial.type, tlunar_eclipse_type::partial);
  // A partial eclipse lists 5 contacts (no u2 or u3); a penumbral one lists 3 (p1, maximum, p4).
  EXPECT_EQ(lunar_eclipse_text(partial, z).contacts.size(), 5u);
  const tlunar_eclipse penumbral = next_lunar_eclipse(kOwnTheories, jde_of(2024, 3, 1));
  ASSERT_EQ(penumbral.type, tlunar_eclipse_type::penumbral);
  t = lunar_eclipse_text(penumbral, z);
  EXPECT_EQ(t.contacts.size(), 3u);
  // Only the first four characters are compared.
  EXPECT_EQ(t.magnitude.value.substr(0, 4), "0,95") << "published: 0.956";
}

TEST(LunarPhenomenaText, PhasesFromTheInstantOnInTimeOrderAndTheSeasonsOfAYear) {
  LanguageScope english_texts(english);
  // Between new moon (2025-03-29) and first quarter (04-05): the quarter first.
  const std::vector<tcaption_value> phases = moon_phase_list(kOwnTheories, sydney(2025, 4, 1, 12.0));
  ASSERT_EQ(phases.size(), 4u);
  const char* order[] = {"First Quartier", "Full Moon", "Last Quartier", "New Moon"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(phases[i].caption, order[i]);
  EXPECT_NE(phases[3].value.find("28. 4.2025 06:31"), std::string::npos) << phases[3].value;
  // The 2025 seasons in Sydney time; the March equinox comes first, at 20 March 20:01 local, which
  // is 09:01 UT.
  const std::vector<tcaption_value> seasons = season_list(kOwnTheories, sydney(2025, 1, 1, 0.0), 2025);
  ASSERT_EQ(seasons.size(), 4u);
  EXPECT_EQ(seasons[0].caption, "Spring");
  EXPECT_NE(seasons[0].value.find("20. 3.2025 20:01"), std::string::npos) << seasons[0].value;
}

}  // namespace
}  // namespace sdro
