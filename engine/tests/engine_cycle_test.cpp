// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/tests/engine_fixture.h"

namespace sdro {
namespace {

using testing::EngineTest;
using testing::trecorder;

// bildneu alone only redraws. positionenneu runs prepare, then positions, then draw. With neither
// flag set, a cycle calls no hook at all.
TEST_F(EngineTest, ViewChangeRedrawsWithoutRecomputing) {
  std::vector<std::string> log;
  auto e = make();
  auto rec = std::make_unique<trecorder>(&log);
  // With claim set, the recorder draws the default horizon chart (kind 200, sub-kind 0), so its
  // draw hook runs.
  rec->claim = true;
  e->add_component(std::move(rec));
  ASSERT_TRUE(e->initialisieren(options()));
  // The start-up hooks and the first paint are logged before this point, and the log is cleared so
  // that only the cycle's calls are compared.
  e->first_paint();
  log.clear();
  e->flags().bildneu = true;
  e->zyklus();
  EXPECT_EQ(log, (std::vector<std::string>{"draw"}));
  log.clear();
  e->flags().positionenneu = true;
  e->zyklus();
  EXPECT_EQ(log, (std::vector<std::string>{"prepare", "positions", "draw"}));
  log.clear();
  e->zyklus();  // nothing marked: nothing drawn
  EXPECT_TRUE(log.empty());
}

// grafikNeuAnlegen(2000, …) runs prepare, recreate, positions and draw in that order. It sets the
// maximum chart size and the saved grafikgroesse to 2000. The bitmap becomes 2022 wide, 22 pixels
// over the maximum, as 1430 gives 1452 at the start. The star limit of 900 is cut to 600.
TEST_F(EngineTest, GraphicRecoveryRebuildsWithTheNewMaximum) {
  std::vector<std::string> log;
  auto e = make();
  auto rec = std::make_unique<trecorder>(&log);
  rec->claim = true;
  e->add_component(std::move(rec));
  ASSERT_TRUE(e->initialisieren(options()));
  e->first_paint();
  e->config().grenzgroessesterne = 900;  // above "Level" 60 × 10
  log.clear();
  e->grafikNeuAnlegen(2000, e->max_chart_size());
  EXPECT_EQ(log, (std::vector<std::string>{"prepare", "recreate", "positions", "draw"}));
  EXPECT_EQ(e->max_chart_size(), 2000);
  EXPECT_EQ(e->bitmap().width(), 2022);
  EXPECT_EQ(e->settings().grafikgroesse, 2000);
  EXPECT_EQ(e->config().grenzgroessesterne, 600);
}

// With calculation off, a marked change runs no hooks, but UT is still derived from local time
// (3.0 local gives 2.0 UT, one hour behind) and the status line is refreshed. Switching
// calculation back on works off the pending positionenneu.
TEST_F(EngineTest, SuspendedCalculationKeepsTheChartButNotTheStatusLine) {
  std::vector<std::string> log;
  auto e = make();
  auto rec = std::make_unique<trecorder>(&log);
  rec->claim = true;
  e->add_component(std::move(rec));
  ASSERT_TRUE(e->initialisieren(options()));
  e->first_paint();
  int status_updates = 0;
  e->on_status = [&] { ++status_updates; };

  e->toggle_calculation();
  EXPECT_FALSE(e->flags().berechnungein);
  log.clear();
  e->zeitort().local_time = 3.0;
  e->flags().positionenneu = true;
  e->zyklus();
  EXPECT_TRUE(log.empty());
  EXPECT_DOUBLE_EQ(e->zeitort().ut, 2.0);
  EXPECT_GT(status_updates, 0);
  EXPECT_NE(e->statuszeile().datum.find("02:00:00 UT"), std::string::npos) << e->statuszeile().datum;

  e->toggle_calculation();
  EXPECT_EQ(log, (std::vector<std::string>{"prepare", "positions", "draw"}));
}

// A component that claims every chart kind and throws from draw, so the engine's error path runs
// on each drawing.
struct tfailing_drawing : tcomponent {
  std::string_view name() const override { return "failing"; }
  bool draws(int, int) const override { return true; }
  void draw(tengine&, Zeichenflaeche&) override { throw std::runtime_error("horizon"); }
};

// The first drawing fails during initialise and asks a single question. The scripted No switches
// off show_fatal_grafic_errors, so a later failing draw produces no further record.
TEST_F(EngineTest, ADrawingErrorAsksOnceWhetherToReportAgain) {
  auto e = make();
  e->add_component(std::make_unique<tfailing_drawing>());
  messages.script_answers({false});
  ASSERT_TRUE(e->initialisieren(options()));
  ASSERT_EQ(messages.records().size(), 1u);
  EXPECT_TRUE(messages.records()[0].question);
  EXPECT_FALSE(e->settings().show_fatal_grafic_errors);
  e->flags().bildneu = true;
  e->zyklus();
  EXPECT_EQ(messages.records().size(), 1u) << "not asked again";
}

// No snapshots are taken while the start phase lasts. After first_paint, four drawn cycles leave
// two snapshots, and the last one holds drehwinkel 30 from i = 3. The history gains an entry only
// once auto_history is set.
TEST_F(EngineTest, UndoKeepsTwoSnapshotsAfterTheStartPhase) {
  auto e = make();
  ASSERT_TRUE(e->initialisieren(options()));
  EXPECT_EQ(e->undo().count(), 0u);
  e->first_paint();
  for (int i = 0; i < 4; ++i) {
    e->config().drehwinkel = 10 * i;
    e->flags().bildneu = true;
    e->zyklus();
  }
  ASSERT_EQ(e->undo().count(), 2u);
  tconfig_members last;
  ASSERT_TRUE(decode_record(e->undo().last().record(), last).ok());
  EXPECT_EQ(last.drehwinkel, 30);
  EXPECT_EQ(e->history().count(), 0u);
  e->settings().auto_history = true;
  e->flags().bildneu = true;
  e->zyklus();
  EXPECT_EQ(e->history().count(), 1u);
}

// Used as ping_d, the answer 112 makes the engine count the VSOP87 D library as usable at the
// start.
std::int32_t answers_112() { return 112; }

// The German date line shows local time 21:30, the place, the latitude, LAST, the weekday, UT and
// JD. Without libraries, the theory names are Newcomb and Brown. Coordinates appear only on the
// zoom chart (kind 204).
TEST_F(EngineTest, StatusLineShowsDatePlaceAndTheories) {
  const tscopedtheorylibraries none(ttheorylibraries{});
  auto e = make();
  ASSERT_TRUE(e->initialisieren(options()));
  LanguageScope german_texts(german);
  tstatuszeile s = e->statuszeile();
  EXPECT_NE(s.datum.find("21:30:00"), std::string::npos) << s.datum;
  EXPECT_NE(s.datum.find("Kassel"), std::string::npos);
  EXPECT_NE(s.datum.find("  GB:51°11'"), std::string::npos) << s.datum;
  EXPECT_NE(s.datum.find("  LAST: "), std::string::npos);
  // 15 March 2024, 21:30 CET = 20:30 UT: JD 2460384.5 + 20.5/24, a Friday.
  EXPECT_NE(s.datum.find("Freitag"), std::string::npos) << s.datum;
  EXPECT_NE(s.datum.find("20:30:00 UT  JD: 2460385.35417"), std::string::npos) << s.datum;
  EXPECT_EQ(s.planetentheorie, "Newcomb");
  EXPECT_EQ(s.mondtheorie, "Brown");
  EXPECT_EQ(s.grenzgroesse, "5.0 mag");
  EXPECT_TRUE(s.koordinaten.empty());
  e->config().kartenart = 204;
  e->config().grenzgroessesao = 1095;
  s = e->statuszeile();
  EXPECT_EQ(s.koordinaten, "RA: 12h00m Dk: 0.0° 30.0°");
  // A limit of 1095 shows as 10.9 and -149 as -1.4. Both examples drop the second decimal instead
  // of rounding it.
  EXPECT_EQ(s.grenzgroesse, "10.9 mag");
  EXPECT_EQ(magnitude_label(-149), "-1.4 mag");
}

// Only the D library answers, so the start selects VSOP87 D. Applying VSOP87 C, whose library gave
// no answer, falls back to theorie_eigen.
TEST_F(EngineTest, AnIdentifiedLibrarySelectsItsTheoryAtTheStart) {
  ttheorylibraries d_only;
  d_only.ping_d = answers_112;
  const tscopedtheorylibraries libraries(d_only);
  auto e = make();
  ASSERT_TRUE(e->initialisieren(options()));
  EXPECT_TRUE(e->library_usability().plantheod);
  EXPECT_EQ(e->config().theorie.planet_theory, theorie_vsop87d);
  EXPECT_EQ(e->statuszeile().planetentheorie, "VSOP87 D");
  tconfig_members k = e->captured();
  k.theorie.planet_theory = theorie_vsop87c;  // its library did not answer
  e->apply(k);
  EXPECT_EQ(e->config().theorie.planet_theory, theorie_eigen);
}

}  // namespace
}  // namespace sdro
