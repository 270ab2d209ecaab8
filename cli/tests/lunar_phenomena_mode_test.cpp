// --eclipses lunar, --phases and --seasons run as a program: their columns,
// rows and rounding, and their refusals.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/tests/program_test.h"
#include "testing/fresh_folder.h"
#include "testing/program_run.h"
#include "testing/text_split.h"

namespace sdro {
namespace {

using testing::fields_of;
using testing::lines_of;
using testing::tprogram_run;

// Each call of run takes one command line as a single string and gives back the exit code,
// standard output and standard error.
const auto run = testing::run_in_fresh_folder;

TEST(LunarPhenomenaMode, LunarEclipsesOf2025And2026WithEveryContactOfTheirType) {
  const tprogram_run r = run("--eclipses lunar --from 2025-01-01 --to 2026-12-31");
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> lines = lines_of(r.out);
  // Four lunar eclipses in 2025–2026, plus the header line.
  ASSERT_EQ(lines.size(), 5u) << r.out;
  EXPECT_EQ(lines[0],
            "date_ut,type,p1_ut,u1_ut,u2_ut,max_ut,u3_ut,u4_ut,p4_ut,umbral_magnitude,penumbral_magnitude");
  const std::vector<std::string> total = fields_of(lines[1]);
  ASSERT_EQ(total.size(), 11u);
  EXPECT_EQ(total[0], "2025-03-14");
  EXPECT_EQ(total[1], "total");
  EXPECT_EQ(total[5].substr(0, 16), "2025-03-14T06:58");  // the published maximum 06:58:42 UT
  // The maximum is given to tenths of a second and ends in Z, 22 characters in all.
  EXPECT_EQ(total[5].size(), std::string("2025-03-14T06:58:48.5Z").size()) << "tenths of a second";
  // The last row is a partial eclipse: the umbral contacts u1 and u4 are filled, but the totality
  // contacts u2 and u3 are empty.
  const std::vector<std::string> partial = fields_of(lines[4]);
  ASSERT_EQ(partial.size(), 11u);
  EXPECT_EQ(partial[1], "partial");
  EXPECT_EQ(partial[4], "") << "no totality";
  EXPECT_EQ(partial[6], "");
  EXPECT_NE(partial[3], "");
}

TEST(LunarPhenomenaMode, PhasesInTimeOrderAndSeasonsOfWholeYears) {
  // The start at 07:00Z comes just after the full moon, so that phase falls outside the range.
  const tprogram_run phases = run("--phases --from 2025-03-14T07:00Z --to 2025-03-29");
  ASSERT_EQ(phases.code, 0) << phases.err;
  const std::vector<std::string> p = lines_of(phases.out);
  ASSERT_EQ(p.size(), 3u) << "the full moon at 06:55 lies before the start: " << phases.out;
  EXPECT_EQ(p[0], "phase,ut_iso");
  EXPECT_EQ(p[1].substr(0, 30), "last_quarter,2025-03-22T11:29:");
  EXPECT_EQ(p[2].substr(0, 26), "new_moon,2025-03-29T10:57:") << "the --to day is included";
  const tprogram_run seasons = run("--seasons --from 2025 --to 2026");
  ASSERT_EQ(seasons.code, 0) << seasons.err;
  const std::vector<std::string> s = lines_of(seasons.out);
  // Two whole years, each with two equinoxes and two solstices, make eight rows plus the header.
  ASSERT_EQ(s.size(), 9u);
  EXPECT_EQ(s[0], "event,ut_iso");
  EXPECT_EQ(s[1].substr(0, 31), "march_equinox,2025-03-20T09:01:");
  EXPECT_EQ(s[8].substr(0, 35), "december_solstice,2026-12-21T20:50:");
}

// Every bad input here must exit with code 2, print nothing to standard output, and put the given
// text in standard error.
TEST(LunarPhenomenaMode, BadInputIsAMessageAndNoOutput) {
  const struct {
    const char* args;
    const char* message;
    int code;
  } cases[] = {
      {"--eclipses moon --from 2025-01-01 --to 2025-12-31", "expected lunar or solar", 2},
      {"--eclipses lunar --from 2025-01-01", "the option --to YYYY-MM-DD is missing", 2},
      {"--phases --to 2025-01-01", "the option --from YYYY-MM-DD is missing", 2},
      {"--phases --from 2025-02-01 --to 2025-01-01", "lies before", 2},
      {"--seasons --from 2025-01-01 --to 2026", "expected a year YYYY", 2},
      {"--seasons --from 2026 --to 2025", "lies before", 2},
      {"--phases --from 2025-02-30 --to 2025-03-01", "--from 2025-02-30", 2},
  };
  for (const auto& c : cases) {
    const tprogram_run r = run(c.args);
    EXPECT_EQ(r.code, c.code) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
  }
}

}  // namespace
}  // namespace sdro
