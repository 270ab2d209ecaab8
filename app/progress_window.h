// The progress window `TFortschrDlg` ("Bitte Geduld..."): a gauge that a
// long computation of the chart fills as it goes. It cannot be closed while
// it is shown (neither Escape nor the close box); its gauge is green with
// white text, or black with dark red text while the red night display is on.
// Like the running window it runs no event loop of its own: `set_percent`
// shows the state and lets the pending events run.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QProgressBar;

namespace sdro {

class TFortschrDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TFortschrDlg(bool night, QWidget* parent = nullptr);

  /// Shows the window with an empty gauge.
  void start();
  /// The gauge at `percent` (0..100, clamped); processes the pending events.
  void set_percent(int percent);
  /// Hides the window.
  void finish();

  /// The colours of the gauge's bar and text by the display mode.
  void set_night(bool night);
  QProgressBar& gauge() { return *gauge_; }

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QProgressBar* gauge_;
};

}  // namespace sdro
