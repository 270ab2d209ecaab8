// The meteor-shower list: lines of "meteore.csv", the file as a whole (a
// damaged line refuses it and leaves the list as it was), the built-in
// shower, the chooser's entries, and the file shipped in data/.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <utility>
#include <string>

#include "astro/language.h"
#include "catalog/meteor_showers.h"
#include "testing/fresh_folder.h"

namespace sdro {
namespace {

std::filesystem::path written(const std::string& text) {
  const auto file = testing::fresh_folder() / kMeteorFileName;
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

TEST(MeteorShowers, LinesAreReadOrRefused) {
  tmeteorstrom s;
  ASSERT_EQ(parse_meteor_line("Lyriden;22;4;15;18,1;33\r\n", s), tmeteorline::shower);
  EXPECT_EQ(s.name, "Lyriden");
  EXPECT_EQ(s.day, 22);
  EXPECT_EQ(s.month, 4);
  EXPECT_EQ(s.rate, 15);
  EXPECT_DOUBLE_EQ(s.ra_hours, 18.1);
  EXPECT_DOUBLE_EQ(s.dec, 33.0);
  EXPECT_EQ(meteor_list_entry(s), "Lyriden, (22.4.)");
  // A point, a negative declination, a rate of 0, a Windows-1252 name and
  // a name cut to 30 characters.
  ASSERT_EQ(parse_meteor_line("S\xfc" "dliche Tauriden;5;11;0;3.47;-14.5", s), tmeteorline::shower);
  EXPECT_EQ(s.name, "S\xc3\xbc" "dliche Tauriden");
  EXPECT_EQ(s.rate, 0);
  EXPECT_DOUBLE_EQ(s.dec, -14.5);
  ASSERT_EQ(parse_meteor_line(std::string(40, 'x') + ";1;1;1;1;1", s), tmeteorline::shower);
  EXPECT_EQ(s.name, std::string(30, 'x'));
  for (const char* comment : {"", ":Name;Tag;Monat", "\r\n"}) {
    EXPECT_EQ(parse_meteor_line(comment, s), tmeteorline::comment) << comment;
  }
  // Damaged lines leave the record as it was.
  const tmeteorstrom before = s;
  for (const char* bad : {"Perseiden", "Perseiden;12;8;100;3,2", ";12;8;100;3,2;58", "Perseiden;zwoelf;8;100;3,2;58",
                          "Perseiden;0;8;100;3,2;58", "Perseiden;12;13;100;3,2;58", "Perseiden;12;8;-5;3,2;58",
                          "Perseiden;12;8;1.5;3,2;58", "Perseiden;12;8;100;25;58", "Perseiden;12;8;100;3,2;91",
                          "Perseiden;12;8;100;3,2;58;x", "Perseiden;12;8;100;3,2;nan"}) {
    EXPECT_EQ(parse_meteor_line(bad, s), tmeteorline::damaged) << bad;
    EXPECT_EQ(s.name, before.name) << bad;
  }
}

TEST(MeteorShowers, TheFileIsReadWholeOrNotAtAll) {
  const LanguageScope english_messages(english);
  tmeteorliste list;
  tmeteorload r = load_meteor_showers(written(":comment\nA;1;1;10;1;1\n\nB;2;2;0;2,5;-2\n"), list);
  ASSERT_TRUE(r.ok) << r.message;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].name, "B");
  // A damaged line, or no shower at all: the message names the line, and
  // the list keeps what it had.
  r = load_meteor_showers(written("C;3;3;3;3;3\nD;4;4;4;4\n"), list);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("meteore.csv, line 2: expected"), std::string::npos) << r.message;
  r = load_meteor_showers(written(":only a comment\n"), list);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("holds no meteor shower"), std::string::npos) << r.message;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "A");
  // A folder in the file's place cannot be read.
  const auto folder = testing::fresh_folder() / kMeteorFileName;
  std::filesystem::create_directory(folder);
  EXPECT_FALSE(load_meteor_showers(folder, list).ok);
  EXPECT_EQ(list.size(), 2u);
}

TEST(MeteorShowers, WithoutTheFileTheBuiltInShower) {
  tmeteorliste list;
  for (const auto& [language, name] : {std::pair{german, "Perseiden"}, {english, "Perseids"}}) {
    const LanguageScope scope(language);
    const tmeteorload r = load_meteor_showers(testing::fresh_folder() / kMeteorFileName, list);
    EXPECT_TRUE(r.ok && r.file_missing);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, name);
    EXPECT_EQ(meteor_list_entry(list[0]), std::string(name) + ", (12.8.)");
    EXPECT_EQ(list[0].rate, 200);
    EXPECT_NEAR(list[0].ra_hours * 15.0, 46.0, 1e-7);
    EXPECT_EQ(list[0].dec, 58.0);
  }
}

TEST(MeteorShowers, TheShippedFileLoads) {
  tmeteorliste list;
  const tmeteorload r = load_meteor_showers(std::filesystem::path(SDRO_SOURCE_DIR) / "data" / kMeteorFileName, list);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_FALSE(r.file_missing);
  EXPECT_GT(list.size(), 30u);
  const auto perseids = std::find_if(list.begin(), list.end(), [](const tmeteorstrom& s) {
    return s.name.rfind("Perseids", 0) == 0;
  });
  ASSERT_NE(perseids, list.end());
  EXPECT_EQ(perseids->month, 8);
  EXPECT_NEAR(perseids->dec, 58.0, 1.0);
}

}  // namespace
}  // namespace sdro
