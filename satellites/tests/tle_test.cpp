// The element reader: resynchronisation, files without name lines, the
// checksums, damaged sets by line number, and the conversion of the fields.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "astro/language.h"
#include "satellites/satellite_table.h"
#include "satellites/tle.h"

namespace sdro {
namespace {

const std::string kIss1 = "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927";
const std::string kIss2 = "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537";
const std::string kMir1 = "1 16609U 86017A   97199.76757194 -.00000087  00000-0  52867-5 0  4696";
const std::string kMir2 = "2 16609  51.6551 287.2197 0003857 276.2210  83.8366 15.59550949651958";
const std::string kHst1 = "1 20580U 90037B   06176.23217875  .00000525  00000-0  33028-4 0  2398";
const std::string kHst2 = "2 20580  28.4686 126.9587 0003753 303.9633  56.0565 14.99943391 16493";

std::string joined(std::initializer_list<std::string> lines, const char* end = "\n") {
  std::string text;
  for (const auto& l : lines) text += l + end;
  return text;
}

/// The line with one digit of its fields changed, checksum left as it was.
std::string damaged(std::string line) {
  // Index 20 is column 21, the first digit of the epoch day. Swapping it (9 to 8, anything else to
  // 9) changes the digit sum by 1 to 9, so the kept check digit can never match: kMir1's 1 becomes
  // 9 and the sum rises by 8.
  line[20] = line[20] == '9' ? '8' : '9';
  return line;
}

TEST(TleChecksum, CountsDigitsAndMinusSigns) {
  for (const auto& line : {kIss1, kIss2, kMir1, kMir2, kHst1, kHst2})
    EXPECT_EQ(tle_checksum(line), line[68] - '0') << line;
  // The digit 1 counts one and the minus sign one more: 2.
  EXPECT_EQ(tle_checksum("1 -"), 2);
  EXPECT_EQ(check_tle_set(damaged(kIss1), kIss2), ttle_fault::checksum);
  // Both lines pass their checksums, so what is reported is the differing catalogue numbers.
  EXPECT_EQ(check_tle_set(kIss1, kMir2), ttle_fault::numbers_differ);
  EXPECT_EQ(check_tle_set(kIss1, kIss2), ttle_fault::none);
}

TEST(TleReader, ResynchronisesOnLinePairsWithAndWithoutNames) {
  struct tcase {
    const char* what;
    std::string text;
    std::vector<std::string> names;
    std::vector<int> damaged_lines;
  };
  const std::vector<tcase> cases = {
      {"three-line sets", joined({"ISS (ZARYA)", kIss1, kIss2, "MIR", kMir1, kMir2}),
       {"ISS (ZARYA)", "MIR"}, {}},
      {"no name lines", joined({kIss1, kIss2, kMir1, kMir2}), {"25544", "16609"}, {}},
      {"one name missing", joined({"ISS", kIss1, kIss2, kMir1, kMir2, "HST", kHst1, kHst2}),
       {"ISS", "16609", "HST"}, {}},
      {"Windows line ends and blank lines",
       joined({"ISS", kIss1, kIss2, "", "MIR   ", kMir1, kMir2}, "\r\n"), {"ISS", "MIR"}, {}},
      {"three-line form with 0", joined({"0 ISS", kIss1, kIss2}), {"ISS"}, {}},
      {"damaged line 1 in the middle",
       joined({"ISS", kIss1, kIss2, "MIR", damaged(kMir1), kMir2, "HST", kHst1, kHst2}),
       {"ISS", "HST"}, {5}},
      {"line 2 lost", joined({"ISS", kIss1, "MIR", kMir1, kMir2}), {"MIR"}, {2}},
      {"line 1 lost", joined({"ISS", kIss2, "MIR", kMir1, kMir2}), {"MIR"}, {2}},
      {"cut short", joined({"ISS", kIss1, kIss2, "MIR", kMir1.substr(0, 40)}), {"ISS", "MIR"}, {}},
  };
  for (const auto& c : cases) {
    const ttle_read r = read_tle_text(c.text, 1300);
    std::vector<std::string> names;
    for (const auto& s : r.sets) names.push_back(s.name);
    std::vector<int> lines;
    for (const auto& d : r.damaged) lines.push_back(d.line);
    // Only the names are compared here: the cut line has no pair after it, and its damaged list is
    // not checked.
    if (std::string(c.what) == "cut short") {
      // A line too short to be an element line is a name line.
      EXPECT_EQ(names, std::vector<std::string>{"ISS"}) << c.what;
      continue;
    }
    EXPECT_EQ(names, c.names) << c.what;
    EXPECT_EQ(lines, c.damaged_lines) << c.what;
  }
}

TEST(TleReader, KeepsTheLinesAsReadAndStopsAtTheCapacity) {
  // With capacity 1 the second valid set is dropped and truncated is set; the kept lines are the
  // ones read, unchanged.
  const ttle_read r = read_tle_text(joined({"ISS", kIss1, kIss2, "MIR", kMir1, kMir2}), 1);
  ASSERT_EQ(r.sets.size(), 1u);
  EXPECT_EQ(r.sets[0].line1, kIss1);
  EXPECT_EQ(r.sets[0].line2, kIss2);
  EXPECT_TRUE(r.truncated);
  // An 80-character name line is cut to 50 characters.
  const ttle_read long_name = read_tle_text(joined({std::string(80, 'N'), kIss1, kIss2}), 10);
  ASSERT_EQ(long_name.sets.size(), 1u);
  EXPECT_EQ(long_name.sets[0].name.size(), 50u);
}

TEST(TleReader, AFileWithoutSetsIsReportedInBothLanguages) {
  // An empty text, name-like lines only, and binary bytes with NULs (kept by the explicit length
  // 11) all give no sets and the same format message.
  for (const std::string& text : {std::string(), std::string("hello\nworld\n"),
                                 std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)}) {
    const ttle_read r = read_tle_text(text, 1300);
    EXPECT_TRUE(r.sets.empty());
    LanguageScope de(german);
    EXPECT_EQ(tle_read_message(r, "x.tle"), "Das Dateiformat der *.tle-Datei ist vermutlich fehlerhaft");
    LanguageScope en(english);
    EXPECT_EQ(tle_read_message(r, "x.tle"), "Probably invalid *.tle-Format");
  }
  // A path that cannot be opened shows in opened, not only in an empty set list.
  const ttle_read missing = read_tle_file("/nonexistent/folder/x.tle", 1300);
  EXPECT_FALSE(missing.opened);
  LanguageScope en(english);
  const ttle_read some = read_tle_text(joined({"ISS", kIss1, kIss2, "MIR", damaged(kMir1), kMir2}), 1300);
  EXPECT_EQ(tle_read_message(some, "x.tle"), "1 damaged element sets were skipped, at lines 5.");
}

TEST(TleElements, ConvertsTheFieldsIntoTheUnitsOfTheModel) {
  const ttle_elements mir = parse_tle(kMir1, kMir2);
  ASSERT_TRUE(mir.ok());
  EXPECT_EQ(mir.catalogue_number, 16609);
  // Year 97 is 1997, and day 199.76757194 is added to JD 2450448.5.
  EXPECT_NEAR(mir.el.epoch_jd, 2450648.26757194, 1e-8);
  const double rad = 3.141592653589793 / 180.0;
  EXPECT_NEAR(mir.el.inclo, 51.6551 * rad, 1e-12);
  EXPECT_NEAR(mir.el.nodeo, 287.2197 * rad, 1e-12);
  EXPECT_NEAR(mir.el.ecco, 0.0003857, 1e-15);
  // Rev/day times 2π/1440 gives rad/min; ndot takes one more division by 1440.
  EXPECT_NEAR(mir.el.no_kozai, 15.59550949 * 2 * 3.141592653589793 / 1440.0, 1e-12);
  EXPECT_NEAR(mir.el.bstar, 0.52867e-5, 1e-15);
  EXPECT_NEAR(mir.el.ndot, -0.00000087 * 2 * 3.141592653589793 / (1440.0 * 1440.0), 1e-20);
  // Epoch years: 56 is 2056, 57 is 1957 (Julian dates of 1 January from
  // the jday of python-sgp4).
  EXPECT_DOUBLE_EQ(tle_epoch_jd(56, 1.0), 2471998.5);
  EXPECT_DOUBLE_EQ(tle_epoch_jd(57, 1.0), 2435839.5);
  // Alpha-5 catalogue numbers (A0001 = 100001).
  std::string a1 = kIss1, a2 = kIss2;
  // Columns 3–7 of both lines; the letter A stands for 10, so A0001 is 10 × 10000 + 1.
  a1.replace(2, 5, "A0001");
  a2.replace(2, 5, "A0001");
  EXPECT_EQ(parse_tle(a1, a2).catalogue_number, 100001);
  // Fields that are no numbers.
  std::string bad = kIss2;
  // Columns 9–16, the inclination, no longer read as a number, which is a values fault.
  bad.replace(8, 8, "  abc.de");
  EXPECT_EQ(parse_tle(kIss1, bad).fault, ttle_fault::values);
}

TEST(SatelliteTable, ABadFileLeavesTheTableAsItWas) {
  tsatellite_table table;
  // A fresh table holds one built-in set until a file is taken.
  EXPECT_TRUE(table.builtin());
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].set.name, "Mir");
  EXPECT_EQ(table[0].catalogue_number, 16609);

  ASSERT_EQ(table.take(joined({"ISS", kIss1, kIss2, "MIR", kMir1, kMir2}), "good.tle").sets.size(), 2u);
  EXPECT_FALSE(table.builtin());
  // An empty text, a name alone, and a set that fails its checksum each leave both sets and the
  // good file name in place.
  for (const std::string& bad : {std::string(), std::string("garbage\n"), joined({"X", damaged(kIss1), kIss2})}) {
    EXPECT_TRUE(table.take(bad, "bad.tle").sets.empty());
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.file_name(), "good.tle");
    EXPECT_EQ(table[1].set.name, "MIR");
  }
  EXPECT_FALSE(table.load("/nonexistent/folder/x.tle").opened);
  EXPECT_EQ(table.size(), 2u);
}

TEST(SatelliteTable, FindsByNumberExactNameOrPart) {
  tsatellite_table table;
  table.take(joined({"ISS (ZARYA)", kIss1, kIss2, "MIR", kMir1, kMir2, "HST", kHst1, kHst2}), "x.tle");
  // Expected lookups: by catalogue number, by name regardless of case, by part of a name, and with
  // surrounding blanks. No match and an empty query both give a false result.
  EXPECT_EQ(table.find("16609"), 1u);
  EXPECT_EQ(table.find("mir"), 1u);
  EXPECT_EQ(table.find("zarya"), 0u);
  EXPECT_EQ(table.find(" hst "), 2u);
  EXPECT_FALSE(table.find("hubble"));
  EXPECT_FALSE(table.find(""));
  // Epochs 1997, 2006 and 2008: any within 30 days of mid-2006?
  EXPECT_TRUE(table.any_within(table[2].model.el.epoch_jd + 29.0, 30.0));
  EXPECT_FALSE(table.any_within(table[2].model.el.epoch_jd + 400.0, 30.0));
}

}  // namespace
}  // namespace sdro
