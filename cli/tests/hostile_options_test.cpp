// Every option of every headless mode with the values a careless or hostile
// user gives: each run ends at once with exit code 2 (1 where a named input
// file cannot be read), one clear line on standard error and no rows, and
// never falls through to the window.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "astro/file_io.h"
#include "cli/tests/program_test.h"

namespace sdro {
namespace {

using testing::tprogram_run;

struct thostile_value {
  const char* name;
  std::string text;
};

const std::vector<thostile_value>& hostile_values() {
  static const std::vector<thostile_value> values = {
      {"empty", ""},
      {"huge", "1e308"},
      {"huge whole", "99999999999"},
      {"negative", "-1"},
      {"NaN", "nan"},
      {"infinite", "inf"},
      {"overlong", std::string(10240, '9')},
      {"malformed", "12,,x@#"},
  };
  return values;
}

/// One option of a mode, attacked within an otherwise sound command line.
struct tattacked {
  const char* option;
  std::set<std::string> sound = {};  ///< hostile names that are sound values of this option
  bool input_file = false;           ///< names a file to read: a missing one is a failed file (code 1)
};

struct tmode_case {
  const char* mode;
  std::vector<std::string> sound;  ///< a command line the mode runs, as option/value pairs and switches
  std::vector<tattacked> options;
};

const std::vector<tmode_case>& mode_cases() {
  static const std::vector<tmode_case> cases = {
      {"render",
       {"--render", "c.png", "--date", "2024-03-01T20:00", "--place", "51,9", "--size", "200"},
       {{"--render"}, {"--config", {}, true}, {"--date"}, {"--place"}, {"--size"}, {"--chart"}, {"--zoom"},
        {"--view"}, {"--constellations"}, {"--names"}, {"--boundaries"}, {"--milky-way"}, {"--outlines"},
        {"--grids"}, {"--limit", {"negative"}}, {"--horizon", {}, true}, {"--grid-for"}, {"--record"},
        {"--track"}, {"--meteor"}, {"--show"}, {"--elements"}}},
      {"riseset",
       {"--riseset", "sun", "--from", "2024-03-01", "--to", "2024-03-02", "--place", "51,9"},
       {{"--riseset"}, {"--from"}, {"--to"}, {"--place"}, {"--zone", {"negative"}}}},
      {"ephemeris",
       {"--ephemeris", "Mars", "--from", "2024-03-01", "--to", "2024-03-02", "--step", "1"},
       {{"--ephemeris"}, {"--from"}, {"--to"}, {"--step"}, {"--place"}, {"--theory"}, {"--moon"},
        {"--from-body"}, {"--elements"}}},
      // "-1" is part of satellite names ("NOAA-1…"): a sound name to look up.
      {"satellite",
       {"--satellite", "VANGUARD 1", "--from", "2024-03-01", "--to", "2024-03-01T00:10", "--step", "60"},
       {{"--satellite", {"negative"}}, {"--from"}, {"--to"}, {"--step"}, {"--tle", {}, true}, {"--place"},
        {"--since-epoch"}}},
      {"passes",
       {"--passes", "all", "--from", "2024-03-01", "--to", "2024-03-02", "--place", "51,9"},
       {{"--passes", {"negative"}}, {"--from"}, {"--to"}, {"--place"}, {"--tle", {}, true}}},
      {"integrate",
       {"--integrate", "Ceres", "--to", "2024-03-01"},
       {{"--integrate"}, {"--to"}, {"--perturbers"}, {"--accuracy"}, {"--elements"}}},
      {"eclipses",
       {"--eclipses", "solar", "--from", "2024-01-01", "--to", "2025-01-01", "--place", "51,9", "--filter", "all"},
       {{"--eclipses"}, {"--from"}, {"--to"}, {"--place"}, {"--filter"}}},
      {"phases", {"--phases", "--from", "2024-01-01", "--to", "2024-02-01"}, {{"--from"}, {"--to"}}},
      {"seasons", {"--seasons", "--from", "2024", "--to", "2025"}, {{"--from"}, {"--to"}}},
      {"events",
       {"--events", "Mars", "--event", "opposition", "--from", "2024-01-01", "--to", "2026-01-01", "--interval",
        "15", "--repetitions", "300"},
       {{"--events"}, {"--event"}, {"--from"}, {"--to"}, {"--interval"}, {"--repetitions"}, {"--elements"}}},
      {"conjunctions",
       {"--conjunctions", "Mars,Venus", "--from", "2024-01-01", "--to", "2025-01-01", "--in", "ra", "--place",
        "51,9"},
       {{"--conjunctions"}, {"--from"}, {"--to"}, {"--in"}, {"--place"}}},
      {"moons",
       {"--moons", "jupiter", "--from", "2024-01-01", "--to", "2024-01-02", "--step", "1", "--theory", "own"},
       {{"--moons"}, {"--from"}, {"--to"}, {"--step"}, {"--theory"}}},
  };
  return cases;
}

std::string quoted(const std::string& word) { return "'" + word + "'"; }

/// The sound command line with `option` given `value` (added when the sound
/// line lacks it), as shell words.
std::string attacked_line(const std::vector<std::string>& sound, const std::string& option, const std::string& value) {
  std::string line;
  bool replaced = false;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    line += " " + quoted(sound[i]);
    if (sound[i] == option && i + 1 < sound.size()) {
      line += " " + quoted(value);
      ++i;
      replaced = true;
    }
  }
  if (!replaced) line += " " + quoted(option) + " " + quoted(value);
  return line;
}

class HostileOptions : public testing::ProgramTest {};

TEST_F(HostileOptions, TheSoundCommandLinesRun) {
  // Else every refusal below could come from the sound part of the line.
  for (const tmode_case& m : mode_cases()) {
    std::string line;
    for (const std::string& word : m.sound) line += " " + quoted(word);
    const tprogram_run r = run(line + shipped());
    EXPECT_EQ(r.code, 0) << m.mode << "\n" << r.err;
    EXPECT_NE(r.out, "") << m.mode;
  }
}

TEST_F(HostileOptions, EveryOptionOfEveryModeRefusesAHostileValueAtOnce) {
  for (const tmode_case& m : mode_cases()) {
    for (const tattacked& a : m.options) {
      for (const thostile_value& v : hostile_values()) {
        if (a.sound.count(v.name)) continue;
        const std::string what = std::string(m.mode) + " " + a.option + " " + v.name;
        const auto start = std::chrono::steady_clock::now();
        const tprogram_run r = run(attacked_line(m.sound, a.option, v.text) + shipped());
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 10.0) << what;  // a guard against a hang or a window, not a speed check
        const int expected = a.input_file && !v.text.empty() ? 1 : 2;
        EXPECT_EQ(r.code, expected) << what << "\n" << r.err.substr(0, 300);
        EXPECT_EQ(r.out, "") << what;
        EXPECT_FALSE(r.err.empty()) << what;
        // One line: the message, and for an unknown option or a missing value the usage text after it.
        EXPECT_EQ(r.err.rfind("sdro: ", 0), 0u) << what << "\n" << r.err.substr(0, 300);
        const std::size_t first_end = r.err.find('\n');
        EXPECT_NE(first_end, std::string::npos) << what;
        const std::string rest = r.err.substr(first_end + 1);
        EXPECT_TRUE(rest.empty() || rest.rfind("usage: sdro", 0) == 0) << what << "\n" << r.err.substr(0, 600);
        EXPECT_FALSE(std::filesystem::exists(dir / "c.png")) << what;
      }
    }
  }
}

TEST_F(HostileOptions, TheMessagesAreInTheUsersLanguage) {
  std::filesystem::create_directories(ini.parent_path());
  ASSERT_TRUE(write_file_atomically(ini, "[Settings]\nLanguage=0\n"));
  const struct {
    const char* line;
    const char* german;
  } cases[] = {
      {" --render chart.txt", "erwartet einen Dateinamen mit der Endung .png"},
      {" --ephemeris Mars --from 2024-03-01 --to 2024-03-02 --step 1e308", "höchstens 10000000"},
      {" --ephemeris Mars --from 2024-03-01 --to 2024-03-02 --elements nan", "keine solche Datei"},
  };
  for (const auto& c : cases) {
    const tprogram_run r = run(c.line + shipped());
    EXPECT_EQ(r.code, 2) << c.line;
    EXPECT_NE(r.err.find(c.german), std::string::npos) << c.line << "\n" << r.err;
  }
}

}  // namespace
}  // namespace sdro
