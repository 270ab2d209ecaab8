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
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QTest>
#include <QSpinBox>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogs/places/places_commands.h"
#include "app/main_window.h"
#include "app/progress_window.h"
#include "app/tests/window_fixture.h"
#include "app/dialogs/chart/memory_dialog.h"
#include "app/tracking_commands.h"
#include "app/window_setup.h"
#include "catalog/stars.h"
#include "engine/components/bodies_component.h"
#include "engine/components/satellites_component.h"
#include "engine/components/sky_chart_component.h"
#include "engine/components/small_bodies_component.h"
#include "engine/components/stars_component.h"
#include "engine/components/tracking_component.h"

namespace sdro {
namespace {

// Copies of the shipped catalogues with German settings (language 0), so every caption checked
// below starts in German.
class StatusLine : public testing::WindowFiles {
 protected:
  void SetUp() override { prepare(testing::twindow_data::shipped_catalogues, testing::window_settings(0)); }
  // Adds the components to the engine and the command sets to the window before start(), which is
  // expected to succeed; each test gets its own window and closes it at its end.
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
  // Tracking is on from the start, so the first panel names the Sun; panels 1, 2 and 5 are checked
  // only by their fixed prefixes and suffix, since their numbers depend on the moment of the
  // start.
  EXPECT_EQ(w->tracking_panel(0).text(), "Sonne");
  EXPECT_TRUE(w->tracking_panel(1).text().startsWith(" RA: ")) << w->tracking_panel(1).text().toStdString();
  EXPECT_TRUE(w->tracking_panel(2).text().startsWith("Dk: "));
  EXPECT_TRUE(w->tracking_panel(5).text().endsWith(" mag "));
  QAction* follow = w->commands().action("Objekt verfolgen");
  ASSERT_TRUE(follow);
  EXPECT_TRUE(follow->isChecked());
  // The checkable action turns the engine's tracking setting off and hides all six panels; a
  // second trigger shows them again.
  follow->trigger();
  EXPECT_FALSE(w->engine().settings().tracking);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_TRUE(w->tracking_panel(i).isHidden()) << i;
  follow->trigger();
  EXPECT_FALSE(w->tracking_panel(0).isHidden());

  w->toggle_language();
  EXPECT_EQ(follow->text(), "Object Coordiantes");
  EXPECT_EQ(w->tracking_panel(0).text(), "Sun");
  // Stopping the tracking component leaves no object; the panel shows that only after
  // refresh_window_texts.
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
  // Daylight saving is forced off and the commands are refreshed, so the starting caption does not
  // depend on the saved settings.
  e.zeitort().daylight_saving = 0;
  w->commands().refresh();
  EXPECT_EQ(summer->text(), "&Sommerzeit");
  const double local = e.zeitort().local_time;
  const double mjd = e.zeitort().mjd;
  // Summer time keeps local_time and lowers mjd by 1/24 day: the same clock time now lies one hour
  // earlier in universal time.
  summer->trigger();
  EXPECT_EQ(e.zeitort().daylight_saving, 1);
  EXPECT_DOUBLE_EQ(e.zeitort().local_time, local);
  EXPECT_NEAR(e.zeitort().mjd, mjd - 1.0 / 24, 1e-9);
  // The caption names the state that the next trigger leads to.
  EXPECT_EQ(summer->text(), "&Winterzeit");
  w->toggle_language();
  EXPECT_EQ(summer->text(), "No Daylight Saving");
  summer->trigger();
  // Switching back restores mjd to within 1e-9 day of its starting value.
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
  // The instant is first moved to 1990, so taking the system date has to change the year visibly.
  tzeitort z = e.zeitort();
  z.year = 1990;
  ASSERT_TRUE(take_instant(*w, z));
  now->trigger();
  EXPECT_EQ(e.zeitort().year, QDateTime::currentDateTimeUtc().date().year());
  // The date panel text is refreshed with the new year.
  EXPECT_NE(w->date_panel().text().indexOf(QString::number(e.zeitort().year)), -1);
  w->close();
}

TEST_F(StatusLine, ClickOnTheDatePanelOpensTheDateEntry) {
  auto w = window();
  QString opened;
  // The date entry is modal, so mouseClick returns only after it closes; the single-shot timer
  // fires inside its event loop, records its title and rejects it.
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

/// Runs `f` on the next modal dialog of type T, then accepts it.
template <class T>
void when_modal(std::function<void(T&)> f) {
  // Polls every 10 ms because the dialog only exists once the triggering call has entered its
  // modal loop; it stops and deletes itself at the first match, so f runs once.
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, f] {
    if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      f(*d);
      // Accepting after f lets the values set by f take effect as if the user had confirmed them.
      d->accept();
    }
  });
  timer->start();
}

