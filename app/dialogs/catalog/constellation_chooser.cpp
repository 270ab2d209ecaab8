// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/catalog/constellation_chooser.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/catalog/list_search_widget.h"
#include "astro/language.h"

namespace sdro {

// The list goes in at position 1 of the chooser layout. The search button is hidden because every
// text change searches the list.
TFrmSternbildsuche::TFrmSternbildsuche(const tconstellation_labels& labels, QWidget* parent)
    : QDialog(parent), parts_(build_chooser_parts(*this, qtext_of(sdro::tr("Sternbild suchen", "Find Constellation")))) {
  list_ = new QListWidget(this);
  for (const tconstellation_label& l : labels) list_->addItem(qtext_of(l.name));
  parts_.layout->insertWidget(1, list_);
  parts_.search->hide();  // the search runs on every change of the text
  connect(parts_.query, &QLineEdit::textChanged, this,
          [this](const QString& text) { search_list_widget(*list_, parts_.result, text); });
  // A double-click accepts the dialog with the clicked item as the current row.
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

// Setting the text emits textChanged, which runs the search, so no direct call is needed.
void TFrmSternbildsuche::search_for(const QString& text) { parts_.query->setText(text); }

// Returns the current row + 1, for example row 4 gives 5. With no current row it returns 1, the
// first entry.
int TFrmSternbildsuche::entry_number() const { return list_->currentRow() >= 0 ? list_->currentRow() + 1 : 1; }

}  // namespace sdro
