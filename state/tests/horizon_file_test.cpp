// Horizon files: written and read back, a short file over the current
// profile, and damaged or foreign files refused with a message naming the
// file and the reason, in German and English, with nothing taken.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/horizon_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "astro/file_io.h"
#include "astro/language.h"
#include "testing/fresh_folder.h"

namespace sdro {
namespace {

using sdro::testing::fresh_folder;

/// Little-endian doubles, written here byte by byte.
std::string doubles(std::initializer_list<double> values) {
  // Builds the expected file bytes independently of the code under test. memcpy copies the IEEE
  // bit pattern, which is then emitted least significant byte first, so 1.0 gives 00 00 00 00 00
  // 00 F0 3F.
  std::string out;
  for (const double v : values) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xff);
  }
  return out;
}

thorizon_profile hill() {
  thorizon_profile p{};
  // A bell-shaped bump of height 20 centred on azimuth 70 with a width of 12, on a base of 2. It
  // peaks at 22, well inside 0 to 88, so the file is accepted.
  for (std::size_t i = 0; i < p.size(); ++i) p[i] = 2.0 + 20.0 * std::exp(-std::pow((double(i) - 70.0) / 12.0, 2));
  // Entry 360 must equal entry 0, because the reader replaces it with entry 0 (see
  // LastEntryFollowsTheFirst).
  p[360] = p[0];
  return p;
}

thorizon_profile flat(double h) {
  thorizon_profile p{};
  p.fill(h);
  return p;
}

TEST(HorizonFile, WrittenAndReadBack) {
  const auto dir = fresh_folder();
  const thorizon_profile p = hill();
  const auto path = dir / "kassel.hor";
  ASSERT_EQ(write_horizon_file(path, p), "");
  // 361 entries of 8 bytes each give 2888 bytes.
  EXPECT_EQ(std::filesystem::file_size(path), 2888u);
  // The layout: entry i at byte 8 i, little-endian.
  const std::string bytes = *read_whole_file(path);
  EXPECT_EQ(bytes.substr(8 * 70, 8), doubles({p[70]}));
  // The starting profile is flat at 1.0, so equality with the hill proves that every entry came
  // from the file.
  const thorizon_read r = read_horizon_file(path, flat(1.0));
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.profile, p);
}

TEST(HorizonFile, ShortFileSetsOnlyItsEntries) {
  // Only entries 0 to 2 come from the three values. Entries from 3 onward keep the 5.0 of the
  // profile passed in.
  const thorizon_read r = decode_horizon_file(doubles({10.0, 11.0, 12.5}), flat(5.0), "three.hor");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.profile[0], 10.0);
  EXPECT_EQ(r.profile[2], 12.5);
  EXPECT_EQ(r.profile[3], 5.0);
  EXPECT_EQ(r.profile[359], 5.0);
  EXPECT_EQ(r.profile[360], 10.0);  // always the entry of azimuth 0
}

TEST(HorizonFile, LastEntryFollowsTheFirst) {
  thorizon_profile p = flat(3.0);
  std::string bytes = horizon_file_bytes(p);
  // Entry 360 in the file is set to 40. On reading it is replaced by entry 0, which is 3.0.
  bytes.replace(360 * 8, 8, doubles({40.0}));
  const thorizon_read r = decode_horizon_file(bytes, flat(1.0), "x.hor");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.profile[360], 3.0);
}

TEST(HorizonFile, DamagedFilesAreRefusedAndNothingTaken) {
  const std::string good = horizon_file_bytes(hill());
  // Returns the good bytes with one entry's 8 bytes replaced by v.
  const auto with = [&good](std::size_t entry, double v) {
    std::string b = good;
    b.replace(entry * 8, 8, doubles({v}));
    return b;
  };
  struct tcase {
    const char* what;
    std::string bytes;
    const char* english;
    const char* german;
  };
  // Entry 360 is still checked against the range even though its value is then replaced by entry
  // 0, so 90 there is refused.
  const tcase cases[] = {
      {"empty", "", "the file is empty", "die Datei ist leer"},
      {"one byte too long", good + "x", "2889 bytes long, longer than a horizon definition",
       "mit 2889 Bytes länger als eine Horizontbeschreibung"},
      {"cut inside a value", good.substr(0, 2887), "2887 bytes are no whole number of 8-byte altitudes",
       "2887 Bytes sind keine ganze Zahl"},
      {"seven bytes", good.substr(0, 7), "7 bytes are no whole number", "7 Bytes sind keine ganze Zahl"},
      {"not a number", with(10, std::numeric_limits<double>::quiet_NaN()), "azimuth 10° (not a number)",
       "Azimut 10° (keine Zahl)"},
      {"infinite", with(200, std::numeric_limits<double>::infinity()), "azimuth 200° (+∞)", "Azimut 200° (+∞)"},
      {"below 0", with(0, -0.5), "azimuth 0° (-0.5) is not between 0° and 88°", "liegt nicht zwischen 0° und 88°"},
      {"above 88", with(359, 88.01), "azimuth 359° (88.01)", "Azimut 359° (88.01)"},
      {"entry 360 out of range", with(360, 90.0), "azimuth 360° (90)", "Azimut 360° (90)"},
  };
  for (const tcase& c : cases) {
    // Each case runs in both languages, and the message must contain the file name as well as that
    // language's reason.
    for (const tlanguage language : {english, german}) {
      LanguageScope scope(language);
      const thorizon_read r = decode_horizon_file(c.bytes, flat(1.0), "garden.hor");
      EXPECT_FALSE(r.ok) << c.what;
      EXPECT_NE(r.message.find("garden.hor"), std::string::npos) << r.message;
      EXPECT_NE(r.message.find(language == english ? c.english : c.german), std::string::npos) << r.message;
    }
  }
}

TEST(HorizonFile, EdgesOfTheRangeAreTaken) {
  // -0.0 compares equal to 0.0, so it passes the lower bound of the range.
  const thorizon_read r = decode_horizon_file(doubles({0.0, 88.0, -0.0}), flat(1.0), "edges.hor");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.profile[1], 88.0);
}

TEST(HorizonFile, MissingFolderAndUnwritableFile) {
  const auto dir = fresh_folder();
  LanguageScope scope(english);
  EXPECT_NE(read_horizon_file(dir / "none.hor", flat(1.0)).message.find("does not exist"), std::string::npos);
  EXPECT_NE(read_horizon_file(dir, flat(1.0)).message.find("folder"), std::string::npos);
  // A write-protected file stays as it was.
  const auto kept = dir / "kept.hor";
  ASSERT_EQ(write_horizon_file(kept, flat(7.0)), "");
  std::filesystem::permissions(kept, std::filesystem::perms::owner_read);
  if (!file_is_write_protected(kept)) GTEST_SKIP() << "running with rights that ignore write protection";
  const std::string message = write_horizon_file(kept, hill());
  EXPECT_NE(message.find("kept.hor"), std::string::npos);
  // Reading back gives the old flat 7.0 profile, which shows the refused write left the file as it
  // was.
  const thorizon_read r = read_horizon_file(kept, flat(1.0));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.profile, flat(7.0));
}

}  // namespace
}  // namespace sdro