// The whole window: the memory settings recreate the star catalogue and the
// bitmap; the graphic recovery keeps the state; the switches of the
// configuration menu take effect; the star-size control follows the
// automatic size.
TEST_F(StatusLine, MemorySettingsAndTheSwitchesOfTheConfigurationMenu) {
  // This test builds its own window with add_window_parts instead of the fixture's window().
  TKyr5Main w(cl);
  add_window_parts(w);
  ASSERT_TRUE(w.start());
  tengine& e = w.engine();
  const tstars* stars = tsky_chart_component::catalogue(e);
  ASSERT_TRUE(stars);
  // The count before the change, used to show that level 55 loads fewer stars.
  const std::size_t before = stars->stars().size();
  QAction* memory = w.commands().action("S&peicherkonfiguration...");
  ASSERT_TRUE(memory);
  EXPECT_EQ(memory->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F8));
  QString level_text;
  // The test's own expectation below ties the slider value 55 to the German text "5,5 mag", and it
  // sets the chart size field to 2000.
  when_modal<TGrafsteForm>([&level_text](TGrafsteForm& d) {
    d.level_slider()->setValue(55);
    level_text = d.level_text()->text();
    d.size_field()->setValue(2000);
  });
  memory->trigger();
  EXPECT_EQ(e.settings().level, 55);
  // The catalogue is looked up again because the memory settings recreate it; the earlier pointer
  // is not used after the trigger.
  stars = tsky_chart_component::catalogue(e);
  ASSERT_TRUE(stars);
  EXPECT_EQ(stars->stars().size(), stars->levels().stars_at(55));
  EXPECT_LT(stars->stars().size(), before);
  EXPECT_EQ(level_text, "5,5 mag: " + QString::number(stars->levels().stars_at(55)) + " Sterne");
  EXPECT_LE(e.config().grenzgroessesterne, 550);
  EXPECT_EQ(e.max_chart_size(), 2000);
  // The bitmap is 22 pixels wider than the chart size of 2000.
  EXPECT_EQ(e.bitmap().width(), 2022);
  EXPECT_EQ(e.settings().grafikgroesse, 2000);

  const int d = e.config().kartengroesse;
  // The graphic recovery keeps the bitmap width, the chart size and the catalogue.
  w.commands().action("Grafikblockade beseitigen")->trigger();
  EXPECT_EQ(e.bitmap().width(), 2022);
  EXPECT_EQ(e.config().kartengroesse, d);
  EXPECT_TRUE(tsky_chart_component::catalogue(e));

  QAction* errors = w.commands().action("Fehlermeldungen anzeigen");
  const bool shown = e.settings().show_fatal_grafic_errors;
  errors->trigger();
  EXPECT_NE(e.settings().show_fatal_grafic_errors, shown);
  QAction* tools = w.commands().action("S&ymbolleiste");
  // Each trigger flips the tool-bar setting, and the bar's visibility follows it.
  tools->trigger();
  EXPECT_FALSE(e.settings().symbolleiste);
  EXPECT_TRUE(w.tool_bar()->isHidden());
  tools->trigger();
  EXPECT_FALSE(w.tool_bar()->isHidden());
  QAction* hints = w.commands().action("Schnell&hilfe anzeigen");
  hints->trigger();
  EXPECT_FALSE(e.settings().hints);

  // The gauge of the star recompute shows while it runs and goes with the drawing.
  tstars_component* sc = stars_component(e);
  ASSERT_TRUE(sc && sc->on_progress);
  int reported = -1;
  // The wrapper still calls the original handler and records the gauge only at the first report:
  // -2 if the gauge was hidden then, otherwise its value.
  sc->on_progress = [&w, &reported, show = sc->on_progress](int p) {
    show(p);
    if (reported < 0) reported = w.progress_gauge().isHidden() ? -2 : w.progress_gauge().value();
  };
  // With positionenneu set, the cycle recomputes positions and reports progress; the gauge is
  // expected to be hidden again afterwards.
  e.flags().positionenneu = true;
  w.run_cycle();
  EXPECT_EQ(reported, 0) << "shown at the first report";
  EXPECT_TRUE(w.progress_gauge().isHidden());

  // The zone files of a zoom chart are read under the progress window, its
  // gauge at 0; the status-bar gauge is not touched, and the window goes
  // when the drawing is done.
  tsky_chart_component* chart = sky_chart(e);
  ASSERT_TRUE(chart && chart->on_zone_progress);
  EXPECT_FALSE(w.progress_window().isVisible());
  std::vector<std::pair<bool, int>> during;
  // The original handler is kept so it can be called through and restored before the checks, so
  // the chart never calls a lambda that refers to locals of this test.
  const std::function<void(int)> show_read = chart->on_zone_progress;
  chart->on_zone_progress = [&](int p) {
    show_read(p);
    during.emplace_back(w.progress_window().isVisible(), w.progress_window().gauge().value());
  };
  // Called directly: the window shows at once, and its gauge stays at 0 even when 45 is reported.
  chart->on_zone_progress(0);
  chart->on_zone_progress(45);
  chart->on_zone_progress = show_read;
  EXPECT_EQ(during, (std::vector<std::pair<bool, int>>{{true, 0}, {true, 0}}));
  EXPECT_TRUE(w.progress_gauge().isHidden());
  // With bildneu set, the cycle draws, and the progress window is expected to be gone afterwards.
  e.flags().bildneu = true;
  w.run_cycle();
  EXPECT_FALSE(w.progress_window().isVisible()) << "hidden when the drawing is done";

  auto* size = w.tool_bar()->findChild<QSpinBox*>("star_size");
  ASSERT_TRUE(size);
  // With the automatic size off, the cycle lets the control show; the value 4 is stored negated,
  // as -4.
  e.config().groesseautomatisch = false;
  w.run_cycle();
  size->setValue(4);
  EXPECT_EQ(e.config().sterngroessevariation, -4);
  w.commands().action("Größe automatisch")->trigger();
  EXPECT_TRUE(e.config().groesseautomatisch);
  bool visible = true;
  // The spin box sits in the tool bar through an action, so its visibility is read from the action
  // that carries it.
  for (QAction* a : w.tool_bar()->actions()) {
    if (w.tool_bar()->widgetForAction(a) == size) visible = a->isVisible();
  }
  EXPECT_FALSE(visible) << "hidden with the automatic size";
  w.close();
}

