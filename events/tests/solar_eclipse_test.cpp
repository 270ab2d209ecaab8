// Solar eclipses: every eclipse of 1990–2040 with the catalogue's type, the
// global contacts and the central line against PyEphem, the local
// circumstances at a few places against PyEphem, the filters, the bound
// and the cancel of the search, and the root finder and the obscuration.
// The references come from tools/fixtures/events/solar_eclipse_reference.py.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/language.h"
#include "events/solar_eclipse.h"
#include "events/solar_eclipse_text.h"
#include "testing/suite_data.h"

namespace sdro {
namespace {

constexpr double kSecond = 1.0 / kSecondsPerDay;

double mjd_of(int year, int month, int day) { return mjd_from_jd(calendar_to_jd(day, month, year, 0.0)); }

double tt_centuries(double mjd_ut, double delta_t) {
  return centuries_from_j2000(jd_from_mjd(mjd_ut)) + delta_t / kSecondsPerCentury;
}

int type_of_catalogue(const std::string& t) {
  static const std::map<std::string, int> kTypes = {{"P", eclipse_partial}, {"A", eclipse_annular},
                                                    {"T", eclipse_total},   {"H", eclipse_total},
                                                    {"An", eclipse_noncentral_annular},
                                                    {"Tn", eclipse_noncentral_total}};
  return kTypes.at(t);
}

tzeitort kassel_at(double mjd) {
  tzeitort z;
  z.latitude = 51.3167;
  z.longitude = -9.5;
  z.height = 160;
  z.mjd = mjd;
  return z;
}

/// An eclipse's UT date (of its new moon) as "YYYY-MM-DD".
std::string date_text(double mjd) {
  const tcalendar_date d = mjd_to_calendar(mjd);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

// --- every eclipse of 1990–2040 -------------------------------------------------------

TEST(SolarEclipseSearch, FindsEveryEclipseOf1990To2040WithTheCatalogueType) {
  const auto ref = testing::fixture("solar_eclipses_global.csv");
  const tzeitort z = kassel_at(mjd_of(1990, 1, 1));
  const tsolar_eclipse_list found = solar_eclipses_between({}, z, mjd_of(1990, 1, 1), mjd_of(2041, 1, 1));
  ASSERT_FALSE(found.cancelled);
  ASSERT_EQ(found.eclipses.size(), ref.size());
  for (std::size_t i = 0; i < ref.size(); ++i) {
    const tsolar_eclipse& e = found.eclipses[i].eclipse;
    // The day of greatest eclipse and of the new moon differ by at most one.
    const double catalogue_day = mjd_of(std::stoi(ref.text(i, "date").substr(0, 4)),
                                        std::stoi(ref.text(i, "date").substr(5, 2)),
                                        std::stoi(ref.text(i, "date").substr(8, 2)));
    EXPECT_NEAR(e.first_contact_mjd, catalogue_day + 0.5, 1.0) << ref.text(i, "date");
    EXPECT_EQ(e.type, type_of_catalogue(ref.text(i, "catalogue"))) << ref.text(i, "date");
  }
}

TEST(SolarEclipseGlobal, ContactsAndCentralPhaseWithinTenSecondsOfPyEphem) {
  const auto ref = testing::fixture("solar_eclipses_global.csv");
  for (std::size_t i = 0; i < ref.size(); ++i) {
    const double dt = ref.num(i, "delta_t");
    const tsolar_eclipse e = GlobalCourse({}, tt_centuries(ref.num(i, "new_moon_mjd"), dt), dt);
    const std::string date = ref.text(i, "date");
    ASSERT_FALSE(e.track.empty()) << date;
    // The published accuracy asked for is a minute; the refinement holds far better.
    EXPECT_NEAR(e.first_contact_mjd, ref.num(i, "p1_mjd"), 10 * kSecond) << date;
    EXPECT_NEAR(e.last_contact_mjd, ref.num(i, "p4_mjd"), 10 * kSecond) << date;
    if (ref.text(i, "c_begin_mjd").empty()) {
      EXPECT_TRUE(std::isnan(e.central_begin_mjd)) << date;
      EXPECT_LT(e.max_duration_index, 0) << date;
      continue;
    }
    EXPECT_NEAR(e.central_begin_mjd, ref.num(i, "c_begin_mjd"), 10 * kSecond) << date;
    EXPECT_NEAR(e.central_end_mjd, ref.num(i, "c_end_mjd"), 10 * kSecond) << date;
    ASSERT_GE(e.max_duration_index, 0) << date;
  }
}

TEST(SolarEclipseGlobal, CentralLineFollowsPyEphem) {
  const auto ref = testing::fixture("solar_eclipse_central_line.csv");
  for (std::size_t i = 0; i < ref.size(); ++i) {
    const double dt = ref.num(i, "delta_t");
    const double mjd = ref.num(i, "mjd");
    // The fits of the global course around the new moon of that day.
    const tsolar_eclipse e = GlobalCourse({}, tt_centuries(std::floor(mjd) + 0.5, dt), dt);
    const double t = eclipse_t_tt(e.fits, mjd);
    const tglobal_moment m = GlobalCircumstances(e.fits, t);
    ASSERT_GE(m.type, eclipse_annular) << ref.text(i, "date");
    // Within 5 km on the ground (the shadow's motion in a few seconds): 1″
    // of the Moon moves the shadow by about 2 km.
    const double dlat = m.latitude - ref.num(i, "latitude");
    const double dlon = std::remainder(-m.longitude - ref.num(i, "longitude_east"), 360.0) *
                        std::cos(ref.num(i, "latitude") * kDegToRad);
    EXPECT_LT(std::hypot(dlat, dlon) * kDegToRad * kEarthRadiusKm, 5.0) << ref.text(i, "date") << " " << mjd;
  }
}

TEST(SolarEclipseGlobal, TrackHoldsOnlyEclipsedMomentsAndTheLongestCentralDuration) {
  // 2024-04-08: total, about 4.5 minutes at most near 25° N, 104° W.
  const tsolar_eclipse_search s = find_next_solar_eclipse({}, kassel_at(mjd_of(2024, 4, 1)));
  ASSERT_EQ(s.status, teclipse_search_status::found);
  const tsolar_eclipse& e = s.eclipse;
  EXPECT_EQ(e.type, eclipse_total);
  for (const tfinsternisergebnis& r : e.track) {
    EXPECT_NE(r.type, eclipse_none);
    if (r.type < eclipse_annular) {
      EXPECT_EQ(r.duration, 0.0);
    }
  }
  const tfinsternisergebnis& best = e.track.at(e.max_duration_index);
  EXPECT_NEAR(best.duration, 4.5, 0.15);
  EXPECT_NEAR(best.latitude, 25.5, 1.0);
  EXPECT_NEAR(best.longitude, 104.0, 1.5);  // west positive
  EXPECT_GE(best.mjd, e.central_begin_mjd);
  EXPECT_LE(best.mjd, e.central_end_mjd);
  // Refined between the samples: at least as long, within a minute.
  EXPECT_GE(e.max_duration.duration, best.duration);
  EXPECT_NEAR(e.max_duration.mjd, best.mjd, 60 * kSecond);
  // Greatest eclipse (the axis closest to the Earth's centre) falls near the
  // longest duration for a total eclipse.
  EXPECT_NEAR(e.greatest_mjd, e.max_duration.mjd, 600 * kSecond);
}

// --- the local circumstances ----------------------------------------------------------

TEST(SolarEclipseLocal, ContactsMagnitudeAndObscurationAgreeWithPyEphem) {
  const auto ref = testing::fixture("solar_eclipses_local.csv");
  const auto global = testing::fixture("solar_eclipses_global.csv");
  std::map<std::string, double> new_moons;
  for (std::size_t i = 0; i < global.size(); ++i) new_moons[global.text(i, "date")] = global.num(i, "new_moon_mjd");
  const std::map<std::string, int> kTypes = {
      {"partial", local_partial}, {"annular", local_annular}, {"total", local_total}};
  for (std::size_t i = 0; i < ref.size(); ++i) {
    const std::string what = ref.text(i, "place") + " " + ref.text(i, "date");
    const double dt = ref.num(i, "delta_t");
    const tsolar_eclipse e = GlobalCourse({}, tt_centuries(new_moons.at(ref.text(i, "date")), dt), dt);
    ASSERT_GE(e.reference_index, 0) << what;
    const teclipse_place place{ref.num(i, "latitude"), -ref.num(i, "longitude_east"), ref.num(i, "height")};
    const LocalEclipse l =
        LocalCircumstances({}, -1, place, dt, eclipse_t_tt(e.fits, e.track[e.reference_index].mjd));
    bool above = ref.num(i, "alt_max") >= 0.0;
    for (int c = 1; c <= 4; ++c) {
      const std::string alt = "alt" + std::to_string(c);
      if (!ref.text(i, alt).empty() && ref.num(i, alt) >= 0.0) above = true;
    }
    if (!above) {
      EXPECT_EQ(l.type, local_none) << what;
      continue;
    }
    ASSERT_EQ(l.type, kTypes.at(ref.text(i, "type"))) << what;
    EXPECT_NEAR(local_eclipse_mjd(l.maximum), ref.num(i, "max_mjd"), 10 * kSecond) << what;
    EXPECT_NEAR(l.magnitude, ref.num(i, "magnitude"), 0.005) << what;
    EXPECT_NEAR(l.obscuration, ref.num(i, "obscuration"), 0.01) << what;
    for (int c = 0; c < 4; ++c) {
      const std::string n = std::to_string(c + 1);
      if (ref.text(i, "c" + n + "_mjd").empty()) {
        EXPECT_EQ(l.contact[c], 0.0) << what << " C" << n;
        continue;
      }
      EXPECT_NEAR(local_eclipse_mjd(l.contact[c]), ref.num(i, "c" + n + "_mjd"), 10 * kSecond) << what << " C" << n;
      // At C2 and C3 the centres are only the difference of the radii apart
      // (some 15″), and the direction between them turns by degrees a second.
      const double angle_tolerance = c == 1 || c == 2 ? 3.0 : 0.5;
      EXPECT_NEAR(std::remainder(l.p[c] - ref.num(i, "p" + n), 360.0), 0.0, angle_tolerance) << what << " P" << n;
      EXPECT_NEAR(std::remainder(l.v[c] - ref.num(i, "v" + n), 360.0), 0.0, angle_tolerance) << what << " V" << n;
      EXPECT_NEAR(l.sun_altitude[c], ref.num(i, "alt" + n), 0.05) << what << " altitude " << n;
      EXPECT_GT(l.p[c], 0.0);
      EXPECT_LE(l.p[c], 360.0);
    }
  }
}

TEST(SolarEclipseLocal, PartialObscurationIsZeroAtContactAndFiniteBeyond) {
  // L1 = 0.55, L2 = −0.01 (a total eclipse's radii): at m = L1 nothing is
  // covered; rounding past L1 must not give NaN; at m = |L2| nearly all.
  EXPECT_DOUBLE_EQ(partial_obscuration(0.55, -0.01, 0.55), 0.0);
  EXPECT_DOUBLE_EQ(partial_obscuration(0.55, -0.01, 0.55 * (1 + 1e-15)), 0.0);
  EXPECT_NEAR(partial_obscuration(0.55, -0.01, 0.01 * (1 + 1e-12)), 1.0, 1e-6);
  // Half the distance: the two equal circles of an annular eclipse's radii.
  const double half = partial_obscuration(0.55, 0.0, 0.275);
  EXPECT_GT(half, 0.3);
  EXPECT_LT(half, 0.5);
  EXPECT_FALSE(std::isnan(partial_obscuration(0.55, 0.01, 0.0)));
}

TEST(SolarEclipseLocal, PegasusFindsRootsAndReportsAMissingBracket) {
  const troot r = pegasus_root([](double x) { return std::cos(x); }, 0.0, 3.0, 1e-12);
  EXPECT_TRUE(r.success);
  EXPECT_NEAR(r.x, kPi / 2, 1e-11);
  const troot none = pegasus_root([](double x) { return x * x + 1.0; }, -1.0, 2.0, 1e-12);
  EXPECT_FALSE(none.success);
  EXPECT_EQ(none.x, -1.0);
}

// --- filters, bound, cancel ------------------------------------------------------------

TEST(SolarEclipseSearch, FiltersChooseTheNextEclipseOfTheirKind) {
  struct tcase {
    int filter;
    int year, month, day;  // start of the search
    const char* expected;  // date of the eclipse's first contact (UT)
  };
  const tcase kCases[] = {
      {filter_alle, 2014, 4, 1, "2014-04-29"},           // the non-central annular eclipse
      {filter_zentral, 2014, 4, 1, "2015-03-20"},        // skips it (and the partial of October)
      {filter_total, 2023, 4, 1, "2023-04-20"},          // the hybrid has total moments
      {filter_total, 2023, 5, 1, "2024-04-08"},          // skips the annular of 2023-10-14
      {filter_zentral, 2023, 5, 1, "2023-10-14"},
      {filter_lokal_sichtbar, 2024, 1, 1, "2025-03-29"},  // at Kassel: 2024's two are not visible
      {filter_alle, 2024, 4, 8, "2024-04-08"},            // a search starts the day before
  };
  for (const tcase& c : kCases) {
    tsolar_eclipse_options o;
    o.filter = c.filter;
    const tsolar_eclipse_search s = find_next_solar_eclipse(o, kassel_at(mjd_of(c.year, c.month, c.day)));
    ASSERT_EQ(s.status, teclipse_search_status::found) << c.expected;
    EXPECT_EQ(date_text(s.eclipse.first_contact_mjd), c.expected) << "filter " << c.filter;
    // The reference moment passes the filter, and so the eclipse does (no partial
    // eclipse through a central filter).
    EXPECT_TRUE(passes_filter(c.filter, s.eclipse.track.at(s.eclipse.reference_index).type));
    if (c.filter == filter_lokal_sichtbar) {
      EXPECT_NE(s.local.type, local_none);
    }
  }
}

TEST(SolarEclipseSearch, StopsAtTheLunationLimitAndOnCancel) {
  tsolar_eclipse_options o;
  o.filter = filter_total;
  o.lunation_limit = 3;
  const tsolar_eclipse_search limited = find_next_solar_eclipse(o, kassel_at(mjd_of(2024, 4, 10)));
  EXPECT_EQ(limited.status, teclipse_search_status::not_found);
  EXPECT_EQ(limited.lunations_examined, 3);
  EXPECT_TRUE(limited.eclipse.track.empty());

  int calls = 0;
  o.lunation_limit = kSolarEclipseLunationLimit;
  o.keep_going = [&calls](double) { return ++calls < 2; };
  tSonnenfinsternis search;
  EXPECT_FALSE(search.SearchEclipse(o, kassel_at(mjd_of(2024, 4, 10))));
  EXPECT_EQ(search.status(), teclipse_search_status::cancelled);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(search.track().empty());
  ASSERT_NE(search.searched_from(), nullptr);
}

}  // namespace
}  // namespace sdro

namespace sdro {
namespace {

// --- the block of the local circumstances ----------------------------------------------

TEST(SolarEclipseText, LocalBlockInBothLanguages) {
  tzeitort z = kassel_at(mjd_of(2027, 7, 1));
  z.zone = 1;
  z.daylight_saving = 1;
  const tsolar_eclipse_search s = find_next_solar_eclipse({}, z);
  ASSERT_EQ(s.status, teclipse_search_status::found);
  {
    const LanguageScope keep(german);
    const tlocal_block b = local_circumstances_block(s.local, z);
    EXPECT_EQ(b.headline, "Lokale Umstände: Partielle Finsternis M: 0,500 (0,40)");
    ASSERT_EQ(b.rows.size(), 2u);  // C1 and C4 of a partial eclipse
    EXPECT_EQ(b.rows[0].label, "1. Kontakt: ");
    EXPECT_EQ(b.rows[1].label, "4. Kontakt: ");
    EXPECT_EQ(b.rows[0].time.substr(0, 5), "10:11");  // 08:11:16 UT in summer time
    EXPECT_EQ(b.maximum.substr(0, 16), "Maximum um 11:09");
    EXPECT_EQ(b.column_heads[2], "Sonnenhöhe (°)");
    EXPECT_EQ(b.rows[0].p, "262");
  }
  const LanguageScope keep(english);
  EXPECT_EQ(local_circumstances_block(s.local, z).headline, "Local Circumstances: Partial Eclipse M: 0,500 (0,40)");
  // Below the horizon at Kassel: the eclipse of 2024-04-08.
  const tsolar_eclipse_search night = find_next_solar_eclipse({}, kassel_at(mjd_of(2024, 4, 1)));
  const tlocal_block b = local_circumstances_block(night.local, z);
  EXPECT_EQ(b.headline, "Local Circumstances: Invisible in Kassel");
  EXPECT_FALSE(b.visible);
  EXPECT_EQ(local_block_lines(b).size(), 1u);
}

}  // namespace
}  // namespace sdro
