// The conjunction dialog's texts and schedule: the found dialog's lines, the
// local hour carried into the next day, the distance in degrees and minutes,
// the spans of the searches and the checks of the two fields.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "astro/calendar.h"
#include "astro/language.h"
#include "astro/text_format.h"
#include "astro/zeitort.h"
#include "events/conjunction_schedule.h"
#include "events/conjunction_text.h"

namespace sdro {
namespace {

// Sets German and the date format dd.MM.yyyy before each test. TearDown sets German again because
// some tests switch to English.
class ConjunctionText : public ::testing::Test {
 protected:
  void SetUp() override {
    set_current_language(german);
    set_short_date_format("dd.MM.yyyy");
  }
  void TearDown() override { set_current_language(german); }
};

// The local time is UT plus one hour, rounded to the nearest hour with the date carried along. For
// example, 22.49 h UT is 23.49 h local, which gives 23h on the 25th. 22.51 h UT is 23.51 h local,
// which rounds to 0h on the 26th. 10.5 h UT is 11.5 h local, which gives 12h.
TEST_F(ConjunctionText, LocalHourRoundsIntoTheNextDay) {
  tzeitort z;  // zone +1 (Central European Time), no daylight saving
  z.zone = 1;
  z.additional_minutes = 0;
  z.daylight_saving = 0;
  const double midnight_ut = 60000.0;  // MJD 60000 = 2023-02-25 0h UT = 1h local
  const struct {
    double ut_hours;
    const char* text;
  } cases[] = {{-1.0, "25.02.2023 0h"},  {22.0, "25.02.2023 23h"}, {22.49, "25.02.2023 23h"},
               {22.51, "26.02.2023 0h"}, {22.99, "26.02.2023 0h"}, {10.5, "25.02.2023 12h"}};
  for (const auto& c : cases) {
    EXPECT_EQ(format_event_hour(z, midnight_ut + c.ut_hours / 24.0), c.text) << c.ut_hours;
  }
}

// A separation of 0.87° is 52.2′, shown as "  0°52'", and a positive value gives "nördlich". A
// value of −12.51° gives 12°30.6′, which rounds to 31′, with "südlich". The degrees are padded to
// three places.
TEST_F(ConjunctionText, FoundLinesForAHitAndAMissInBothLanguages) {
  tzeitort z;
  z.zone = 0;
  z.additional_minutes = 0;
  z.daylight_saving = 0;
  tconjunction_result hit;
  hit.status = tconjunction_status::found;
  hit.jd_ut = jd_from_mjd(60000.0 + 18.2 / 24.0);
  hit.separation = 0.87;
  auto lines = conjunction_lines("Merkur", "Mond", hit, z);
  EXPECT_EQ(lines[0], "Konjunktion zwischen Merkur");
  EXPECT_EQ(lines[1], "und Mond");
  EXPECT_EQ(lines[2], "25.02.2023 18h");
  EXPECT_EQ(lines[3], "  0°52'");
  EXPECT_EQ(lines[4], "Merkur  nördlich");
  hit.separation = -12.51;
  lines = conjunction_lines("Merkur", "Mond", hit, z);
  EXPECT_EQ(lines[3], " 12°31'");
  EXPECT_EQ(lines[4], "Merkur  südlich");
  // 0.9999° is 59.994′, which rounds to 60′ and carries into the degrees as 1°00′. −0.0 is shown
  // without a sign.
  EXPECT_EQ(format_conjunction_distance(0.9999), "  1°00'");  // not 0°60'
  EXPECT_EQ(format_conjunction_distance(-0.0), "  0°00'");
  set_current_language(english);
  tconjunction_result miss;
  // A default tconjunction_result (a miss) gives the not-found line and two empty lines.
  lines = conjunction_lines("Mercury", "Moon", miss, z);
  EXPECT_EQ(lines[0], "Conjuction between Mercury");
  EXPECT_EQ(lines[1], "and Moon");
  EXPECT_EQ(lines[2], "No Conjuctions found!");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(conjunction_stop_message(tconjunction_status::beyond_pluto_range),
            "Invalid Time for Calculations of Pluto Ephemerides was reached during Search.");
  EXPECT_EQ(conjunction_stop_message(tconjunction_status::none), "");
}

// Each case holds the step h, the repetitions n, whether the Moon takes part, whether it is the
// first search, and the expected span in days.
TEST(ConjunctionSchedule, SpansOfTheSearches) {
  const struct {
    double h;
    int n;
    bool moon, first;
    double days;
  } cases[] = {
      {15.0, 300, true, true, 90.0},     // Mercury and the Moon: always 0.3 days
      {15.0, 300, true, false, 90.0},
      {15.0, 20, true, false, 15.0},     // the Moon: at least 50 repetitions
      {15.0, 300, false, true, 90.0},    // Jupiter and Saturn: first 90 days …
      {15.0, 300, false, false, 4500.0}, // … then 4500
  };
  for (const auto& c : cases) EXPECT_NEAR(conjunction_span(c.h, c.n, c.moon, c.first).days(), c.days, 1e-9);
}

// The interval accepts either a comma or a point as its decimal sign, in the range 0.25 to 25. On
// any rejected text, h is left at its earlier value of 7. The repetitions must be a whole number
// from 150 to 100000, so "300.5" fails.
TEST(ConjunctionSchedule, FieldChecks) {
  set_current_language(english);
  double h = -1.0;
  int n = -1;
  EXPECT_EQ(check_conjunction_interval("0,25", h), "");
  EXPECT_EQ(h, 0.25);
  EXPECT_EQ(check_conjunction_interval("25.0", h), "");
  for (const char* bad : {"0.2", "25.5", "", "x", "1e9"}) {
    h = 7.0;
    EXPECT_EQ(check_conjunction_interval(bad, h), "The Distance between Interpolations must be >= 0,25 and <= 25 Days!")
        << bad;
    EXPECT_EQ(h, 7.0) << bad;
  }
  EXPECT_EQ(check_conjunction_interval("30", h, true), "The Distance between Interpolations must be >= 0,25 and <= 25 Tagen");
  EXPECT_EQ(check_conjunction_repetitions("150", n), "");
  EXPECT_EQ(n, 150);
  for (const char* bad : {"149", "100001", "300.5", "abc"}) {
    EXPECT_EQ(check_conjunction_repetitions(bad, n), "The Number of Iterations must be >=150 and <=100000!") << bad;
  }
  set_current_language(german);
  EXPECT_EQ(check_conjunction_repetitions("10", n), "Die Anzahl der Wiederholungen muß zwischen 150 und 100000 liegen!");
}

}  // namespace
}  // namespace sdro
