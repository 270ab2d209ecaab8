// --conjunctions run as a program: the rows and their columns, both
// coordinates, a star as the first body, the validity stop after the rows
// found, and the refusals of bad options.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "cli/conjunctions_mode.h"
#include "cli/tests/program_test.h"
#include "testing/text_split.h"

namespace sdro {
namespace {

using testing::fields_of;
using testing::lines_of;
using testing::tprogram_run;

class ConjunctionsMode : public testing::ProgramTest {};

TEST_F(ConjunctionsMode, GreatConjunctionsInBothCoordinatesOneRowEach) {
  // PyEphem (tools/fixtures/events/conjunction_reference.py): 2020-12-21
  // 18:20:41 UT in ecliptic longitude, 13:32:10 UT in right ascension,
  // Saturn 0.1018° and 0.1042° north. The pair moves 0.28" a minute, so a place good to
  // 1" leaves the instant good to a few minutes.
  const struct {
    const char* in;
    const char* hour;
    double separation;
  } cases[] = {{"lon", "2020-12-21T18:", 0.1018}, {"ra", "2020-12-21T13:", 0.1042}};
  for (const auto& c : cases) {
    const tprogram_run r =
        run(std::string(" --conjunctions Jupiter,Saturn --from 2020-06-01 --to 2021-06-01 --in ") + c.in + shipped());
    ASSERT_EQ(r.code, 0) << r.err;
    const auto lines = lines_of(r.out);
    ASSERT_EQ(lines.size(), 2u) << r.out;
    EXPECT_EQ(lines[0], "body1,body2,ut_iso,separation_deg,north_body");
    const auto f = fields_of(lines[1]);
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0], "Jupiter");
    EXPECT_EQ(f[1], "Saturn");
    EXPECT_EQ(f[2].rfind(c.hour, 0), 0u) << f[2];
    EXPECT_EQ(f[2].size(), 19u) << "rounded to the second: " << f[2];
    EXPECT_NEAR(std::stod(f[3]), c.separation, 2e-4);
    EXPECT_EQ(f[4], "Saturn");
  }
}

TEST_F(ConjunctionsMode, StarFirstAndTopocentricMoon) {
  // Regulus and the Moon in right ascension, PyEphem: 2026-01-06 16:59:41 and
  // 2026-02-03 03:28:09 UT (its catalogue place of Regulus; the star file's
  // 1950 place and proper motion differ by a fraction of an arc second).
  tprogram_run r = run(" --conjunctions Regulus,Moon --from 2026-01-01 --to 2026-03-01" + shipped());
  ASSERT_EQ(r.code, 0) << r.err;
  auto lines = lines_of(r.out);
  ASSERT_EQ(lines.size(), 3u) << r.out;
  EXPECT_EQ(fields_of(lines[1])[2].substr(0, 16), "2026-01-06T16:59");
  EXPECT_EQ(fields_of(lines[2])[2].substr(0, 16), "2026-02-03T03:28");
  // Seen from Kassel the Moon's parallax moves the conjunction by up to an
  // hour or two, and the Moon stands lower (farther south) than from the centre.
  r = run(" --conjunctions Regulus,Moon --from 2026-01-01 --to 2026-03-01 --place 51.19,9.30" + shipped());
  ASSERT_EQ(r.code, 0) << r.err;
  lines = lines_of(r.out);
  ASSERT_EQ(lines.size(), 3u) << r.out;
  EXPECT_NE(fields_of(lines[1])[2], "2026-01-06T16:59:46");
}

TEST_F(ConjunctionsMode, PlutoStopsAfterTheRowsFound) {
  const tprogram_run r = run(" --conjunctions Pluto,Sun --from 2099-01-01 --to 2102-01-01" + shipped());
  EXPECT_EQ(r.code, 1);
  const auto lines = lines_of(r.out);
  ASSERT_EQ(lines.size(), 2u) << r.out;
  EXPECT_EQ(fields_of(lines[1])[2].substr(0, 7), "2099-04");
  EXPECT_NE(r.err.find("Pluto Ephemerides"), std::string::npos) << r.err;
}

TEST_F(ConjunctionsMode, BadOptionsExitTwoWithAMessage) {
  const struct {
    const char* args;
    const char* message;
  } cases[] = {
      {" --conjunctions Mars --from 2026-01-01 --to 2027-01-01", "BODY1,BODY2"},
      {" --conjunctions Mars,Mars --from 2026-01-01 --to 2027-01-01", "two different"},
      {" --conjunctions Mars,Regulus --from 2026-01-01 --to 2027-01-01", "a star only as the first body"},
      {" --conjunctions Mars,Vulcan --from 2026-01-01 --to 2027-01-01", "unknown body"},
      {" --conjunctions Mars,Venus --from 2026-01-01", "--to DATE"},
      {" --conjunctions Mars,Venus --from 2027-01-01 --to 2026-01-01", "lies before"},
      {" --conjunctions Mars,Venus --from 2026-01-01 --to 2027-01-01 --in dec", "expected ra or lon"},
  };
  for (const auto& c : cases) {
    const tprogram_run r = run(c.args + shipped());
    EXPECT_EQ(r.code, 2) << c.args;
    EXPECT_TRUE(r.out.empty()) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
  }
}

TEST(ConjunctionsText, IsoRoundsToTheSecond) {
  EXPECT_EQ(iso_second_from_jd(2451545.0), "2000-01-01T12:00:00");
  EXPECT_EQ(iso_second_from_jd(2451545.0 + 59.6 / 86400.0), "2000-01-01T12:01:00");
  EXPECT_EQ(iso_second_from_jd(2451545.5 - 0.4 / 86400.0), "2000-01-02T00:00:00");
}

}  // namespace
}  // namespace sdro
