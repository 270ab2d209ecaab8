// Step arithmetic of animations and of the date steps of the menu.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/animation/animation_steps.h"
#include "astro/instant.h"
#include "astro/calendar.h"

namespace sdro {
namespace {

// Builds a zone-1 civil instant; instant_from_civil fills in the MJD and the derived fields from
// the date and local time.
tzeitort at(int year, int month, int day, double hours) {
  tzeitort z;
  z.zone = 1;
  z.year = year;
  z.month = month;
  z.day = day;
  z.local_time = hours;
  instant_from_civil(z);
  return z;
}

TEST(AnimationSteps, PackedTimesConvertBothWays) {
  struct tcase {
    double packed;
    double hours;
  };
  // Packed times read as hh.mmss: 1.3 is 1h30m, which is 1.5 hours, and 0.0001 is one second.
  const tcase cases[] = {{0.0001, 1.0 / 3600}, {1.3, 1.5}, {0.29, 29.0 / 60}, {23.5959, 23 + 59 / 60.0 + 59 / 3600.0},
                         {12.0, 12.0}, {0.0, 0.0}};
  for (const tcase& c : cases) {
    EXPECT_NEAR(packed_to_hours(c.packed), c.hours, 1e-8) << c.packed;
    EXPECT_NEAR(hours_to_packed(c.hours), c.packed, 1e-9) << c.hours;
  }
}

TEST(AnimationSteps, StepInDaysByMode) {
  tanimation a;
  // With sternzeit set, each step is sterntage sidereal days. Clearing it switches to tage plus
  // the packed zeitschritt: 2 days plus 1.3 (1.5 h) gives 2 + 1.5/24.
  EXPECT_DOUBLE_EQ(animation_step_days(a), kSiderealDay);  // start-up: one sidereal day
  a.sterntage = 7;
  EXPECT_DOUBLE_EQ(animation_step_days(a), 7 * 0.9972695663796);
  a.sternzeit = false;
  a.tage = 2;
  a.zeitschritt = 1.3;
  EXPECT_NEAR(animation_step_days(a), 2 + 1.5 / 24, 1e-12);
  a.tage = 0;
  a.zeitschritt = 0.0001;
  EXPECT_NEAR(animation_step_days(a) * 86400.0, 1.0, 1e-4);  // hours to 1e-8
}

TEST(AnimationSteps, TimerIntervalCountsZeroAsForty) {
  tanimation a;
  // The millisecond interval is ten times intervall: the default gives 100 ms, 300 gives 3000 ms,
  // and 0 is counted as 40, which gives 400 ms.
  EXPECT_EQ(animation_interval_ms(a), 100);
  a.intervall = 0;
  EXPECT_EQ(animation_interval_ms(a), 400);
  a.intervall = 300;
  EXPECT_EQ(animation_interval_ms(a), 3000);
}

TEST(AnimationSteps, AStepIsCheckedBeforeItIsTaken) {
  const double mjd5 = mjd_from_jd(5.0);
  // Here the third argument true steps backwards, and a step is refused when its target leaves the
  // valid range. Stepping back from JD 5.5 would reach JD 4.5 and is refused, while stepping back
  // from JD 6 reaches JD 5 and succeeds. Forward from JD 5373484 is refused, while forward from JD
  // 5373483 is allowed.
  EXPECT_FALSE(animation_step(mjd5 + 0.5, 1.0, true).has_value());
  ASSERT_TRUE(animation_step(mjd5 + 1.0, 1.0, true).has_value());
  EXPECT_DOUBLE_EQ(*animation_step(mjd5 + 1.0, 1.0, true), mjd5);
  EXPECT_FALSE(animation_step(mjd_from_jd(5373484.0), 1.0, false).has_value());
  EXPECT_TRUE(animation_step(mjd_from_jd(5373483.0), 1.0, false).has_value());
}

TEST(DateSteps, DayAndHourStepsKeepTheLocalTime) {
  // A day step back from 1 January 2000 crosses into the previous year and keeps 22.5 h local
  // time. The hour step from 23.5 h rolls over to the next day at 0.5 h.
  const auto back = mjd_step(at(2000, 1, 1, 22.5), -1.0);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->year, 1999);
  EXPECT_EQ(back->month, 12);
  EXPECT_EQ(back->day, 31);
  EXPECT_NEAR(back->local_time, 22.5, 1e-7);
  const auto hour = mjd_step(at(2000, 1, 1, 23.5), 1.0 / 24);
  ASSERT_TRUE(hour.has_value());
  EXPECT_EQ(hour->day, 2);
  EXPECT_NEAR(hour->local_time, 0.5, 1e-7);
  EXPECT_TRUE(mjd_step(at(1800, 3, 1, 12.0), -1.0).has_value());  // before MJD 0
}

TEST(DateSteps, DayStepsTestTheDateTheyWouldReach) {
  tzeitort z;
  z.zone = 0;
  z.mjd = mjd_from_jd(5.5);
  EXPECT_FALSE(mjd_step(z, -1.0).has_value());  // would reach JD 4.5
  z.mjd = mjd_from_jd(6.0);
  EXPECT_TRUE(mjd_step(z, -1.0).has_value());   // JD 5 itself is valid
  z.mjd = mjd_from_jd(5373483.5);
  EXPECT_FALSE(mjd_step(z, 1.0).has_value());   // would reach JD 5373484.5
  EXPECT_TRUE(mjd_step(z, 1.0 / 24).has_value());
}

// Year -4712 is the first year that can be stepped to and 9999 the last. Stepping one year from 29
// February 2024 lands on 1 March.
TEST(DateSteps, YearStepsStopAtTheEndsOfTheCalendar) {
  const auto back = year_step(at(-4711, 6, 1, 12.0), -1);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->year, -4712);
  EXPECT_FALSE(year_step(*back, -1).has_value());
  EXPECT_TRUE(year_step(at(9998, 6, 1, 12.0), 1).has_value());
  EXPECT_FALSE(year_step(at(9999, 6, 1, 12.0), 1).has_value());
  const auto leap = year_step(at(2024, 2, 29, 12.0), 1);
  ASSERT_TRUE(leap.has_value());
  EXPECT_EQ(leap->month, 3);
  EXPECT_EQ(leap->day, 1);
}

}  // namespace
}  // namespace sdro
