// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "cli/tests/parsed.h"
#include "testing/fresh_folder.h"
#include "astro/file_io.h"
#include "astro/language.h"

namespace sdro {
namespace {

// Checks that values are taken both as the next argument ("--render out.png") and after an equals
// sign ("--size=400"), that an argument that is not an option lands in files, and that mode()
// picks exactly one mode from the options given.
TEST(CommandLine, OptionsValuesAndFiles) {
  // Fixes English for the duration of the test, because the error texts compared below are the
  // English ones.
  const LanguageScope keep(english);
  const auto r = testing::parse({"--render", "out.png", "--size=400", "my.kcf", "--place", "1,2"});
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(r.options.render, "out.png");
  EXPECT_EQ(r.options.size, 400);
  ASSERT_TRUE(r.options.place);
  EXPECT_EQ(r.options.place->text, "1,2");
  EXPECT_EQ(r.options.files, std::vector<std::string>{"my.kcf"});
  EXPECT_EQ(r.options.mode(), tcommand_line::tmode::render);
  // With no arguments at all the program opens its window.
  EXPECT_EQ(testing::parse({}).options.mode(), tcommand_line::tmode::window);
  // --help wins over --render even when --render comes first.
  EXPECT_EQ(testing::parse({"--render", "x.png", "--help"}).options.mode(), tcommand_line::tmode::help);
  EXPECT_EQ(testing::parse({"--riseset", "sun"}).options.mode(), tcommand_line::tmode::riseset);
  EXPECT_EQ(testing::parse({"--ephemeris", "Mars"}).options.mode(), tcommand_line::tmode::ephemeris);
  EXPECT_EQ(testing::parse({"--satellite", "ISS"}).options.mode(), tcommand_line::tmode::satellite);
  EXPECT_EQ(testing::parse({"--passes", "all"}).options.mode(), tcommand_line::tmode::passes);
  // The value of --since-epoch starts with a minus sign yet is taken as the value, not as another
  // option; it reads START,STOP,STEP, here -5184, -4896 and 120.
  const tcommand_line since = testing::parsed({"--satellite", "5", "--since-epoch", "-5184,-4896,120"});
  ASSERT_TRUE(since.since_epoch);
  EXPECT_EQ(since.since_epoch->start, -5184.0);
  EXPECT_EQ(since.since_epoch->stop, -4896.0);
  EXPECT_EQ(since.since_epoch->step, 120.0);
  EXPECT_NE(testing::parse({"--bogus"}).error.find("unknown option --bogus"), std::string::npos);
  EXPECT_NE(testing::parse({"--date"}).error.find("needs a value"), std::string::npos);
  // The usage text names each option together with its value placeholder.
  EXPECT_NE(usage_text().find("--datadir DIR"), std::string::npos);
}

// A bad value is refused at parse time, not when the mode later runs, and each message begins with
// the flag, its value and a colon.
TEST(CommandLine, EveryValueIsCheckedWhenParsed) {
  const LanguageScope keep(english);
  const struct {
    std::vector<std::string_view> args;
    const char* message;  ///< the start of the message
  } bad[] = {
      {{"--size", "99"}, "--size 99:"},
      {{"--size", "4OO"}, "--size 4OO:"},
      {{"--place", "91,0"}, "--place 91,0:"},
      {{"--zone", "15"}, "--zone 15:"},
      {{"--step", "0"}, "--step 0:"},
      {{"--theory", "newton"}, "--theory newton:"},
      {{"--moon", "lunar"}, "--moon lunar:"},
      {{"--riseset", "comet"}, "--riseset comet:"},
      {{"--record", "1,1"}, "--record 1,1: expected STEPS,DAYS"},
      {{"--chart", "201"}, "--chart 201:"},
      // A track file must say its format by its extension.
      {{"--track", "x.txt"}, "--track x.txt: expected a file name ending in .orb (text) or .sor (binary)"},
      {{"--track", "track"}, "--track track: expected a file name"},
  };
  for (const auto& b : bad) {
    const auto r = testing::parse(b.args);
    // rfind(message, 0) == 0 is the starts-with test: the message must open the error, not merely
    // appear somewhere in it.
    EXPECT_EQ(r.error.rfind(b.message, 0), 0u) << r.error;
  }
  // The same options with good values are accepted: a zone of 5.5 hours, a fractional step, and a
  // --record pair of STEPS,DAYS where DAYS may be fractional.
  const tcommand_line cl = testing::parsed({"--riseset", "Jupiter", "--zone", "5.5", "--step", "0.25", "--theory",
                                            "vsop87c", "--moon", "elp", "--record", "10,2.5"});
  // Jupiter, given by name, is stored as planet number 5.
  EXPECT_EQ(cl.riseset->planet_number, 5);
  EXPECT_DOUBLE_EQ(*cl.zone, 5.5);
  EXPECT_DOUBLE_EQ(*cl.step, 0.25);
  EXPECT_EQ(cl.theory, tplanet_theory_option::vsop87c);
  EXPECT_EQ(cl.moon, tlunar_theory_option::elp);
  EXPECT_EQ(cl.tracks.record->steps, 10);
  EXPECT_DOUBLE_EQ(cl.tracks.record->days, 2.5);
}

// parse_command_line sets the program language from a settings file before anything else: the one
// named by the last --ini, otherwise sdro32.ini beside the program path, otherwise English.
TEST(CommandLine, LanguageOfTheSettingsFileTheArgumentsName) {
  const std::filesystem::path dir = sdro::testing::fresh_folder();
  // Language=0 gives German and Language=1 gives English, as the cases below expect.
  ASSERT_TRUE(write_file_atomically(dir / "de.ini", "[Settings]\nLanguage=0\n"));
  ASSERT_TRUE(write_file_atomically(dir / "en.ini", "[Settings]\nLanguage=1\n"));
  // This file lies beside "dir/sdro" but not beside "dir/elsewhere/sdro", so only the first
  // program path falls back to German.
  ASSERT_TRUE(write_file_atomically(dir / "sdro32.ini", "[Settings]\nLanguage=0\n"));
  const std::string de = (dir / "de.ini").string(), en = (dir / "en.ini").string();
  const std::string ini_de = "--ini=" + de;
  // The settings file beside the program: German here; "elsewhere/sdro" has none.
  const std::filesystem::path program = dir / "sdro", elsewhere = dir / "elsewhere" / "sdro";
  std::filesystem::create_directories(elsewhere.parent_path());
  struct tcase {
    std::vector<std::string_view> args;
    std::filesystem::path program;
    tlanguage language;
  };
  const tcase cases[] = {
      {{"--ini", de}, elsewhere, german},
      {{"--ini", en}, program, english},
      {{ini_de}, elsewhere, german},
      {{"--frobnicate", "--ini", de}, elsewhere, german},  // after an unknown option
      {{"--ini", en, "--ini", de}, elsewhere, german},     // the last one counts, as when parsed
      {{"--track", "--ini", en}, program, german},         // a value, not the flag
      {{"--ini", (dir / "missing.ini").string()}, program, english},
      {{}, program, german},
      {{"--render", "x.png"}, elsewhere, english},
  };
  // Built from the language in force before the loop, because each call below changes the current
  // language as a side effect.
  const LanguageScope keep(current_language());
  for (const tcase& c : cases) {
    // The parse result is thrown away; only its effect on current_language() is checked.
    parse_command_line(c.args, c.program);
    EXPECT_EQ(current_language(), c.language)
        << (c.args.empty() ? std::string() : std::string(c.args.back())) << " " << c.program;
  }
}

// Dates read in the Julian calendar up to 1582-10-04 and in the Gregorian calendar from
// 1582-10-15, with astronomical year numbers such as -0044, a required time, and an optional Z or
// ±HH:MM offset.
TEST(CommandLine, DatesInTheProgramsCalendar) {
  const LanguageScope keep(english);
  struct tcase {
    const char* text;
    bool ok;
    int year, month, day;
    double hours;
    // The offset's hours and minutes, both carrying its sign: "-01:15" gives -1 and -15.
    int zh, zm;
  };
  const tcase cases[] = {
      {"2024-03-15T20:30", true, 2024, 3, 15, 20.5, 0, 0},
      {"2024-03-15T20:30:36Z", true, 2024, 3, 15, 20.51, 0, 0},
      {"2024-02-29T00:00+05:30", true, 2024, 2, 29, 0.0, 5, 30},
      {"-0044-03-15T12:00-01:15", true, -44, 3, 15, 12.0, -1, -15},
      {"1500-02-29T00:00", true, 1500, 2, 29, 0.0, 0, 0},  // a Julian leap day
      {"1582-10-04T23:00", true, 1582, 10, 4, 23.0, 0, 0},  // the last Julian day
      {"1582-10-15T00:00", true, 1582, 10, 15, 0.0, 0, 0},  // the first Gregorian day
      {"1582-10-10T00:00", false, 0, 0, 0, 0, 0, 0},       // skipped by the reform
      {"1700-02-29T00:00", false, 0, 0, 0, 0, 0, 0},       // Gregorian: no leap day
      {"2023-02-29T00:00", false, 0, 0, 0, 0, 0, 0},
      {"2024-13-01T00:00", false, 0, 0, 0, 0, 0, 0},
      {"2024-03-15T24:00", false, 0, 0, 0, 0, 0, 0},
      {"2024-03-15", false, 0, 0, 0, 0, 0, 0},  // --date needs a time
      {"2024-03-15T10:00+13:00", false, 0, 0, 0, 0, 0, 0},
      {"2024-03-15T10:00+0100", false, 0, 0, 0, 0, 0, 0},
      {"2024-03-15T10:00Zx", false, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const auto r = testing::parse({"--date", c.text});
    ASSERT_EQ(r.error.empty(), c.ok) << c.text << ": " << r.error;
    // A refused date is reported as "--date TEXT:" followed by the reason.
    if (!c.ok) {
      EXPECT_EQ(r.error.rfind(std::string("--date ") + c.text + ":", 0), 0u) << r.error;
      continue;
    }
    const tcommand_date& d = *r.options.date;
    EXPECT_EQ(d.year, c.year) << c.text;
    EXPECT_EQ(d.month, c.month);
    EXPECT_EQ(d.day, c.day);
    EXPECT_NEAR(d.hours, c.hours, 1e-9) << c.text;
    EXPECT_EQ(d.zone_hours, c.zh);
    EXPECT_EQ(d.zone_minutes, c.zm);
  }
  // The ten days the reform skipped get a message of their own.
  EXPECT_NE(testing::parse({"--date", "1582-10-10T00:00"}).error.find("does not exist"), std::string::npos);
  // The Julian day numbers across the reform: 4 October follows on 15 October.
  const tcommand_line cl = testing::parsed({"--from", "1582-10-04", "--to", "1582-10-15T00:00+01:00"});
  // --from, unlike --date, takes a bare date as midnight UT: 1582-10-04 is JD 2299159.5, and
  // 1582-10-15T00:00+01:00 is 2299160.5 less one hour, so 15 October is the next day after 4
  // October.
  EXPECT_DOUBLE_EQ(cl.from->jd_ut(), 2299159.5);
  EXPECT_DOUBLE_EQ(cl.to->jd_ut(), 2299160.5 - 1.0 / 24.0);
  EXPECT_FALSE(cl.from->has_time);
}

TEST(CommandLine, PlacesAreHeldWestPositive) {
  const LanguageScope keep(english);
  const auto p = testing::parsed({"--place", "51.191,9.301,150"}).place;
  ASSERT_TRUE(p);
  EXPECT_DOUBLE_EQ(p->latitude, 51.191);
  EXPECT_DOUBLE_EQ(p->west_longitude, -9.301);
  EXPECT_EQ(p->height, 150);
  EXPECT_EQ(p->name(), "51.191° N, 9.301° E");
  EXPECT_DOUBLE_EQ(testing::parsed({"--place", "-33.9,-70.6"}).place->west_longitude, 70.6);
  // Refused: latitude beyond 90, longitude beyond 180, too few or too many numbers, text, a height
  // out of range, empty input and NaN.
  for (std::string_view bad : {"91,0", "0,181", "1", "1,2,3,4", "a,b", "1,2,99999", "", "nan,0"}) {
    EXPECT_EQ(testing::parse({"--place", bad}).error.rfind("--place", 0), 0u) << bad;
  }
}

}  // namespace
}  // namespace sdro

namespace sdro {
namespace {

// --elements may repeat, and its files are kept in order; --show splits at commas, drops the
// spaces after them and keeps the spaces inside a name such as "C/2020 F3".
TEST(CommandLine, ElementFilesRepeatAndShowTakesNames) {
  const tcommand_line c = testing::parsed({"--elements", "a.csv", "--elements=b.kko", "--show", "Ceres, 1P/Halley,C/2020 F3"});
  EXPECT_EQ(c.elements, (std::vector<std::string>{"a.csv", "b.kko"}));
  EXPECT_EQ(c.show, (std::vector<std::string>{"Ceres", "1P/Halley", "C/2020 F3"}));
  LanguageScope en(english);
  // An empty name anywhere in the list, whether in the middle, first or last, is refused.
  for (const char* bad : {"Ceres,,Vesta", ",Ceres", "Ceres,"}) {
    EXPECT_NE(testing::parse({"--show", bad}).error, "") << bad;
  }
}

}  // namespace
}  // namespace sdro
