// The --riseset table: arguments, rows, and the program run from the command line.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/riseset_mode.h"
#include "cli/tests/parsed.h"
#include "cli/tests/program_test.h"
#include "astro/calendar.h"
#include "astro/language.h"
#include "testing/text_split.h"

namespace sdro {
namespace {

using testing::lines_of;

/// --riseset with its values, parsed; "" or the first message.
struct triseset_run {
  // request holds the checked values only when the arguments were accepted. Otherwise error holds
  // the message.
  triseset_arguments arguments;
  std::string error;
};
// The helper builds the whole --riseset command line from five values, with zone "0" by default.
triseset_run riseset(std::string_view body, std::string_view from, std::string_view to, std::string_view place,
                     std::string_view zone = "0") {
  const auto r = testing::parse({"--riseset", body, "--from", from, "--to", to, "--place", place, "--zone", zone});
  // A refusal by the parser returns at once with empty arguments, so riseset_arguments is only
  // reached with a parsed line.
  if (!r.error.empty()) return {{}, r.error};
  triseset_run run{riseset_arguments(r.options), {}};
  // The error of riseset_arguments is copied, so callers read one field for either kind of
  // refusal.
  run.error = run.arguments.error;
  return run;
}

// Each refused case must leave no request and give a message that begins with the flag whose value
// is at fault. Examples are "51", which lacks a longitude, and "eins" given as the zone.
TEST(RisesetArguments, RefusesBadValuesWithTheirFlag) {
  const LanguageScope keep(english);
  struct tcase {
    triseset_run run;
    const char* flag;
  } cases[] = {
      {riseset("comet", "2024-01-01", "2024-01-02", "51,9"), "--riseset"},
      {riseset("sun", "2024-02-30", "2024-03-02", "51,9"), "--from"},
      {riseset("sun", "2024-01-01", "1.1.2024", "51,9"), "--to"},
      {riseset("sun", "2024-01-01", "2024-01-02", "91,9"), "--place"},
      {riseset("sun", "2024-01-01", "2024-01-02", "51"), "--place"},
      {riseset("sun", "2024-01-01", "2024-01-02", "51,9", "15"), "--zone"},
      {riseset("sun", "2024-01-01", "2024-01-02", "51,9", "eins"), "--zone"},
      {riseset("sun", "2024-01-02", "2024-01-01", "51,9"), "--to"},
      {riseset("sun", "1000-01-01", "2000-01-01", "51,9"), "--from"},  // more than 100000 days
      {riseset("sun", "-4712-01-01", "2000-01-01", "51,9"), "--from"},  // before JD 5
      {riseset("sun", "1582-10-10", "1582-10-20", "51,9"), "--from"},   // skipped by the reform
  };
  for (const tcase& c : cases) {
    EXPECT_FALSE(c.run.arguments.request) << c.flag;
    EXPECT_EQ(c.run.error.rfind(c.flag, 0), 0u) << c.flag << ": " << c.run.error;
  }
  // Each rule says which of them the value breaks.
  const struct {
    triseset_run run;
    const char* message;
  } rules[] = {
      {riseset("sun", "2024-01-01T12:00", "2024-01-02", "51,9"),
       "--from 2024-01-01T12:00: expected a date YYYY-MM-DD without a time of day"},
      {riseset("sun", "-4712-01-01", "2000-01-01", "51,9"),
       "--from -4712-01-01: the date lies outside the days -4712-01-06 to 9999-12-31"},
      {riseset("sun", "2024-01-02", "2024-01-01", "51,9"), "--to 2024-01-01 lies before --from 2024-01-02"},
      {riseset("sun", "1000-01-01", "2000-01-01", "51,9"),
       "--from 1000-01-01 --to 2000-01-01: the table holds at most 100000 days"},
  };
  // Each rule is matched as the prefix of the message, so extra text after it is allowed.
  for (const auto& r : rules) EXPECT_EQ(r.run.error.rfind(r.message, 0), 0u) << r.run.error;
  // A required option left out is reported as missing.
  const auto missing = testing::parse({"--riseset", "sun", "--from", "2024-01-01", "--to", "2024-01-02"});
  EXPECT_EQ(riseset_arguments(missing.options).error, "--riseset: the option --place LAT,LON[,HEIGHT] is missing");
  // 1500-02-29 is accepted because 1500 is a Julian leap year. The east longitude 151.21 is stored
  // as −151.21, and Jupiter has planet number 5.
  const triseset_arguments ok = riseset("Jupiter", "1500-02-29", "1500-03-01", "-33.87,151.21,10", "10").arguments;
  ASSERT_TRUE(ok.request) << ok.error;
  EXPECT_DOUBLE_EQ(ok.request->longitude, -151.21);  // held west positive
  EXPECT_DOUBLE_EQ(ok.request->zone, 10.0);
  EXPECT_EQ(ok.request->subject.planet_number, 5);
}

TEST(RisesetTable, RowsPerDayAndBody) {
  LanguageScope en(english);
  // Two days of twilight give three rows per day. That is 1 + 2 · 3 = 7 lines, with civil first
  // and astronomical third for each day.
  auto q = riseset("twilight", "2024-06-17", "2024-06-18", "69.65,18.96", "1").arguments.request;
  ASSERT_TRUE(q);
  std::ostringstream out;
  write_riseset_table(out, *q, {}, kDefaultReferenceAltitudes);
  const auto rows = lines_of(out.str());
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0], kRisesetHeader);
  // Tromsø in June: the Sun never reaches the twilight altitudes.
  EXPECT_EQ(rows[1], "2024-06-17,civil,,,,,,,,bright");
  EXPECT_EQ(rows[3], "2024-06-17,astronomical,,,,,,,,bright");
  EXPECT_EQ(rows[6].substr(0, 24), "2024-06-18,astronomical,");

