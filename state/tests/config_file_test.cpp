// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/config_file.h"

#include <gtest/gtest.h>

#include "testing/fresh_folder.h"
#include "astro/file_io.h"
#include "astro/language.h"

namespace sdro {
namespace {

using sdro::testing::fresh_folder;

// A complete, well-formed file: the header followed by the encoded default record; the other tests
// change copies of it.
std::string valid_file() { return config_file_bytes(encode_record(default_config_members())); }

// Byte 0 holds 26, the length of the identification in bytes 1 to 26; bytes 27 to 32 are zero in a
// freshly built file.
TEST(ConfigFile, HeaderIsTheLengthPrefixedIdentification) {
  const std::string f = valid_file();
  ASSERT_EQ(f.size(), kConfigFileSize);
  EXPECT_EQ(f[0], 26);
  EXPECT_EQ(f.substr(1, 26), "Sdro 3.0003 32Bitcnf-Datei");
  EXPECT_EQ(f.substr(27, 6), std::string(6, '\0'));
}

TEST(ConfigFile, ForeignOrShortFilesAreRejectedWithAMessageNamingFileAndReason) {
  const auto dir = fresh_folder();
  struct tcase {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  // `one_char` alters a letter inside the identification; `length` alters only the length byte,
  // from 26 to 25, so a file with every letter intact is still rejected.
  std::string one_char = valid_file();
  one_char[5] = 'X';
  std::string length = valid_file();
  length[0] = 25;
  // The size texts follow from the header being 33 bytes: the header alone reports "33 of 10953",
  // and one byte short reports 10952.
  const tcase cases[] = {
      {"one character differs", one_char, "its header is not that of this version"},
      {"length byte differs", length, "its header is not that of this version"},
      {"shorter than header and record", valid_file().substr(0, kConfigFileSize - 1),
       "truncated: 10952 of 10953 Bytes"},
      {"header only", valid_file().substr(0, kHeaderSize), "truncated: 33 of 10953 Bytes"},
      {"empty", "", "the file is empty"},
      {"a text file", "[Settings]\nLanguage=1\n", "its header is not that of this version"},
  };
  LanguageScope english_texts(english);
  // Every rejected file must give status `foreign` and exactly one error message: the path, the
  // fixed sentence, and the reason in parentheses.
  const auto rejected = [](const std::filesystem::path& path, const std::string& reason) {
    tscripted_messages messages;
    tconfig_members current;
    current.kartenart = 204;
    const tconfig_load r = read_config_file(path, current, messages);
    EXPECT_EQ(r.status, tconfig_read::foreign) << path;
    ASSERT_EQ(messages.records().size(), 1u) << path;
    EXPECT_EQ(messages.records()[0].icon, tmessage_icon::error);
    EXPECT_EQ(messages.records()[0].text, path.string() +
                                              ": This is no Configuration File for the Version Release 000105 of "
                                              "Sidaro 3.0 (" + reason + ").");
  };
  for (const auto& c : cases) {
    const auto path = dir / "bad.kcf";
    ASSERT_TRUE(write_file_atomically(path, c.bytes));
    rejected(path, c.reason);
  }
  // A folder and /dev/null both exist but are not regular files, and each gets its own reason
  // instead of a size or header check.
  std::filesystem::create_directories(dir / "folder.kcf");
  rejected(dir / "folder.kcf", "it is a folder");
  rejected("/dev/null", "it is no regular file");
}

TEST(ConfigFile, DatesTheCalendarDoesNotHaveAreRefusedNamingFileAndDate) {
  // Day, month and year each in range; the calendar decides.
  const auto dir = fresh_folder();
  const struct {
    int day, month, year;
    bool startzeit;  // the animation's start instead of the chart's instant
    // The cases cover the Gregorian century rule (1900 refused), the Julian rule before the reform
    // (1500 accepted), and the days dropped in October 1582 (10th refused, 4th and 15th accepted).
    // They also include a year as early as -4712 and one refusal in the animation's start time.
    const char* refused;  // the message's date, or nullptr when accepted
  } cases[] = {
      {31, 2, 2023, false, "31.2.2023"},  {29, 2, 2023, false, "29.2.2023"},
      {29, 2, 2024, false, nullptr},      {29, 2, 1900, false, "29.2.1900"},
      {29, 2, 1500, false, nullptr},      // Julian: every fourth year
      {4, 10, 1582, false, nullptr},      {10, 10, 1582, false, "10.10.1582"},
      {15, 10, 1582, false, nullptr},     {31, 4, 2020, true, "31.4.2020"},
      {31, 12, -4712, false, nullptr},
  };
  LanguageScope english_texts(english);
  for (const auto& c : cases) {
    tconfig_members k = default_config_members();
    // The reference picks which of the two instants carries the tested date, so the same loop
    // checks both field names.
    tzeitort& z = c.startzeit ? k.animation.startzeit : k.zeitort;
    z.day = c.day;
    z.month = c.month;
    z.year = c.year;
    const auto path = dir / "date.kcf";
    ASSERT_TRUE(write_file_atomically(path, config_file_bytes(encode_record(k))));
    tscripted_messages messages;
    tconfig_members current = default_config_members();
    const tconfig_load r = read_config_file(path, current, messages);
    const std::string what = std::to_string(c.day) + "." + std::to_string(c.month) + "." + std::to_string(c.year);
    // An accepted date must load with status `ok`; only the day is compared with what was written.
    if (!c.refused) {
      EXPECT_EQ(r.status, tconfig_read::ok) << what;
      EXPECT_EQ(r.config_record.zeitort.day, k.zeitort.day) << what;
      continue;
    }
    // A refused date makes the whole file `damaged`, and the message names the path, the date as
    // day.month.year and the field.
    EXPECT_EQ(r.status, tconfig_read::damaged) << what;
    EXPECT_TRUE(messages.contains(path.string())) << what;
    EXPECT_TRUE(messages.contains(std::string("the date ") + c.refused + " of \"" +
                                  (c.startzeit ? "animation.startzeit" : "zeitort") +
                                  "\" does not exist in the calendar"))
        << what << ": " << messages.records().at(0).text;
  }
}

TEST(ConfigFile, InsignificantHeaderBytesAndTrailingBytesAreAccepted) {
  const auto dir = fresh_folder();
  std::string f = valid_file();
  // Bytes 29 to 32 and anything past the record are not checked: a file with these bytes changed
  // and text appended still loads with no message.
  for (std::size_t i = 29; i < 33; ++i) f[i] = 'Z';
  ASSERT_TRUE(write_file_atomically(dir / "a.kcf", f + "trailing"));
  tscripted_messages messages;
  const tconfig_load r = read_config_file(dir / "a.kcf", default_config_members(), messages);
  EXPECT_EQ(r.status, tconfig_read::ok);
  EXPECT_TRUE(messages.records().empty());
}

TEST(ConfigFile, MissingFileFailsSilently) {
  tscripted_messages messages;
  const tconfig_load r = read_config_file(fresh_folder() / "none.kcf", default_config_members(), messages);
  EXPECT_EQ(r.status, tconfig_read::missing);
  EXPECT_TRUE(messages.records().empty());
}

TEST(ConfigFile, DamagedFieldIsNamedInTheMessage) {
  const auto dir = fresh_folder();
  std::string f = valid_file();
  // The byte at offset 5212 of the record holds `gradnetzkoerper`; 42 lies outside its range, and
  // the message must name both the field and the value.
  f[kHeaderSize + 5212] = 42;  // gradnetzkoerper
  ASSERT_TRUE(write_file_atomically(dir / "d.kcf", f));
  tscripted_messages messages;
  LanguageScope english_texts(english);
  const tconfig_load r = read_config_file(dir / "d.kcf", default_config_members(), messages);
  EXPECT_EQ(r.status, tconfig_read::damaged);
  EXPECT_TRUE(messages.contains("\"gradnetzkoerper\" is out of range"));
  EXPECT_TRUE(messages.contains("42"));
}

TEST(ConfigFile, WriteReplacesWholeFileOrReportsTheName) {
  const auto dir = fresh_folder();
  const auto path = dir / "sdro.kcf";
  // The old file is longer than a configuration file, so matching the exact bytes afterwards
  // proves none of its tail survives the write.
  ASSERT_TRUE(write_file_atomically(path, std::string(20000, 'q')));
  tscripted_messages messages;
  const std::string record = encode_record(default_config_members());
  ASSERT_TRUE(write_config_file(path, record, messages));
  EXPECT_EQ(*read_whole_file(path), config_file_bytes(record));

  LanguageScope german_texts(german);
  // The folders in this path do not exist, so the write fails and, in German, the message names
  // the file.
  EXPECT_FALSE(write_config_file(dir / "no" / "such" / "x.kcf", record, messages));
  EXPECT_TRUE(messages.contains("x.kcf ist kein gültiger Dateiname"));
}

TEST(ConfigFile, CaptionAndUndoList) {
  // With no file name, the caption is the program caption alone; otherwise the name follows in
  // brackets. A default `tconfig` holds a record of all zero bytes.
  EXPECT_EQ(window_caption(""), "Sidaro 3.0");
  EXPECT_EQ(window_caption("/a/sdro.kcf"), "Sidaro 3.0 [/a/sdro.kcf]");
  EXPECT_EQ(tconfig().record(), std::string(kRecordSize, '\0'));

  tundo_list undo;
  for (int i = 0; i < 5; ++i) {
    auto c = std::make_unique<tconfig>();
    c->set_dateiname(std::to_string(i));
    // Keeping two of five entries added in order leaves the newest two, "3" at index 0 and "4"
    // last.
    undo.add_keeping(std::move(c), 2);
  }
  ASSERT_EQ(undo.count(), 2u);
  EXPECT_EQ(undo.at(0).dateiname(), "3");
  EXPECT_EQ(undo.last().dateiname(), "4");
  // Removing index 7 of a two-entry list changes nothing; removing index 0 drops "3", leaving one
  // entry.
  undo.remove(7);
  undo.remove(0);
  EXPECT_EQ(undo.count(), 1u);
}

}  // namespace
}  // namespace sdro
