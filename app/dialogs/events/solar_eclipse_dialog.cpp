// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/events/solar_eclipse_dialog.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/qt_text.h"
#include "astro/language.h"

namespace sdro {

tsolar_eclipse_found_dialog::tsolar_eclipse_found_dialog(const std::string& date, const std::vector<std::string>& block,
                                                         QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(qtext(sdro::tr("Sonnenfinsternis gefunden", "Solar Eclipse found")));
  auto* layout = new QVBoxLayout(this);
  date_ = new QLabel(qtext(std::string(sdro::tr("Nächste Sonnenfinsternis:", "Next Solar Eclipse:")) + " " + date), this);
  layout->addWidget(date_);
  std::string text;
  // Joins the lines with a newline between them and none before the first: {"a", "b"} gives
  // "a\nb", and an empty block gives an empty label.
  for (const std::string& line : block) text += (text.empty() ? "" : "\n") + line;
  block_ = new QLabel(qtext(text), this);
  // The system's fixed font keeps the columns of the circumstances lined up.
  block_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  layout->addWidget(block_);
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(qtext("&OK"), this);
  auto* cancel = new QPushButton(qtext(sdro::tr("&Abbrechen", "&Cancel")), this);
  use_date_ = new QPushButton(qtext(sdro::tr("&Datum übernehmen", "Use &Date")), this);
  ok->setDefault(true);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(use_date_);
  layout->addLayout(buttons);
  // Each button sets choice_ before closing. choice_ starts at cancel, so closing with Escape or
  // the close box leaves cancel as the choice.
  connect(ok, &QPushButton::clicked, this, [this] {
    choice_ = tchoice::ok;
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    choice_ = tchoice::cancel;
    reject();
  });
  // Accepts just as OK does; callers tell the two apart only through choice().
  connect(use_date_, &QPushButton::clicked, this, [this] {
    choice_ = tchoice::use_date;
    accept();
  });
}

}  // namespace sdro
