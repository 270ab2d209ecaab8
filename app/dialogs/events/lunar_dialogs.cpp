// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/events/lunar_dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

#include "app/qt_text.h"
#include "astro/instant.h"
#include "astro/language.h"

namespace sdro {
namespace {

// Created without a parent; adding the label to a layout of the dialog reparents it.
QLabel* label(std::string_view text) { return new QLabel(qtext(text)); }

QPushButton* button(std::string_view text, QWidget* parent) { return new QPushButton(qtext(text), parent); }

}  // namespace

TMondfinsternisformular::TMondfinsternisformular(const tlunar_eclipse_text& text, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(qtext(sdro::tr("Mondfinsternis", "Lunar Eclipse")));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label(text.headline));
  auto* grid = new QGridLayout;
  int row = 0;
  for (const tcaption_value& line : text.contacts) {
    grid->addWidget(label(line.caption), row, 0);
    auto* value = label(line.value);
    // A monospace font keeps the contact times lined up in their column.
    value->setFont(QFont(QStringLiteral("monospace")));
    grid->addWidget(value, row++, 1);
  }
  // The magnitude takes the row after the last contact.
  grid->addWidget(label(text.magnitude.caption), row, 0);
  grid->addWidget(label(text.magnitude.value), row, 1);
  layout->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  QPushButton* ok = button("&OK", this);
  QPushButton* use = button(sdro::tr("&Datum übernehmen", "&Use Date of Eclipse"), this);
  QPushButton* next = button(sdro::tr("&Nächste Mondfinsternis", "&Next Lunar Eclipse"), this);
  ok->setDefault(true);
  // OK gives Accepted (1), the other two buttons give 2 and 3 through done, and closing gives
  // Rejected (0); next_lunar_eclipse_command tells these apart.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(use, &QPushButton::clicked, this, [this] { done(use_date); });
  connect(next, &QPushButton::clicked, this, [this] { done(next_eclipse); });
  for (QPushButton* b : {ok, use, next}) buttons->addWidget(b);
  layout->addLayout(buttons);
}

// The constructor does not call rebuild because list() is pure virtual and cannot reach the
// derived override from the base constructor; each derived constructor calls rebuild itself.
tstepped_list_dialog::tstepped_list_dialog(const ttheoriewahl& selection, const tzeitort& z, QWidget* parent)
    : QDialog(parent), selection_(selection), z_(z) {
  auto* layout = new QVBoxLayout(this);
  headline_ = new QLabel;
  layout->addWidget(headline_);
  grid_ = new QGridLayout;
  layout->addLayout(grid_);
  auto* buttons = new QHBoxLayout;
  QPushButton* back = button("&<", this);
  QPushButton* forward = button("&>", this);
  QPushButton* ok = button("&OK", this);
  ok->setDefault(true);
  connect(back, &QPushButton::clicked, this, [this] { step(-1); });
  connect(forward, &QPushButton::clicked, this, [this] { step(1); });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  for (QPushButton* b : {back, forward, ok}) buttons->addWidget(b);
  layout->addLayout(buttons);
}

// move changes the copy first, so the rebuilt list reflects the new instant or year.
void tstepped_list_dialog::step(int direction) {
  move(direction);
  rebuild();
}

void tstepped_list_dialog::rebuild() {
  // Kept in entries_ so that entries() returns exactly what the grid shows.
  entries_ = list();
  const std::string line = headline();
  headline_->setText(qtext(line));
  // The line is hidden when headline() returns an empty string, which is the default.
  headline_->setVisible(!line.empty());
  // Removes items from the front until the grid is empty, deleting each label and its layout item
  // so the old rows don't pile up.
  while (QLayoutItem* item = grid_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  int row = 0;
  for (const tcaption_value& e : entries_) {
    grid_->addWidget(label(e.caption), row, 0);
    grid_->addWidget(label(e.value), row++, 1);
  }
}

TMondphasen::TMondphasen(const ttheoriewahl& selection, const tzeitort& z, QWidget* parent)
    : tstepped_list_dialog(selection, z, parent) {
  setWindowTitle(qtext(sdro::tr("Mondphasen", "Phases of the Moon")));
  rebuild();
}

std::vector<tcaption_value> TMondphasen::list() const { return moon_phase_list(selection_, z_); }

void TMondphasen::move(int direction) {
  // Steps 29 days forward or back, for example from MJD 60000 to 60029; civil_from_instant then
  // updates the civil date fields.
  z_.mjd += 29.0 * direction;
  civil_from_instant(z_);
}

TJahreszeitform::TJahreszeitform(const ttheoriewahl& selection, const tzeitort& z, QWidget* parent)
    : tstepped_list_dialog(selection, z, parent), year_(z.year) {
  setWindowTitle(qtext(sdro::tr("Jahreszeiten", "Seasons")));
  rebuild();
}

std::vector<tcaption_value> TJahreszeitform::list() const { return season_list(selection_, z_, year_); }

std::string TJahreszeitform::headline() const { return std::to_string(year_); }

void TJahreszeitform::move(int direction) {
  // The years of the calendar the program keeps.
  if ((direction < 0 && year_ > -4711) || (direction > 0 && year_ < 9998)) year_ += direction;
}

}  // namespace sdro
