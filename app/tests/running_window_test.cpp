// The running window of long computations: modal, only its button ends the
// computation (not Escape, not the close box), the state shown between the
// steps, and a fresh cancel flag at every start. The progress window: it
// cannot be closed while shown, and its gauge's colours follow the night
// display.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "app/progress_window.h"
#include "app/running_window.h"
#include "astro/language.h"

namespace sdro {
namespace {

TEST(RunningWindow, OnlyItsButtonCancelsAndEveryStartBeginsAfresh) {
  TAbbrdlg w("Suche läuft...", "Bitte Geduld, Suche läuft...", "&Suche beenden");
  EXPECT_EQ(w.windowTitle(), "Suche läuft...");
  EXPECT_EQ(w.cancel_button().text(), "&Suche beenden");
  const long starts = TAbbrdlg::start_count();
  w.start();
  EXPECT_EQ(TAbbrdlg::start_count(), starts + 1);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.windowModality(), Qt::ApplicationModal);
  // Escape and the close box do nothing.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&w, &escape);
  w.close();
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.step("JD: 2460000.5"));
  EXPECT_EQ(w.state_label().text(), "JD: 2460000.5");
  // The button: the next step reports the cancel request.
  w.cancel_button().click();
  EXPECT_TRUE(w.cancel_requested());
  const auto keep_going = w.keep_going([](double x) { return "x = " + std::to_string(static_cast<int>(x)); });
  EXPECT_FALSE(keep_going(7.0));
  EXPECT_EQ(w.state_label().text(), "x = 7");
  w.finish();
  EXPECT_FALSE(w.isVisible());
  // A new computation starts with the flag cleared.
  w.start();
  EXPECT_FALSE(w.cancel_requested());
  EXPECT_TRUE(w.step());
  // run_with hides the window on every way out.
  const int result = run_with(w, [](TAbbrdlg& running) { return running.isVisible() ? 1 : 0; });
  EXPECT_EQ(result, 1);
  EXPECT_FALSE(w.isVisible());
}

TEST(ProgressWindow, CannotBeClosedAndFollowsTheNightDisplay) {
  LanguageScope de(german);
  TFortschrDlg w(false);
  EXPECT_EQ(w.windowTitle(), "Bitte Geduld...");
  w.start();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.gauge().value(), 0);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&w, &escape);
  w.close();
  EXPECT_TRUE(w.isVisible());
  w.set_percent(140);
  EXPECT_EQ(w.gauge().value(), 100);
  EXPECT_NE(w.gauge().styleSheet().indexOf("green"), -1);
  w.set_night(true);
  EXPECT_NE(w.gauge().styleSheet().indexOf("rgb(128, 0, 0)"), -1);
  w.finish();
  EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace sdro
