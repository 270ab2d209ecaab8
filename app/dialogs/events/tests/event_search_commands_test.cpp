// The event search in the main window: Ctrl+F3 opens it on the chart's
// instant; a found event taken with "&Beenden und Datum übernehmen" becomes
// the chart's instant and the settings are stored; "&Abbrechen" stores
// nothing.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cmath>

#include "app/dialogs/events/event_found_dialog.h"
#include "app/dialogs/events/event_search_commands.h"
#include "app/dialogs/events/event_search_dialog.h"
#include "app/main_window.h"
#include "app/tests/window_fixture.h"
#include "astro/calendar.h"
#include "astro/instant.h"

namespace sdro {
namespace {

class EventSearchCommand : public testing::WindowFiles {
 protected:
  void SetUp() override { prepare(testing::twindow_data::empty_star_file, testing::window_settings(0, "")); }
};

TEST_F(EventSearchCommand, TakesTheFoundEventIntoTheChart) {
  TKyr5Main w(cl);
  add_event_search_commands(w);
  ASSERT_TRUE(w.start());
  QAction* action = w.commands().action("&Ergeignis suchen...");
  ASSERT_TRUE(action);
  EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F3));
  tzeitort& z = w.engine().zeitort();
  z.day = 1;
  z.month = 1;
  z.year = 2024;
  z.local_time = 0.0;
  instant_from_civil(z);
  const tereignissuche before = w.engine().config().ereignissuche;

  // Cancelled: nothing changes.
  QTimer::singleShot(0, [] {
    if (auto* d = qobject_cast<TExtremumsuchen*>(QApplication::activeModalWidget())) {
      d->choose_body(sk_mars);
      d->reject();
    }
  });
  action->trigger();
  EXPECT_EQ(w.engine().config().ereignissuche.koerper, before.koerper);

  // Mars's opposition of 2025-01-16 02:3x UT taken into the chart.
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<TExtremumsuchen*>(QApplication::activeModalWidget());
    ASSERT_TRUE(d);
    d->choose_body(sk_mars);
    d->choose_event(ev_opposition);
    d->found_answer = [](const std::vector<std::string>&, bool hit) { return hit ? kFoundUseDate : kFoundCancel; };
    d->search();
    d->take_date_button().click();
  });
  action->trigger();
  EXPECT_EQ(w.engine().config().ereignissuche.koerper, sk_mars);
  EXPECT_EQ(w.engine().config().ereignissuche.ereignis, ev_opposition);
  const tcalendar_date c = mjd_to_calendar(w.engine().zeitort().mjd);
  EXPECT_EQ(c.year, 2025);
  EXPECT_EQ(c.month, 1);
  EXPECT_EQ(c.day, 16);
  EXPECT_NEAR(c.hour, 2.6, 0.1);
  w.close();
}

}  // namespace
}  // namespace sdro
