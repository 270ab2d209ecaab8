// The status line and the time commands of a started window on the shipped
// catalogues: the tracking panels follow the Sun from the start and are
// shown or hidden by "Objekt verfolgen"; "&Sommerzeit" keeps the clock time
// and moves universal time, its caption following the state in both
// languages; "S&ystemdatum" takes the computer's clock; a click on the date
// panel opens the date entry.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <memory>

#include "app/dialogs/places/places_commands.h"
#include "app/main_window.h"
#include "app/tests/window_fixture.h"
#include "app/tracking_commands.h"
#include "engine/components/bodies_component.h"
#include "engine/components/satellites_component.h"
#include "engine/components/sky_chart_component.h"
#include "engine/components/small_bodies_component.h"
#include "engine/components/stars_component.h"
#include "engine/components/tracking_component.h"

namespace sdro {
namespace {

class StatusLine : public testing::WindowFiles {
 protected:
  void SetUp() override { prepare(testing::twindow_data::shipped_catalogues, testing::window_settings(0)); }
  std::unique_ptr<TKyr5Main> window() {
    auto w = std::make_unique<TKyr5Main>(cl);
    tengine& e = w->engine();
    add_stars_component(e);
    add_sky_chart_component(e);
    add_bodies_component(e);
    add_small_bodies_component(e);
    add_tracking_component(e);
    add_satellites_component(e);
    add_places_commands(*w);
    add_tracking_commands(*w);
    EXPECT_TRUE(w->start());
    return w;
  }
};

TEST_F(StatusLine, TrackingPanelsFollowTheSunAndObjektVerfolgenHidesThem) {
  auto w = window();
  EXPECT_EQ(w->tracking_panel(0).text(), "Sonne");
  EXPECT_TRUE(w->tracking_panel(1).text().startsWith(" RA: ")) << w->tracking_panel(1).text().toStdString();
  EXPECT_TRUE(w->tracking_panel(2).text().startsWith("Dk: "));
  EXPECT_TRUE(w->tracking_panel(5).text().endsWith(" mag "));
  QAction* follow = w->commands().action("Objekt verfolgen");
  ASSERT_TRUE(follow);
  EXPECT_TRUE(follow->isChecked());
  follow->trigger();
  EXPECT_FALSE(w->engine().settings().tracking);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_TRUE(w->tracking_panel(i).isHidden()) << i;
  follow->trigger();
  EXPECT_FALSE(w->tracking_panel(0).isHidden());

  w->toggle_language();
  EXPECT_EQ(follow->text(), "Object Coordiantes");
  EXPECT_EQ(w->tracking_panel(0).text(), "Sun");
  tracking_component(w->engine())->stop();
  w->refresh_window_texts();
  EXPECT_EQ(w->tracking_panel(0).text(), "No Object");
  w->close();
}

TEST_F(StatusLine, DaylightSavingKeepsTheClockTimeAndMovesUniversalTime) {
  auto w = window();
  tengine& e = w->engine();
  QAction* summer = w->commands().action("&Sommerzeit");
  ASSERT_TRUE(summer);
  e.zeitort().daylight_saving = 0;
  w->commands().refresh();
  EXPECT_EQ(summer->text(), "&Sommerzeit");
  const double local = e.zeitort().local_time;
  const double mjd = e.zeitort().mjd;
  summer->trigger();
  EXPECT_EQ(e.zeitort().daylight_saving, 1);
  EXPECT_DOUBLE_EQ(e.zeitort().local_time, local);
  EXPECT_NEAR(e.zeitort().mjd, mjd - 1.0 / 24, 1e-9);
  EXPECT_EQ(summer->text(), "&Winterzeit");
  w->toggle_language();
  EXPECT_EQ(summer->text(), "No Daylight Saving");
  summer->trigger();
  EXPECT_EQ(e.zeitort().daylight_saving, 0);
  EXPECT_NEAR(e.zeitort().mjd, mjd, 1e-9);
  EXPECT_EQ(summer->text(), "&Daylight Saving");
  w->close();
}

TEST_F(StatusLine, SystemDateTakesTheComputersClock) {
  auto w = window();
  tengine& e = w->engine();
  QAction* now = w->commands().action("S&ystemdatum");
  ASSERT_TRUE(now);
  EXPECT_EQ(now->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
  tzeitort z = e.zeitort();
  z.year = 1990;
  ASSERT_TRUE(take_instant(*w, z));
  now->trigger();
  EXPECT_EQ(e.zeitort().year, QDateTime::currentDateTimeUtc().date().year());
  EXPECT_NE(w->date_panel().text().indexOf(QString::number(e.zeitort().year)), -1);
  w->close();
}

TEST_F(StatusLine, ClickOnTheDatePanelOpensTheDateEntry) {
  auto w = window();
  QString opened;
  QTimer::singleShot(50, [&opened] {
    if (QWidget* d = QApplication::activeModalWidget()) {
      opened = d->windowTitle();
      qobject_cast<QDialog*>(d)->reject();
    }
  });
  QTest::mouseClick(&w->date_panel(), Qt::LeftButton);
  EXPECT_FALSE(opened.isEmpty());
  w->close();
}

}  // namespace
}  // namespace sdro
