// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/running_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/qt_text.h"

namespace sdro {
namespace {

// Runs `TAbbrdlg`, a modal window that a long computation steps through, with a text, a state line
// and a button that sets `cancel_`. `start` clears the flag, counts the start and shows the
// window; `step` updates the state, lets the button's click run and reports whether to go on.
// `keep_going` wraps `step` as a plain callback.
long& starts() {
  static long count = 0;
  return count;
}

}  // namespace

TAbbrdlg::TAbbrdlg(std::string_view caption, std::string_view text, std::string_view button, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      text_(new QLabel(qtext(text), this)),
      state_(new QLabel(this)),
      button_(new QPushButton(qtext(button), this)) {
  setWindowTitle(qtext(caption));
  setWindowModality(Qt::ApplicationModal);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(state_);
  layout->addWidget(button_, 0, Qt::AlignHCenter);
  state_->setMinimumWidth(260);
  // The only way to request a cancel.
  connect(button_, &QPushButton::clicked, this, [this] { cancel_ = true; });
}

void TAbbrdlg::start() {
  cancel_ = false;
  ++starts();
  show();
  raise();
  QCoreApplication::processEvents();
}

bool TAbbrdlg::step(std::string_view state) {
  if (!state.empty()) state_->setText(qtext(state));
  QCoreApplication::processEvents();
  // The click is seen only during a `processEvents`.
  return !cancel_;
}

void TAbbrdlg::finish() { hide(); }

std::function<bool(double)> TAbbrdlg::keep_going(std::function<std::string(double)> state_of) {
  // Without `state_of` each step passes an empty text, which keeps the previous state shown.
  return [this, state_of = std::move(state_of)](double x) { return step(state_of ? state_of(x) : std::string()); };
}

long TAbbrdlg::start_count() { return starts(); }

void TAbbrdlg::reject() {}  // Escape: only the button ends the computation

void TAbbrdlg::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace sdro
