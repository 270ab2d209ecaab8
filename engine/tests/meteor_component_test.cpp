// The meteor showers at start-up: the file of the data directory, the
// built-in shower without it, and a damaged file reported and left alone.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "astro/language.h"
#include "engine/components/meteor_component.h"
#include "engine/tests/engine_fixture.h"

namespace sdro {
namespace {

using testing::EngineTest;

// Reads the file as raw bytes, so the later comparison sees every character and line end exactly
// as it was written.
std::string file_text(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(EngineTest, MeteorShowersOfTheDataDirectory) {
  // The first line starts with ':' and every line ends in CRLF; the test expects exactly two
  // showers, so that header line is not counted as a shower and CRLF endings are read as line
  // ends.
  std::ofstream(data / kMeteorFileName) << ":Name;Tag;Monat\r\nLyriden;22;4;18;18,07;34\r\nPerseiden;12;8;100;3,20;58\r\n";
  auto e = make();
  add_meteor_component(*e);
  ASSERT_TRUE(e->initialisieren(options()));
  const tmeteor_component* m = meteor_showers(*e);
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->showers().size(), 2u);
  // selected() counts from 1: with two showers, 2 gives the second one, while 0 and 3 (one past
  // the count) give nullptr.
  EXPECT_EQ(m->selected(2)->name, "Perseiden");
  EXPECT_EQ(m->selected(0), nullptr);
  EXPECT_EQ(m->selected(3), nullptr);
  EXPECT_TRUE(messages.records().empty());
}

TEST_F(EngineTest, ADamagedMeteorFileIsReportedAndKept) {
  // The first line is complete and the second lacks its last field. The test expects only the
  // built-in shower, so one bad line discards the whole file, including the valid Lyriden line.
  const std::string damaged = "Lyriden;22;4;18;18,07;34\nPerseiden;12;8;100;3,20\n";
  std::ofstream(data / kMeteorFileName) << damaged;
  LanguageScope english_texts(english);
  auto e = make();
  add_meteor_component(*e);
  ASSERT_TRUE(e->initialisieren(options()));
  const tmeteor_component* m = meteor_showers(*e);
  ASSERT_EQ(m->showers().size(), 1u);
  EXPECT_EQ(m->showers()[0].name, "Perseids");
  EXPECT_TRUE(messages.contains("meteore.csv, line 2: expected name;day;month;rate"));
  EXPECT_TRUE(messages.contains("Only the built-in meteor shower is available."));
  // The component reports the damage but leaves the file's bytes exactly as they were.
  EXPECT_EQ(file_text(data / kMeteorFileName), damaged);
}

TEST_F(EngineTest, WithoutAMeteorFileTheBuiltInShower) {
  auto e = make();
  add_meteor_component(*e);
  ASSERT_TRUE(e->initialisieren(options()));
  ASSERT_EQ(meteor_showers(*e)->showers().size(), 1u);
  // Day 12 identifies the built-in shower, which the English texts call "Perseids".
  EXPECT_EQ(meteor_showers(*e)->showers()[0].day, 12);
  EXPECT_TRUE(messages.records().empty());
}

}  // namespace
}  // namespace sdro
