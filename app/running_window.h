// The running window TAbbrdlg: the one window every long computation of the
// program shows while it runs in the interface thread (the numerical
// integration, and the event, conjunction and satellite searches). It is
// modal for the whole application without running an event loop of its
// own: the computation calls `step` between its steps, which shows the
// state reached and lets the pending events run — the window's button among
// them, which sets the cancel flag the computation learns of from `step`.
// Only the button closes it (not Escape, not the window's close box).
//
// The computations themselves know nothing of it: they take a plain
// callback that returns false to stop (see `keep_going`).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <functional>
#include <string>
#include <string_view>

class QLabel;
class QPushButton;

namespace sdro {

class TAbbrdlg : public QDialog {
  Q_OBJECT
 public:
  /// Caption, the text above the state, and the button's text (with its
  /// accelerator), each already in the interface language.
  TAbbrdlg(std::string_view caption, std::string_view text, std::string_view button, QWidget* parent = nullptr);

  /// Clears the cancel flag and shows the window, modal for the application.
  void start();
  /// Between two steps: shows `state` (unless empty), processes the pending
  /// events and returns false once the button was pressed.
  bool step(std::string_view state = {});
  /// Hides the window.
  void finish();

  /// Set by the button; cleared by `start`.
  bool cancel_requested() const { return cancel_; }
  /// The callback for a computation that tests a cancel request between its
  /// steps: `state_of(x)` builds the text shown for its progress value x.
  std::function<bool(double)> keep_going(std::function<std::string(double)> state_of);

  QPushButton& cancel_button() { return *button_; }
  QLabel& text_label() { return *text_; }
  QLabel& state_label() { return *state_; }

  /// How many times a running window was started in this process (for
  /// tests: a computation that has nothing to do shows none).
  static long start_count();

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* text_;
  QLabel* state_;
  QPushButton* button_;
  bool cancel_ = false;
};

/// Shows the running window while `work` runs and hides it afterwards, on
/// every way out of `work`.
template <class Work>
auto run_with(TAbbrdlg& window, Work&& work) {
  struct tfinish {
    TAbbrdlg& w;
    ~tfinish() { w.finish(); }
  } finish{window};
  window.start();
  return work(window);
}

}  // namespace sdro
