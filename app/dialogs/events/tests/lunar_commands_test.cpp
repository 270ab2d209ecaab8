// The lunar-eclipse, moon-phase and season commands in the main window: the
// menu items, the steps through the eclipses on a copy, adopting a date, and
// the stepped lists.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "app/dialogs/events/lunar_commands.h"
#include "app/dialogs/events/lunar_dialogs.h"
#include "app/dialogs/places/places_commands.h"
#include "app/main_window.h"
#include "app/tests/window_fixture.h"
#include "astro/calendar.h"
#include "astro/instant.h"

namespace sdro {
namespace {

class LunarCommandsTest : public testing::WindowFiles {
 protected:
  void SetUp() override { prepare(testing::twindow_data::empty_star_file, testing::window_settings(0, "")); }
};

/// Answers the modal dialogs as they open, one answer each, in order; the
/// titles they had are collected.
void answer_dialogs(std::vector<std::function<void(QDialog&)>> answers, std::vector<QString>& titles) {
  auto* timer = new QTimer;
  auto next = std::make_shared<std::size_t>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, next, answers, &titles] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d) return;
    titles.push_back(d->windowTitle());
    if (*next < answers.size()) answers[(*next)++](*d);
    if (*next >= answers.size()) {
      timer->stop();
      timer->deleteLater();
    }
  });
  timer->start(20);
}

void set_utc(tengine& e, int year, int month, int day, double hours) {
  tzeitort& z = e.zeitort();
  z.mjd = calendar_to_jd(day, month, year, hours) - kMjdOffset;
  civil_from_instant(z);
  e.flags().positionenneu = true;
}

TEST_F(LunarCommandsTest, TheEclipsesAreShownOnACopyAndTheChosenDateIsTaken) {
  TKyr5Main w(cl);
  add_places_commands(w);
  add_lunar_commands(w);
  ASSERT_TRUE(w.start());
  for (const char* item : {"Nächste M&ondfinsternis...", "Mondp&hasen", "&Jahreszeiten"}) {
    ASSERT_TRUE(w.commands().action(item)) << item;
  }
  tengine& e = w.engine();
  set_utc(e, 2025, 3, 1, 12.0);
  w.run_cycle();
  const double before = e.zeitort().mjd;

  // "&Nächste Mondfinsternis" twice, then "&OK": the chart keeps its date.
  std::vector<QString> titles;
  const auto next = [](QDialog& d) { d.done(TMondfinsternisformular::next_eclipse); };
  answer_dialogs({next, next, [](QDialog& d) { d.accept(); }}, titles);
  w.commands().action("Nächste M&ondfinsternis...")->trigger();
  ASSERT_EQ(titles.size(), 3u);
  EXPECT_EQ(titles[0], "Mondfinsternis");
  EXPECT_EQ(e.zeitort().mjd, before);

  // "&Datum übernehmen" on the second: the chart is at the maximum of 2025-09-07.
  titles.clear();
  answer_dialogs({next, [](QDialog& d) { d.done(TMondfinsternisformular::use_date); }}, titles);
  w.commands().action("Nächste M&ondfinsternis...")->trigger();
  EXPECT_NEAR(e.zeitort().mjd, calendar_to_jd(7, 9, 2025, 18.2) - kMjdOffset, 0.01);
  w.close();
}

TEST_F(LunarCommandsTest, PhaseAndSeasonListsStepWithoutTouchingTheChart) {
  TKyr5Main w(cl);
  add_lunar_commands(w);
  ASSERT_TRUE(w.start());
  tengine& e = w.engine();
  set_utc(e, 2025, 4, 1, 0.0);
  w.run_cycle();
  const double before = e.zeitort().mjd;
  TMondphasen phases(e.config().theorie, e.zeitort(), &w);
  ASSERT_EQ(phases.entries().size(), 4u);
  const std::string first = phases.entries()[0].value;
  phases.step(1);
  EXPECT_NE(phases.entries()[0].value, first) << "29 days on";
  phases.step(-1);
  EXPECT_EQ(phases.entries()[0].value, first);
  TJahreszeitform seasons(e.config().theorie, e.zeitort(), &w);
  EXPECT_EQ(seasons.year(), 2025);
  seasons.step(1);
  EXPECT_EQ(seasons.year(), 2026);
  EXPECT_NE(seasons.entries()[0].value.find("2026"), std::string::npos);
  EXPECT_EQ(e.zeitort().mjd, before);
  w.close();
}

}  // namespace
}  // namespace sdro
