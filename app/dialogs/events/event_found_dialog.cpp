// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/events/event_found_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/qt_text.h"
#include "astro/language.h"

namespace sdro {

TEreignisgefundenForm::TEreignisgefundenForm(const std::vector<std::string>& lines, bool hit, bool real_time,
                                             QWidget* parent)
    : QDialog(parent) {
  setObjectName("TEreignisgefundenForm");
  setWindowTitle(qtext(sdro::tr("Ereignis gefunden", "Event found")));
  auto* layout = new QVBoxLayout(this);
  // Each line becomes its own centred label, in the order given.
  for (const std::string& line : lines) {
    auto* label = new QLabel(qtext(line), this);
    label->setAlignment(Qt::AlignHCenter);
    layout->addWidget(label);
  }
  auto* buttons = new QHBoxLayout;
  again_ = new QPushButton(qtext(sdro::tr("&Nochmals", "&Again")), this);
  auto* cancel = new QPushButton(qtext(sdro::tr("&Abbrechen", "&Cancel")), this);
  use_date_ = new QPushButton(qtext(sdro::tr("&Datum weiterverwenden", "&Use this Date for further Calculations")), this);
  // The button exists in every case but is shown only for a hit outside real-time mode.
  use_date_->setVisible(hit && !real_time);
  buttons->addWidget(again_);
  buttons->addWidget(use_date_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  // Enter presses "&Nochmals", so repeated Enter keeps the search going.
  again_->setDefault(true);
  // Each button closes the dialog with its own modal result, which the caller reads from exec().
  connect(again_, &QPushButton::clicked, this, [this] { done(kFoundAgain); });
  connect(cancel, &QPushButton::clicked, this, [this] { done(kFoundCancel); });
  connect(use_date_, &QPushButton::clicked, this, [this] { done(kFoundUseDate); });
}

}  // namespace sdro
