// --satellite and --passes run as a program, as a user would run them, and
// their refusals.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cli/tests/program_test.h"
#include "testing/fresh_folder.h"
#include "testing/program_run.h"
#include "testing/suite_data.h"
#include "testing/text_split.h"

namespace sdro {
namespace {

using testing::fields_of;
using testing::lines_of;
using testing::tprogram_run;

const auto run = testing::run_in_fresh_folder;

// The verification elements are found through SDRO_SOURCE_DIR, so this test reads them from the
// source tree rather than from the suite data folder.
const std::string kIss = testing::suite_file("iss_2008.tle").string();
const std::string kVerification =
    std::string(SDRO_SOURCE_DIR) + "/satellites/tests/data/SGP4-VER.TLE";

TEST(SatelliteMode, PrintsTheModelsStateAndTheViewAsTheVerificationRunsGiveIt) {
  // Catalogue number 5 from its epoch, every 360 minutes (tcppver.out).
  const tprogram_run r = run("--satellite 5 --tle " + kVerification +
                             " --since-epoch 0,720,360 --place 51.191,9.301,200");
  // ASSERT stops the test here and prints stderr, so a failed start is reported as such and not as
  // a wrong line count.
  ASSERT_EQ(r.code, 0) << r.err;
  const auto lines = lines_of(r.out);
  // --since-epoch is from,to,step in minutes: 0,720,360 gives rows at 0, 360 and 720, plus the
  // header line, making four lines.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "ut_iso,jd_ut,minutes_since_epoch,x_km,y_km,z_km,vx_km_s,vy_km_s,vz_km_s,lat_deg,lon_deg,height_km,"
            "az_north_deg,alt_deg,range_km,range_rate_km_s,ra_deg,dec_deg,illuminated,valid");
  // Each row holds the minutes since epoch followed by the expected x, y and z in km, in the order
  // the output rows appear.
  const double expected[3][4] = {{0.0, 7022.46529266, -1400.08296755, 0.03995155},
                                 {360.0, -7154.03120202, -3783.17682504, -3536.19412294},
                                 {720.0, -7134.59340119, 6531.68641334, 3260.27186483}};
  for (int i = 0; i < 3; ++i) {
    const auto f = fields_of(lines[i + 1]);
    ASSERT_EQ(f.size(), 20u);
    EXPECT_DOUBLE_EQ(std::stod(f[2]), expected[i][0]);
    // Positions must agree to within 1e-3 km, about a metre, with the verification values.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(std::stod(f[3 + c]), expected[i][1 + c], 1e-3);
    // Field 12 is az_north_deg, the first of the observer columns, which --place fills.
    EXPECT_FALSE(f[12].empty());  // observer columns with --place
    // Field 19 is the valid column; every row of this orbit is expected to be valid.
    EXPECT_EQ(f[19], "1");
  }
  // The first row is the epoch itself, written as a UT date with milliseconds.
  EXPECT_EQ(fields_of(lines[1])[0], "2000-06-27T18:50:19.734");
  // The damaged sets of that file (its checksum cases) are named on stderr.
  EXPECT_NE(r.err.find("lines 100, 103, 106"), std::string::npos) << r.err;
}

TEST(SatelliteMode, WithoutPlaceTheObserverColumnsStayEmptyAndDatesStepBySeconds) {
  // From 12:00 to 12:01 in steps of 30 s gives 12:00:00, 12:00:30 and 12:01:00, so lines[2] is the
  // 30-second row.
  const tprogram_run r = run("--satellite ISS --tle " + kIss +
                             " --from 2008-09-20T12:00 --to 2008-09-20T12:01 --step 30");
  ASSERT_EQ(r.code, 0) << r.err;
  const auto lines = lines_of(r.out);
  ASSERT_EQ(lines.size(), 4u);
  const auto f = fields_of(lines[2]);
  EXPECT_EQ(f[0], "2008-09-20T12:00:30.000");
  // Fields 12 to 17 (azimuth through declination) need an observer and stay empty without --place.
  for (int c = 12; c <= 17; ++c) EXPECT_EQ(f[c], "") << c;
  EXPECT_EQ(f[19], "1");
}

TEST(SatelliteMode, ADecayedOrbitIsMarkedNotValid) {
  // 28872 decays 55 minutes after its epoch (tcppver.out ends there).
  const tprogram_run r = run("--satellite 28872 --tle " + kVerification + " --since-epoch 50,60,5");
  ASSERT_EQ(r.code, 0) << r.err;
  const auto lines = lines_of(r.out);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(fields_of(lines[1])[19], "1");
  EXPECT_EQ(fields_of(lines[2])[19], "0");
  EXPECT_EQ(fields_of(lines[3])[19], "0");
}

TEST(PassesMode, ListsTheVisiblePassesWithTheirTimes) {
  const tprogram_run r = run("--passes 25544 --tle " + kIss +
                             " --from 2008-09-20 --to 2008-09-21 --place 51.191,9.301,200");
  ASSERT_EQ(r.code, 0) << r.err;
  const auto lines = lines_of(r.out);
  // At least the header and one pass; only the first pass is checked.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "start_ut,max_ut,end_ut,max_alt_deg,start_az_deg,max_az_deg,end_az_deg,illuminated_from_ut,"
            "illuminated_to_ut");
  // The pass of 18:18 UT (Skyfield: rise 2454730.2630108632, 12.29° high).
  const auto f = fields_of(lines[1]);
  ASSERT_EQ(f.size(), 9u);
  // Only the first 19 characters are compared, so the time must match to the whole second.
  EXPECT_EQ(f[0].substr(0, 19), "2008-09-20T18:18:44");
  // Field 3 is max_alt_deg, held to 0.01° of the reference height.
  EXPECT_NEAR(std::stod(f[3]), 12.286, 0.01);
}

TEST(SatelliteModes, RefuseBadInputWithAMessageAndNoOutput) {
  const std::string bad = testing::suite_file("not_elements.tle").string();
  struct tcase {
    std::string args;
    int code;
    std::string message;
  };
  // In these cases exit code 1 goes with a file that cannot be read or parsed, and 2 with a
  // missing, conflicting or out-of-range argument.
  const tcase cases[] = {
      {"--satellite ISS --tle " + bad + " --since-epoch 0,10,1", 1, "Probably invalid *.tle-Format"},
      {"--satellite ISS --tle /nonexistent/x.tle --since-epoch 0,10,1", 1, "cannot be read"},
      {"--satellite Hubble --tle " + kIss + " --since-epoch 0,10,1", 2, "no such satellite"},
      {"--satellite ISS --tle " + kIss, 2, "needs either"},
      {"--satellite ISS --tle " + kIss + " --since-epoch 0,10,1 --from 2008-09-20", 2, "needs either"},
      {"--satellite ISS --tle " + kIss + " --since-epoch 10,0,1", 2, "--since-epoch"},
      {"--satellite ISS --tle " + kIss + " --from 2008-01-01 --to 2009-01-01 --step 1", 2, "1000000"},
      {"--passes ISS --tle " + kIss + " --from 2008-09-20 --to 2008-09-21", 2, "--place"},
      {"--passes ISS --tle " + kIss + " --from 2008-09-21 --to 2008-09-20 --place 0,0", 2, "--to"},
  };
  for (const auto& c : cases) {
    const tprogram_run r = run(c.args + " --ini /nonexistent/sdro32.ini");
    EXPECT_EQ(r.code, c.code) << c.args;
    // A refusal must write nothing to stdout, not even the header line.
    EXPECT_EQ(r.out, "") << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
  }
}

}  // namespace
}  // namespace sdro
