// The conjunction search dialog: the schedule of searches with its found
// dialog (hits, the unreported first miss, "&Datum weiterverwenden"), the
// refusals before any search, the stored settings and the menu command.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <string>
#include <vector>

#include "app/dialogs/events/conjunction_commands.h"
#include "app/dialogs/events/conjunction_dialog.h"
#include "app/dialogs/places/places_commands.h"
#include "app/main_window.h"
#include "app/tests/window_fixture.h"
#include "astro/calendar.h"
#include "engine/components/bodies_component.h"
#include "engine/components/sky_chart_component.h"
#include "engine/components/stars_component.h"
#include "places/instant_entry.h"
#include "state/messages.h"

namespace sdro {
namespace {

class ConjunctionDialog : public testing::WindowFiles {
 protected:
  void SetUp() override { prepare(testing::twindow_data::shipped_catalogues, testing::window_settings(0)); }
  std::unique_ptr<TKyr5Main> window_on(int day, int month, int year) {
    auto w = std::make_unique<TKyr5Main>(cl);
    add_stars_component(w->engine());
    add_sky_chart_component(w->engine());
    add_bodies_component(w->engine());
    add_conjunction_commands(*w);
    EXPECT_TRUE(w->start());
    tzeitort z = w->engine().zeitort();
    z.zone = 0;
    z.daylight_saving = 0;
    z.additional_minutes = 0;
    set_instant_from_ut(z, day, month, year, 0.0);
    take_instant(*w, z);
    return w;
  }
  tscripted_messages messages;
};

TEST_F(ConjunctionDialog, HitsAgainAndTheDateForFurtherSearches) {
  auto w = window_on(1, 1, 2026);
  TKonjunktionsuchen d(w->engine(), messages, 1, w.get());
  d.first_group().button(9)->setChecked(true);   // the Moon …
  d.second_group().button(2)->setChecked(true);  // … and Venus, in longitude (PyEphem: 2026-01-19 and 2026-02-18 UT)
  d.longitude_box().setChecked(true);
  std::vector<std::array<std::string, 5>> shown;
  d.answer = [&shown](const std::array<std::string, 5>& lines, bool hit) {
    shown.push_back(lines);
    EXPECT_TRUE(hit);
    return shown.size() < 2 ? 4 : 500;  // "&Nochmals" once, then "&Datum weiterverwenden"
  };
  EXPECT_FALSE(d.take_date_button().isVisibleTo(&d));
  d.search();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0][0], "Konjunktion zwischen Mond");
  EXPECT_EQ(shown[0][1], "und Venus");
  EXPECT_EQ(shown[0][2].substr(0, 10), "19.01.2026") << shown[0][2];
  EXPECT_EQ(shown[1][2].substr(0, 10), "18.02.2026");
  EXPECT_TRUE(shown[1][4] == "Mond  nördlich" || shown[1][4] == "Mond  südlich") << shown[1][4];
  EXPECT_TRUE(d.take_date_button().isVisibleTo(&d));
  ASSERT_TRUE(d.last_conjunction());
  // The working copy lies 1.2 days after the conjunction; the last conjunction is the event itself.
  EXPECT_NEAR(d.working_copy().mjd - d.last_conjunction()->mjd, 1.2, 1e-9);
  EXPECT_EQ(d.last_conjunction()->month, 2);
  EXPECT_TRUE(messages.records().empty());
}

TEST_F(ConjunctionDialog, FirstMissIsNotReportedLaterMissesAre) {
  // Jupiter and Saturn from 2021 on: the first search (90 days) misses
  // silently, the next ones (4500 days) too, and are reported.
  auto w = window_on(1, 1, 2021);
  TKonjunktionsuchen d(w->engine(), messages, 1, w.get());
  d.first_group().button(4)->setChecked(true);
  d.second_group().button(5)->setChecked(true);
  d.interval_field().setText("15");
  d.repetitions_field().setText("300");
  std::vector<std::pair<std::array<std::string, 5>, bool>> shown;
  d.answer = [&shown](const std::array<std::string, 5>& lines, bool hit) {
    shown.push_back({lines, hit});
    return shown.size() < 2 ? 4 : 2;
  };
  d.search();
  ASSERT_EQ(shown.size(), 2u);
  // 2021-01-01 + 90 days + 4500 days ends in 2033: a miss.
  EXPECT_FALSE(shown[0].second);
  EXPECT_EQ(shown[0].first[2], "Keine Konjunktion gefunden!");
  // The next span reaches the conjunction of 2040 (in right ascension).
  EXPECT_TRUE(shown[1].second);
  EXPECT_EQ(shown[1].first[2].substr(3, 7), "11.2040") << shown[1].first[2];
}

TEST_F(ConjunctionDialog, RefusalsBeforeAnySearch) {
  auto w = window_on(1, 1, 2026);
  const struct {
    int first, second;
    const char* h;
    const char* n;
    const char* message;
  } cases[] = {
      {3, 3, "15", "300", "Es müssen zwei verschiedene Objekte ausgewählt werden!"},
      {3, 4, "15", "100", "Die Anzahl der Wiederholungen muß zwischen 150 und 100000 liegen!"},
      {3, 4, "0,1", "300", "Der Abstand für die Interpolationen muß zwischen 0,25 und 25 Tagen liegen!"},
  };
  for (const auto& c : cases) {
    messages.clear();
    TKonjunktionsuchen d(w->engine(), messages, 1, w.get());
    d.first_group().button(c.first)->setChecked(true);
    d.second_group().button(c.second)->setChecked(true);
    d.interval_field().setText(c.h);
    d.repetitions_field().setText(c.n);
    bool searched = false;
    d.answer = [&searched](const std::array<std::string, 5>&, bool) {
      searched = true;
      return 2;
    };
    d.search();
    EXPECT_FALSE(searched) << c.message;
    ASSERT_EQ(messages.records().size(), 1u) << c.message;
    EXPECT_EQ(messages.records()[0].text, c.message);
  }
}

TEST_F(ConjunctionDialog, StoredSettingsComeBackAndEqualBodiesFallBack) {
  auto w = window_on(1, 1, 2026);
  tkonjunktionssuche& k = w->engine().config().konjunktionssuche;
  k = {true, true, 2.5, 1000, 1, 1};  // both Mercury: the first becomes Venus
  TKonjunktionsuchen d(w->engine(), messages, 1, w.get());
  EXPECT_EQ(d.first_group().checkedId(), 2);
  EXPECT_EQ(d.second_group().checkedId(), 1);
  EXPECT_TRUE(d.topocentric_box().isChecked());
  EXPECT_EQ(d.interval_field().text(), "2,5");
  EXPECT_EQ(d.repetitions_field().text(), "1000");
  const tkonjunktionssuche s = d.settings();
  EXPECT_EQ(s.erster, 2);
  EXPECT_EQ(s.zweiter, 1);
  EXPECT_TRUE(s.laenge);
  // An empty block (an older record) shows the defaults.
  k = {false, false, 0.0, 0, 0, 0};
  TKonjunktionsuchen empty(w->engine(), messages, 1, w.get());
  EXPECT_EQ(empty.interval_field().text(), "15");
  EXPECT_EQ(empty.repetitions_field().text(), "300");
  EXPECT_EQ(empty.first_group().checkedId(), 1);
  EXPECT_EQ(empty.second_group().checkedId(), 0);
  // The command: "Konj&unktionen..." with Shift+F3.
  QAction* a = w->commands().action("Konj&unktionen...");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F3));
}

}  // namespace
}  // namespace sdro