// The popup menu of the tool and status bars hides either of them, in both languages.
TEST_F(StatusLine, TheBarsPopupMenuHidesThem) {
  auto w = window();
  w->show();
  QApplication::processEvents();
  tengine& e = w->engine();
  // Sends a context-menu event at (5, 5) and returns the popup that became active, or null if none
  // opened.
  const auto open_menu = [&w](QWidget* on) -> QMenu* {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), on->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(on, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  };
  const auto captions = [](const QMenu* m) {
    std::vector<std::string> texts;
    for (const QAction* a : m->actions()) texts.push_back(a->text().toStdString());
    return texts;
  };
  QMenu* menu = open_menu(w->statusBar());
  ASSERT_TRUE(menu) << "no popup on the status bar";
  EXPECT_EQ(captions(menu), (std::vector<std::string>{"Symbolleiste ausblenden", "Statusleiste ausblenden"}));
  menu->close();
  w->toggle_language();
  menu = open_menu(w->tool_bar());
  ASSERT_TRUE(menu) << "no popup on the tool bar";
  EXPECT_EQ(captions(menu), (std::vector<std::string>{"Hide Toolbar", "Hide Status Bar"}));
  // Index 1 is the status-bar item, in the order checked just above.
  menu->actions()[1]->trigger();
  menu->close();
  EXPECT_TRUE(w->statusBar()->isHidden());
  EXPECT_FALSE(e.settings().statusleiste);
  menu = open_menu(w->tool_bar());
  ASSERT_TRUE(menu);
  // With the status bar hidden, its item is left out, so only the tool-bar item remains.
  EXPECT_EQ(captions(menu), (std::vector<std::string>{"Hide Toolbar"}));
  menu->actions()[0]->trigger();
  menu->close();
  EXPECT_TRUE(w->tool_bar()->isHidden());
  EXPECT_FALSE(e.settings().symbolleiste);
  w->toggle_language();
  w->close();
}

}  // namespace
}  // namespace sdro
