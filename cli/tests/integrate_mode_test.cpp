// --integrate run as a program: the built-in asteroid elements of 1997
// integrated to the epoch of the shipped list of 2022 against that list,
// the same numbers as the integration the dialogs run, the 30-minute rule,
// and the refusals of bad input.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/delta_t.h"
#include "cli/integrate_mode.h"
#include "cli/tests/program_test.h"
#include "elements/element_tables.h"
#include "engine/components/small_body_integration.h"
#include "ephem/theory_libraries.h"
#include "testing/suite_data.h"
#include "testing/text_split.h"

namespace sdro {
namespace {

using testing::fields_of;
using testing::lines_of;
using testing::tprogram_run;

class IntegrateMode : public testing::ProgramTest {
 protected:
  const std::string old_elements = " --elements '" + testing::suite_file("asteroids_1997.csv").string() + "'";
};

double field(const std::string& line, std::size_t i) { return std::stod(fields_of(line)[i]); }

TEST_F(IntegrateMode, ElementsOf1997ReachTheShippedElementsOf2022) {
  // The shipped list (data/planeten.csv) has osculating elements of JD
  // 2459800.5 (TT); the built-in list of the program those of 1997
  // (JD 2450600.5). 25 years with all nine planets at full precision: the
  // difference left comes from what the force model leaves out (the large
  // asteroids' own attraction, the Moon apart from the Earth) and from the
  // rounding of the 1997 elements.
  Planetoidentabelle list_2022;
  ASSERT_TRUE(list_2022.Neuedateiladen(testing::shipped_data() / "planeten.csv", false, 0).ok);
  const double target_ut = 2459800.5 - delta_t(2459800.5) / kSecondsPerDay;
  const tcalendar_date d = jd_to_calendar(target_ut);
  const long seconds = std::lround(d.hour * 3600.0);
  char to[40];
  std::snprintf(to, sizeof to, "%04d-%02d-%02dT%02ld:%02ld:%02ld", d.year, d.month, d.day, seconds / 3600,
                seconds / 60 % 60, seconds % 60);
  for (const char* name : {"Ceres", "Pallas", "Juno", "Vesta"}) {
    SCOPED_TRACE(name);
    const tasteroid_elements* now = list_2022.find(name);
    ASSERT_NE(now, nullptr);
    const std::string query = std::string(" --integrate '") + name + "' --to " + to + old_elements + shipped();
    const tprogram_run r = run(query + " --accuracy 2 --perturbers all");
    ASSERT_EQ(r.code, 0) << r.err;
    const auto lines = lines_of(r.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], integration_csv_header());
    EXPECT_NEAR(field(lines[1], 1), 2450600.5, 1e-9);
    const std::string& got = lines[2];
    EXPECT_NEAR(field(got, 1), now->epoch, 1e-4);  // to the second of --to
    EXPECT_NEAR(field(got, 4), now->a, 1e-6);
    EXPECT_NEAR(field(got, 5), now->e, 2e-6);
    EXPECT_NEAR(field(got, 6), now->i, 3e-4);
    EXPECT_NEAR(field(got, 7), now->node, 3e-4);
    // The mean longitude Ω + ω + M, the body's place along its orbit: 0.002° (7").
    const double longitude = field(got, 7) + field(got, 8) + field(got, 9);
    const double shipped_longitude = now->node + now->perihelion + now->mean_anomaly;
    EXPECT_LT(std::abs(std::remainder(longitude - shipped_longitude, 360.0)), 0.002);
    // Without the planets the place is twenty times farther off and more.
    const tprogram_run two_body = run(query + " --accuracy 2 --perturbers none");
    ASSERT_EQ(two_body.code, 0) << two_body.err;
    const std::string kepler = lines_of(two_body.out)[2];
    const double kepler_longitude = field(kepler, 7) + field(kepler, 8) + field(kepler, 9);
    EXPECT_GT(std::abs(std::remainder(kepler_longitude - shipped_longitude, 360.0)), 0.04);
  }
}

TEST_F(IntegrateMode, PrintsWhatTheDialogsIntegrationGives) {
  const tprogram_run r = run(" --integrate Ceres --to 2030-01-01 --accuracy 0 --perturbers jupiter,Saturn,mars" +
                             old_elements + shipped());
  ASSERT_EQ(r.code, 0) << r.err;
  const auto lines = lines_of(r.out);
  ASSERT_EQ(lines.size(), 3u);
  for (const std::string& line : lines) EXPECT_EQ(fields_of(line).size(), 12u);
  Planetoidentabelle old;
  ASSERT_TRUE(old.Neuedateiladen(testing::suite_file("asteroids_1997.csv"), false, 0).ok);
  ttheoriewahl selection = startup_theory(identify_theory_libraries());
  selection.perturbers = {0, 0, 0, 1, 1, 1, 0, 0, 0};
  const double jd = calendar_to_jd(1, 1, 2030, 0.0);
  const tasteroid_integration in_process =
      integrate_small_body(*old.find("Ceres"), jd + delta_t(jd) / kSecondsPerDay, selection, 0);
  ASSERT_EQ(in_process.status, tintegration_status::integrated);
  EXPECT_EQ(lines[1], integration_csv_line(*old.find("Ceres")));
  EXPECT_EQ(lines[2], integration_csv_line(in_process.elements));
}

TEST_F(IntegrateMode, AnEpochWithinHalfAnHourIsKeptAndCometsPrintTheirForm) {
  // The shipped Ceres has its epoch at 0h TT of 2022-08-09: 20 minutes
  // later in UT is within the half hour.
  tprogram_run r = run(" --integrate Ceres --to 2022-08-09T00:20" + shipped());
  ASSERT_EQ(r.code, 0) << r.err;
  auto lines = lines_of(r.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], lines[2]);
  // A comet: q, e and the perihelion time; its epoch moves to --to.
  r = run(" --integrate 2P --to 2024-01-01 --accuracy 0" + shipped());
  ASSERT_EQ(r.code, 0) << r.err;
  lines = lines_of(r.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[1], lines[2]);
  EXPECT_NEAR(field(lines[2], 1), 2460310.5 + delta_t(2460310.5) / kSecondsPerDay, 1e-6);
  EXPECT_NEAR(field(lines[2], 3), field(lines[1], 3), 0.05);  // q changes little in a few years
}

TEST_F(IntegrateMode, BadInputIsAMessageAndNoOutput) {
  const struct {
    std::string arguments;
    int code;
    std::string message;
  } cases[] = {
      {" --integrate Ceres --to 2030-01-01 --accuracy 3", 2, "--accuracy 3: expected 0"},
      {" --integrate Ceres --to 2030-01-01 --perturbers jupiter,moon", 2, "--perturbers jupiter,moon: expected all"},
      {" --integrate Ceres --to 2030-01-01 --perturbers jupiter,", 2, "--perturbers jupiter,: expected all"},
      {" --integrate Ceres", 2, "--integrate: the option --to DATE is missing"},
      {" --integrate 'No such body' --to 2030-01-01", 2, "--integrate No such body: no asteroid or comet"},
      {" --integrate Ceres --to 2030-02-30", 2, "--to 2030-02-30: this day does not exist"},
      {" --integrate Ceres --to 2030-01-01 --elements '" + testing::suite_file("iss_2008.tle").string() + "'", 2,
       "--elements"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const tprogram_run r = run(c.arguments + shipped());
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace sdro
