// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progress_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

#include "app/qt_text.h"
#include "astro/language.h"

namespace sdro {

// Shows an application-modal dialog with one gauge that a long chart computation fills from 0 to
// 100. The caller keeps the event loop busy, so `start` and `set_percent` process pending events
// themselves, and `finish` hides the dialog again. `reject` does nothing and `closeEvent` ignores
// the event, so neither Escape nor the close box dismisses it. `set_night` swaps the gauge's style
// sheet between green with white text and black with dark red text.
TFortschrDlg::TFortschrDlg(bool night, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), gauge_(new QProgressBar(this)) {
  setObjectName("TFortschrDlg");
  setWindowTitle(qtext(sdro::tr("Bitte Geduld...", "Please wait...")));
  setWindowModality(Qt::ApplicationModal);
  auto* layout = new QVBoxLayout(this);
  gauge_->setRange(0, 100);
  gauge_->setTextVisible(true);
  gauge_->setAlignment(Qt::AlignCenter);
  gauge_->setMinimumWidth(260);
  layout->addWidget(gauge_);
  set_night(night);
}

void TFortschrDlg::set_night(bool night) {
  // Green with white text; in the night display black with dark red (128) text.
  gauge_->setStyleSheet(night ? "QProgressBar { color: rgb(128, 0, 0); background: black; }"
                                "QProgressBar::chunk { background: black; }"
                              : "QProgressBar { color: white; }"
                                "QProgressBar::chunk { background: green; }");
}

void TFortschrDlg::start() {
  gauge_->setValue(0);
  show();
  QCoreApplication::processEvents();
}

void TFortschrDlg::set_percent(int percent) {
  gauge_->setValue(std::clamp(percent, 0, 100));
  QCoreApplication::processEvents();
}

void TFortschrDlg::finish() { hide(); }

void TFortschrDlg::reject() {}  // Escape: it closes only when the computation ends

void TFortschrDlg::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace sdro
