// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/elements/element_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>

#include "app/dialogs/catalog/list_search_widget.h"
#include "app/dialogs/elements/element_integration.h"
#include "app/dialogs/places/kyrel_dateien.h"
#include "app/qt_text.h"
#include "astro/calendar.h"
#include "astro/language.h"
#include "elements/element_names.h"
#include "elements/object_configuration.h"
#include "engine/components/small_bodies_component.h"
#include "engine/engine.h"
#include "state/messages.h"

namespace sdro {
namespace {

QString q(std::string_view de, std::string_view en) { return qtext(sdro::tr(de, en)); }

bool asteroid(telement_kind k) { return k == telement_kind::asteroid; }

// Lowers each byte with std::tolower; the cast to unsigned char keeps the call defined for bytes
// above 127.
std::string lower_text(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// --- TCSVFormateDlg ----------------------------------------------------------

TCSVFormateDlg::TCSVFormateDlg(QWidget* parent) : QDialog(parent), list_(new QListWidget(this)) {
  // The title reuses the menu caption with its mnemonic '&' removed.
  setWindowTitle(q("csv-&Format präzisieren", "Select csv-&Format").remove(QLatin1Char('&')));
  // Row 0 is the program's own format and row 1 HomePlanet; save_element_file maps 0 to format 0
  // and any other row to the HomePlanet format of the kind.
  list_->addItems({QStringLiteral("Kyrel/Ephemeris-Tool Format"), QStringLiteral("HomePlanet 3.0")});
  list_->setCurrentRow(0);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addWidget(buttons);
}

// With no current row the first row is returned.
int TCSVFormateDlg::choice() const { return std::max(0, list_->currentRow()); }
void TCSVFormateDlg::set_choice(int row) { list_->setCurrentRow(row); }

// --- list entries ------------------------------------------------------------

bool telement_item::operator<(const QListWidgetItem& other) const {
  // Sorting of the list widgets goes through this operator, so names are ordered by
  // element_name_less rather than plain text order.
  return element_name_less(text().toStdString(), other.text().toStdString());
}

// --- the dialog ----------------------------------------------------------------

telement_dialog::telement_dialog(telement_kind kind, tengine& engine, tmessage_service& messages, QWidget* parent)
    : QDialog(parent), kind_(kind), engine_(engine), messages_(messages), small_(small_bodies_component(engine)) {
  // Both pages are built before retranslate, which finds their widgets by object name and grid
  // position.
  pages_ = new QTabWidget(this);
  auto* single = new QWidget;
  auto* several = new QWidget;
  build_single_page(single);
  build_several_page(several);
  pages_->addTab(single, QString());
  pages_->addTab(several, QString());
  jd_label_ = new QLabel(this);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &telement_dialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &telement_dialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(jd_label_);
  layout->addWidget(pages_);
  layout->addWidget(buttons);
  // The working record and the lists start from the engine's state.
  const tconfig_members& k = engine_.config();
  if (asteroid(kind_)) {
    // The record is decoded from the engine's raw bytes; if decoding fails, working_ stays default
    // with an empty name.
    if (auto r = decode_asteroid_record(std::string_view(reinterpret_cast<const char*>(k.planetoid.data()), k.planetoid.size())))
      working_ = fields_of(*r);
  } else if (auto c = decode_comet_record(std::string_view(reinterpret_cast<const char*>(k.komet.data()), k.komet.size()))) {
    working_ = fields_of(*c);
  }
  // The path of the object configuration, shown and reused by the load and save file dialogs.
  configuration_ = asteroid(kind_) ? k.plkonfiguration : k.kokonfiguration;
  if (small_) {
    std::vector<tfield_record> available, displayed;
    if (asteroid(kind_)) {
      for (const auto& e : small_->asteroid_configuration().available) available.push_back(fields_of(e));
      for (const auto& e : small_->asteroid_configuration().displayed) displayed.push_back(fields_of(e));
    } else {
      for (const auto& e : small_->comet_configuration().available) available.push_back(fields_of(e));
      for (const auto& e : small_->comet_configuration().displayed) displayed.push_back(fields_of(e));
    }
    fill_lists(available, displayed);
    fill_objects();
    // An empty working record: the current entry of the element file.
    if (working_.name.empty() && objects_->count() > 0) take_object(0);
  }
  // Captions come first, then the fields from working_, then the file line and the move buttons.
  retranslate();
  show_working_record();
  refresh_file_line();
  refresh_buttons();
}

void telement_dialog::build_single_page(QWidget* page) {
  auto* grid = new QGridLayout;
  // Fields are laid out six to a column pair: field 7 goes to row 1, label in column 2 and edit in
  // column 3.
  for (std::size_t i = 0; i < field_count(kind_); ++i) {
    field_labels_[i] = new QLabel(qtext(field_spec(kind_, i).label), page);
    fields_[i] = new QLineEdit(page);
    const int row = static_cast<int>(i % 6), col = static_cast<int>(i / 6) * 2;
    grid->addWidget(field_labels_[i], row, col);
    grid->addWidget(fields_[i], row, col + 1);
    // Each field is checked when editing ends, by Return or by losing focus.
    connect(fields_[i], &QLineEdit::editingFinished, this, [this, i] { read_field(i); });
  }
  name_ = new QLineEdit(page);
  name_->setMaxLength(static_cast<int>(kElementNameLength));
  // Typing the English no-object name stores the other spelling, so working_.name holds one
  // spelling whichever language is shown.
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) {
    working_.name = t.toStdString();
    if (t.toStdString() == no_object_english(kind_)) working_.name = std::string(no_object_name(kind_));
    refresh_name_state();
  });
  no_object_ = new QPushButton(page);
  connect(no_object_, &QPushButton::clicked, this, [this] {
    working_.name = std::string(no_object_name(kind_));
    show_working_record();
  });
  no_object_note_ = new QLabel(page);
  no_object_note_->setWordWrap(true);
  auto* b1950 = new QPushButton(QStringLiteral("&1950"), page);
  auto* b2000 = new QPushButton(QStringLiteral("&2000"), page);
  // The equinox is field 7 of an asteroid and field 5 of a comet; the buttons set it and
  // redisplay.
  const std::size_t equinox = asteroid(kind_) ? 7 : 5;
  connect(b1950, &QPushButton::clicked, this, [this, equinox] { working_.v[equinox] = 1950.0; show_working_record(); });
  connect(b2000, &QPushButton::clicked, this, [this, equinox] { working_.v[equinox] = 2000.0; show_working_record(); });
  integrate_ = new QPushButton(page);
  connect(integrate_, &QPushButton::clicked, this, &telement_dialog::integrate_to_current_date);
  change_date_ = new QPushButton(page);
  // Disabled until set_change_date supplies an action.
  change_date_->setEnabled(false);
  connect(change_date_, &QPushButton::clicked, this, [this] {
    if (!change_date_action_) return;
    change_date_action_();
    retranslate();  // the Julian date of the label
  });
  // The element file.
  auto* file_box = new QGroupBox(page);
  file_box->setObjectName(QStringLiteral("file_box"));
  objects_ = new QComboBox(file_box);
  objects_->setMaxVisibleItems(20);
  // activated is emitted only on a user choice, not on setCurrentIndex, so take_object's own
  // setCurrentIndex does not call it again.
  connect(objects_, qOverload<int>(&QComboBox::activated), this, [this](int row) { take_object(row); });
  search_ = new QLineEdit(file_box);
  connect(search_, &QLineEdit::textChanged, this, &telement_dialog::search_objects);
  prefix_ = new QCheckBox(file_box);
  // Searching by word beginning is on by default.
  prefix_->setChecked(true);
  file_line_ = new QLabel(file_box);
  file_line_->setWordWrap(true);
  auto* open = new QPushButton(file_box);
  open->setObjectName(QStringLiteral("open_file"));
  connect(open, &QPushButton::clicked, this, &telement_dialog::choose_element_file);
  auto* save = new QPushButton(file_box);
  save->setObjectName(QStringLiteral("save_file"));
  connect(save, &QPushButton::clicked, this, &telement_dialog::choose_save_file);
  auto* fl = new QGridLayout(file_box);
  auto* objects_label = new QLabel(q("O&bjekte:", "O&bjects:"), file_box);
  objects_label->setBuddy(objects_);
  auto* search_label = new QLabel(q("&suchen nach...", "find..."), file_box);
  search_label->setBuddy(search_);
  fl->addWidget(objects_label, 0, 0);
  fl->addWidget(objects_, 0, 1);
  fl->addWidget(search_label, 1, 0);
  fl->addWidget(search_, 1, 1);
  fl->addWidget(prefix_, 2, 1);
  fl->addWidget(open, 3, 0);
  fl->addWidget(save, 3, 1);
  fl->addWidget(file_line_, 4, 0, 1, 2);
  auto* name_row = new QHBoxLayout;
  name_row->addWidget(new QLabel(QStringLiteral("Name"), page));
  name_row->addWidget(name_);
  name_row->addWidget(no_object_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(b1950);
  buttons->addWidget(b2000);
  buttons->addWidget(integrate_);
  buttons->addWidget(change_date_);
  auto* v = new QVBoxLayout(page);
  v->addLayout(grid);
  v->addLayout(name_row);
  v->addWidget(no_object_note_);
  v->addLayout(buttons);
  // The day-fraction buttons exist only for comets; for asteroids the pointers stay null and the
  // users of them check for that.
  if (!asteroid(kind_)) {
    perihelion_fraction_ = new QPushButton(page);
    epoch_fraction_ = new QPushButton(page);
    perihelion_fraction_->setObjectName(QStringLiteral("perihelion_fraction"));
    epoch_fraction_->setObjectName(QStringLiteral("epoch_fraction"));
    for (QPushButton* b : {perihelion_fraction_, epoch_fraction_}) b->setEnabled(false);
    connect(perihelion_fraction_, &QPushButton::clicked, this,
            &telement_dialog::enter_perihelion_time_as_day_fraction);
    connect(epoch_fraction_, &QPushButton::clicked, this, &telement_dialog::enter_epoch_as_day_fraction);
    auto* fractions = new QHBoxLayout;
    fractions->addWidget(perihelion_fraction_);
    fractions->addWidget(epoch_fraction_);
    v->addLayout(fractions);
  }
  v->addWidget(file_box);
}

void telement_dialog::build_several_page(QWidget* page) {
  available_ = new QListWidget(page);
  displayed_ = new QListWidget(page);
  for (QListWidget* l : {available_, displayed_}) {
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setSortingEnabled(true);
  }
  connect(available_, &QListWidget::itemDoubleClicked, this, [this] { move_to_displayed(); });
  connect(displayed_, &QListWidget::itemDoubleClicked, this, [this] { move_to_available(); });
  right_ = new QPushButton(QStringLiteral(">"), page);
  left_ = new QPushButton(QStringLiteral("<"), page);
  connect(right_, &QPushButton::clicked, this, &telement_dialog::move_to_displayed);
  connect(left_, &QPushButton::clicked, this, &telement_dialog::move_to_available);
  auto* all_available = new QPushButton(q("&Alle auswählen", "Select all"), page);
  auto* all_displayed = new QPushButton(q("A&lle auswählen", "Select all"), page);
  connect(all_available, &QPushButton::clicked, available_, &QListWidget::selectAll);
  connect(all_displayed, &QPushButton::clicked, displayed_, &QListWidget::selectAll);
  auto* find_available = new QLineEdit(page);
  auto* find_displayed = new QLineEdit(page);
  available_found_ = new QLabel(page);
  displayed_found_ = new QLabel(page);
  connect(find_available, &QLineEdit::textChanged, this,
          [this](const QString& t) { search_list_widget(*available_, available_found_, t); });
  connect(find_displayed, &QLineEdit::textChanged, this,
          [this](const QString& t) { search_list_widget(*displayed_, displayed_found_, t); });
  auto* refresh = new QPushButton(page);
  refresh->setObjectName(QStringLiteral("refresh_list"));
  // Fills the available list with the whole element table and empties the displayed list.
  connect(refresh, &QPushButton::clicked, this, [this] {
    std::vector<tfield_record> all;
    if (small_ && asteroid(kind_)) {
      for (const auto& e : small_->asteroid_table().entries()) all.push_back(fields_of(e));
    } else if (small_) {
      for (const auto& c : small_->comet_table().entries()) all.push_back(fields_of(c));
    }
    fill_lists(all, {});
  });
  auto* load = new QPushButton(page);
  load->setObjectName(QStringLiteral("load_configuration"));
  connect(load, &QPushButton::clicked, this, &telement_dialog::choose_configuration_to_load);
  auto* save = new QPushButton(page);
  save->setObjectName(QStringLiteral("save_configuration"));
  connect(save, &QPushButton::clicked, this, &telement_dialog::choose_configuration_to_save);
  database_ = new QLabel(page);
  auto* grid = new QGridLayout(page);
  // retranslate finds these captions by grid positions (0, 0) and (0, 2), so the layout has to
  // keep them there.
  grid->addWidget(new QLabel(page), 0, 0);  // captions set by retranslate
  grid->addWidget(new QLabel(page), 0, 2);
  grid->addWidget(available_, 1, 0, 4, 1);
  grid->addWidget(right_, 2, 1);
  grid->addWidget(left_, 3, 1);
  grid->addWidget(displayed_, 1, 2, 4, 1);
  grid->addWidget(find_available, 5, 0);
  grid->addWidget(find_displayed, 5, 2);
  grid->addWidget(available_found_, 6, 0);
  grid->addWidget(displayed_found_, 6, 2);
  grid->addWidget(all_available, 7, 0);
  grid->addWidget(all_displayed, 7, 2);
  grid->addWidget(refresh, 8, 0);
  grid->addWidget(load, 8, 2);
  grid->addWidget(save, 9, 2);
  grid->addWidget(database_, 9, 0);
}

void telement_dialog::retranslate() {
  const bool a = asteroid(kind_);
  setWindowTitle(a ? q("Planetoiden", "Asteroids") : q("Kometen", "Comets"));
  pages_->setTabText(0, a ? q("Einzelner Planetoid", "Single Asteroid") : q("Einzelner Komet", "Single Comet"));
  pages_->setTabText(1, a ? q("Mehrere Planetoiden", "Several Asteroids") : q("Mehrere Kometen", "Several Comets"));
  no_object_->setText(a ? q("Kein P&lanetoid", "No Asteroid") : q("Kein Ko&met", "No Comet"));
  // Asteroids, and comets in German, take the translated note; comets in English get a fixed
  // English text.
  no_object_note_->setText(
      a || current_language() == german
          ? q("Um wieder Bahnelemente zu verwenden, geben Sie zunächst einen neuen Objektnamen ein.",
              "To use orbital Elements again, please enter a new Object Name at first.")
          : QStringLiteral("To use orbiatl Elements again, please enter a new Object Name at first."));
  integrate_->setText(q("Auf aktuelles Datum inte&grieren", "Inte&grate to current used date"));
  change_date_->setText(q("Datum ändern...", "Change Date"));
  if (perihelion_fraction_) {
    perihelion_fraction_->setText(
        q("Perihelzeit als Tagesbr&uchteil eingeben", "Enter Time of Perihelion as Day with Fractions"));
    epoch_fraction_->setText(q("Epoche als Tagesbruchteil eingeben", "Enter Epoch as Day with Fractions"));
  }
  prefix_->setText(q("nur nach &Wortanfang", "Only by the Beginning of the &Words"));
  // These lookups depend on the object names set while building the pages; a renamed widget would
  // give null here.
  findChild<QGroupBox*>(QStringLiteral("file_box"))
      ->setTitle(q("Aus Datei mit Bahnelementen übernehmen", "Load from Database with orbital Elements"));
  findChild<QPushButton*>(QStringLiteral("open_file"))
      ->setText(q("Datenbank mit Bahnelementen öffnen...", "Open Database with orbital Elements..."));
  findChild<QPushButton*>(QStringLiteral("save_file"))->setText(q("Datenbank speichern...", "Save Database..."));
  findChild<QPushButton*>(QStringLiteral("refresh_list"))
      ->setText(a ? q("Liste aus Bahnelementedatei übernehmen", "Take from File with orbital Elements")
                  : q("Liste Aktualisieren", "Refresh List"));
  findChild<QPushButton*>(QStringLiteral("load_configuration"))->setText(q("Konfiguration laden", "Load Configuration"));
  findChild<QPushButton*>(QStringLiteral("save_configuration"))
      ->setText(q("Konfiguration speichern", "Save Configuration"));
  auto* grid = qobject_cast<QGridLayout*>(pages_->widget(1)->layout());
  qobject_cast<QLabel*>(grid->itemAtPosition(0, 0)->widget())
      ->setText(a ? q("Verfügbare Planetoiden:", "Available Asteroids:") : q("Verfügbare Kometen:", "Available Comets:"));
  qobject_cast<QLabel*>(grid->itemAtPosition(0, 2)->widget())
      ->setText(a ? q("Angezeigte Planetoiden:", "Displayed Asteroids:") : q("Angezeigte Kometen:", "Displayed Comets:"));
  database_->setText(q("Datenbank: ", "Database: ") + qtext(configuration_.filename().string()));
  // The Julian date comes from the engine's current MJD, so calling retranslate after a date
  // change updates it.
  const double jd = jd_from_mjd(engine_.zeitort().mjd);
  jd_label_->setText(q("Aktuell verwendetes Julianisches Datum: ", "Actual used Julian Date: ") +
                     QString::number(jd, 'f', 5));
}

void telement_dialog::show_page(int page) {
  const bool single = asteroid(kind_) ? engine_.config().einplanetoid : engine_.config().einkomet;
  // Page -1 shows page 0 when the single-object flag is set and page 1 otherwise.
  pages_->setCurrentIndex(page < 0 ? (single ? 0 : 1) : page);
}

void telement_dialog::show_working_record() {
  for (std::size_t i = 0; i < field_count(kind_); ++i)
    fields_[i]->setText(qtext(field_text(working_.v[i], field_spec(kind_, i).decimals)));
  const bool no_object = working_.name == no_object_name(kind_);
  // The no-object name is shown in its English spelling when the language is English.
  name_->setText(no_object && current_language() == english ? qtext(no_object_english(kind_)) : qtext(working_.name));
  refresh_name_state();
}

void telement_dialog::refresh_name_state() {
  const std::string shown = name_->text().toStdString();
  // When the shown name is the no-object name of the current language, the fields are disabled,
  // the button hidden and the note shown.
  const bool none = shown == (current_language() == english ? no_object_english(kind_) : no_object_name(kind_));
  for (std::size_t i = 0; i < field_count(kind_); ++i) fields_[i]->setEnabled(!none);
  no_object_->setVisible(!none);
  no_object_note_->setVisible(none);
}

bool telement_dialog::read_field(std::size_t i) {
  const auto value = field_number(fields_[i]->text().toStdString());
  // On a fault the message comes up, the typed text is replaced by the stored value, and error_ is
  // set so that the next accept is ignored; the field gets the focus back.
  if (const auto fault = field_fault(kind_, i, value)) {
    messages_.show(*fault, field_fault_caption(), tmessage_icon::error);
    show_working_record();
    error_ = true;
    fields_[i]->setFocus();
    return false;
  }
  working_.v[i] = *value;
  error_ = false;
  return true;
}

void telement_dialog::integrate_to_current_date() {
  const std::string shown = name_->text().toStdString();
  // Either spelling of the no-object name refuses the integration.
  if (shown == no_object_name(kind_) || shown == no_object_english(kind_)) {
    messages_.show(std::string(sdro::tr("Bitte zunächst Bahnelemente eingeben.", "Please enter orbital Elements.")),
                   kProgramCaption, tmessage_icon::error);
    return;
  }
  // The fields are redisplayed only when the integration succeeded.
  if (integrate_field_record(kind_, working_, engine_, messages_, this) == tintegration_status::integrated)
    show_working_record();
}

// The combo box is filled in table order, so its row numbers are indexes into the table for
// take_object.
void telement_dialog::fill_objects() {
  objects_->clear();
  if (!small_) return;
  QStringList names;
  if (asteroid(kind_)) {
    for (const auto& e : small_->asteroid_table().entries()) names << qtext(e.name);
  } else {
    for (const auto& c : small_->comet_table().entries()) names << qtext(c.name);
  }
  objects_->addItems(names);
}

void telement_dialog::take_object(int row) {
  if (!small_ || row < 0) return;
  if (asteroid(kind_)) {
    const auto& list = small_->asteroid_table().entries();
    // A row past the end of the table leaves working_ unchanged, though the combo box and the
    // fields are still refreshed.
    if (static_cast<std::size_t>(row) < list.size()) working_ = fields_of(list[static_cast<std::size_t>(row)]);
  } else {
    const auto& list = small_->comet_table().entries();
    if (static_cast<std::size_t>(row) < list.size()) working_ = fields_of(list[static_cast<std::size_t>(row)]);
  }
  objects_->setCurrentIndex(row);
  show_working_record();
}

void telement_dialog::search_objects(const QString& text) {
  const std::string query = lower_text(text.toStdString());
  // An empty query leaves the current object; otherwise the first match from the top is taken,
  // with both sides lower-cased.
  if (query.empty()) return;
  for (int row = 0; row < objects_->count(); ++row) {
    const std::string name = lower_text(objects_->itemText(row).toStdString());
    const std::size_t at = name.find(query);
    // With the prefix box ticked, "hal" matches only names that start with it; unticked, it
    // matches anywhere in the name.
    if (prefix_->isChecked() ? at == 0 : at != std::string::npos) {
      take_object(row);
      return;
    }
  }
}

void telement_dialog::refresh_file_line() {
  if (!small_) return;
  // A built-in table gives a red note that no file is loaded; a loaded file is named in black.
  const bool builtin = asteroid(kind_) ? small_->asteroid_table().builtin() : small_->comet_table().builtin();
  const std::string& file = asteroid(kind_) ? small_->asteroid_table().dateiname() : small_->comet_table().dateiname();
  if (builtin) {
    file_line_->setText(QStringLiteral("Momentan ist keine Datei mit Bahnelementen geladen"));
    file_line_->setStyleSheet(QStringLiteral("color: red"));
  } else {
    file_line_->setText(q("Verwendete Datei: ", "Actually used File: ") + qtext(file));
    file_line_->setStyleSheet(QStringLiteral("color: black"));
  }
}

void telement_dialog::refresh_buttons() {
  right_->setEnabled(available_->count() > 0);
  left_->setEnabled(displayed_->count() > 0);
}

// Every record goes into pool_ and each list item keeps its pool index, which stays valid when
// items move between the lists.
void telement_dialog::fill_lists(const std::vector<tfield_record>& available, const std::vector<tfield_record>& displayed) {
  available_->clear();
  displayed_->clear();
  pool_.clear();
  pool_.reserve(available.size() + displayed.size());
  for (const auto* list : {&available, &displayed}) {
    QListWidget* to = list == &available ? available_ : displayed_;
    // Sorting is off while adding, so the list is sorted once at the end rather than after each
    // insertion.
    to->setSortingEnabled(false);
    for (const auto& r : *list) {
      pool_.push_back(r);
      to->addItem(new telement_item(qtext(r.name), static_cast<int>(pool_.size() - 1)));
    }
    to->setSortingEnabled(true);
    to->sortItems();
  }
  refresh_buttons();
}

// Selected rows are collected in ascending order and taken from the back, so the earlier row
// numbers stay valid while items are removed.
void telement_dialog::move(QListWidget& from, QListWidget& to, bool limited) {
  std::vector<int> rows;
  for (int r = 0; r < from.count(); ++r)
    if (from.item(r)->isSelected()) rows.push_back(r);
  const int first = rows.empty() ? 0 : rows.front();
  bool full = false;
  to.setSortingEnabled(false);
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    // The limit is checked before each move; since rows go from the bottom up, the topmost
    // selected rows are the ones left behind when the list is full.
    if (limited && static_cast<std::size_t>(to.count()) >= kMaxDisplayedSmallBodies) {
      full = true;
      break;
    }
    QListWidgetItem* item = from.takeItem(*it);
    item->setSelected(false);
    to.addItem(item);
  }
  to.setSortingEnabled(true);
  to.sortItems();
  if (full) {
    const std::string n = std::to_string(kMaxDisplayedSmallBodies);
    messages_.show(asteroid(kind_)
                       ? std::string(sdro::tr("Nicht alle ausgewählten Planetoiden werden angezeigt. Es können maximal ",
                                        "Not all selected Asteroids can be shown. Maximal ")) +
                             n +
                             std::string(sdro::tr(" Planetoiden gleichzeitig angezeigt werden.", " Asteroids can be shown at once."))
                       : std::string(sdro::tr("Nicht alle ausgewählten Kometen werden angezeigt. Es können maximal ",
                                        "Not all selected Comets can be shown. Maximal ")) +
                             n + std::string(sdro::tr(" Kometen gleichzeitig angezeigt werden.", " Comets can be shown at once.")),
                   std::string(), tmessage_icon::error);
  }
  from.setFocus();
  from.clearSelection();
  // The selection is put back at the row of the first moved item, clamped to the list: moving rows
  // 2 and 3 out of four leaves two rows and selects row 1.
  if (from.count() > 0) {
    const int row = std::min(first, from.count() - 1);
    from.setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
  }
  refresh_buttons();
}

void telement_dialog::move_to_displayed() { move(*available_, *displayed_, true); }
void telement_dialog::move_to_available() { move(*displayed_, *available_, false); }

std::vector<tfield_record> telement_dialog::list_records(const QListWidget& list) const {
  std::vector<tfield_record> out;
  out.reserve(static_cast<std::size_t>(list.count()));
  for (int r = 0; r < list.count(); ++r)
    out.push_back(pool_[static_cast<std::size_t>(static_cast<const telement_item*>(list.item(r))->pool_index())]);
  return out;
}

bool telement_dialog::load_object_configuration(const std::filesystem::path& file) {
  std::vector<tfield_record> available, displayed;
  if (asteroid(kind_)) {
    const auto c = read_asteroid_configuration(file);
    // A file that cannot be read gives false without a message and leaves the lists as they are.
    if (!c) return false;
    for (const auto& e : c->available) available.push_back(fields_of(e));
    for (const auto& e : c->displayed) displayed.push_back(fields_of(e));
  } else {
    const auto c = read_comet_configuration(file);
    if (!c) return false;
    for (const auto& e : c->available) available.push_back(fields_of(e));
    for (const auto& e : c->displayed) displayed.push_back(fields_of(e));
  }
  // The path is stored and the database caption refreshed only after a successful read.
  configuration_ = file;
  fill_lists(available, displayed);
  retranslate();
  return true;
}

bool telement_dialog::save_object_configuration(const std::filesystem::path& file) {
  // The records are written in the lists' current sorted order.
  const auto available = list_records(*available_), displayed = list_records(*displayed_);
  bool ok;
  if (asteroid(kind_)) {
    tasteroid_configuration c;
    for (const auto& r : available) c.available.push_back(asteroid_of(r));
    for (const auto& r : displayed) c.displayed.push_back(asteroid_of(r));
    ok = write_asteroid_configuration(file, c);
  } else {
    tcomet_configuration c;
    for (const auto& r : available) c.available.push_back(comet_of(r));
    for (const auto& r : displayed) c.displayed.push_back(comet_of(r));
    ok = write_comet_configuration(file, c);
  }
  if (!ok) {
    messages_.show(file.string() + std::string(sdro::tr(" kann nicht geschrieben werden.", " cannot be written.")),
                   std::string(), tmessage_icon::error);
    return false;
  }
  configuration_ = file;
  retranslate();
  return true;
}

bool telement_dialog::save_element_file(const std::filesystem::path& file, std::optional<int> csv_format) {
  if (!small_) return false;
  // save_choice decides the format from the file; when it asks for a CSV format, the caller's
  // choice is required, and without one nothing is saved.
  const tsave_choice choice =
      asteroid(kind_) ? Planetoidentabelle::save_choice(file) : Kometentabelle::save_choice(file);
  std::optional<int> format = choice.format;
  if (choice.ask_csv_format) {
    if (!csv_format) return false;
    // Choice 0 stays format 0; any other choice becomes the HomePlanet format of the kind.
    format = *csv_format == 0 ? 0 : (asteroid(kind_) ? int{asteroid_homeplanet} : int{comet_homeplanet});
  }
  // With no format the notice is shown as information and nothing is written.
  if (!format) {
    const telement_notice n = not_saved_notice();
    messages_.show(n.text, n.caption, tmessage_icon::information);
    return false;
  }
  const bool ok = asteroid(kind_) ? small_->asteroid_table().save(file, *format) : small_->comet_table().save(file, *format);
  if (!ok) {
    const telement_notice n = not_saved_notice();
    messages_.show(n.text, n.caption, tmessage_icon::error);
  }
  return ok;
}

bool telement_dialog::open_element_file(const std::filesystem::path& file) {
  if (!small_) return false;
  const tload_outcome o = asteroid(kind_) ? small_->asteroid_table().Neuedateiladen(file, true, 0)
                                          : small_->comet_table().Neuedateiladen(file, true, 0);
  // A failed load beeps, and every notice is shown whether or not it succeeded.
  if (!o.ok) messages_.beep(tbeep::error);
  for (const telement_notice& n : o.notices)
    messages_.show(n.text, n.caption, n.error ? tmessage_icon::error : tmessage_icon::information);
  // Only a successful load stores the file name and format in the engine's configuration.
  if (o.ok) {
    if (asteroid(kind_)) {
      engine_.config().pldateiname = file.string();
      engine_.config().plmodus = static_cast<std::uint8_t>(o.format);
    } else {
      engine_.config().kodateiname = file.string();
      engine_.config().komodus = static_cast<std::uint8_t>(o.format);
    }
  }
  // The object list and file line are refreshed in either case, showing whatever table the
  // component now holds.
  fill_objects();
  refresh_file_line();
  return o.ok;
}

void telement_dialog::choose_element_file() {
  // The typed open dialog: it refuses a file of another kind with its message.
  KyrelDateien dialog(messages_, this);
  // The typed dialog is given the kind, the language and the last file of this kind.
  dialog.Kennung = asteroid(kind_) ? "planetoiden" : "kometen";
  dialog.strlanguage = current_language() == english ? "ENGLISH" : "GERMAN";
  dialog.initial = qtext(asteroid(kind_) ? engine_.config().pldateiname : engine_.config().kodateiname);
  if (dialog.execute()) open_element_file(dialog.file_name.toStdString());
}

void telement_dialog::choose_save_file() {
  const QString file = QFileDialog::getSaveFileName(this, q("Datenbank speichern...", "Save Database..."));
  if (file.isEmpty()) return;
  const std::filesystem::path path = file.toStdString();
  std::optional<int> csv;
  // The save choice is looked up here only to know whether to ask for the CSV format;
  // save_element_file looks it up again.
  const tsave_choice choice = asteroid(kind_) ? Planetoidentabelle::save_choice(path) : Kometentabelle::save_choice(path);
  if (choice.ask_csv_format) {
    TCSVFormateDlg d(this);
    if (d.exec() != QDialog::Accepted) return;
    csv = d.choice();
  }
  save_element_file(path, csv);
}

void telement_dialog::choose_configuration_to_load() {
  const bool a = asteroid(kind_);
  const QString file = QFileDialog::getOpenFileName(
      this,
      a ? q("Datenbank und Konfiguration für Planetoiden öffnen...", "Open Database and Configuration for Asteroids...")
        : q("Datenbank und Konfiguration für Kometen öffnen...", "Open Database and Configuration for Comets..."),
      qtext(configuration_.parent_path().string()),
      a ? q("Objektkonfiguration Planetoiden (*.sdp)", "Objectconfiguration Asteroids (*.sdp)")
        : q("Objektkonfiguration Kometen (*.sdk)", "Objectconfiguration Comets (*.sdk)"));
  if (!file.isEmpty()) load_object_configuration(file.toStdString());
}

void telement_dialog::choose_configuration_to_save() {
  const bool a = asteroid(kind_);
  const QString file = QFileDialog::getSaveFileName(
      this,
      a ? q("Konfiguration und Datenbank für Planetoiden speichern", "Save Database and Configuration for Asteroids...")
        : q("Konfiguration und Datenbank für Kometen speichern", "Save Database and Configuration for Comets..."),
      qtext(configuration_.string()),
      a ? q("Objektkonfiguration Planetoiden (*.sdp)", "Objectconfiguration Asteroids (*.sdp)")
        : q("Objektkonfiguration Kometen (*.sdk)", "Objectconfiguration Comets (*.sdk)"));
  if (!file.isEmpty()) save_object_configuration(file.toStdString());
}

// Only the single page is checked; the page of several objects is accepted as it stands.
void telement_dialog::accept() {
  if (pages_->currentIndex() == 0) {
    // A refused field keeps the dialog open once.
    if (error_) {
      error_ = false;
      return;
    }
    const bool none = working_.name == no_object_name(kind_);
    if (!none) {
      // The fields are read in ok_order; indexes beyond the kind's field count are skipped, and
      // the first refused field stops the accept.
      for (std::size_t i : ok_order(kind_)) {
        if (i >= field_count(kind_)) continue;
        if (!read_field(i)) return;
      }
      if (working_.name.empty()) {
        messages_.show(std::string(sdro::tr("Bitte geben Sie einen Namen ein.", "Please enter a Name.")), field_fault_caption(),
                       tmessage_icon::error);
        return;
      }
    }
  }
  QDialog::accept();
}

void telement_dialog::set_day_fraction_entry(tday_fraction_entry entry) {
  day_fraction_entry_ = std::move(entry);
  // The buttons are enabled only when an entry callback is set; for asteroids they are null and
  // skipped.
  for (QPushButton* b : {perihelion_fraction_, epoch_fraction_})
    if (b) b->setEnabled(static_cast<bool>(day_fraction_entry_));
}

void telement_dialog::enter_as_day_fraction(std::size_t field) {
  if (asteroid(kind_) || !day_fraction_entry_) return;
  // The field's Julian date is handed to the callback; a cancelled entry leaves the field
  // unchanged.
  if (const std::optional<double> jd = day_fraction_entry_(working_.v[field])) {
    working_.v[field] = *jd;
    show_working_record();
  }
}

void telement_dialog::set_change_date(std::function<void()> change_date) {
  change_date_action_ = std::move(change_date);
  change_date_->setEnabled(static_cast<bool>(change_date_action_));
}

void telement_dialog::reject() {
  // Clears error_ so that a refusal pending at cancel does not swallow a later accept.
  error_ = false;
  QDialog::reject();
}

void telement_dialog::apply_result() {
  tconfig_members& k = engine_.config();
  // The page shown decides between single-object and several-object mode.
  const bool single = pages_->currentIndex() == 0;
  if (asteroid(kind_)) {
    k.einplanetoid = single;
    if (single) {
      const std::string bytes = encode_asteroid_record(asteroid_of(working_));
      // On the single page the encoded working record replaces the engine's record bytes; the
      // component's lists stay as they were.
      std::copy(bytes.begin(), bytes.end(), k.planetoid.begin());
    } else if (small_) {
      // On the other page the component's available and displayed lists are replaced by the
      // dialog's lists, and the configuration path is stored.
      small_->asteroid_configuration().available.clear();
      small_->asteroid_configuration().displayed.clear();
      for (const auto& r : list_records(*available_)) small_->asteroid_configuration().available.push_back(asteroid_of(r));
      for (const auto& r : list_records(*displayed_)) small_->asteroid_configuration().displayed.push_back(asteroid_of(r));
      k.plkonfiguration = configuration_.string();
    }
  } else {
    k.einkomet = single;
    if (single) {
      const std::string bytes = encode_comet_record(comet_of(working_));
      std::copy(bytes.begin(), bytes.end(), k.komet.begin());
    } else if (small_) {
      small_->comet_configuration().available.clear();
      small_->comet_configuration().displayed.clear();
      for (const auto& r : list_records(*available_)) small_->comet_configuration().available.push_back(comet_of(r));
      for (const auto& r : list_records(*displayed_)) small_->comet_configuration().displayed.push_back(comet_of(r));
      k.kokonfiguration = configuration_.string();
    }
  }
  // The component is reactivated from its configuration, and both flags are set so that positions
  // and the picture are computed again.
  if (small_) small_->activate_from_configuration(engine_);
  engine_.flags().positionenneu = true;
  engine_.flags().bildneu = true;
}

// --- TPlanetoidenSuchenDialog ----------------------------------------------------

TPlanetoidenSuchenDialog::TPlanetoidenSuchenDialog(const std::vector<std::string>& names, int index,
                                                   telement_kind kind, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)) {
  setWindowTitle(kind == telement_kind::asteroid ? q("Planetoid wählen", "Select Asteroid")
                                                 : q("Komet wählen", "Select Comet"));
  for (const std::string& n : names) list_->addItem(qtext(n));
  // An index out of range selects the first row; an empty list has no current row.
  if (list_->count() > 0) list_->setCurrentRow(index >= 0 && index < list_->count() ? index : 0);
  auto* find = new QLineEdit(this);
  auto* found = new QLabel(this);
  connect(find, &QLineEdit::textChanged, this, [this, found](const QString& t) { search_list_widget(*list_, found, t); });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(q("&Dargestellte Objekte:", "&Objetcts:"), this));
  layout->addWidget(list_);
  layout->addWidget(new QLabel(q("&suchen:", "&find:"), this));
  layout->addWidget(find);
  layout->addWidget(found);
  layout->addWidget(buttons);
}

// -1 when no row is current.
int TPlanetoidenSuchenDialog::index() const { return list_->currentRow(); }

}  // namespace sdro
