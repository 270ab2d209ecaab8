// --events run as a program: the rows of a range, an asteroid of the shipped
// element files, the refusals (a kind the body does not allow, bad numbers)
// and the validity stop after the rows found.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/tests/program_test.h"
#include "testing/text_split.h"

namespace sdro {
namespace {

using testing::fields_of;
using testing::lines_of;

// Uses the fixture's run and shipped(); shipped() is appended to every command line in this file.
class EventsMode : public testing::ProgramTest {};

TEST_F(EventsMode, ListsTheEventsOfTheRange) {
  const auto r = run("--events Venus --event greatest_elongation_east --from 2020-01-01 --to 2026-01-01" +
                     shipped());
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> lines = lines_of(r.out);
  // Four greatest eastern elongations of Venus fall in 2020–2025, plus the header line.
  ASSERT_EQ(lines.size(), 5u) << r.out;
  EXPECT_EQ(lines[0], "event,body,ut_iso,value,unit");
  // 2020-03-24 22 UT, 46.1°; 2021-10-29 20 UT, 47.0°; 2023-06-04 11 UT, 45.4°; 2025-01-10 03 UT, 47.2°.
  const char* days[] = {"2020-03-24T2", "2021-10-29T2", "2023-06-04T1", "2025-01-10T0"};
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto f = fields_of(lines[i]);
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0], "greatest_elongation_east");
    EXPECT_EQ(f[1], "Venus");
    EXPECT_EQ(f[2].substr(0, 12), days[i - 1]);
    // 19 characters is the YYYY-MM-DDTHH:MM:SS form.
    EXPECT_EQ(f[2].size(), 19u);  // to the second
    // 46.5 ± 1.2 covers every listed value, from 45.4° to 47.2°.
    EXPECT_NEAR(std::stod(f[3]), 46.5, 1.2);
    EXPECT_EQ(f[4], "deg");
  }
}

TEST_F(EventsMode, FindsAnAsteroidOfTheElementFiles) {
  const auto r = run("--events Ceres --event opposition --from 2024-01-01 --to 2026-01-01" + shipped());
  ASSERT_EQ(r.code, 0) << r.err;
  const auto lines = lines_of(r.out);
  ASSERT_EQ(lines.size(), 3u) << r.out;
  // PyEphem with the same elements (the shipped list's, osculating 2022):
  // oppositions 2024-07-06 01:39:33 and 2025-10-02 17:37:07 UT.
  EXPECT_EQ(fields_of(lines[1])[2].substr(0, 15), "2024-07-06T01:3");
  EXPECT_EQ(fields_of(lines[2])[2].substr(0, 15), "2025-10-02T17:3");
  EXPECT_EQ(fields_of(lines[1])[1], "Ceres (00001)");
}

TEST_F(EventsMode, RefusesWhatCannotBeSearched) {
  struct tcase {
    std::string arguments;
    std::string message;
  };
  const tcase cases[] = {
      {"--events Sun --event opposition --from 2024-01-01 --to 2025-01-01",
       "it allows: perigee, apogee, earth_latitude_extremum, earth_latitude_zero, central_meridian_zero"},
      {"--events Mars --event sunrise --from 2024-01-01 --to 2025-01-01", "expected one of perihelion, aphelion"},
      {"--events Mars --event opposition --from 2024-01-01", "--to"},
      {"--events Mars --event opposition --from 2025-01-01 --to 2024-01-01", "lies before --from"},
      {"--events Mars --event opposition --from 2024-01-01 --to 2025-01-01 --interval 30", "<=25 days"},
      {"--events Mars --event opposition --from 2024-01-01 --to 2025-01-01 --repetitions 100", ">= 150"},
      {"--events Vulcan --event opposition --from 2024-01-01 --to 2025-01-01", "no body, asteroid or comet"},
  };
  // Each refusal must exit with code 2, give its message, and print no rows.
  for (const tcase& c : cases) {
    const auto r = run(c.arguments + shipped());
    EXPECT_EQ(r.code, 2) << c.arguments;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.arguments << "\n" << r.err;
    EXPECT_EQ(r.out, "") << c.arguments;
  }
}

TEST_F(EventsMode, PlutosRangeStopsAfterTheRowsFound) {
  const auto r = run("--events Pluto --event opposition --from 2097-01-01 --to 2101-01-01" + shipped());
  // Code 1, not the 2 of a refusal: the search starts, prints the rows it finds, then stops where
  // Pluto's years end.
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(lines_of(r.out).size(), 4u) << r.out;  // the header and 2097, 2098, 2099
  EXPECT_NE(r.err.find("Invalid Time for Calculations of Pluto Ephemerides"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace sdro
