// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/grids/horizon_editor.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <vector>

#include "app/qt_text.h"
#include "astro/language.h"
#include "astro/text_format.h"
#include "chart/horizon_preview.h"
#include "chart/surface/raster_surface.h"
#include "state/horizon_profile.h"
#include "state/messages.h"

namespace sdro {
namespace {

// A short form for a German/English text chosen by the current language, returned as a QString.
QString q(std::string_view de, std::string_view en) { return qtext(tr(de, en)); }

/// An altitude for a value field: a decimal comma in German, a point in English.
QString altitude_text(double v) {
  const std::string text = format_fixed_trimmed(2, v);
  // In German the point is turned into a comma, matching the decimal comma typed in German, such
  // as "12,5".
  return qtext(current_language() == german ? point_to_comma(text) : text);
}

// The same filter is used by both the open and the save dialog.
QString horizon_filter() { return q("Horizontbeschreibungen (*.hor)", "Horizon Definitions (*.hor)"); }

}  // namespace

// The dialog edits only profile_ and anhebung_; the caller reads them back through profile() and
// horizontanhebung() after exec().
THorizonteditor::THorizonteditor(tmessage_service& messages, const thorizon_profile& profile,
                                 double horizontanhebung, QWidget* parent)
    : QDialog(parent), messages_(messages), profile_(profile), anhebung_(horizontanhebung) {
  setWindowTitle(q("Lokale Horizontlinie editieren", "Edit Local Horizon"));
  preview_ = new QLabel;
  preview_->setFixedSize(kHorizonPreviewSize, kHorizonPreviewSize);
  list_ = new QListWidget;
  // Extended selection lets several entries be picked for "Use Selection".
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // A fixed-width font keeps the list lines in columns.
  list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  list_->setMinimumWidth(140);
  // Adds one empty item per profile entry, so list row i is profile index i; the texts are filled
  // by refresh().
  for (std::size_t i = 0; i < profile_.size(); ++i) list_->addItem(QString());

  auto* uniform_box = new QGroupBox(q("&Gleichmäßige Horizontanhebung", "&Global Horizon Line"));
  uniform_ = new QLineEdit(altitude_text(anhebung_));
  use_uniform_ = new QPushButton(q("&Verwenden", "U&se"));
  auto* uniform_row = new QHBoxLayout(uniform_box);
  uniform_row->addWidget(uniform_);
  uniform_row->addWidget(new QLabel(QStringLiteral("°")));
  uniform_row->addWidget(use_uniform_);

  auto* range_box = new QGroupBox(q("Bereich/Aus- wahl einstellen auf", "Set Area/Selection to"));
  from_ = new QSpinBox;
  to_ = new QSpinBox;
  // The spin boxes stop at 359, so entry 360 cannot be picked as a range end; refresh() copies
  // entry 0 into it.
  for (QSpinBox* s : {from_, to_}) s->setRange(0, 359);
  from_->setValue(0);
  // The default range is 0 to 10, a ten-degree step that the << and >> buttons move.
  to_->setValue(10);
  back_ = new QPushButton(QStringLiteral("<<"));
  forward_ = new QPushButton(QStringLiteral(">>"));
  range_value_ = new QLineEdit(altitude_text(anhebung_));
  use_range_ = new QPushButton(q("Ver&wende Bereich", "Us&e Area"));
  use_selection_ = new QPushButton(q("Verwen&de Auswahl", "Use Sele&ction"));
  auto* range_grid = new QGridLayout(range_box);
  auto* from_label = new QLabel(q("Vo&n", "Fro&m"));
  from_label->setBuddy(from_);
  auto* to_label = new QLabel(q("b&is", "t&o"));
  to_label->setBuddy(to_);
  range_grid->addWidget(from_label, 0, 0);
  range_grid->addWidget(from_, 0, 1);
  range_grid->addWidget(to_label, 0, 2);
  range_grid->addWidget(to_, 0, 3);
  range_grid->addWidget(back_, 1, 0, 1, 2);
  range_grid->addWidget(forward_, 1, 2, 1, 2);
  range_grid->addWidget(range_value_, 2, 0, 1, 3);
  range_grid->addWidget(new QLabel(QStringLiteral("°")), 2, 3);
  range_grid->addWidget(use_range_, 3, 0, 1, 4);
  range_grid->addWidget(use_selection_, 4, 0, 1, 4);

  undo_button_ = new QPushButton(q("&Undo", "&Undo"));
  // The Undo button stays hidden until the first change stores an undo copy.
  undo_button_->setVisible(false);
  auto* open = new QPushButton(q("Datei &öffnen...", "Open File..."));
  auto* save = new QPushButton(q("Datei s&peichern...", "Save into File..."));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

  auto* controls = new QVBoxLayout;
  controls->addWidget(uniform_box);
  controls->addWidget(range_box);
  controls->addWidget(undo_button_);
  controls->addWidget(open);
  controls->addWidget(save);
  controls->addStretch();
  controls->addWidget(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(preview_);
  layout->addWidget(list_);
  layout->addLayout(controls);

  // An invalid entry returns before change(), so no undo copy is taken. A valid one records the
  // elevation and sets every entry; undo restores the profile but leaves anhebung_ as it is.
  connect(use_uniform_, &QPushButton::clicked, this, [this] {
    const auto v = altitude_of(uniform_);
    if (!v) return;
    anhebung_ = *v;
    change([v](thorizon_profile& p) { set_uniform_horizon(p, *v); });
  });
  // The range ends are read at click time, and set_horizon_range handles a range across 0. For
  // example, 350 to 10 sets 350 to 359, 0 to 10 and entry 360, which is 22 entries.
  connect(use_range_, &QPushButton::clicked, this, [this] {
    const auto v = altitude_of(range_value_);
    if (!v) return;
    const int from = from_->value(), to = to_->value();
    change([=](thorizon_profile& p) { set_horizon_range(p, from, to, *v); });
  });
  connect(use_selection_, &QPushButton::clicked, this, [this] {
    const auto v = altitude_of(range_value_);
    if (!v) return;
    std::vector<int> rows;
    // List rows equal profile indices, so the selected row numbers go straight to
    // set_horizon_entries.
    for (const QListWidgetItem* item : list_->selectedItems()) rows.push_back(list_->row(item));
    // Capturing rows by reference works because change() calls the edit before this handler
    // returns.
    change([&rows, v](thorizon_profile& p) { set_horizon_entries(p, rows, *v); });
  });
  // Stepping is delegated to next_horizon_range and previous_horizon_range. For example, 0 to 10
  // steps forward to 10 to 20, and back twice from there it becomes 350 to 0.
  connect(forward_, &QPushButton::clicked, this, [this] {
    const thorizon_range r = next_horizon_range({from_->value(), to_->value()});
    from_->setValue(r.from);
    to_->setValue(r.to);
  });
  connect(back_, &QPushButton::clicked, this, [this] {
    const thorizon_range r = previous_horizon_range({from_->value(), to_->value()});
    from_->setValue(r.from);
    to_->setValue(r.to);
  });
  // Undo has one level: it restores the copy, drops it and hides the button, so a second click
  // finds nothing to restore.
  connect(undo_button_, &QPushButton::clicked, this, [this] {
    if (!undo_copy_) return;
    profile_ = *undo_copy_;
    undo_copy_.reset();
    undo_button_->setVisible(false);
    refresh();
  });
  connect(open, &QPushButton::clicked, this, [this] { choose_file_to_open(); });
  connect(save, &QPushButton::clicked, this, [this] { choose_file_to_save(); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The first refresh fills the list texts and the preview for the initial profile.
  refresh();
}

// Parsing and the 0 to 88 check are done by horizon_altitude_entry; on refusal the warning is
// shown and an empty value is returned, which each caller treats as "change nothing".
std::optional<double> THorizonteditor::altitude_of(const QLineEdit* field) {
  const auto v = horizon_altitude_entry(field->text().toStdString());
  if (!v) {
    messages_.show(sdro::tr("Bitte Werte zwischen 0 und 88 eingeben!", "Please enter values between 0 and 88!"),
                   kProgramCaption, tmessage_icon::warning);
  }
  return v;
}

template <class Edit>
void THorizonteditor::change(Edit edit) {
  // The copy is taken before the edit, so Undo reverts exactly the last change; each new change
  // overwrites the previous copy.
  undo_copy_ = profile_;
  edit(profile_);
  undo_button_->setVisible(true);
  refresh();
}

void THorizonteditor::refresh() {
  // The first entry is copied to the last before drawing, so entry 360 always equals entry 0 after
  // any edit; the profile must not be empty.
  profile_.back() = profile_.front();
  // A new image is painted through a raster surface on each refresh and then shown as the preview
  // pixmap.
  QImage image(kHorizonPreviewSize, kHorizonPreviewSize, QImage::Format_RGB32);
  traster_surface surface(image);
  draw_horizon_preview(surface, profile_);
  preview_->setPixmap(QPixmap::fromImage(image));
  for (int i = 0; i < list_->count(); ++i) {
    // The line format comes from horizon_list_line and does not follow the language; the German
    // test expects " 355: 12.50" with a point.
    list_->item(i)->setText(qtext(horizon_list_line(i, profile_[static_cast<std::size_t>(i)])));
  }
}

void THorizonteditor::open_file(const std::filesystem::path& path) {
  // On failure the error is shown and the return comes before change(), so the profile stays as it
  // was and no undo copy is made.
  const thorizon_read r = read_horizon_file(path, profile_);
  if (!r.ok) {
    messages_.show(r.message, kProgramCaption, tmessage_icon::error);
    return;
  }
  // A successful load goes through change(), so opening a file can be undone like any other edit.
  change([&r](thorizon_profile& p) { p = r.profile; });
}

void THorizonteditor::save_file(const std::filesystem::path& path) {
  // The writer returns an empty string on success and an error text otherwise.
  const std::string failed = write_horizon_file(path, profile_);
  if (!failed.empty()) messages_.show(failed, kProgramCaption, tmessage_icon::error);
}

void THorizonteditor::choose_file_to_open() {
  const QString file = QFileDialog::getOpenFileName(
      this, q("Datei mit Horizontbeschreibung öffnen", "Open File with Horizon Definitions"), QStringLiteral("*.hor"),
      horizon_filter());
  // An empty name means the file dialog was cancelled, so nothing happens.
  if (!file.isEmpty()) open_file(file.toStdString());
}

void THorizonteditor::choose_file_to_save() {
  const QString file = QFileDialog::getSaveFileName(
      this, q("Horizontbeschreibung speichern", "Save Local Horizon"), QStringLiteral("*.hor"), horizon_filter());
  if (!file.isEmpty()) save_file(file.toStdString());
}

}  // namespace sdro
