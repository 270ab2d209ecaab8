// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/satellites/satellite_chooser.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

#include "app/dialogs/catalog/chooser_parts.h"
#include "app/dialogs/catalog/list_search_widget.h"
#include "astro/calendar.h"
#include "astro/language.h"

namespace sdro {
namespace {

// Items keep their table index under this role, so sorting by name loses nothing. move() restores
// file order and shown() rebuilds the flags from it.
constexpr int kIndexRole = Qt::UserRole;  // the satellite's index in the table (tsatindex)

/// The shipped file's sets are from these years only.
bool shipped_sets(const tsatellite_table& t) {
  // True for the built-in table, or for a file named exactly "Satelite.tle" in any folder.
  return t.builtin() || std::filesystem::path(t.file_name()).filename() == "Satelite.tle";
}

}  // namespace

std::string epoch_age_text(double epoch_jd, double jd_now) {
  // The epoch's Julian date goes through MJD to a calendar date. The day is cut to a whole number
  // below.
  const tcalendar_date d = mjd_to_calendar(mjd_from_jd(epoch_jd));
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", d.year, d.month, static_cast<int>(d.day));
  const double days = jd_now - epoch_jd;
  char age[64];
  // Ages under 60 days either way are given in days, for example 10.04 days as "10.0". Longer ones
  // are given in years of 365.25 days: 7488 days gives 20.50..., rounded to a tenth as "20.5". An
  // epoch after jd_now gives a negative age.
  if (std::fabs(days) < 60.0) {
    std::snprintf(age, sizeof age, "%.1f", std::round(days * 10.0) / 10.0 + 0.0);  // never "-0.0"
    std::string a = age;
    // In German the point that "%.1f" writes becomes a decimal comma, as in "20,5".
    if (current_language() == german) a.replace(a.find('.'), 1, ",");
    return std::string(sdro::tr("Epoche ", "epoch ")) + date + ", " + a + std::string(sdro::tr(" Tage alt", " days old"));
  }
  // Same rounding to a tenth as above, but in years; the + 0.0 again turns a rounded -0.0 into
  // 0.0.
  std::snprintf(age, sizeof age, "%.1f", std::round(days / 365.25 * 10.0) / 10.0 + 0.0);
  std::string a = age;
  if (current_language() == german) a.replace(a.find('.'), 1, ",");
  return std::string(sdro::tr("Epoche ", "epoch ")) + date + ", " + a + std::string(sdro::tr(" Jahre alt", " years old"));
}

TSatellitenwahlform::TSatellitenwahlform(const tsatellite_table& table, const tshown& shown, double jd_now,
                                         std::function<bool(const std::filesystem::path&)> open_file,
                                         QWidget* parent)
    : QDialog(parent), table_(table), jd_now_(jd_now), open_file_(std::move(open_file)) {
  setWindowTitle(qtext_of(sdro::tr("Erdsatelliten", "Earth Satellites")));
  // Grid rows: 0 the file name, 1 the list captions, 2 the two lists with the move buttons between
  // them, 3 the search rows, 4 the status text, 5 the dialog buttons.
  auto* grid = new QGridLayout(this);
  file_ = new QLabel(this);
  grid->addWidget(file_, 0, 0, 1, 3);
  available_ = new QListWidget(this);
  displayed_ = new QListWidget(this);
  for (QListWidget* l : {available_, displayed_}) {
    // Extended selection lets several satellites be moved at once.
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setMinimumWidth(320);
  }
  grid->addWidget(new QLabel(qtext_of(sdro::tr("Verfügbare Satelliten:", "Available Satellites:")), this), 1, 0);
  grid->addWidget(new QLabel(qtext_of(sdro::tr("Angezeigte Satelliten:", "Displayed Satellites:")), this), 1, 2);
  grid->addWidget(available_, 2, 0);
  grid->addWidget(displayed_, 2, 2);
  auto* middle = new QVBoxLayout;
  to_displayed_ = new QPushButton(QStringLiteral(">"), this);
  to_available_ = new QPushButton(QStringLiteral("<"), this);
  middle->addStretch();
  middle->addWidget(to_displayed_);
  middle->addWidget(to_available_);
  middle->addStretch();
  grid->addLayout(middle, 2, 1);
  // Search fields and select-all buttons under each list.
  const auto search_row = [this, grid](QListWidget* list, const char* de, int column, const char* all_de) {
    auto* row = new QVBoxLayout;
    auto* label = new QLabel(qtext_of(sdro::tr(de, "find:")), this);
    auto* query = new QLineEdit(this);
    query->setToolTip(qtext_of(sdro::tr("Nach Zeichenkette in der Datenbank suchen", "Search for text in the list")));
    label->setBuddy(query);
    auto* result = new QLabel(this);
    auto* all = new QPushButton(qtext_of(sdro::tr(all_de, "Select all")), this);
    row->addWidget(label);
    row->addWidget(query);
    row->addWidget(result);
    row->addWidget(all);
    grid->addLayout(row, 3, column);
    connect(query, &QLineEdit::textChanged, this,
            [list, result](const QString& text) { search_list_widget(*list, result, text); });
    connect(all, &QPushButton::clicked, list, &QListWidget::selectAll);
  };
  search_row(available_, "&suchen:", 0, "&Alle auswählen");
  search_row(displayed_, "s&uchen:", 2, "A&lle auswählen");
  status_ = new QLabel(this);
  status_->setWordWrap(true);
  grid->addWidget(status_, 4, 0, 1, 3);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* open_button = buttons->addButton(qtext_of(sdro::tr("&Datei öffnen", "Open TLE-File")), QDialogButtonBox::ActionRole);
  grid->addWidget(buttons, 5, 0, 1, 3);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(open_button, &QPushButton::clicked, this, &TSatellitenwahlform::open);
  connect(to_displayed_, &QPushButton::clicked, this, &TSatellitenwahlform::move_to_displayed);
  connect(to_available_, &QPushButton::clicked, this, &TSatellitenwahlform::move_to_available);
  connect(available_, &QListWidget::itemDoubleClicked, this, &TSatellitenwahlform::move_to_displayed);
  connect(displayed_, &QListWidget::itemDoubleClicked, this, &TSatellitenwahlform::move_to_available);
  // The lists are built from the caller's flags; open() calls fill again after a new file.
  fill(shown);
}

void TSatellitenwahlform::fill(const tshown& shown) {
  file_->setText(qtext_of(table_.file_name()));
  available_->clear();
  displayed_->clear();
  // Items are appended in table order, so the displayed list starts in file order. Only the
  // available list is sorted afterwards. A nonzero flag at index i puts entry i into the displayed
  // list.
  for (std::size_t i = 0; i < table_.size(); ++i) {
    const tsatellite_entry& e = table_[i];
    auto* item = new QListWidgetItem(qtext_of(e.set.name + "  (" + epoch_age_text(e.model.el.epoch_jd, jd_now_) + ")"));
    item->setData(kIndexRole, static_cast<int>(i));
    (shown[i] ? displayed_ : available_)->addItem(item);
  }
  available_->sortItems();
  std::string status;
  // The notice about old element sets appears only for the shipped sets; for any other file the
  // status text is cleared.
  if (shipped_sets(table_))
    status = sdro::tr("Die mitgelieferten Elementsätze stammen aus den Jahren 1958 bis 2006 und zeigen nicht, wo die "
                "Satelliten heute sind: für Beobachtungen eine aktuelle *.tle-Datei öffnen.",
                "The element sets shipped with the program are from 1958 to 2006 and do not show where the "
                "satellites are today: open a current *.tle file for observations.");
  status_->setText(qtext_of(status));
  update_buttons();
}

void TSatellitenwahlform::update_buttons() {
  to_displayed_->setEnabled(available_->count() > 0);
  to_available_->setEnabled(displayed_->count() > 0);
}

void TSatellitenwahlform::move(QListWidget* from, QListWidget* to, bool sorted) {
  int first = -1;
  // Scanning from the bottom up leaves first at the topmost selected row, or -1 when nothing is
  // selected.
  for (int row = from->count() - 1; row >= 0; --row) {
    if (!from->item(row)->isSelected()) continue;
    first = row;
  }
  std::vector<QListWidgetItem*> moving;
  for (int row = 0; row < from->count(); ++row)
    if (from->item(row)->isSelected()) moving.push_back(from->item(row));
  // The row is looked up for each item because every takeItem shifts the rows below it.
  for (QListWidgetItem* item : moving) to->addItem(from->takeItem(from->row(item)));
  if (sorted) {
    to->sortItems();
  } else {  // file order
    // File order is restored by taking every item out and adding them back sorted by their table
    // index.
    std::vector<QListWidgetItem*> items;
    while (to->count() > 0) items.push_back(to->takeItem(0));
    std::sort(items.begin(), items.end(), [](QListWidgetItem* a, QListWidgetItem* b) {
      return a->data(kIndexRole).toInt() < b->data(kIndexRole).toInt();
    });
    for (QListWidgetItem* item : items) to->addItem(item);
  }
  from->setFocus();
  from->clearSelection();
  // The current row goes to where the topmost moved entry was, clamped to the new last row. For
  // example, with rows 2 and 3 of 5 moved, 3 rows remain and the current row becomes min(2, 2) =
  // 2. With nothing selected it goes to row 0.
  if (from->count() > 0) from->setCurrentRow(first < 0 ? 0 : std::min(first, from->count() - 1));
  update_buttons();
}

// Moved into the displayed list, entries stay in file order.
void TSatellitenwahlform::move_to_displayed() { move(available_, displayed_, false); }
// Moved back to the available list, entries are sorted by name.
void TSatellitenwahlform::move_to_available() { move(displayed_, available_, true); }

void TSatellitenwahlform::open() {
  // The file dialog starts in the folder of the table's current file.
  const QString name = QFileDialog::getOpenFileName(
      this, qtext_of(sdro::tr("Datei mit Bahnelementen für Satelliten öffnen", "Open TLE-File")),
      qtext_of(std::filesystem::path(table_.file_name()).parent_path().string()),
      QStringLiteral("NORAD Two-Line (*.tle);;Element-Sets (*.els)"));
  // Nothing changes when the dialog is cancelled, when no callback was given, or when the callback
  // rejects the file.
  if (name.isEmpty() || !open_file_ || !open_file_(name.toStdString())) return;
  new_file_ = true;
  // After a new file every satellite starts in the displayed list. fill then reads the table
  // through the reference, so it shows what the callback loaded.
  tshown all{};
  all.fill(1);
  fill(all);
}

TSatellitenwahlform::tshown TSatellitenwahlform::shown() const {
  tshown s{};
  // The flags come only from the displayed list. An index outside the flag array is skipped, and
  // every other flag stays 0.
  for (int row = 0; row < displayed_->count(); ++row) {
    const int i = displayed_->item(row)->data(kIndexRole).toInt();
    if (i >= 0 && static_cast<std::size_t>(i) < s.size()) s[static_cast<std::size_t>(i)] = 1;
  }
  return s;
}

}  // namespace sdro