  // At zone 2 the row carries each time both in UTC and with +02:00. A rise at 05:06 local
  // therefore also appears as T03:06.
  q = riseset("sun", "2024-06-18", "2024-06-18", "51.19,9.30", "2").arguments.request;
  ASSERT_TRUE(q);
  std::ostringstream sun;
  write_riseset_table(sun, *q, {}, kDefaultReferenceAltitudes);
  // Rise 05:06:45, transit 13:24:04, set 21:41:27 local (PyEphem: 05:06:49, 13:24:04, 21:41:24).
  const std::string row = lines_of(sun.str()).at(1);
  EXPECT_EQ(row.substr(0, 15), "2024-06-18,sun,");
  EXPECT_NE(row.find(",2024-06-18T03:06:"), std::string::npos) << row;
  EXPECT_NE(row.find(",2024-06-18T05:06:"), std::string::npos) << row;
  EXPECT_NE(row.find("+02:00,2024-06-18T13:24:0"), std::string::npos) << row;
  EXPECT_NE(row.find("T21:41:2"), std::string::npos) << row;
  EXPECT_NE(row.find(",62.23,"), std::string::npos) << row;
  // A day with rise and set has an empty last field. The row then ends with the comma before it.
  EXPECT_EQ(row.back(), ',');  // rise and set: no state
}

TEST(RisesetTable, IsoInstants) {
  // JD 2451545.0 is 2000-01-01 12:00 UT. A zone of 5.5 h adds 5:30 and prints the offset +05:30.
  EXPECT_EQ(iso_instant(2451545.0, 0.0), "2000-01-01T12:00:00Z");
  EXPECT_EQ(iso_instant(2451545.0, 5.5), "2000-01-01T17:30:00+05:30");
  EXPECT_EQ(iso_instant(2451545.0, -3.0), "2000-01-01T09:00:00-03:00");
  // Times are rounded to whole seconds. 0.2 s before midnight becomes 00:00:00 of the next day,
  // while 0.6 s before midnight becomes 23:59:59.
  EXPECT_EQ(iso_instant(2451545.0 - 0.5 - 0.2 / 86400, 0.0), "2000-01-01T00:00:00Z");  // rounds up over midnight
  EXPECT_EQ(iso_instant(2451544.5 - 0.6 / 86400, 0.0), "1999-12-31T23:59:59Z");
  EXPECT_EQ(iso_instant(calendar_to_jd(15, 3, -43, 0.0), 0.0), "-0043-03-15T00:00:00Z");  // Julian calendar
  // 1582-10-04 23:00 UT plus 2 h crosses midnight. The next day is 1582-10-15 because the
  // Julian-to-Gregorian change skips the days in between.
  EXPECT_EQ(iso_instant(calendar_to_jd(4, 10, 1582, 23.0), 2.0), "1582-10-15T01:00:00+02:00");
}

using RisesetProgram = testing::ProgramTest;

// Language=0 gives the German state word. The shipped data folder is used, and a latitude of 95 is
// refused with exit code 2.
TEST_F(RisesetProgram, WritesTheTableInTheLanguageOfTheSettings) {
  std::filesystem::create_directories(ini.parent_path());
  std::ofstream(ini) << "[Settings]\nFirstRun=0\nLanguage=0\n";
  const auto moon = run("--riseset moon --from 2024-01-03 --to 2024-01-04 --place 51.19,9.30 --zone 1" + shipped());
  ASSERT_EQ(moon.code, 0);
  const auto rows = lines_of(moon.out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], kRisesetHeader);
  // The empty third field means the Moon has no rise time on the first day.
  EXPECT_EQ(rows[1].substr(0, 17), "2024-01-03,moon,,");  // no moonrise that day
  const auto polar = run("--riseset sun --from 2024-12-21 --to 2024-12-21 --place 69.65,18.96 --zone 1" + shipped());
  ASSERT_EQ(polar.code, 0);
  EXPECT_EQ(lines_of(polar.out).at(1), "2024-12-21,sun,,,,,,,,unsichtbar");  // polar night
  EXPECT_EQ(run("--riseset sun --from 2024-01-01 --to 2024-01-02 --place 95,0" + shipped()).code, 2);
}

}  // namespace
}  // namespace sdro
