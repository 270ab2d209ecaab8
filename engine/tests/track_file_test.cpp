// The two forms of orbit-track files: round trips, the lines the text form
// skips, and damaged binary files, which are refused as a whole.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "engine/animation/track_file.h"
#include "state/config_file.h"
#include "astro/binary_io.h"

namespace sdro {
namespace {

// Each point tests a limit: a right ascension just above 0 and just below 360, declinations near
// both poles, a name with non-ASCII letters and a negative year.
ttrack_list sample_track() {
  ttrack_list t;
  add_track_point(t, {"Mars", 123.456789, -23.5, 2027, 2461400.5});
  add_track_point(t, {"Mond", 0.000001, 89.9, 2027, 2461400.5});
  add_track_point(t, {"Ceres äö", 359.999, -89.25, -50, 2461402.75});
  return t;
}

// Compares two tracks point by point, with the angle tolerance given by the caller and a fixed
// 1e-4 for the Julian date; it also checks that the list's own name accessor returns the name
// stored in the point.
void expect_same(const ttrack_list& a, const ttrack_list& b, double angle_tolerance) {
  ASSERT_EQ(a.count(), b.count());
  for (std::size_t i = 0; i < a.count(); ++i) {
    const tplanetenbahnsatz& p = *a.object(i);
    const tplanetenbahnsatz& q = *b.object(i);
    EXPECT_EQ(p.name, q.name);
    EXPECT_EQ(b.name(i), q.name);
    EXPECT_NEAR(p.ra, q.ra, angle_tolerance);
    EXPECT_NEAR(p.dec, q.dec, angle_tolerance);
    EXPECT_EQ(p.year, q.year);
    EXPECT_NEAR(p.jd, q.jd, 1e-4);
  }
}

// The format follows the extension alone and ignores its case; a bare "orb" without a dot has no
// extension, so it yields none.
TEST(TrackFile, FormatByExtensionInAnyCase) {
  EXPECT_EQ(track_format_of("/a/b.orb"), ttrack_format::text);
  EXPECT_EQ(track_format_of("/a/b.ORB"), ttrack_format::text);
  EXPECT_EQ(track_format_of("b.Sor"), ttrack_format::binary);
  EXPECT_EQ(track_format_of("b.kcf"), ttrack_format::none);
  EXPECT_EQ(track_format_of("orb"), ttrack_format::none);
}

TEST(TrackFile, TextRoundTrip) {
  const ttrack_list t = sample_track();
  const std::string text = orb_text(t);
  // Pins the exact text layout: six decimals for both angles, the year padded to six places, four
  // decimals for the Julian date and CR LF line ends.
  EXPECT_NE(text.find("123.456789;-23.500000;Mars;  2027;2461400.5000\r\n"), std::string::npos);
  ttrack_list back;
  ASSERT_TRUE(read_orb(text, back));
  expect_same(t, back, 1e-6);
}

// Only the third and the last line are points: the comment, the blank line, the bad Julian date,
// the out-of-range declination and the NaN are each dropped, while the others are still read.
TEST(TrackFile, TextLinesThatAreNotPointsAreSkipped) {
  const std::string text =
      ": a comment\n"
      "\n"
      "10.5;20,25; Venus ;2000;2451545.0\n"      // decimal comma, blanks around the name
      "10.5;20.25;Venus;2000;2451545.x\n"        // JD not a number
      "10.5;95.0;Venus;2000;2451545.0\n"         // declination out of range
      "nan;20.0;Venus;2000;2451545.0\n"
      "11.5;21.25;Venus;2000;2451546.0";         // no line end
  ttrack_list t;
  ASSERT_TRUE(read_orb(text, t));
  ASSERT_EQ(t.count(), 2u);
  EXPECT_EQ(t.object(0)->name, "Venus");
  // 20.25 shows that the decimal comma in "20,25" was read as a point.
  EXPECT_DOUBLE_EQ(t.object(0)->dec, 20.25);
  EXPECT_DOUBLE_EQ(t.object(1)->jd, 2451546.0);
}

// A text with no valid point returns false and keeps the earlier three points, so a failed read
// never empties the current track.
TEST(TrackFile, TextWithoutAPointLeavesTheTrackAlone) {
  ttrack_list t = sample_track();
  EXPECT_FALSE(read_orb(":only\n\nx;y;z\n", t));
  EXPECT_FALSE(read_orb(std::string("\0\1\2\3", 4), t));
  EXPECT_EQ(t.count(), 3u);
}

class SorFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Distinctive values, so the round trip can tell the record read from the file from the
    // freshly built configuration passed as current.
    k_.kartenart = 206;
    k_.grenzgroessesterne = 420;
    bytes_ = sor_bytes(encode_record(k_), sample_track());
  }
  tconfig_members k_;
  std::string bytes_;
};

TEST_F(SorFile, RoundTrip) {
  // kConfigFileSize covers the header and the configuration record together; each point then takes
  // kSorPointSize bytes.
  ASSERT_EQ(bytes_.size(), kConfigFileSize + 3 * kSorPointSize);
  const tconfig_members current;
  const tsor_contents c = read_sor(bytes_ + "xyz", current);  // a partial point is not counted
  ASSERT_EQ(c.status, tsor_status::ok);
  EXPECT_EQ(c.config_record.kartenart, 206);
  EXPECT_EQ(c.config_record.grenzgroessesterne, 420);
  expect_same(sample_track(), c.track, 2e-5);  // single precision
}

TEST_F(SorFile, DamagedFilesAreRefusedWhole) {
  struct tcase {
    const char* what;
    tsor_status status;
    std::function<void(std::string&)> damage;
  };
  // Offsets inside a point as these cases use them: right ascension at 0, declination at 4, name
  // length at 8 and year at 92, each a 4-byte value except the length byte.
  const std::size_t second = kConfigFileSize + kSorPointSize;  // the second point
  const tcase cases[] = {
      {"header", tsor_status::foreign, [](std::string& b) { b[3] = 'X'; }},
      {"shorter than the header and record", tsor_status::foreign, [](std::string& b) { b.resize(kConfigFileSize - 1); }},
      {"record field", tsor_status::damaged_record,
       [](std::string& b) { b[kHeaderSize + 5388] = 1; }},  // kartenart 201
      {"name length", tsor_status::damaged_point, [second](std::string& b) { b[second + 8] = 81; }},
      {"right ascension", tsor_status::damaged_point,
       [second](std::string& b) {
         const float nan = std::nanf("");
         std::memcpy(&b[second], &nan, 4);
       }},
      {"declination", tsor_status::damaged_point,
       [second](std::string& b) {
         const float dec = 91.0f;
         std::memcpy(&b[second + 4], &dec, 4);
       }},
      {"year", tsor_status::damaged_point,
       [second](std::string& b) {
         const float year = 1e9f;
         std::memcpy(&b[second + 92], &year, 4);
       }},
  };
  // Each case damages its own copy of the good file; whatever is damaged, the whole file is
  // refused with no points, even when only the second point is bad.
  for (const tcase& c : cases) {
    std::string b = bytes_;
    c.damage(b);
    tconfig_members current;
    current.kartenart = 204;
    const tsor_contents read = read_sor(b, current);
    EXPECT_EQ(read.status, c.status) << c.what;
    EXPECT_TRUE(read.track.empty()) << c.what;
  }
}

}  // namespace
}  // namespace sdro
