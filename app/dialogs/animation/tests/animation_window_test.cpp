// Animation, real time, date steps and track files in the main window: the
// menus lock while an animation runs and the stop button stands in for the
// tool bar; the commands follow their enabling rules; the caption names the
// track file; closing asks about unsaved points; the settings dialogs check
// their fields.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <fstream>

#include "app/dialogs/animation/animation_window.h"
#include "app/dialogs/animation/recent_track_files.h"
#include "app/dialogs/animation/timer_form.h"
#include "app/dialogs/animation/track_options_dialog.h"
#include "engine/components/stars_component.h"
#include "app/main_window.h"
#include "app/tests/window_fixture.h"
#include "engine/components/bodies_component.h"
#include "engine/components/sky_chart_component.h"

namespace sdro {
namespace {

/// Answers the next message box with `button` and keeps its text.
void answer_next_box(QMessageBox::StandardButton button, QString* text) {
  // Tests the animation window on a started main window with stars, sky chart and bodies
  // components. It covers locking during an animation, date steps and their limit, track-file
  // captions and closing questions, recent files, switching real time through a configuration, and
  // the two settings dialogs. answer_next_box polls every 10 ms for the active modal message box,
  // so tests can trigger commands that block in exec. trigger refreshes the table and asserts the
  // command is enabled before firing it, so every trigger also checks an enabling rule.
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, button, text] {
    // Polling goes on until a message box is modal; then the timer stops and deletes itself, so
    // each call answers exactly one box.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      if (text) *text = box->text();
      box->button(button)->click();
      timer->stop();
      timer->deleteLater();
    }
  });
  timer->start();
}

class AnimationWindow : public testing::WindowFiles {
 protected:
  void SetUp() override {
    prepare(testing::twindow_data::shipped_catalogues, testing::window_settings(0));
    w_ = std::make_unique<TKyr5Main>(cl);
    add_stars_component(w_->engine());
    add_sky_chart_component(w_->engine());
    add_bodies_component(w_->engine());
    aw_ = add_animation_commands(*w_);
    ASSERT_TRUE(w_->start());
    w_->engine().config().kartengroesse = 300;
  }
  void TearDown() override {
    // A window that is still shown closes through the close check of add_animation_commands, and
    // these flags are set first so that the check needs no answer.
    if (w_ && w_->isVisible()) {
      aw_->session().mark_unsaved();
      w_->engine().set_track_file_open(false);  // nothing to ask about
      w_->close();
    }
    w_.reset();
    std::filesystem::remove_all(dir);
  }
  QAction* command(const char* german) { return w_->commands().action(german); }
  void trigger(const char* german) {
    QAction* a = command(german);
    ASSERT_NE(a, nullptr) << german;
    // The refresh comes first because enabled states are evaluated only on refresh, when a menu
    // opens or when a command is added.
    w_->commands().refresh();
    ASSERT_TRUE(a->isEnabled()) << german;
    a->trigger();
  }

  std::unique_ptr<TKyr5Main> w_;
  tanimation_window* aw_ = nullptr;
};

TEST_F(AnimationWindow, RunningAnimationLocksTheMenusBehindTheStopButton) {
  tengine& e = w_->engine();
  // With zurueck set, stopping must bring the time back to where the animation began, and the
  // three ticks must first move it forward by more than 1.9 days.
  e.config().animation.zurueck = true;
  const double start = e.zeitort().mjd;
  trigger("&Animation ein");
  EXPECT_TRUE(e.flags().animationlaeuft);
  EXPECT_TRUE(aw_->timer()->isActive());
  EXPECT_EQ(aw_->timer()->interval(), 100);
  EXPECT_FALSE(aw_->stop_bar()->isHidden());
  EXPECT_TRUE(w_->tool_bar()->isHidden());
  EXPECT_FALSE(command("Einen Ta&g vor")->isEnabled());
  EXPECT_FALSE(command("Datei &neu...")->isEnabled());
  // The lock reaches the menu-bar entry, not only its items.
  EXPECT_FALSE(w_->commands().menu(tmenu::zeit_und_ort)->menuAction()->isEnabled());
  for (int i = 0; i < 3; ++i) aw_->tick();
  EXPECT_GT(e.zeitort().mjd, start + 1.9);
  aw_->stop_action()->trigger();
  EXPECT_FALSE(e.flags().animationlaeuft);
  EXPECT_FALSE(aw_->timer()->isActive());
  EXPECT_TRUE(aw_->stop_bar()->isHidden());
  EXPECT_FALSE(w_->tool_bar()->isHidden());
  EXPECT_TRUE(command("Einen Ta&g vor")->isEnabled());
  EXPECT_NEAR(e.zeitort().mjd, start, 1e-9) << "back at the start";
}

