// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "astro/file_io.h"
#include "testing/fresh_folder.h"

namespace sdro {
namespace {

std::string fixture(const char* name) {
  // Reads a test data file of at most 1 MiB. A failed read gives an empty string, so the
  // comparison fails instead of dereferencing nothing.
  return read_whole_file(std::filesystem::path(SDRO_TEST_DATA) / name, 1u << 20).value_or("");
}

// Every key written at its moment: the first-run question, the end of a run,
// the home place.
void write_all(tinifile& ini, const tsettings& s) {
  // The same order as in a real run, so comparisons against whole file texts hold.
  write_language(ini, s);
  write_settings(ini, s);
  write_home(ini, s.home);
}

std::string lower(std::string_view text) {
  std::string s(text);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

TEST(Settings, DefaultsOfAnEmptyFile) {
  tzeitort start;
  // An empty file gives every default, including the home place.
  const tsettings s = read_settings(tinifile(), start);
  EXPECT_TRUE(s.first_run);
  EXPECT_EQ(s.language, english);
  EXPECT_EQ(s.color_mode, 5);
  EXPECT_EQ(s.level, 60);
  EXPECT_EQ(s.grafikgroesse, 1200);
  EXPECT_EQ(s.use_complete_sao, 300);
  EXPECT_EQ(s.n_lastfiles, 10);
  EXPECT_TRUE(s.release_earth_bitmap);
  EXPECT_FALSE(s.write_magnitude_to_map);
  EXPECT_FALSE(s.write_label_to_map);
  EXPECT_TRUE(s.show_scale);
  EXPECT_FALSE(s.use_last_configuration);
  EXPECT_TRUE(s.always_sky_at_startup);
  EXPECT_TRUE(s.hints);
  EXPECT_FALSE(s.dark_sky);
  EXPECT_EQ(s.print_mode, dr_high);
  EXPECT_EQ(s.turn_maps, 15);
  EXPECT_EQ(s.azimut, azimutSued);
  EXPECT_TRUE(s.panel_koordinaten && s.panel_rechenverfahren && s.panel_katalog && s.panel_uhrzeit &&
              s.panel_uhr && s.panel_aequatorzentrum);
  EXPECT_TRUE(s.show_fatal_grafic_errors);
  EXPECT_FALSE(s.auto_history);
  EXPECT_EQ(s.home.name, "Kassel");
  EXPECT_DOUBLE_EQ(s.home.longitude, -9.301);
  EXPECT_EQ(s.home.zone, 1);
  EXPECT_TRUE(s.maximized);
  EXPECT_EQ(s.w, 600);
  EXPECT_EQ(s.h, 400);
  EXPECT_TRUE(s.tracking && s.statusleiste && s.symbolleiste && s.showtipsatstart);
  EXPECT_EQ(s.path, "");
}

TEST(Settings, RangesAreEnforced) {
  // Values outside their ranges are clamped to the nearer bound, not reset to the default: Level
  // 10 becomes 50, TurnMaps 999 becomes 180, ColorMode -3 becomes 0 and nLastfiles 500 becomes
  // 100.
  const tsettings s = read_settings(
      tinifile::parse("[Settings]\nLevel=10\nTurnMaps=999\nColorMode=-3\n[Files]\nnLastfiles=500\n"),
      tzeitort{});
  EXPECT_EQ(s.level, 50);
  EXPECT_EQ(s.turn_maps, 180);
  EXPECT_EQ(s.color_mode, 0);
  EXPECT_EQ(s.n_lastfiles, 100);
  EXPECT_EQ(max_chart_size(100, 1280), 1430);
  EXPECT_EQ(max_chart_size(100, 400), 800);
  EXPECT_EQ(max_chart_size(5000, 1920), 2750);
  EXPECT_EQ(max_chart_size(1200, 800), 1200);
}

TEST(Settings, WrittenKeysReadBackAndWindowPlaceOnlyWhenNotMaximised) {
  tsettings s;
  s.language = german;
  s.level = 75;
  s.path = "/data, with comma";
  s.use_complete_sao = 150;
  tinifile ini;
  write_settings(ini, s);
  // While the window is maximised its place is not written.
  EXPECT_FALSE(ini.value("Window", "x").has_value());
  s.maximized = false;
  s.x = 40;
  // Writing a second time into the same file must replace keys, not duplicate them.
  write_settings(ini, s);
  thome_place home;
  home.name = "Wien, Österreich";
  home.longitude = -16.37;
  home.height = 20000;  // any place the dialogs accept survives the file
  home.additional_minutes = -59;
  write_home(ini, home);
  const tsettings back = read_settings(ini, tzeitort{});
  EXPECT_EQ(back.language, german);
  EXPECT_EQ(back.level, 75);
  EXPECT_EQ(back.path, "/data, with comma");
  EXPECT_EQ(back.use_complete_sao, 150);
  EXPECT_EQ(back.x, 40);
  EXPECT_FALSE(back.maximized);
  EXPECT_EQ(back.home.name, "Wien, Österreich");
  EXPECT_DOUBLE_EQ(back.home.longitude, -16.37);
  EXPECT_EQ(back.home.height, 20000);
  EXPECT_EQ(back.home.additional_minutes, -59);
  EXPECT_TRUE(back.first_run) << "FirstRun is written only after the first-run question";
}

TEST(Settings, NoKeyTwice) {
  // Names compare without regard to case in the file, so they do here.
  std::set<std::pair<std::string, std::string>> seen;
  // Pairs are lower-cased, so two keys that differ only in case count as duplicates. A nonzero
  // written value is required for every key.
  for (const tsetting_key& k : settings_keys()) {
    EXPECT_TRUE(seen.insert({lower(k.section), lower(k.key)}).second) << k.section << "/" << k.key;
    EXPECT_NE(k.written, 0u) << k.key << " is never written";
  }
}

TEST(Settings, FreshFilesKeepTheirLayout) {
  struct tcase {
    const char* file;
    bool first_run_question;
    bool maximized;
  };
  // Two fixtures. After the first-run question, the language, settings and home are written for an
  // unmaximised window, so the window place is included. At the end of a run, only the settings
  // are written for a maximised window.
  for (const tcase& c : {tcase{"fresh_after_first_run.ini", true, false}, tcase{"fresh_at_end.ini", false, true}}) {
    tsettings s;
    s.maximized = c.maximized;
    tinifile ini;
    if (c.first_run_question) write_language(ini, s);
    write_settings(ini, s);
    if (c.first_run_question) write_home(ini, s.home);
    EXPECT_EQ(ini.text(), fixture(c.file)) << c.file;
  }
}

TEST(Settings, AUsedFileReadsBackAndIsWrittenUnchanged) {
  const std::string text = fixture("used_settings.ini");
  tinifile ini = tinifile::parse(text);
  const tsettings s = read_settings(ini, tzeitort{});
  EXPECT_EQ(s.language, german);
  EXPECT_EQ(s.print_mode, dr_low);
  EXPECT_EQ(s.azimut, azimutNord);
  EXPECT_EQ(s.w, 1024);
  EXPECT_EQ(s.path, "/srv/sidaro data, shared");
  EXPECT_DOUBLE_EQ(s.home.pressure, 995.5);
  // Rewriting every key into the parsed file must leave its text unchanged, including order,
  // comments and spelling.
  write_all(ini, s);
  EXPECT_EQ(ini.text(), text);
}

// For every key a value other than its default: the opposite flag, the end
// of the range that is not the default, a text of its own.
std::string other_value(const tsetting_key& k, const tinifile& defaults) {
  const std::string def = defaults.value(k.section, k.key).value_or("");
  // Numbers are formatted by write_float itself, so the text compared is the same text the writer
  // would produce.
  const auto number = [&](double x) {
    tinifile one;
    one.write_float("s", "k", x);
    return *one.value("s", "k");
  };
  switch (k.kind) {
    case tsetting_kind::flag:
      // Flags flip. Integers and choices take hi unless the default already is hi, in which case
      // they take lo. Numbers do the same with formatted bounds. Text gets a suffix with a comma.
      return def == "1" ? "0" : "1";
    case tsetting_kind::integer:
    case tsetting_kind::choice: {
      const std::string hi = std::to_string(static_cast<long>(k.hi));
      return def == hi ? std::to_string(static_cast<long>(k.lo)) : hi;
    }
    case tsetting_kind::number:
      return def == number(k.hi) ? number(k.lo) : number(k.hi);
    case tsetting_kind::text:
      break;
  }
  return def + "changed, with comma";
}

TEST(Settings, EveryKeyRoundTrips) {
  tsettings unmaximised;
  unmaximised.maximized = false;
  tinifile default_file;
  // Writing unmaximised first puts the window place in the file. The following maximised write_all
  // leaves those keys alone, so every key has a default value to differ from.
  write_settings(default_file, unmaximised);  // the window place, kept only when not maximised
  write_all(default_file, tsettings());
  tinifile changed;
  for (const tsetting_key& k : settings_keys()) {
    changed.write_string(k.section, k.key, other_value(k, default_file));
  }
  const tsettings s = read_settings(changed, tzeitort{});
  tinifile written;
  write_all(written, s);
  for (const tsetting_key& k : settings_keys()) {
    // Each changed value must be read into tsettings and written back unchanged, and must differ
    // from its default. This proves every key is both read and written.
    EXPECT_EQ(written.value(k.section, k.key), changed.value(k.section, k.key)) << k.section << "/" << k.key;
    EXPECT_NE(written.value(k.section, k.key), default_file.value(k.section, k.key)) << k.key;
  }
  EXPECT_EQ(read_settings(written, tzeitort{}), s);
}

TEST(Settings, ADamagedValueKeepsTheDefault) {
  struct tcase {
    tsetting_kind kind;
    const char* value;
  };
  const tcase cases[] = {
      {tsetting_kind::flag, "yes"},      {tsetting_kind::flag, ""},
      {tsetting_kind::integer, "12abc"}, {tsetting_kind::integer, "1.5"},
      {tsetting_kind::choice, "x"},      {tsetting_kind::choice, "-1"},
      {tsetting_kind::choice, "7"},      {tsetting_kind::number, "1,2,3"},
      {tsetting_kind::number, "nan"},    {tsetting_kind::number, "1e999"},
  };
  const tsettings defaults = read_settings(tinifile(), tzeitort{});
  EXPECT_EQ(defaults, tsettings());
  for (const tcase& c : cases) {
    for (const tsetting_key& k : settings_keys()) {
      // Each damaged value is tried alone on every key of its kind. Unlike the clamping of
      // RangesAreEnforced, an unreadable value or a choice outside its list leaves the whole of
      // tsettings at the defaults.
      if (k.kind != c.kind) continue;
      tinifile ini;
      ini.write_string(k.section, k.key, c.value);
      EXPECT_EQ(read_settings(ini, tzeitort{}), defaults) << k.key << "=" << c.value;
    }
  }
}

TEST(Settings, FileBesideTheProgramOrInTheUserFolder) {
  const auto dir = sdro::testing::fresh_folder();
  // When the program's folder exists, the settings file sits beside it, whether or not the program
  // name ends in ".exe".
  EXPECT_EQ(settings_file_path(dir / "sdro"), dir / "sdro32.ini");
  EXPECT_EQ(settings_file_path(dir / "sdro.exe"), dir / "sdro32.ini");
  const char* old = std::getenv("XDG_CONFIG_HOME");
  // The environment variable is saved and restored afterwards, so later tests see the same value
  // as before.
  const std::string saved = old ? old : "";
  ::setenv("XDG_CONFIG_HOME", (dir / "cfg").c_str(), 1);
  // When the program's folder does not exist, the file goes under XDG_CONFIG_HOME in a "sidaro"
  // folder.
  EXPECT_EQ(settings_file_path(dir / "not-there" / "sdro"), dir / "cfg" / "sidaro" / "sdro32.ini");
  if (old) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1); else ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace sdro
