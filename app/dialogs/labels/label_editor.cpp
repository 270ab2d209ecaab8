// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/labels/label_editor.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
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
#include "astro/precession.h"
#include "astro/sexagesimal.h"
#include "astro/text_format.h"
#include "astro/zeitort.h"
#include "state/messages.h"

namespace sdro {

namespace {

// Returns the German or English text, as chosen by sdro::tr, as a QString for the widgets.
QString q(std::string_view de, std::string_view en) { return qtext_of(sdro::tr(de, en)); }

// A new label starts with its marker on; its position keeps the tlabel defaults until a caller
// sets it.
tlabel fresh_label(std::string text) {
  tlabel l;
  l.text = std::move(text);
  l.marker = true;
  return l;
}

// "12,34" → 12.34; nothing when the text is no number.
std::optional<double> read_number(const QString& text) {
  // A surrounding space or a decimal comma is accepted, so " 5,34 " reads 5.34. A NaN or an
  // infinity is refused here because a NaN compares false against every bound and would pass the
  // range checks in apply_entry.
  const treal_text r = parse_real(comma_to_point(text.trimmed().toStdString()));
  if (!r.ok || !std::isfinite(r.value)) return std::nullopt;
  return r.value;
}

}  // namespace

std::string label_ra_field(double ra_degrees) {
  // Rounded to the whole minute with its carry, so 5h59m59s reads 6,00, never 5,60.
  const long minutes = std::lround(ra_degrees / 15.0 * 60.0) % (24 * 60);
  // The whole minutes are packed as hours plus minutes/100. For example, 334 minutes gives 5 +
  // 0.34 = 5.34, and 360 minutes gives 6.00.
  const double packed = static_cast<double>(minutes / 60) + static_cast<double>(minutes % 60) / 100.0;
  // The comma form is what the RA field shows and what read_number reads back.
  return point_to_comma(format_fixed_trimmed(2, packed));
}

// The declination is given one decimal with a comma, so -5.44 reads "-5,4".
std::string label_dec_field(double dec_degrees) { return point_to_comma(format_fixed_trimmed(1, dec_degrees)); }

// A marked label starts with "+ " and an unmarked one with "-- ". The RA is taken from the same
// minute-rounded field text, turned back to a point, so the list and the field always agree, for
// example "5,34" gives "5h34m".
std::string label_list_line(const tlabel& l) {
  return std::string(l.marker ? "+ " : "-- ") + format_ra_minutes(comma_to_point(label_ra_field(l.ra))) + " " +
         label_dec_field(l.dec) + "° " + l.text;
}

// The dialog edits the list it was given, not the caller's list. The message service is held by
// reference, so it must outlive the dialog. The left column holds the list, the database name and
// the search; the right column holds the form and the buttons.
TLabel_editieren::TLabel_editieren(tlabellist list, const tzeitort& z, std::optional<tsky_position> position,
                                   tmessage_service& messages, QWidget* parent)
    : QDialog(parent), labels_(std::move(list)), messages_(messages) {
  setWindowTitle(q("Benutzerdefinierte Objekte editieren", "Edit User defined Lablels"));
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  list_ = new QListWidget(this);
  list_->setMinimumWidth(340);
  left->addWidget(list_);
  database_ = new QLabel(this);
  database_->setWordWrap(true);
  left->addWidget(database_);
  auto* search_row = new QHBoxLayout;
  auto* search_label = new QLabel(q("&suchen:", "&find"), this);
  query_ = new QLineEdit(this);
  query_->setToolTip(q("Nach Zeichenkette in der Datenbank suchen", "Search the database for a text"));
  search_label->setBuddy(query_);
  search_row->addWidget(search_label);
  search_row->addWidget(query_);
  left->addLayout(search_row);
  result_ = new QLabel(this);
  left->addWidget(result_);
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  auto* form = new QFormLayout;
  ra_ = new QLineEdit(this);
  dec_ = new QLineEdit(this);
  text_ = new QLineEdit(this);
  // The length limit on typing is applied again in apply_entry, so the stored text never exceeds
  // kLabelTextCapacity characters.
  text_->setMaxLength(static_cast<int>(kLabelTextCapacity));
  for (QLineEdit* field : {ra_, dec_, text_}) field->setMinimumWidth(180);
  form->addRow(q("&Rektaszension (hh,mm):", "&Right Ascension (hh,mm):"), ra_);
  form->addRow(q("&Deklination (gg,g):", "&Declination (dd,d):"), dec_);
  // The RA and declination fields above are both in the J2000.0 frame.
  form->addRow(new QLabel("(J 2000)", this));
  form->addRow(q("&Text:", "&Text:"), text_);
  marker_ = new QCheckBox(q("Darst&ellen", "Paint"), this);
  form->addRow(marker_);
  right->addLayout(form);
  main_ = new QPushButton(q("&Hinzufügen", "&Add"), this);
  auto* neu = new QPushButton(q("&Neu", "&New"), this);
  delete_ = new QPushButton(q("&Löschen", "&Delete"), this);
  // The delete button stays hidden until a list line is selected; select_line shows it.
  delete_->hide();
  auto* database = new QPushButton(q("Datenbank öffnen/neu...", "Open/Create Database..."), this);
  auto* close = new QPushButton(q("S&chließen", "&Close"), this);
  for (QPushButton* b : {main_, neu, delete_, database, close}) right->addWidget(b);
  right->addStretch();
  layout->addLayout(right);

  // Whether this button adds a label or changes the selected one depends on add_mode_.
  connect(main_, &QPushButton::clicked, this, [this] { apply_entry(); });
  connect(neu, &QPushButton::clicked, this, [this] { new_entry(); });
  connect(delete_, &QPushButton::clicked, this, [this] { delete_selected(); });
  connect(database, &QPushButton::clicked, this, [this] { choose_database(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { select_line(list_->row(item)); });
  // The search runs on every keystroke, and a hit selects its line.
  connect(query_, &QLineEdit::textChanged, this, [this](const QString& text) { search_for(text); });

  // The given position is precessed in place from the instant z.t. The editor then opens in add
  // mode with empty text and the marker on. For example, the test's α 57.0252°, δ 89.4547° of 2050
  // shows as "2,32" and "89,3".
  if (position) {
    // The position of date to J2000.0.
    double ra = position->ra;
    double dec = position->dec;
    precess_ra_dec(ra, dec, z.t, 0.0);
    edited_ = fresh_label({});
    edited_.ra = ra;
    edited_.dec = dec;
    add_mode_ = true;
  }
  // This fills the list and the fields for the starting state.
  activate();
}

// Only the mode flag and the main button's caption change here; the fields are left as they are.
void TLabel_editieren::set_add_mode(bool add) {
  add_mode_ = add;
  main_->setText(add ? q("&Hinzufuegen", "&Add") : q("&Ändern", "&Change"));
}

// The RA goes through label_ra_field, so the field shows the position rounded to the whole minute.
void TLabel_editieren::show_record(const tlabel& l) {
  ra_->setText(qtext_of(label_ra_field(l.ra)));
  dec_->setText(qtext_of(label_dec_field(l.dec)));
  text_->setText(qtext_of(l.text));
  marker_->setChecked(l.marker);
}

// The list is rebuilt from labels_ on every call. Then the fields are filled: in add mode with the
// pending entry, for an empty list with a blank label, and otherwise with the current record.
void TLabel_editieren::activate() {
  list_->clear();
  for (const tlabel& l : labels_.labels) list_->addItem(qtext_of(label_list_line(l)));
  const int count = static_cast<int>(labels_.labels.size());
  if (add_mode_) {
    show_record(edited_);
  } else if (count == 0) {
    show_record(fresh_label({}));
  } else {
    // The clamp keeps current_ inside the list after a delete or a database change. For example,
    // current_ 3 with two labels becomes 1.
    current_ = std::clamp(current_, 0, count - 1);
    show_record(labels_.labels[static_cast<std::size_t>(current_)]);
    list_->setCurrentRow(current_);
  }
  // An empty path is shown as "(keine)" or "(none)".
  const std::string name = labels_.file.empty() ? std::string(sdro::tr("(keine)", "(none)")) : labels_.file.string();
  database_->setText(q("Datenbank: ", "Database: ") + qtext_of(name));
}

// The fresh entry is only shown here; nothing is added until apply_entry.
void TLabel_editieren::new_entry() {
  edited_ = fresh_label(std::string(sdro::tr("Neuer Eintrag", "New")));
  set_add_mode(true);
  show_record(edited_);
}

void TLabel_editieren::select_line(int row) {
  // A row outside the list, such as -1, is ignored.
  if (row < 0 || row >= static_cast<int>(labels_.labels.size())) return;
  current_ = row;
  set_add_mode(false);
  delete_->show();
  list_->setCurrentRow(row);
  show_record(labels_.labels[static_cast<std::size_t>(row)]);
}

// The RA is typed as packed hours,minutes. The whole part must lie in 0..<24 and the fraction is
// the minutes/100. Each refusal shows one error message and returns false with labels_ untouched.
bool TLabel_editieren::apply_entry() {
  const std::optional<double> packed = read_number(ra_->text());
  const std::optional<double> dec = read_number(dec_->text());
  const double fraction = packed ? *packed - std::trunc(*packed) : 0.0;
  // The bound sits just below 0.6 because "5,60" gives a fraction of 0.5999999999999996 after the
  // subtraction, which must still be refused. "5,59" (about 0.59) passes, while "24,00", "-1" and
  // "abc" fail.
  if (!packed || *packed < 0.0 || *packed >= 24.0 || fraction >= 0.5999999) {
    messages_.show(sdro::tr("Die Rektaszension muss zwischen 0,00 und 23,59 (Stunden,Minuten) liegen.",
                            "The right ascension must lie between 0.00 and 23.59 (hours.minutes)."),
                   kProgramCaption, tmessage_icon::error);
    return false;
  }
  // Both poles are accepted; "91" is refused.
  if (!dec || *dec < -90.0 || *dec > 90.0) {
    messages_.show(sdro::tr("Die Deklination muss zwischen -90 und 90 Grad liegen.",
                            "The declination must lie between -90 and 90 degrees."),
                   kProgramCaption, tmessage_icon::error);
    return false;
  }
  // In change mode the label starts from the stored record, so any field the form does not show is
  // carried over.
  tlabel l = add_mode_ ? edited_ : tlabel{};
  if (!add_mode_ && current_ >= 0 && current_ < static_cast<int>(labels_.labels.size())) {
    l = labels_.labels[static_cast<std::size_t>(current_)];  // keeps its reserved bytes
  }
  // The packed value is turned to decimal hours, then to degrees; "5,34" becomes 83.5°, as the
  // test checks.
  l.ra = packed_to_decimal(*packed) * 15.0;
  l.dec = *dec;
  l.marker = marker_->isChecked();
  l.text = text_->text().left(static_cast<int>(kLabelTextCapacity)).toStdString();
  // In add mode the label is appended and saved, and a fresh "Neuer Eintrag" replaces the pending
  // entry, so the dialog stays ready for the next one.
  if (add_mode_) {
    labels_.labels.push_back(l);
    save();
    edited_ = fresh_label(std::string(sdro::tr("Neuer Eintrag", "New")));
  } else if (list_->currentRow() >= 0 && current_ < static_cast<int>(labels_.labels.size())) {
    labels_.labels[static_cast<std::size_t>(current_)] = l;
    save();
  }
  // The list is redrawn so the added or changed line appears.
  activate();
  return true;
}

// The row comes from the list widget's current row, not from current_.
void TLabel_editieren::delete_selected() {
  const int row = list_->currentRow();
  if (row < 0 || row >= static_cast<int>(labels_.labels.size())) return;
  labels_.labels.erase(labels_.labels.begin() + row);
  save();
  delete_->hide();
  const int count = static_cast<int>(labels_.labels.size());
  // current_ is kept at 0 or above even when the list becomes empty: min(current_, -1) gives -1
  // and the max turns it into 0.
  current_ = std::max(0, std::min(current_, count - 1));
  if (count > 0) {
    activate();
  } else {
    // With nothing left only the list is cleared; the fields keep the text last shown.
    list_->clear();
  }
}

// A text that differs from the search field is put into the field. The field's textChanged signal
// then re-enters with the same text, so the search runs once rather than twice.
void TLabel_editieren::search_for(const QString& text) {
  if (query_->text() != text) {
    query_->setText(text);  // runs the search through its signal
    return;
  }
  const tlist_search_result r = search_list_widget(*list_, result_, text);
  // Only a hit moves the selection; a miss leaves the current line.
  if (r.index >= 0) select_line(static_cast<int>(r.index));
}

// If the save fails, the in-memory change is kept and a warning names the file, or "(keine)" when
// there is none.
void TLabel_editieren::save() {
  if (save_labels(labels_)) return;
  const std::string name = labels_.file.empty() ? std::string(sdro::tr("(keine)", "(none)")) : labels_.file.string();
  messages_.show(std::string(sdro::tr("Die Datenbank kann nicht gespeichert werden: ",
                                      "The database cannot be saved: ")) +
                     name + std::string(sdro::tr(". Mit \"Datenbank öffnen/neu...\" eine andere wählen.",
                                                 ". Choose another one with \"Open/Create Database...\".")),
                 kProgramCaption, tmessage_icon::warning);
}

// An existing file is loaded into a separate list first, so a damaged file leaves both itself and
// the open database unchanged. A name with no file is created as an empty database. Because exists
// with an error_code gives false on an error, such a path is treated as new. Only on success are
// new_database_, the selection and the mode reset.
void TLabel_editieren::open_database(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    tlabellist candidate;
    candidate.file = path;
    const tlabel_file_result r = load_labels(candidate);
    if (r.status != tlabel_file_status::ok) {
      // The file is left alone and the open database stays.
      messages_.show(label_file_problem(path, r), kProgramCaption, tmessage_icon::error);
      return;
    }
    labels_ = std::move(candidate);
  } else {
    tlabellist empty;
    empty.file = path;
    if (!save_labels(empty)) {
      messages_.show(path.string() + std::string(sdro::tr(" kann nicht angelegt werden.", " cannot be created.")),
                     kProgramCaption, tmessage_icon::error);
      return;
    }
    labels_ = std::move(empty);
    messages_.show(path.string() + std::string(sdro::tr(" wurde angelegt.", " created.")),
                   sdro::tr("Neue Datenbank erstellt", "New Database created"), tmessage_icon::information);
  }
  new_database_ = path;
  current_ = 0;
  set_add_mode(false);
  delete_->hide();
  activate();
}

// The dialog runs in save mode so a name with no file can be typed, which creates a database.
// Overwrite confirmation is off because choosing an existing file opens it. The current file is
// preselected, and a cancel changes nothing.
void TLabel_editieren::choose_database() {
  QFileDialog d(this, q("Datenbank laden/erstellen", "Load/Create Database"));
  d.setNameFilter(q("Benutzerdefinierte Objekte (*.sdl)", "User defined Labels (*.sdl)"));
  d.setDefaultSuffix("sdl");
  d.setAcceptMode(QFileDialog::AcceptSave);
  d.setOption(QFileDialog::DontConfirmOverwrite, true);
  d.setFileMode(QFileDialog::AnyFile);
  if (!labels_.file.empty()) d.selectFile(qtext_of(labels_.file.string()));
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
  open_database(std::filesystem::path(d.selectedFiles().first().toStdString()));
}

}  // namespace sdro