TEST_F(AnimationWindow, DateStepsAndTheirRange) {
  tengine& e = w_->engine();
  const double mjd = e.zeitort().mjd;
  trigger("Einen Ta&g vor");
  EXPECT_NEAR(e.zeitort().mjd, mjd + 1.0, 1e-9);
  trigger("Eine &Stunde zurück");
  // One day forward, then one hour back, gives mjd + 1 - 1/24 = mjd + 23/24.
  EXPECT_NEAR(e.zeitort().mjd, mjd + 23.0 / 24, 1e-9);
  const int year = e.zeitort().year;
  trigger("Ein Ja&hr vor");
  EXPECT_EQ(e.zeitort().year, year + 1);
  // year is set by hand and the instant completed, and a further year step must then be refused,
  // leaving 9999.
  e.zeitort().year = 9999;
  e.complete_instant();
  trigger("Ein Ja&hr vor");
  EXPECT_EQ(e.zeitort().year, 9999) << "refused";
  trigger("&Echtzeit");
  EXPECT_TRUE(e.config().echtzeit);
  // A second refresh is needed because trigger only refreshes before it fires.
  w_->commands().refresh();
  EXPECT_FALSE(command("Einen Ta&g vor")->isEnabled());
  EXPECT_FALSE(command("&Animation ein")->isEnabled());
  trigger("&Echtzeit");
  EXPECT_FALSE(e.config().echtzeit);
}

TEST_F(AnimationWindow, TrackFileNamesTheCaptionAndTheStartCommand) {
  trigger("Datei &neu...");
  EXPECT_EQ(w_->windowTitle(), QStringLiteral("Sidaro 3.0 [unbenannt]"));
  // Emitting aboutToShow by hand runs refresh_captions just as opening the menu would.
  w_->commands().menu(tmenu::zeit_und_ort)->aboutToShow();
  EXPECT_EQ(command("&Animation ein")->text(), QStringLiteral("&Berechnung ein"));
  EXPECT_TRUE(command("Datei s&chließen")->isEnabled());
  trigger("&Animation ein");
  // The ticks record points into the track, so after the stop the session is unsaved.
  for (int i = 0; i < 2; ++i) aw_->tick();
  aw_->stop_action()->trigger();
  EXPECT_FALSE(bodies_component(w_->engine())->track().empty());
  EXPECT_FALSE(aw_->session().saved());
  QString question;
  // The answer is queued before the trigger because the question blocks in its own event loop.
  answer_next_box(QMessageBox::Yes, &question);
  trigger("Datei s&chließen");
  EXPECT_TRUE(question.contains(QStringLiteral("wurde verändert")));
  EXPECT_EQ(w_->windowTitle(), QStringLiteral("Sidaro 3.0"));
  EXPECT_EQ(command("&Animation ein")->text(), QStringLiteral("&Animation ein"));
}

