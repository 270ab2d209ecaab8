// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/animation/animation_window.h"

#include <QAction>
#include <QFileDialog>
#include <QTimer>
#include <QToolBar>

#include "engine/animation/animation_steps.h"
#include "app/dialogs/animation/timer_form.h"
#include "app/dialogs/animation/track_options_dialog.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "astro/language.h"
#include "engine/components/bodies_component.h"

namespace sdro {
namespace {

// Implements the Qt side of animation and track files. It acts as the animator's view: it starts
// and stops the timer, locks the command table and swaps the stop bar in for the tool bar. It also
// supplies the session's file dialogs and the bodies of the real-time, settings, track-option and
// date-step commands. Every state change ends in run_cycle, or in refresh_window_texts plus
// refresh_captions, so the window shows it. t() picks the German or English text through tr and
// converts it to a QString.
QString t(std::string_view de, std::string_view en) { return qtext(tr(de, en)); }

}  // namespace

// The session uses the bodies component's track when there is one, and own_track_ otherwise;
// own_track_ is declared before session_, so it is constructed first.
tanimation_window::tanimation_window(TKyr5Main& window)
    : QObject(&window),
      window_(window),
      animator_(window.engine()),
      session_(window.engine(), bodies_component(window.engine()) ? bodies_component(window.engine())->track()
                                                                    : own_track_) {
  animator_.set_view(this);
  // Every point the animator records marks the track file as unsaved.
  animator_.on_recording = [this] { session_.mark_unsaved(); };
  animator_.clear_satellite_track = [this] { clear_satellite_track(window_.engine()); };
  // A session change updates the window texts and the caption of the start command.
  session_.on_changed = [this] {
    window_.refresh_window_texts();
    refresh_captions();
  };

  timer_ = new QTimer(this);
  connect(timer_, &QTimer::timeout, this, [this] { tick(); });

  // The stop bar starts hidden with its stop action disabled, so Escape and F9 do nothing until
  // animation_started.
  stop_bar_ = new QToolBar(&window);
  stop_bar_->setObjectName(QStringLiteral("stop_bar"));
  stop_bar_->setMovable(false);
  stop_ = stop_bar_->addAction(t("&STOP ANIMATION", "&Stop Animation"));
  // F9 is also the shortcut of "&Animation ein"; while an animation runs the table is locked,
  // which leaves F9 to the stop action alone.
  stop_->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_F9)});
  stop_->setEnabled(false);
  connect(stop_, &QAction::triggered, this, [this] {
    animator_.stop();
    // after_tick refreshes the window texts and captions for the state that stop leaves behind.
    after_tick();
  });
  QAction* settings = stop_bar_->addAction(t("Einstellungen für Animationen", "Settings for Animations"));
  connect(settings, &QAction::triggered, this, [this] { show_settings(); });
  window.addToolBar(stop_bar_);
  stop_bar_->hide();
}

void tanimation_window::tick() {
  animator_.tick();
  after_tick();
}

void tanimation_window::after_tick() {
  window_.refresh_window_texts();
  refresh_captions();
}

void tanimation_window::animation_started(bool, int interval_ms) {
  QToolBar* bar = window_.tool_bar();
  // The tool bar's visibility is saved so that animation_stopped restores it instead of always
  // showing it.
  tool_bar_was_visible_ = bar->isVisible();
  bar->hide();
  // The lock keeps every command, menu and shortcut of the table from running while the timer
  // steps the animation.
  window_.commands().set_locked(true);
  stop_->setText(t("&STOP ANIMATION", "&Stop Animation"));
  stop_->setEnabled(true);
  stop_bar_->show();
  timer_->start(interval_ms);
}

void tanimation_window::animation_stopped() {
  timer_->stop();
  stop_->setEnabled(false);
  stop_bar_->hide();
  window_.commands().set_locked(false);
  window_.tool_bar()->setVisible(tool_bar_was_visible_);
}

// QTimer::start restarts a running timer with the new interval.
void tanimation_window::interval_changed(int interval_ms) { timer_->start(interval_ms); }

std::optional<std::filesystem::path> tanimation_window::open_name() {
  const QString file = QFileDialog::getOpenFileName(
      &window_, t("Bahndatei öffnen", "Open Orbit Files"), {},
      t("Sidaro Bahndateien (*.sor);;Bahndateien (*.orb)", "Sidaro Orbit Files (*.sor);;Orbit Files (*.orb)"));
  // A cancelled dialog returns an empty name, which becomes nullopt.
  if (file.isEmpty()) return std::nullopt;
  // The path is built from the UTF-8 bytes of the chosen name.
  return std::filesystem::path(file.toStdString());
}

std::optional<std::filesystem::path> tanimation_window::save_name(const std::string& proposal) {
  const QString file = QFileDialog::getSaveFileName(&window_, t("Bahndatei speichern", "Save Orbit File"),
                                                    qtext(proposal),
                                                    t("Bahndateien (*.sor);;Bahndateien (*.orb)",
                                                      "Orbit Files (*.sor);;Orbit Files (*.orb)"));
  if (file.isEmpty()) return std::nullopt;
  return std::filesystem::path(file.toStdString());
}

void tanimation_window::toggle_real_time() {
  tengine& e = window_.engine();
  tconfig_members& k = e.config();
  // The satellite track is cleared in both directions, and only entering real time takes the
  // instant from the clock and asks for new positions.
  k.echtzeit = !k.echtzeit;
  clear_satellite_track(window_.engine());
  if (k.echtzeit) {
    e.set_from_clock();
    e.flags().positionenneu = true;
  }
  window_.run_cycle();  // the window's clock panels follow the mode
}

void tanimation_window::show_settings() {
  tengine& e = window_.engine();
  TTimerform dialog(e.config().animation, animator_.running(), window_.messages(), &window_);
  if (dialog.exec() != QDialog::Accepted) return;
  tanimation a = dialog.result();
  a.startzeit = e.config().animation.startzeit;  // the running animation's start stays
  e.config().animation = a;
  animator_.settings_changed();
}

void tanimation_window::show_track_options() {
  tengine& e = window_.engine();
  TObjekteBahndatei dialog(e.config().bahndatei, &window_);
  if (dialog.exec() != QDialog::Accepted) return;
  e.config().bahndatei = dialog.result();
  // bildneu is set before run_cycle, so the cycle takes up the changed options.
  e.flags().bildneu = true;
  window_.run_cycle();
}

void tanimation_window::date_step(int years, double days) {
  tengine& e = window_.engine();
  // Year steps go through year_step and all others through mjd_step; either returns empty for a
  // refused step, as the test shows at year 9999.
  const auto next = years != 0 ? year_step(e.zeitort(), years) : mjd_step(e.zeitort(), days);
  if (!next) {
    e.messages().beep(tbeep::warning);
    return;
  }
  e.zeitort() = *next;
  // The instant is replaced only on success; then the satellite track is cleared and new positions
  // are requested for the cycle.
  clear_satellite_track(window_.engine());
  e.flags().positionenneu = true;
  window_.run_cycle();
}

void tanimation_window::refresh_captions() {
  // The action is looked up by its German caption, which stays fixed while the text it shows
  // changes.
  if (QAction* a = window_.commands().action("&Animation ein")) {
    a->setText(session_.open() ? t("&Berechnung ein", "&Start Calculation") : t("&Animation ein", "&Animation on"));
  }
}

}  // namespace sdro
