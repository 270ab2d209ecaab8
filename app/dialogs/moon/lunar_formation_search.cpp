// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/moon/lunar_formation_search.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "app/dialogs/catalog/chooser_parts.h"
#include "app/dialogs/catalog/list_search_widget.h"
#include "astro/language.h"
#include "astro/text_format.h"

namespace sdro {

namespace {

// Returns the German or English text, as chosen by sdro::tr, as a QString.
QString q(std::string_view de, std::string_view en) { return qtext_of(sdro::tr(de, en)); }

// Values within ±0.05 are printed as zero, so -0.03 shows "0,0" rather than "-0,0".
std::string one_decimal(double x) { return point_to_comma(format_fixed_trimmed(1, std::fabs(x) < 0.05 ? 0.0 : x)); }

// Builds two detail lines: the longitude with its side, then the latitude with one decimal.
std::string place_lines(double east_longitude, double latitude) {
  return std::string(sdro::tr("Länge: ", "Longitude: ")) + lunar_longitude_text(east_longitude) + "\n" +
         std::string(sdro::tr("Breite: ", "Altitude: ")) + one_decimal(latitude) + "°";
}

}  // namespace

std::string lunar_longitude_text(double east_longitude) {
  const std::string side = east_longitude < -0.05 ? " W" : east_longitude > 0.05 ? std::string(sdro::tr(" O", " E")) : "";
  return one_decimal(std::fabs(east_longitude)) + "°" + side;
}

// Builds one column: a title, a list, a search row, a result label and a details label, and
// returns the widget pointers. The search button searches this column's list, and Return in the
// query clicks it.
TFrmMondkratersuche::tcolumn TFrmMondkratersuche::build_column(const QString& title, QHBoxLayout* columns) {
  QWidget* parent = this;
  tcolumn c;
  auto* box = new QVBoxLayout;
  box->addWidget(new QLabel(title, parent));
  c.list = new QListWidget(parent);
  c.list->setMinimumWidth(220);
  box->addWidget(c.list);
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(q("&Suche nach:", "Find:"), parent);
  c.query = new QLineEdit(parent);
  c.query->setMinimumWidth(140);
  label->setBuddy(c.query);
  auto* search = new QPushButton(q("S&uche", "F&ind"), parent);
  auto* clear_button = new QPushButton(q("&Löschen", "Clear"), parent);
  row->addWidget(label);
  row->addWidget(c.query);
  row->addWidget(search);
  row->addWidget(clear_button);
  box->addLayout(row);
  c.result = new QLabel(parent);
  box->addWidget(c.result);
  c.details = new QLabel(parent);
  c.details->setMinimumHeight(64);
  c.details->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  box->addWidget(c.details);
  columns->addLayout(box);
  connect(search, &QPushButton::clicked, parent, [c] { search_list_widget(*c.list, c.result, c.query->text()); });
  connect(c.query, &QLineEdit::returnPressed, search, &QPushButton::click);
  // The list pointer is compared when the button is clicked, not when the column is built. By then
  // craters_ holds the first column's widgets, so only that column clears the craters.
  connect(clear_button, &QPushButton::clicked, parent, [this, list = c.list] {
    if (list == craters_.list) {
      clear_craters();
    } else {
      clear_maria();
    }
  });
  return c;
}

// The lists are held by reference and must outlive the dialog. Rows are added in list order, so a
// row number is also the index into lists_.craters or lists_.maria. A change of the current row,
// including one made by a search hit, updates the details.
TFrmMondkratersuche::TFrmMondkratersuche(const tlunar_formation_lists& lists, QWidget* parent)
    : QDialog(parent), lists_(lists) {
  setWindowTitle(q("Mondformation suchen", "Find Lunar Object"));
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns);
  craters_ = build_column(q("Krater", "Crater"), columns);
  maria_ = build_column(q("Mare und Gebirge", "Mare and Mountains"), columns);
  crater_details_ = craters_.details;
  mare_details_ = maria_.details;
  for (const tKraterobjekt& c : lists_.craters) craters_.list->addItem(qtext_of(c.crater.name));
  for (const tmareobjekt& m : lists_.maria) maria_.list->addItem(qtext_of(m.name));
  connect(craters_.list, &QListWidget::currentRowChanged, this, [this](int row) { show_crater(row); });
  connect(maria_.list, &QListWidget::currentRowChanged, this, [this](int row) { show_mare(row); });

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(q("&Darstellen", "&Show"), QDialogButtonBox::AcceptRole);
  buttons->addButton(q("Abbrechen", "Cancel"), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// A row outside the list, such as -1 after a clear, empties the details. Otherwise the details
// show the name, the place and the diameter, for example 96.07 km as "96,1 km". The label is shown
// again because clear hides it.
void TFrmMondkratersuche::show_crater(int row) {
  if (row < 0 || row >= static_cast<int>(lists_.craters.size())) {
    crater_details_->clear();
    return;
  }
  const tcrater& c = lists_.craters[static_cast<std::size_t>(row)].crater;
  crater_details_->setText(qtext_of(c.name + "\n" + place_lines(c.longitude, c.latitude) + "\n" +
                                    std::string(sdro::tr("Durchmesser: ", "Diameter: ")) + one_decimal(c.diameter) +
                                    " km"));
  crater_details_->show();
}

void TFrmMondkratersuche::show_mare(int row) {
  if (row < 0 || row >= static_cast<int>(lists_.maria.size())) {
    mare_details_->clear();
    return;
  }
  const tmareobjekt& m = lists_.maria[static_cast<std::size_t>(row)];
  mare_details_->setText(qtext_of(m.name + "\n" + place_lines(m.longitude, m.latitude)));
  mare_details_->show();
}

// The result is -1 when nothing is selected, even if the list still has a current row. The two
// columns choose independently.
int TFrmMondkratersuche::crater_index() const {
  return craters_.list->selectedItems().isEmpty() ? -1 : craters_.list->currentRow();
}

int TFrmMondkratersuche::mare_index() const {
  return maria_.list->selectedItems().isEmpty() ? -1 : maria_.list->currentRow();
}

// The query field is set for display only; nothing is connected to its textChanged signal, so the
// search below runs once.
void TFrmMondkratersuche::search_craters(const QString& text) {
  craters_.query->setText(text);
  search_list_widget(*craters_.list, craters_.result, text);
}

void TFrmMondkratersuche::search_maria(const QString& text) {
  maria_.query->setText(text);
  search_list_widget(*maria_.list, maria_.result, text);
}

// Setting the current row to -1 also runs show_crater or show_mare with -1, which empties the
// details before the label is hidden.
void TFrmMondkratersuche::clear(tcolumn& c) {
  c.query->clear();
  c.list->clearSelection();
  c.list->setCurrentRow(-1);
  c.result->clear();
  c.details->clear();
  c.details->hide();
}

void TFrmMondkratersuche::clear_craters() { clear(craters_); }
void TFrmMondkratersuche::clear_maria() { clear(maria_); }

}  // namespace sdro
