// The --eclipses table: the request's checks, the columns and rows, and the
// program run from the command line.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "astro/calendar.h"
#include "astro/language.h"
#include "cli/eclipse_mode.h"
#include "cli/tests/parsed.h"
#include "cli/tests/program_test.h"
#include "events/riseset_table.h"
#include "events/solar_eclipse_table.h"
#include "testing/text_split.h"

namespace sdro {
namespace {

using testing::lines_of;

/// The first message of parsing and checking the arguments ("" when good).
std::string eclipse_error(std::initializer_list<std::string_view> args) {
  // Parsing errors come first; only when the arguments parse is eclipse_request asked, and its
  // result is discarded, since only the message it leaves in error matters here.
  const auto r = testing::parse(args);
  if (!r.error.empty()) return r.error;
  std::string error;
  eclipse_request(r.options, error);
  return error;
}

// Each error opens with the flag and value at fault, or with "--eclipses: the option X" when a
// needed option is missing; --filter visible needs --place, and a --to before --from is blamed on
// --to.
TEST(EclipseArguments, RefusesBadValuesWithTheirFlag) {
  const LanguageScope keep(english);
  const struct {
    std::string error;
    const char* starts;
  } kCases[] = {
      {eclipse_error({"--eclipses", "solar", "--from", "2024-01-01", "--to", "2025-01-01", "--filter", "some"}),
       "--filter some"},
      {eclipse_error({"--eclipses", "solar", "--to", "2025-01-01"}), "--eclipses: the option --from"},
      {eclipse_error({"--eclipses", "solar", "--from", "2024-01-01"}), "--eclipses: the option --to"},
      {eclipse_error({"--eclipses", "solar", "--from", "2024-01-01", "--to", "2025-01-01", "--filter", "visible"}),
       "--eclipses: the option --place"},
      {eclipse_error({"--eclipses", "solar", "--from", "2025-01-01", "--to", "2024-01-01"}), "--to 2024-01-01"},
      {eclipse_error({"--eclipses", "solar", "--from", "1000-01-01", "--to", "2100-01-01"}), "--from 1000-01-01"},
      {eclipse_error({"--eclipses", "solar", "--from", "2024-13-01", "--to", "2025-01-01"}), "--from"},
  };
  for (const auto& c : kCases) EXPECT_EQ(c.error.rfind(c.starts, 0), 0u) << c.starts << ": " << c.error;
  // A good request leaves the error empty.
  EXPECT_EQ(eclipse_error({"--eclipses", "solar", "--from", "2024-01-01", "--to", "2024-12-31", "--filter", "total"}),
            "");
}

// Times are rounded to a tenth of a second before formatting, so the carry can reach the date:
// 0.04 s before midnight rounds to 00:00:00.0 of the next day, while 0.06 s before gives
// 23:59:59.94, shown as 59.9.
TEST(EclipseTable, IsoInstantsToATenthOfASecond) {
  EXPECT_EQ(iso_instant_tenths(2451545.0), "2000-01-01T12:00:00.0Z");
  EXPECT_EQ(iso_instant_tenths(2451545.0 + 1.26 / 86400), "2000-01-01T12:00:01.3Z");
  EXPECT_EQ(iso_instant_tenths(2451545.5 - 0.04 / 86400), "2000-01-02T00:00:00.0Z");  // rounds up over midnight
  EXPECT_EQ(iso_instant_tenths(2451545.5 - 0.06 / 86400), "2000-01-01T23:59:59.9Z");
}

// With the local columns on, the header is the global header followed by the local one, and every
// row, header included, has 30 fields.
TEST(EclipseTable, ColumnsOfTheGlobalAndLocalCircumstances) {
  tzeitort z;
  z.latitude = 32.7767;  // Dallas
  // tzeitort holds longitude west positive, so Dallas is +96.797 and Kassel below is -9.5.
  z.longitude = 96.797;
  z.height = 140;
  // The span starts at 2024-01-01 0h as a modified Julian day, and 366 days cover the whole leap
  // year.
  const double from = mjd_from_jd(calendar_to_jd(1, 1, 2024, 0.0));
  const tsolar_eclipse_list list = solar_eclipses_for_table({}, z, from, from + 366.0);
  std::ostringstream out;
  write_solar_eclipse_table(out, list, true);
  const auto rows = lines_of(out.str());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], std::string(kSolarEclipseHeader) + "," + std::string(kSolarEclipseLocalHeader));
  for (const std::string& row : rows) EXPECT_EQ(std::count(row.begin(), row.end(), ','), 29) << row;
  // Total, with all four contacts at Dallas; the annular eclipse of October
  // is not seen there: its local columns stay empty.
  EXPECT_EQ(rows[1].substr(0, 17), "2024-04-08,total,");
  EXPECT_NE(rows[1].find(",total,2024-04-08T17:"), std::string::npos) << rows[1];
  EXPECT_EQ(rows[2].substr(0, 19), "2024-10-02,annular,");
  // An eclipse not seen at the place gives a local visibility of "none" with every later local
  // field empty.
  EXPECT_EQ(rows[2].substr(rows[2].size() - 24), ",none,,,,,,,,,,,,,,,,,,,");
  // A partial eclipse has no central columns.
  z.latitude = 51.3167;
  z.longitude = -9.5;
  const double y2025 = mjd_from_jd(calendar_to_jd(1, 1, 2025, 0.0));
  std::ostringstream partial;
  write_solar_eclipse_table(partial, solar_eclipses_for_table({}, z, y2025, y2025 + 100.0), false);
  const auto p = lines_of(partial.str());
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[1].substr(0, 19), "2025-03-29,partial,");
  EXPECT_NE(p[1].find(",,,,,"), std::string::npos) << p[1];  // no central phase, no duration
}

using EclipseProgram = testing::ProgramTest;

// Run as a program: the total filter keeps the eclipses of 2026-08-12 and 2027-08-02, and the
// local columns call the first one partial at Kassel; --filter none is refused with exit code 2
// and nothing on standard output.
TEST_F(EclipseProgram, WritesTheTableAndRefusesBadOptions) {
  const auto run_ok = run("--eclipses solar --from 2026-01-01 --to 2027-12-31 --filter total --place 51.3167,9.5" +
                          shipped());
  ASSERT_EQ(run_ok.code, 0) << run_ok.err;
  const auto rows = lines_of(run_ok.out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].substr(0, 17), "2026-08-12,total,");
  EXPECT_EQ(rows[2].substr(0, 17), "2027-08-02,total,");
  EXPECT_NE(rows[1].find(",partial,2026-08-12T17:1"), std::string::npos) << rows[1];
  const auto bad = run("--eclipses solar --from 2026-01-01 --to 2027-12-31 --filter none" + shipped());
  EXPECT_EQ(bad.code, 2);
  EXPECT_TRUE(bad.out.empty());
  EXPECT_NE(bad.err.find("--filter none"), std::string::npos);
}

}  // namespace
}  // namespace sdro
