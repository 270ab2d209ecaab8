// The verification runs of Vallado et al. (2006): every element set of
// SGP4-VER.TLE propagated over its span reproduces tcppver.out to 1 m in
// position and 1 mm/s in velocity, and the runs that must fail fail at the
// same step with the same error code (sgp4_errors.csv, from python-sgp4).
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "satellites/sgp4.h"
#include "satellites/tle.h"
#include "testing/suite_data.h"

namespace sdro {
namespace {

struct tcase {
  std::string line1, line2;
  double start = 0, stop = 0, step = 0;
};

struct tref_line {
  double minutes = 0;
  double r[3] = {}, v[3] = {};
};

std::vector<std::string> lines_of(const std::string& name) {
  std::ifstream in(testing::suite_file(name));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<tcase> verification_cases() {
  const auto lines = lines_of("SGP4-VER.TLE");
  std::vector<tcase> cases;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].rfind("1 ", 0) != 0) continue;
    tcase c{lines[i].substr(0, 69), lines[i + 1].substr(0, 69)};
    std::istringstream span(lines[i + 1].substr(69));
    span >> c.start >> c.stop >> c.step;
    cases.push_back(c);
  }
  return cases;
}

/// The reference lines of each case, in file order.
std::vector<std::vector<tref_line>> reference_blocks() {
  std::vector<std::vector<tref_line>> blocks;
  for (const auto& line : lines_of("tcppver.out")) {
    if (line.find("xx") != std::string::npos) {
      blocks.emplace_back();
      continue;
    }
    std::istringstream s(line);
    tref_line r;
    s >> r.minutes >> r.r[0] >> r.r[1] >> r.r[2] >> r.v[0] >> r.v[1] >> r.v[2];
    if (s && !blocks.empty()) blocks.back().push_back(r);
  }
  return blocks;
}

/// The times of a run as the reference program steps them.
std::vector<double> run_times(const tcase& c) {
  std::vector<double> times{0.0};
  double t = c.start;
  for (; t <= c.stop; t += c.step)
    if (!(t == c.start && t == 0.0)) times.push_back(t);
  if (t - c.stop < c.step - 1e-6) times.push_back(c.stop);
  return times;
}

TEST(Sgp4Verification, ReproducesTheReferenceRunsAndTheirErrors) {
  const auto cases = verification_cases();
  const auto blocks = reference_blocks();
  ASSERT_EQ(cases.size(), 33u);
  ASSERT_EQ(blocks.size(), cases.size());
  const auto errors = testing::fixture("sgp4_errors.csv");
  std::map<int, std::pair<double, int>> expected_errors;
  for (std::size_t i = 0; i < errors.size(); ++i)
    expected_errors[static_cast<int>(errors.num(i, "catalogue_number"))] = {
        errors.num(i, "minutes"), static_cast<int>(errors.num(i, "code"))};

  std::size_t compared = 0, failures_seen = 0;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const ttle_elements el = parse_tle(cases[k].line1, cases[k].line2);
    ASSERT_TRUE(el.ok()) << cases[k].line1;
    SCOPED_TRACE("catalogue number " + std::to_string(el.catalogue_number));
    const tsgp4_model model = sgp4_init(el.el);
    const auto& block = blocks[k];
    std::size_t next = 0;
    for (double t : run_times(cases[k])) {
      const tsgp4_state s = sgp4_propagate(model, t);
      if (!s.ok()) {
        const auto it = expected_errors.find(el.catalogue_number);
        ASSERT_NE(it, expected_errors.end()) << "unexpected error " << int(s.status) << " at " << t;
        EXPECT_NEAR(it->second.first, t, 1e-6);
        EXPECT_EQ(it->second.second, int(s.status));
        ++failures_seen;
        // A run that fails at once shows the previous set's first line.
        if (t == 0.0) next = block.size();
        break;
      }
      ASSERT_LT(next, block.size()) << "more steps than the reference at " << t;
      const tref_line& ref = block[next++];
      ASSERT_NEAR(ref.minutes, t, 1e-6);
      for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(s.r[i], ref.r[i], 1e-3) << "position at " << t;
        EXPECT_NEAR(s.v[i], ref.v[i], 1e-6) << "velocity at " << t;
      }
      ++compared;
    }
    EXPECT_EQ(next, block.size()) << "fewer steps than the reference";
  }
  EXPECT_EQ(failures_seen, expected_errors.size());
  EXPECT_GT(compared, 600u);
}

TEST(Sgp4Verification, ChoosesTheDeepSpaceModelFromAPeriodOf225Minutes) {
  // Mean motions around 6.4 revolutions per day give periods near 225 min;
  // the Brouwer mean motion decides.
  const ttle_elements el = parse_tle(
      "1 00005U 58002B   00179.78495062  .00000023  00000-0  28098-4 0  4753",
      "2 00005  34.2682 348.7242 1859667 331.7664  19.3264 10.82419157413667");
  ASSERT_TRUE(el.ok());
  EXPECT_FALSE(sgp4_init(el.el).deep_space);
  for (double period : {224.9, 225.1}) {
    tsgp4_elements e = el.el;
    // The Kozai motion whose Brouwer motion gives the period.
    e.no_kozai = 2.0 * 3.141592653589793 / period;
    for (int i = 0; i < 5; ++i) e.no_kozai *= (2.0 * 3.141592653589793 / period) / sgp4_init(e).no_unkozai;
    const tsgp4_model m = sgp4_init(e);
    ASSERT_NEAR(2.0 * 3.141592653589793 / m.no_unkozai, period, 1e-6);
    EXPECT_EQ(m.deep_space, period > 225.0) << period;
  }
}

}  // namespace
}  // namespace sdro
