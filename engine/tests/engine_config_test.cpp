// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/tests/engine_fixture.h"
#include "astro/file_io.h"
#include "chart/colour_tables.h"

namespace sdro {
namespace {

using testing::EngineTest;

// Saving and then loading into an engine started at another instant reproduces the captured record
// exactly. The loaded file's year (2024) replaces the running date. The instant from before the
// load (2030) is kept as previous_instant. After the save, the caption carries the saved file's
// path in brackets.
TEST_F(EngineTest, RoundTripThroughAFileReproducesTheRecord) {
  auto first = make();
  ASSERT_TRUE(first->initialisieren(options()));
  const std::string captured = first->capture();
  ASSERT_TRUE(first->save_configuration(dir / "a.kcf"));
  EXPECT_EQ(first->caption(), "Sidaro 3.0 [" + (dir / "a.kcf").string() + "]");

  // A different clock reading (1 July 2030, 3.0 UT) makes the second capture differ before the
  // load, so the equality after loading shows the file was actually applied.
  auto second = make({1, 7, 2030, 3.0});
  ASSERT_TRUE(second->initialisieren(options()));
  ASSERT_NE(second->capture(), captured);
  const double mjd_before = second->zeitort().mjd;
  ASSERT_TRUE(second->load_configuration(dir / "a.kcf"));
  EXPECT_EQ(second->capture(), captured);
  EXPECT_EQ(second->previous_instant().year, 2030);
  // previous_instant holds the instant from before the load, so its MJD equals the value read just
  // before load_configuration.
  EXPECT_DOUBLE_EQ(second->previous_instant().mjd, mjd_before);
  EXPECT_EQ(second->zeitort().year, 2024);
  EXPECT_FALSE(second->config().useaberrat);
}

// Each malformed file is refused with exactly one message. It leaves the captured state and the
// remembered file name (good.kcf) as they were. A file that does not exist is refused without any
// message.
TEST_F(EngineTest, RejectedFilesChangeNothing) {
  auto e = make();
  ASSERT_TRUE(e->initialisieren(options()));
  e->config().kartenart = 204;
  ASSERT_TRUE(e->save_configuration(dir / "good.kcf"));
  const std::string before = e->capture();
  const std::string good = *read_whole_file(dir / "good.kcf");

  std::string field = good;
  // The byte lies inside the record, past the header. The file keeps its full length and a valid
  // header, so only the field check can reject it.
  field[kHeaderSize + 3040 + 7] = 0x50;  // zoom radius far beyond 60°
  std::string header = good;
  header[3] = 'x';
  // Four ways to fail: a copy cut to 5000 bytes, a header with one byte changed, a record with one
  // field out of range, and text that is no record at all.
  const std::string files[] = {good.substr(0, 5000), header, field, "plain text"};
  for (const auto& bytes : files) {
    ASSERT_TRUE(write_file_atomically(dir / "bad.kcf", bytes));
    // Clearing before each load makes the count of one message apply to that file alone.
    messages.clear();
    EXPECT_FALSE(e->load_configuration(dir / "bad.kcf"));
    EXPECT_EQ(messages.records().size(), 1u);
    EXPECT_EQ(e->capture(), before);
    EXPECT_EQ(e->config_record().dateiname(), (dir / "good.kcf").string());
  }
  messages.clear();
  EXPECT_FALSE(e->load_configuration(dir / "missing.kcf"));
  EXPECT_TRUE(messages.records().empty());
}

// A save into a folder that does not exist fails and clears the file name, so the caption drops
// its bracketed path. new_configuration clears it the same way after a successful save.
TEST_F(EngineTest, SaveFailureClearsTheFileName) {
  auto e = make();
  ASSERT_TRUE(e->initialisieren(options()));
  ASSERT_TRUE(e->save_configuration(dir / "a.kcf"));
  EXPECT_FALSE(e->save_configuration(dir / "no" / "b.kcf"));
  EXPECT_EQ(e->caption(), "Sidaro 3.0");
  ASSERT_TRUE(e->save_configuration(dir / "a.kcf"));
  e->new_configuration();
  EXPECT_EQ(e->caption(), "Sidaro 3.0");
}

// Night dimming and an open track file change the live configuration: the night colour table
// replaces farben, two fonts turn red, and planets, asteroids and comets are switched off.
// captured() still reports the day values for all of these.
TEST_F(EngineTest, CaptureLeavesNightColoursAndTrackFlagsInPlace) {
  auto e = make();
  ASSERT_TRUE(e->initialisieren(options()));
  const tcolour_table day = e->config().farben;
  const tcolour_table night = night_colour_table();
  e->set_night_dimming(true);
  EXPECT_EQ(e->config().schriften[font_earth_map].farbe, colour_rgb(255, 0, 0));
  EXPECT_EQ(e->config().schriften[font_constellations].farbe, colour_rgb(128, 0, 0));
  // An edit to a live font colour while dimming is active does not reach captured(), which keeps
  // reporting white for font 2.
  e->config().schriften[2].farbe = colour_rgb(90, 0, 0);
  e->set_track_file_open(true);

  const tconfig_members k = e->captured();
  EXPECT_EQ(k.farben, day);
  EXPECT_EQ(k.schriften[2].farbe, colour_rgb(255, 255, 255));
  EXPECT_TRUE(k.planeten && k.planetoiden && k.kometen);
  // The live state is untouched.
  EXPECT_EQ(e->config().farben, night);
  EXPECT_EQ(e->config().schriften[2].farbe, colour_rgb(90, 0, 0));
  EXPECT_FALSE(e->config().planeten || e->config().planetoiden || e->config().kometen);

  // Apply writes into the day slots while the night colours stay active.
  tconfig_members other = k;
  // apply writes into the day slots. The night table and the hidden bodies stay active until both
  // modes are switched off, and then the applied values appear.
  other.farben[0] = colour_rgb(1, 2, 3);
  other.planeten = false;
  e->apply(other);
  EXPECT_EQ(e->config().farben, night);
  EXPECT_FALSE(e->config().planeten);
  e->set_night_dimming(false);
  e->set_track_file_open(false);
  EXPECT_EQ(e->config().farben[0], colour_rgb(1, 2, 3));
  EXPECT_FALSE(e->config().planeten);
  // planetoiden was not changed in the applied record, so the day value taken from captured()
  // comes back.
  EXPECT_TRUE(e->config().planetoiden);
}

// apply brings values into range. spiegelung 0 becomes 1. An nmeteor of 5 becomes 0 while the
// preset count 3 stays. useaberrat and ppm become false. -90° turns into 270°. planet_theory 1
// falls back to 0 with no theory library. A size of 5000 is cut to the maximum chart size of 1430.
TEST_F(EngineTest, ApplyNormalisesSetterValues) {
  const tscopedtheorylibraries none(ttheorylibraries{});
  auto e = make();
  // The meteor count is set before the start, and the cases show 3 accepted but 5 reset to 0.
  e->set_meteor_count(3);
  ASSERT_TRUE(e->initialisieren(options()));
  struct tcase {
    void (*set)(tconfig_members&);
    bool (*holds)(const tconfig_members&);
  };
  const tcase cases[] = {
      {[](tconfig_members& k) { k.spiegelung = 0; }, [](const tconfig_members& k) { return k.spiegelung == 1; }},
      {[](tconfig_members& k) { k.spiegelung = -1; }, [](const tconfig_members& k) { return k.spiegelung == -1; }},
      {[](tconfig_members& k) { k.nmeteor = 5; }, [](const tconfig_members& k) { return k.nmeteor == 0; }},
      {[](tconfig_members& k) { k.nmeteor = 3; }, [](const tconfig_members& k) { return k.nmeteor == 3; }},
      {[](tconfig_members& k) { k.useaberrat = true; }, [](const tconfig_members& k) { return !k.useaberrat; }},
      {[](tconfig_members& k) { k.ppm = true; }, [](const tconfig_members& k) { return !k.ppm; }},
      {[](tconfig_members& k) { k.drehwinkel = -90; }, [](const tconfig_members& k) { return k.drehwinkel == 270; }},
      {[](tconfig_members& k) { k.theorie.planet_theory = 1; },
       [](const tconfig_members& k) { return k.theorie.planet_theory == 0; }},
      {[](tconfig_members& k) { k.kartengroesse = 5000; },
       [](const tconfig_members& k) { return k.kartengroesse == 1430; }},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh capture, so the value set by an earlier case does not carry
    // into the next check.
    tconfig_members k = e->captured();
    c.set(k);
    e->apply(k);
    EXPECT_TRUE(c.holds(e->config()));
  }
}

}  // namespace
}  // namespace sdro
