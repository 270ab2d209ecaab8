// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/tests/engine_fixture.h"
#include "astro/file_io.h"

namespace sdro {
namespace {

using testing::EngineTest;
using testing::trecorder;

// A start with no ini and no configuration file takes its date from the clock and the default
// place, Kassel. It shows the horizon chart, raises the maximum size for the screen, and draws
// once. It takes no snapshots and shows no messages.
TEST_F(EngineTest, StartUpDefaultsClockDateAndFirstDraw) {
  auto e = make();
  ASSERT_TRUE(e->initialisieren(options()));
  EXPECT_TRUE(e->flags().initialisiert);
  EXPECT_TRUE(e->flags().startphase);
  EXPECT_EQ(e->data_directory(), data);
  EXPECT_EQ(e->zeitort().year, 2024);
  EXPECT_EQ(e->zeitort().month, 3);
  EXPECT_DOUBLE_EQ(e->zeitort().local_time, 21.5);
  EXPECT_DOUBLE_EQ(e->zeitort().ut, 20.5);
  EXPECT_EQ(e->zeitort().place_name, "Kassel");
  EXPECT_EQ(e->config().kartenart, 200);
  EXPECT_EQ(e->max_chart_size(), 1430);  // 1200 raised to screen width + 150
  EXPECT_EQ(e->config().kartengroesse, 1250);
  // The bitmap is 22 pixels wider than the maximum chart size of 1430.
  EXPECT_EQ(e->bitmap().width(), 1452);
  EXPECT_EQ(e->config().labeldateiname, (data / "lables.sdl").string());
  EXPECT_EQ(e->caption(), "Sidaro 3.0");
  EXPECT_EQ(e->undo().count(), 0u) << "no snapshots in the start phase";
  EXPECT_FALSE(e->flags().positionenneu || e->flags().bildneu);
  EXPECT_TRUE(messages.records().empty());
  // The frame of the horizon chart was drawn: the rim is not black.
  const int c = (1250 - 1) / 2 + 1;
  EXPECT_NE(e->bitmap().pixel(c, 1), QColor(Qt::black).rgb());
}

// Without Sterne.dat, the interactive start fails with the corruption message. It removes the
// [Daten] section holding the remembered path, while other sections such as [Window] stay in the
// ini.
TEST_F(EngineTest, MissingStarCatalogueFailsAndForgetsTheDataPath) {
  write_ini("[Daten]\nPath=/nowhere\n[Window]\nx=3\n");
  std::filesystem::remove(data / "Sterne.dat");
  auto e = make();
  LanguageScope english_texts(english);
  EXPECT_FALSE(e->initialisieren(options(true)));
  EXPECT_FALSE(e->flags().initialisiert);
  EXPECT_TRUE(messages.contains("The Installation of Sidaro 3.0 seems to be corrupt."));
  const tinifile ini = tinifile::load(dir / "sdro32.ini");
  EXPECT_FALSE(ini.has_section("Daten"));
  EXPECT_EQ(ini.read_integer("Window", "x", 0), 3);
}

TEST_F(EngineTest, ExplicitDataDirectoryIsTheOnlyChoice) {
  // A named folder without the catalogues: the message names the folder
  // and what it lacks, and keeps the remembered data path.
  write_ini("[Settings]\nFirstRun=0\n[Daten]\nPath=" + data.string() + "\n");
  // options(true) makes the start interactive, so messages are shown. The explicit data_directory
  // replaces the search through the remembered path.
  auto o = options(true);
  o.data_directory = dir / "empty";
  auto e = make();
  LanguageScope english_texts(english);
  EXPECT_FALSE(e->initialisieren(o));
  EXPECT_TRUE(messages.contains((dir / "empty").string() +
                                ": this folder does not hold the catalogue files of Sidaro 3.0 (Sterne.dat is missing)"));
  EXPECT_FALSE(messages.contains("reinstall"));
  // Unlike a start without an explicit folder, this failure leaves the remembered [Daten] path in
  // the ini.
  EXPECT_TRUE(tinifile::load(dir / "sdro32.ini").has_section("Daten"));
  o.data_directory = data;
  // The same explicit option pointing at a folder that holds Sterne.dat starts without trouble.
  EXPECT_TRUE(make()->initialisieren(o));
}

// On a first interactive run, one question is asked. Yes selects German, and the ini then records
// FirstRun as false and Language as 0.
TEST_F(EngineTest, FirstRunAsksForTheLanguageAndRemembersIt) {
  messages.script_answers({true});
  auto e = make();
  ASSERT_TRUE(e->initialisieren(options(true)));
  EXPECT_EQ(current_language(), german);
  ASSERT_EQ(messages.records().size(), 1u);
  EXPECT_TRUE(messages.records()[0].question);
  const tinifile ini = tinifile::load(dir / "sdro32.ini");
  EXPECT_FALSE(ini.read_bool("Settings", "FirstRun", true));
  EXPECT_EQ(ini.read_integer("Settings", "Language", 1), 0);
  set_current_language(german);
}

// A non-interactive start and shutdown show no message and create no ini file.
TEST_F(EngineTest, HeadlessStartAsksNothingAndWritesNoSettings) {
  auto e = make();
  ASSERT_TRUE(e->initialisieren(options(false)));
  e->beenden();
  EXPECT_TRUE(messages.records().empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "sdro32.ini"));
}

// A configuration file with a date, a chart kind and a star limit of its own.
void write_start_configuration(const std::filesystem::path& path, int kind, int year) {
  // The record uses default values except for the year, the chart kind and a star limit of 430.
  tconfig_members k;
  k.zeitort.year = year;
  k.kartenart = kind;
  k.grenzgroessesterne = 430;
  // Messages from writing the file go to a local recorder, so the fixture's record stays empty.
  tscripted_messages quiet;
  ASSERT_TRUE(write_config_file(path, encode_record(k), quiet));
}

// Chart kinds 204 and 220 are reset to 200 unless "Always Sky at Startup" is 0, and 220 is reset
// even then. With "Use last Configuration", autoexec.kcf supplies the year 1999 while sdro.kcf is
// ignored. Otherwise the year comes from the clock (2024).
TEST_F(EngineTest, StartConfigurationDateAndChartKindRules) {
  struct tcase {
    const char* ini;
    const char* file;
    int kind;
    int expected_kind;
    int expected_year;
  };
  const tcase cases[] = {
      {"[Settings]\nFirstRun=0\n", "sdro.kcf", 204, 200, 2024},
      {"[Settings]\nAlways Sky at Startup=0\n", "sdro.kcf", 220, 200, 2024},
      {"[Settings]\nAlways Sky at Startup=0\n", "sdro.kcf", 204, 204, 2024},
      {"[Settings]\nUse last Configuration=1\nAlways Sky at Startup=0\n", "autoexec.kcf", 214, 200, 1999},
      {"[Settings]\nUse last Configuration=1\n", "sdro.kcf", 204, 200, 2024},  // sdro.kcf not used
  };
  for (const auto& c : cases) {
    // SetUp runs again so that each case has a fresh folder and ini, and files from one case never
    // reach the next.
    SetUp();
    write_ini(c.ini);
    write_start_configuration(data / c.file, c.kind, 1999);
    auto e = make();
    ASSERT_TRUE(e->initialisieren(options()));
    EXPECT_EQ(e->config().kartenart, c.expected_kind) << c.ini;
    EXPECT_EQ(e->zeitort().year, c.expected_year) << c.ini;
  }
}

// The start takes 430 from autoexec.kcf. After the first draw, the star selection is built with a
// lower limit, yet 430 is what both the saved file and autoexec.kcf hold after shutdown. Shutdown
// also leaves one history entry.
TEST_F(EngineTest, StarLimitOfTheStartNeverReachesASavedFile) {
  write_start_configuration(data / "sdro.kcf", 200, 2000);
  write_ini("[Settings]\nUse last Configuration=1\n");
  write_start_configuration(data / "autoexec.kcf", 200, 2000);
  auto e = make();
  ASSERT_TRUE(e->initialisieren(options(true)));
  e->first_show();
  e->first_paint();
  EXPECT_EQ(e->config().grenzgroessesterne, 430);
  EXPECT_LT(e->star_selection().last_star_limit, 430) << "the first draw builds the selection";
  e->zyklus();
  ASSERT_TRUE(e->save_configuration(dir / "saved.kcf"));
  e->beenden();
  for (const auto& p : {dir / "saved.kcf", data / "autoexec.kcf"}) {
    tconfig_members k;
    const tconfig_load r = read_config_file(p, k, messages);
    ASSERT_EQ(r.status, tconfig_read::ok);
    EXPECT_EQ(r.config_record.grenzgroessesterne, 430) << p;
  }
  EXPECT_EQ(e->history().count(), 1u);
}

// A label store that reports every file as unreadable and counts how many times it is asked to
// create an empty file.
struct tunreadable_labels : tlabel_store {
  int created = 0;
  topen open(const std::filesystem::path&) override { return topen::unreadable; }
  bool create_empty(const std::filesystem::path&) override { ++created; return true; }
};

// An unreadable lables.sdl is reported by name and never replaced by a newly created empty file.
TEST_F(EngineTest, UnreadableLabelDatabaseIsKept) {
  tunreadable_labels labels;
  auto e = make();
  e->set_label_store(&labels);
  ASSERT_TRUE(e->initialisieren(options()));
  EXPECT_EQ(labels.created, 0);
  EXPECT_TRUE(messages.contains("lables.sdl"));
}

// Hooks run in start-up order: initialise, then every apply step up to kartengroesse, then prepare
// and positions. No draw is logged, since claim is left false.
TEST_F(EngineTest, ComponentsAreCalledInStartUpOrder) {
  std::vector<std::string> log;
  auto e = make();
  e->add_component(std::make_unique<trecorder>(&log));
  write_start_configuration(data / "sdro.kcf", 200, 2000);
  ASSERT_TRUE(e->initialisieren(options()));
  std::vector<std::string> expected = {"initialise"};
  for (int s = 0; s <= int(tapply_step::kartengroesse); ++s) expected.push_back("apply" + std::to_string(s));
  expected.insert(expected.end(), {"prepare", "positions"});
  EXPECT_EQ(log, expected);
}

}  // namespace
}  // namespace sdro
