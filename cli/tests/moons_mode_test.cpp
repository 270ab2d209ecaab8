// --moons run as a program, as a user would run it, and its refusals.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cli/moons_mode.h"
#include "cli/tests/program_test.h"
#include "testing/fresh_folder.h"
#include "testing/program_run.h"
#include "testing/text_split.h"

namespace sdro {
namespace {

using testing::fields_of;
using testing::lines_of;
using testing::tprogram_run;

// A pointer to the helper, so each run below gets a new empty folder and nothing one run writes
// can be seen by the next.
const auto run = testing::run_in_fresh_folder;

// From 00:00 to 12:00 with a step of 0.25 day (6 h) there are three instants: 0, 6 and 12 h. The
// table therefore holds a header plus three rows per moon. For Jupiter that is 1 + 3 · 4 = 13
// lines.
TEST(MoonsMode, OneRowPerSatelliteAndInstant) {
  struct tcase {
    const char* planet;
    std::vector<std::string> moons;
  };
  // "Saturn" is capitalised and "jupiter" is not, so the moons option must accept a planet name in
  // either case.
  const tcase cases[] = {{"jupiter", {"io", "europa", "ganymede", "callisto"}},
                         {"Saturn", {"tethys", "dione", "rhea", "titan", "iapetus"}}};
  for (const tcase& c : cases) {
    const tprogram_run r =
        run(std::string("--moons ") + c.planet + " --from 2020-07-01 --to 2020-07-01T12:00 --step 0.25");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto lines = lines_of(r.out);
    ASSERT_EQ(lines.size(), 1 + 3 * c.moons.size()) << c.planet;
    EXPECT_EQ(lines[0], moons_csv_header());
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const auto f = fields_of(lines[i]);
      ASSERT_EQ(f.size(), 9u) << lines[i];
      // Within each instant the rows follow the moons in their listed order, so row i names moon
      // (i − 1) mod count. For Jupiter, row 5 is io again.
      EXPECT_EQ(f[1], c.moons[(i - 1) % c.moons.size()]);
      // Fields 7 and 8 are flags and may only hold 0 or 1.
      EXPECT_TRUE(f[7] == "0" || f[7] == "1") << lines[i];
      EXPECT_TRUE(f[8] == "0" || f[8] == "1") << lines[i];
    }
    // The first 24 characters are the instant with milliseconds and its comma. The first row has
    // the start of the range and the last row its end, so both ends are included.
    EXPECT_EQ(lines[1].substr(0, 24), "2020-07-01T00:00:00.000,");
    EXPECT_EQ(lines.back().substr(0, 24), "2020-07-01T12:00:00.000,");
  }
}

TEST(MoonsMode, CallistoInJupitersShadowOnFirstJuly2020) {
  // PyEphem has Callisto eclipsed at 2020-07-01 0h UT, 1.91 radii from
  // Jupiter's centre on the sky, to the west (x is positive to the west) and
  // beyond the planet (z positive away from the Earth).
  const tprogram_run r = run("--moons jupiter --from 2020-07-01 --to 2020-07-01");
  ASSERT_EQ(r.code, 0) << r.err;
  const auto lines = lines_of(r.out);
  ASSERT_EQ(lines.size(), 5u);
  const auto callisto = fields_of(lines[4]);
  EXPECT_EQ(callisto[1], "callisto");
  // Fields 2 and 3 are the two sky offsets in planet radii. Their hypotenuse is the distance from
  // the centre.
  EXPECT_NEAR(std::hypot(std::stod(callisto[2]), std::stod(callisto[3])), 1.91, 0.05);
  EXPECT_GT(std::stod(callisto[2]), 1.5);
  EXPECT_GT(std::stod(callisto[4]), 26.0);
  // For this instant the first flag must be set and the second clear.
  EXPECT_EQ(callisto[7], "1");
  EXPECT_EQ(callisto[8], "0");
}

// Each command must exit with 2, print nothing on stdout and leave a message on stderr. The cases
// are: a planet without listed moons, a missing --from or --to, a reversed range, a zero step, and
// a bare --moons. Another case is a century at a step of 0.00001 day, which is about 36500 /
// 0.00001 ≈ 3.65 · 10⁹ instants.
TEST(MoonsMode, BadInputIsAMessageAndNoOutput) {
  const char* bad[] = {
      "--moons mars --from 2020-07-01 --to 2020-07-02",
      "--moons jupiter --to 2020-07-02",
      "--moons jupiter --from 2020-07-01",
      "--moons saturn --from 2020-07-02 --to 2020-07-01",
      "--moons jupiter --from 2020-07-01 --to 2020-07-02 --step 0",
      "--moons jupiter --from 2020-07-01 --to 2120-07-02 --step 0.00001",
      "--moons",
  };
  for (const char* args : bad) {
    const tprogram_run r = run(args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_EQ(r.out, "") << args;
    EXPECT_NE(r.err, "") << args;
  }
}

}  // namespace
}  // namespace sdro
