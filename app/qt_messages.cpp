// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include "app/qt_text.h"
#include "astro/language.h"

namespace sdro {
namespace {

// Implements the message service with Qt message boxes, each modal and parented to `parent_`.
// `icon_of` maps the service's icon kinds onto `QMessageBox` icons, every method runs its box with
// `exec` and turns the pressed button into the service's answer, and `beep` uses the platform's
// sound.
QString q(std::string_view s) { return qtext(s); }

// `none`, and any value outside the listed cases, fall through to `NoIcon`.
QMessageBox::Icon icon_of(tmessage_icon icon) {
  switch (icon) {
    case tmessage_icon::information: return QMessageBox::Information;
    case tmessage_icon::warning: return QMessageBox::Warning;
    case tmessage_icon::error: return QMessageBox::Critical;
    case tmessage_icon::question: return QMessageBox::Question;
    case tmessage_icon::none: break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

void tqt_messages::show(std::string_view text, std::string_view caption, tmessage_icon icon) {
  QMessageBox box(icon_of(icon), q(caption), q(text), QMessageBox::Ok, parent_);
  box.exec();
}

bool tqt_messages::ask_yes_no(std::string_view text, std::string_view caption, tmessage_icon icon) {
  QMessageBox box(icon_of(icon), q(caption), q(text), QMessageBox::Yes | QMessageBox::No, parent_);
  return box.exec() == QMessageBox::Yes;
}

bool tqt_messages::ask_ok_cancel(std::string_view text, std::string_view caption, tmessage_icon icon) {
  QMessageBox box(icon_of(icon), q(caption), q(text), QMessageBox::Ok | QMessageBox::Cancel, parent_);
  return box.exec() == QMessageBox::Ok;
}

tanswer tqt_messages::ask_yes_no_cancel(std::string_view text, std::string_view caption, tmessage_icon icon) {
  QMessageBox box(icon_of(icon), q(caption), q(text), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                  parent_);
  // Only this three-button box gets its button texts in the interface language; the others keep
  // Qt's standard texts.
  box.button(QMessageBox::Yes)->setText(q(tr("&Ja", "&Yes")));
  box.button(QMessageBox::No)->setText(q(tr("&Nein", "&No")));
  box.button(QMessageBox::Cancel)->setText(q(tr("&Abbruch", "&Cancel")));
  const int answer = box.exec();
  // Any result other than Yes or No, such as Cancel, counts as cancel.
  return answer == QMessageBox::Yes ? tanswer::yes : answer == QMessageBox::No ? tanswer::no : tanswer::cancel;
}

// Every beep kind gives the same system beep.
void tqt_messages::beep(tbeep) { QApplication::beep(); }

}  // namespace sdro