// Opened and saved track files enter the recently used files at the end of
// "&Datei", newest first; an item opens its file; the settings file keeps them.
TEST_F(AnimationWindow, OpenedTrackFilesEnterTheRecentlyUsedList) {
  const std::string a = (dir / "a.orb").string(), b = (dir / "b.orb").string();
  // Each file gets a single track line, so both can be opened.
  for (const std::string& f : {a, b}) std::ofstream(f) << "10.0;20.0;Mars;2024;2460000.5\n";
  ASSERT_TRUE(aw_->session().open_file(a));
  ASSERT_TRUE(aw_->session().open_file(b));
  // items() emits aboutToShow to rebuild the recent entries and returns their texts without the
  // separator.
  const auto items = [this] {
    w_->commands().menu(tmenu::datei)->aboutToShow();
    QStringList texts;
    for (QAction* x : aw_->recent_files()->items()) {
      if (!x->isSeparator()) texts << x->text();
    }
    return texts;
  };
  // The newest file comes first: b, opened last, is "&1".
  EXPECT_EQ(items(), (QStringList{QString::fromStdString("&1 " + b), QString::fromStdString("&2 " + a)}));
  QList<QAction*> all = w_->commands().menu(tmenu::datei)->actions();
  EXPECT_EQ(all.back()->text(), QString::fromStdString("&2 " + a)) << "after the menu's own items";
  aw_->recent_files()->items().back()->trigger();  // opens a.orb again: it moves to the top
  EXPECT_EQ(aw_->session().name(), a);
  EXPECT_EQ(items(), (QStringList{QString::fromStdString("&1 " + a), QString::fromStdString("&2 " + b)}));
  // The ini keys History0 and History1 hold the list in the same order.
  EXPECT_EQ(w_->engine().ini().read_string("Files", "History0", ""), a);
  EXPECT_EQ(w_->engine().ini().read_string("Files", "History1", ""), b);
}

// A configuration that switches the real-time mode brings the clock panels
// along, as the command does.
TEST_F(AnimationWindow, AConfigurationThatSwitchesRealTimeSwitchesTheClockPanels) {
  tengine& e = w_->engine();
  EXPECT_FALSE(w_->clock_panel().isHidden());
  // echtzeit is saved into a configuration and cleared by a run; reloading that configuration must
  // then hide the clock panel with no command involved.
  e.config().echtzeit = true;
  const std::filesystem::path kcf = dir / "realtime.kcf";
  ASSERT_TRUE(e.save_configuration(kcf));
  e.config().echtzeit = false;
  w_->run_cycle();
  EXPECT_FALSE(w_->clock_panel().isHidden());
  ASSERT_TRUE(e.load_configuration(kcf));
  EXPECT_TRUE(e.config().echtzeit);
  EXPECT_TRUE(w_->clock_panel().isHidden());
  w_->refresh_window_texts();  // what the clock of the real-time mode does every second
  EXPECT_FALSE(w_->progress_panel().text().isEmpty()) << "the system time instead";
  trigger("&Echtzeit");
  EXPECT_FALSE(e.config().echtzeit);
  EXPECT_FALSE(w_->clock_panel().isHidden());
}

TEST_F(AnimationWindow, ClosingAsksAboutUnsavedPoints) {
  trigger("Datei &neu...");
  // A point added directly, plus mark_unsaved, gives the close check something to ask; answering
  // Yes lets the window close.
  add_track_point(bodies_component(w_->engine())->track(), {"Mars", 10.0, 10.0, 2024, 2460000.5});
  aw_->session().mark_unsaved();
  QString question;
  answer_next_box(QMessageBox::Yes, &question);
  w_->close();
  EXPECT_TRUE(question.contains(QStringLiteral("Sidaro 3.0 wirklich beenden")));
  EXPECT_FALSE(w_->isVisible());
}

TEST_F(AnimationWindow, SettingsDialogsCheckAndTakeTheirFields) {
  tanimation a;
  TTimerform form(a, false, w_->messages(), w_.get());
  // With schritte at 1, accept shows a message and keeps the default of 300; with 50, the value is
  // taken.
  form.field(tanimation_entry::schritte)->setText(QStringLiteral("1"));
  QString message;
  answer_next_box(QMessageBox::Ok, &message);
  form.accept();
  EXPECT_TRUE(message.contains(QStringLiteral("automatisches Beenden")));
  EXPECT_EQ(form.result().schritte, 300) << "refused: nothing taken";
  form.field(tanimation_entry::schritte)->setText(QStringLiteral("50"));
  form.accept();
  EXPECT_EQ(form.result().schritte, 50);

  ttrack_file_settings b;
  TObjekteBahndatei options(b, w_.get());
  options.object(sonne)->setChecked(false);
  // Choice index 3 is expected to yield jahr_vierstellig.
  options.date_choice()->setCurrentIndex(3);
  const ttrack_file_settings taken = options.result();
  EXPECT_FALSE(taken.objekte[sonne]);
  EXPECT_TRUE(taken.jahr_vierstellig);
}

}  // namespace
}  // namespace sdro
