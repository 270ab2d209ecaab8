// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/catalog/meteor_chooser.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/catalog/list_search_widget.h"
#include "astro/language.h"

namespace sdro {

// The find label goes first. Among the chooser's own widgets, the list is inserted at position 2
// and the no-shower button at 3.
TMeteorwahlDlg::TMeteorwahlDlg(const tmeteorliste& showers, int nmeteor, QWidget* parent)
    : QDialog(parent), parts_(build_chooser_parts(*this, qtext_of(sdro::tr("Meteorströme", "Meteor Showers")))) {
  auto* find = new QLabel(qtext_of(sdro::tr("&suchen:", "&find")), this);
  find->setBuddy(parts_.query);
  parts_.layout->insertWidget(0, find);
  list_ = new QListWidget(this);
  for (const tmeteorstrom& s : showers) list_->addItem(qtext_of(meteor_list_entry(s)));
  parts_.layout->insertWidget(2, list_);
  none_ = new QPushButton(qtext_of(sdro::tr("&Kein Meteorstrom", "&No Meteor Shower")), this);
  parts_.layout->insertWidget(3, none_);
  parts_.search->hide();  // the search runs on every change of the text
  connect(parts_.query, &QLineEdit::textChanged, this,
          [this](const QString& text) { search_list_widget(*list_, parts_.result, text); });
  connect(none_, &QPushButton::clicked, this, &TMeteorwahlDlg::choose_none);
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  // This preselects the stored shower. 0 selects nothing, a number beyond the list selects row 0,
  // and for example 3 of 10 selects row 2.
  if (nmeteor > 0 && list_->count() > 0) {
    const int row = nmeteor > list_->count() ? 0 : nmeteor - 1;
    list_->setCurrentRow(row);
  }
}

void TMeteorwahlDlg::search_for(const QString& text) { parts_.query->setText(text); }

// The dialog stays open. After this, nmeteor returns 0, so OK switches the radiant mark off.
void TMeteorwahlDlg::choose_none() {
  list_->clearSelection();
  list_->setCurrentRow(-1);
}

// The result is read from the selected items, not from currentRow, so clearing the selection
// yields 0. It returns the first selected item's row + 1.
int TMeteorwahlDlg::nmeteor() const {
  const QList<QListWidgetItem*> chosen = list_->selectedItems();
  return chosen.isEmpty() ? 0 : list_->row(chosen.front()) + 1;
}

}  // namespace sdro
