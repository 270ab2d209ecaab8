// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/user_labels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "astro/binary_io.h"
#include "astro/file_io.h"
#include "astro/language.h"

namespace sdro {
namespace {

namespace fs = std::filesystem;

/// One 280-byte record built field by field, as another program would write it.
std::string record(double ra, double dec, std::string_view text, std::uint8_t marker,
                   std::string_view reserved = std::string_view("\0\0\0\0\0\0\0", 7)) {
  // Fields go in the order of the layout in user_labels.h: two f64 values (16 bytes), the
  // length-prefixed text, the marker byte and the seven reserved bytes, 280 bytes in all.
  tbytewriter w;
  w.f64(ra);
  w.f64(dec);
  w.short_string(text, 255);
  w.u8(marker);
  w.bytes(reserved);
  return w.take();
}

// Copies kLabelFileHeader into a std::string so it can be joined to records with +.
std::string header() { return std::string(kLabelFileHeader); }

class LabelFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name joins gtest's random seed and the test's name, so each test gets its own
    // folder, and remove_all clears anything left from an earlier run.
    dir = fs::temp_directory_path() / ("sdro_labels_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path write(const std::string& name, const std::string& bytes) {
    const fs::path p = dir / name;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is returned.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  fs::path dir;
};

TEST(LabelFile, ReadsRecordsInFileOrder) {
  // The first record has nonzero reserved bytes 1 to 7 and a Windows-1252 byte in its text, so the
  // test checks that both survive reading and writing.
  const std::string bytes = header() + record(83.5, -5.4, "Orion \xe9", 1, std::string_view("\1\2\3\4\5\6\7", 7)) +
                            record(10.0, 41.0, "M31", 0);
  // 31 header bytes plus 2 × 280 gives 591 bytes.
  ASSERT_EQ(bytes.size(), 31u + 2 * kLabelRecordSize);
  const tlabel_file_result r = parse_label_file(bytes);
  ASSERT_EQ(r.status, tlabel_file_status::ok);
  ASSERT_EQ(r.labels.size(), 2u);
  EXPECT_DOUBLE_EQ(r.labels[0].ra, 83.5);
  EXPECT_DOUBLE_EQ(r.labels[0].dec, -5.4);
  EXPECT_EQ(r.labels[0].text, "Orion \xc3\xa9");  // Windows-1252 é read as UTF-8
  EXPECT_TRUE(r.labels[0].marker);
  // The seventh reserved byte was written as 7.
  EXPECT_EQ(r.labels[0].reserved[6], 7);
  EXPECT_EQ(r.labels[1].text, "M31");
  EXPECT_FALSE(r.labels[1].marker);
  // Written back byte for byte, reserved bytes of read records included.
  EXPECT_EQ(encode_label_file(r.labels), bytes);
}

TEST(LabelFile, EmptyDatabases) {
  // Both an empty input and the header alone must parse as an empty database with status ok.
  for (const std::string& bytes : {std::string(), header()}) {
    const tlabel_file_result r = parse_label_file(bytes);
    EXPECT_EQ(r.status, tlabel_file_status::ok) << bytes.size();
    EXPECT_TRUE(r.labels.empty());
  }
  // No labels encode to no bytes at all, not even a header.
  EXPECT_EQ(encode_label_file({}), "");
}

TEST(LabelFile, DamagedFilesAreRejectedWhole) {
  const std::string one = record(1.0, 2.0, "a", 1);
  struct tcase {
    const char* what;
    std::string bytes;
    tlabel_file_status status;
    std::size_t record;
  };
  // Where no record is at fault, the expected record number is 0. Example: header + one + "x"
  // leaves a body of 281 bytes, so one record is whole and record 2 is the cut one. "hello,
  // world\n" is shorter than a record and is not a prefix of the header, so it is bad_header.
  const tcase cases[] = {
      {"foreign text under a record's size", "hello, world\n", tlabel_file_status::bad_header, 0},
      {"header and part of a record", header() + one.substr(0, 100), tlabel_file_status::too_short, 0},
      {"start of the header only", header().substr(0, 10), tlabel_file_status::too_short, 0},
      {"foreign header", "\x1esdro User Defined Labels 0.001" + one, tlabel_file_status::bad_header, 0},
      {"second record cut", header() + one + one.substr(0, 200), tlabel_file_status::truncated, 2},
      {"one byte too many", header() + one + "x", tlabel_file_status::truncated, 2},
      {"declination beyond the pole", header() + one + record(1.0, 91.0, "b", 0), tlabel_file_status::bad_record, 2},
      {"right ascension not a number", header() + record(std::nan(""), 0.0, "c", 0), tlabel_file_status::bad_record, 1},
      {"negative right ascension", header() + record(-1.0, 0.0, "c", 0), tlabel_file_status::bad_record, 1},
  };
  for (const tcase& c : cases) {
    const tlabel_file_result r = parse_label_file(c.bytes);
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_EQ(r.record, c.record) << c.what;
    // Every rejection returns no labels, even when earlier records were valid.
    EXPECT_TRUE(r.labels.empty()) << c.what;
  }
}

TEST_F(LabelFileTest, FailedLoadChangesNothing) {
  // The English texts are chosen so the message from label_file_problem can be matched below.
  LanguageScope english_texts(english);
  tlabellist list;
  // The label is already in the list so the test can show that a failed load keeps it.
  list.labels.push_back({5.0, 6.0, "kept", true, {}});
  // The body is 283 bytes: one whole record and three stray bytes, so record 2 is reported as cut.
  const std::string damaged = header() + record(1.0, 2.0, "a", 1) + "xyz";
  list.file = write("bad.sdl", damaged);
  const tlabel_file_result r = load_labels(list);
  EXPECT_EQ(r.status, tlabel_file_status::truncated);
  ASSERT_EQ(list.labels.size(), 1u);
  EXPECT_EQ(list.labels[0].text, "kept");
  // A failed load leaves the file on disk unchanged.
  EXPECT_EQ(*read_whole_file(list.file), damaged);
  EXPECT_NE(label_file_problem(list.file, r).find("bad.sdl ends inside record 2."), std::string::npos);

  list.file = dir / "none.sdl";
  EXPECT_EQ(load_labels(list).status, tlabel_file_status::missing);
  EXPECT_EQ(list.labels.size(), 1u);
}

TEST_F(LabelFileTest, RoundTripAndDeletingTheLastLabel) {
  tlabellist list;
  list.file = dir / "lables.sdl";
  // The 300-character text is longer than the 255-character field.
  tlabel fresh{83.5, -5.4, std::string(300, 'x'), true, {}};
  list.labels = {fresh, {0.0, 90.0, "Pol \xc3\xa4", false, {}}};
  ASSERT_TRUE(save_labels(list));
  const auto bytes = read_whole_file(list.file);
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), 31u + 2 * kLabelRecordSize);
  // New records leave no stray bytes: text field past the text and reserved bytes are zero.
  EXPECT_EQ(bytes->substr(31 + 280 + 16 + 1 + 6, 256 - 7), std::string(256 - 7, '\0'));
  // Offset 273 of the second record is its reserved block; new labels have {} there, so seven
  // zeros are written.
  EXPECT_EQ(bytes->substr(31 + 280 + 273, 7), std::string(7, '\0'));

  tlabellist again;
  again.file = list.file;
  ASSERT_EQ(load_labels(again).status, tlabel_file_status::ok);
  ASSERT_EQ(again.labels.size(), 2u);
  EXPECT_EQ(again.labels[0].text, std::string(255, 'x'));  // cut to the field
  // The defaulted == compares every field, reserved bytes included.
  EXPECT_EQ(again.labels[1], list.labels[1]);

  again.labels.clear();
  // An empty list encodes to nothing, so the file is left with zero bytes.
  ASSERT_TRUE(save_labels(again));
  EXPECT_EQ(fs::file_size(list.file), 0u);
  // The list is given a label first, so the successful empty load is seen to replace it with
  // nothing.
  list.labels = {fresh};
  EXPECT_EQ(load_labels(list).status, tlabel_file_status::ok);
  EXPECT_TRUE(list.labels.empty());

  tlabellist nowhere;
  // A default tlabellist has an empty path, so saving fails without writing.
  EXPECT_FALSE(save_labels(nowhere));
}

}  // namespace
}  // namespace sdro
