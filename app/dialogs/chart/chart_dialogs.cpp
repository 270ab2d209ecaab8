// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/chart/chart_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "app/qt_text.h"
#include "state/messages.h"
#include "astro/language.h"
#include "astro/names.h"
#include "chart/colour_tables.h"
#include "chart/projection.h"
#include "chart/surface/rnd.h"
#include "chart/viewport.h"

namespace sdro {
namespace {

// Caption of the warning boxes that TRektEingForm::accept and TUebersichtForm::accept show when an
// entry is rejected.
constexpr std::string_view kCaption = "Sidaro 3.0";

// Picks the German or English text through tr and turns it into a QString; every visible caption
// in these dialogs goes through it.
QString q(std::string_view de, std::string_view en) { return qtext(tr(de, en)); }

/// OK and Cancel below the content, wired to accept and reject.
void add_buttons(QDialog* dialog, QVBoxLayout* layout) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  // Only Cancel gets a translated label; the OK button keeps Qt's own text.
  buttons->button(QDialogButtonBox::Cancel)->setText(q("Abbrechen", "Cancel"));
  // accepted is wired to QDialog::accept, which is virtual, so the accept overrides of
  // TRektEingForm and TUebersichtForm run here and can keep their dialog open.
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  layout->addWidget(buttons);
}

// tcolour_value keeps red in the low byte, then green, then blue, and anything above 24 bits is
// ignored; for example 0x00ff00 gives QColor(0, 255, 0).
QColor qcolour(tcolour_value v) { return QColor(v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff); }

// A 24×14 icon filled with the colour and framed in black; drawRect(0, 0, 23, 13) with the
// one-pixel pen covers exactly the pixmap's edge.
QIcon swatch(tcolour_value v) {
  QPixmap p(24, 14);
  p.fill(qcolour(v));
  QPainter painter(&p);
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, 23, 13);
  return QIcon(p);
}

// The value arrives in hundredths of a magnitude and is shown with one decimal; clamping keeps an
// out-of-range stored value inside lo..hi, e.g. 1200 with hi 10.5 starts at 10.5 mag.
QDoubleSpinBox* magnitude_spin(double lo, double hi, int hundredths) {
  auto* s = new QDoubleSpinBox;
  s->setDecimals(1);
  s->setSingleStep(0.1);
  s->setRange(lo, hi);
  s->setSuffix(QStringLiteral(" mag"));
  s->setValue(std::clamp(hundredths / 100.0, lo, hi));
  return s;
}

int hundredths_of(const QDoubleSpinBox* s) { return rnd(s->value() * 100.0); }

}  // namespace

// --- chart diameter -------------------------------------------------------------------

TZoomfaktForm::TZoomfaktForm(int diameter, int M, QWidget* parent) : QDialog(parent) {
  setWindowTitle(q("Vergrößerung", "Zoom"));
  auto* layout = new QVBoxLayout(this);
  slider_ = new QSlider(Qt::Horizontal);
  // When M is below kZoomOutLimit the range shrinks to the single value kZoomOutLimit instead of
  // being inverted.
  slider_->setRange(kZoomOutLimit, std::max(kZoomOutLimit, M));
  // Clamped with the same bounds, so the start value always lies on the slider.
  slider_->setValue(std::clamp(diameter, kZoomOutLimit, std::max(kZoomOutLimit, M)));
  slider_->setMinimumWidth(320);
  value_ = new QLabel;
  // The label follows the slider; show is also called once directly so the label has text before
  // the first move.
  const auto show = [this] { value_->setText(QString::number(slider_->value()) + q(" Pixel", " Pixels")); };
  connect(slider_, &QSlider::valueChanged, this, show);
  show();
  layout->addWidget(new QLabel(q("Kartendurchmesser:", "Diameter of the Map:")));
  layout->addWidget(slider_);
  layout->addWidget(value_);
  add_buttons(this, layout);
}

// The slider position in pixels, always within kZoomOutLimit..max(kZoomOutLimit, M).
int TZoomfaktForm::diameter() const { return slider_->value(); }

// --- zoom chart centre and radius -------------------------------------------------------

TRektEingForm::TRektEingForm(tmessage_service& messages, double ra, double dec, double radius, QWidget* parent)
    : QDialog(parent), messages_(messages) {
  setWindowTitle(q("Umgebungskarte festlegen", "Map Centre"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  ra_ = new QLineEdit(qtext(zoom_ra_text(ra)));
  dec_ = new QLineEdit(qtext(zoom_dec_text(dec)));
  // The radius text and the slider both start from usable_zoom_radius(radius), not from the raw
  // argument.
  radius_ = new QLineEdit(qtext(zoom_radius_text(usable_zoom_radius(radius))));
  form->addRow(q("&Rektaszension (HH:MM:SS resp. HH.MMSS):", "&Right Ascension (HH:MM:SS resp. HH.MMSS):"), ra_);
  form->addRow(q("&Deklination (GG:MM:SS resp. GG.MMSS):", "&Declination (GG:MM:SS resp. GG.MMSS):"), dec_);
  form->addRow(q("D&urchmesser (°):", "D&iameter (°):"), radius_);
  slider_ = new QSlider(Qt::Horizontal);
  slider_->setRange(5, 600);  // tenths of a degree
  // Same radius in tenths, e.g. 12.3° gives 123; values outside 5..600 are pinned by the slider's
  // range.
  slider_->setValue(rnd(usable_zoom_radius(radius) * 10.0));
  form->addRow(QString(), slider_);
  // Only sliderMoved, a drag by the user, writes the text field; typing in the field never moves
  // the slider, so the two can differ, and accept checks the text.
  connect(slider_, &QSlider::sliderMoved, this, [this](int tenths) {
    radius_->setText(qtext(zoom_radius_text(tenths / 10.0)));
  });
  layout->addLayout(form);
  add_buttons(this, layout);
}

void TRektEingForm::accept() {
  // All three texts are checked together; on failure the message is shown, the field named by
  // e.error gets focus with its text selected, and returning without QDialog::accept keeps the
  // dialog open.
  const tzoom_entry e = check_zoom_entry(ra_->text().toStdString(), dec_->text().toStdString(),
                                         radius_->text().toStdString());
  if (!e.ok()) {
    messages_.show(e.message, std::string(kCaption), tmessage_icon::warning);
    // Any error that is neither ra nor dec lands on the radius field.
    QLineEdit* field = e.error == tzoom_field::ra ? ra_ : e.error == tzoom_field::dec ? dec_ : radius_;
    field->setFocus();
    field->selectAll();
    return;
  }
  // entry_ is set only on success, so entry() keeps the default tzoom_entry until a valid OK.
  entry_ = e;
  QDialog::accept();
}

// --- overview centre ------------------------------------------------------------------------

TUebersichtForm::TUebersichtForm(tmessage_service& messages, double ra_hours, QWidget* parent)
    : QDialog(parent), messages_(messages), hours_(ra_hours) {
  setWindowTitle(q("Zentrum der Übersichtskarte", "Move Equatorial View"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  // Hours become degrees for zoom_ra_text, e.g. 6 h gives 90°; accept divides by 15 again.
  ra_ = new QLineEdit(qtext(zoom_ra_text(ra_hours * 15.0)));
  form->addRow(q("&Rektaszension (HH:MM:SS resp. HH.MMSS):", "&Right Ascension (HH:MM:SS resp. HH.MMSS):"), ra_);
  layout->addLayout(form);
  add_buttons(this, layout);
}

void TUebersichtForm::accept() {
  // Reuses the zoom-entry check with a fixed declination "0" and radius "30", so every error is
  // reported on the right ascension field.
  const tzoom_entry e = check_zoom_entry(ra_->text().toStdString(), "0", "30");
  if (!e.ok()) {
    messages_.show(e.message, std::string(kCaption), tmessage_icon::warning);
    ra_->setFocus();
    ra_->selectAll();
    return;
  }
  // e.ra is in degrees; hours_ keeps the constructor's value until an accepted OK.
  hours_ = e.ra / 15.0;
  QDialog::accept();
}

// --- rotation -------------------------------------------------------------------------------

TDrehwinkelForm::TDrehwinkelForm(int drehwinkel, QWidget* parent) : QDialog(parent) {
  setWindowTitle(q("Karte drehen", "Rotate View"));
  // Index is the button id: 0 South through 7 Southwest, then 8 Others.
  static constexpr tbitext kChoices[] = {
      {"Süd", "South"}, {"Südost", "Southeast"}, {"Ost", "East"}, {"Nordost", "Northeast"}, {"Nord", "North"},
      {"Nordwest", "Northwest"}, {"West", "West"}, {"Südwest", "Southwest"}, {"Andere", "Others"},
  };
  auto* layout = new QVBoxLayout(this);
  auto* box = new QGroupBox(q("Blickrichtung", "View Direction"));
  auto* grid = new QGridLayout(box);
  choices_ = new QButtonGroup(this);
  // Ids run 0..kRotateChoiceOther and index kChoices directly.
  for (int i = 0; i <= kRotateChoiceOther; ++i) {
    auto* b = new QRadioButton(qtext(kChoices[i].text()));
    choices_->addButton(b, i);
    // Row i % 3 and column i / 3 give three columns of three, e.g. id 4 (North) lands in row 1,
    // column 1.
    grid->addWidget(b, i % 3, i / 3);
  }
  layout->addWidget(box);
  auto* row = new QHBoxLayout;
  spin_ = new QSpinBox;
  spin_->setRange(0, 360);
  spin_->setSuffix(QStringLiteral("°"));
  row->addWidget(new QLabel(q("Drehwinkel:", "Angle:")));
  row->addWidget(spin_);
  layout->addLayout(row);
  add_buttons(this, layout);
  // Reduces any integer to 0..359 before the buttons are set from it, e.g. -90 gives 270 and 720
  // gives 0.
  spin_->setValue(((drehwinkel % 360) + 360) % 360);
  // Checks the button that rotate_choice_of picks for the start angle.
  choices_->button(rotate_choice_of(spin_->value()))->setChecked(true);
  // A clicked direction rewrites the spin box through rotate_degrees_of; syncing_ stops the
  // valueChanged handler below from choosing a button again meanwhile, so the clicked one stays
  // checked. Others leaves the angle unchanged.
  connect(choices_, &QButtonGroup::idClicked, this, [this](int id) {
    if (id == kRotateChoiceOther) return;
    syncing_ = true;
    spin_->setValue(rotate_degrees_of(id, spin_->value()));
    syncing_ = false;
  });
  // A typed or stepped angle selects the matching button, unless the change came from a click
  // above.
  connect(spin_, &QSpinBox::valueChanged, this, [this](int v) {
    if (!syncing_) choices_->button(rotate_choice_of(v))->setChecked(true);
  });
}

int TDrehwinkelForm::choice() const { return choices_->checkedId(); }

// Combines the checked choice and the spin value through rotate_degrees_of and reduces the result
// modulo 360, so 360 comes back as 0.
int TDrehwinkelForm::degrees() const { return rotate_degrees_of(choice(), spin_->value()) % 360; }

// --- colours ------------------------------------------------------------------------------------

TFarbmodForm::TFarbmodForm(int colour_mode, const tcolour_table& farben, const std::array<std::uint8_t, 4>& line_widths,
                           QWidget* parent)
    : QDialog(parent), farben_(farben) {
  setWindowTitle(q("Farben wählen", "Colors"));
  auto* layout = new QVBoxLayout(this);
  mode_ = new QComboBox;
  for (int i = 0; i < kColourModeCount; ++i) mode_->addItem(qtext(colour_mode_name(i)));
  // An out-of-range stored mode falls back to colour_mode_automatic, so the combo box always has a
  // selection.
  mode_->setCurrentIndex(colour_mode >= 0 && colour_mode < kColourModeCount ? colour_mode : colour_mode_automatic);
  auto* mode_label = new QLabel(q("&Himmelshintergrund:", "Sky &Background:"));
  mode_label->setBuddy(mode_);
  layout->addWidget(mode_label);
  layout->addWidget(mode_);
  list_ = new QListWidget;
  // Row i stands for farben_[i]; show_colour needs the item to exist, so it is called right after
  // addItem.
  for (int i = 0; i < kColourCount; ++i) {
    list_->addItem(qtext(drawing_element_name(i)));
    show_colour(i);
  }
  list_->setMinimumHeight(300);
  layout->addWidget(list_);
  auto* change = new QPushButton(q("Farbe &ändern...", "&Change Color..."));
  connect(change, &QPushButton::clicked, this, &TFarbmodForm::choose_colour);
  connect(list_, &QListWidget::itemDoubleClicked, this, &TFarbmodForm::choose_colour);
  layout->addWidget(change);
  auto* widths = new QGroupBox(q("Linienbreite der Milchstraße", "Line Widths of the Milky Way"));
  auto* wl = new QFormLayout(widths);
  for (int i = 0; i < 4; ++i) {
    widths_[i] = new QSpinBox;
    widths_[i]->setRange(1, 10);
    // Stored widths are clamped into 1..10, e.g. 0 shows as 1.
    widths_[i]->setValue(std::clamp<int>(line_widths[i], 1, 10));
    wl->addRow(qtext(drawing_element_name(20 + i)), widths_[i]);
  }
  layout->addWidget(widths);
  add_buttons(this, layout);
}

// The index is the mode number, since the items were added in order 0..kColourModeCount-1.
int TFarbmodForm::colour_mode() const { return mode_->currentIndex(); }

std::array<std::uint8_t, 4> TFarbmodForm::line_widths() const {
  std::array<std::uint8_t, 4> b{};
  // The spin range 1..10 fits in uint8 without loss.
  for (int i = 0; i < 4; ++i) b[i] = static_cast<std::uint8_t>(widths_[i]->value());
  return b;
}

void TFarbmodForm::show_colour(int i) { list_->item(i)->setIcon(swatch(farben_[i])); }

void TFarbmodForm::set_colour(int i, tcolour_value colour) {
  if (i < 0 || i >= kColourCount) return;
  // Bits above the 24 colour bits are cleared before the entry is stored and its swatch redrawn.
  farben_[i] = colour & 0xffffff;
  show_colour(i);
}

void TFarbmodForm::choose_colour() {
  // Works on the selected row; with no selection (-1) nothing happens.
  const int i = list_->currentRow();
  if (i < 0) return;
  const QColor c = QColorDialog::getColor(qcolour(farben_[i]), this, list_->item(i)->text());
  // A cancelled colour dialog returns an invalid colour, which leaves the entry unchanged.
  if (c.isValid()) set_colour(i, colour_rgb(c.red(), c.green(), c.blue()));
}

// --- limiting magnitudes -------------------------------------------------------------------------

TGrenzgrForm::TGrenzgrForm(const tmagnitude_limits& limits, int level, QWidget* parent) : QDialog(parent) {
  setWindowTitle(q("Grenzgrößen", "Magnitude Limits"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  // The star limit's maximum is level in tenths, e.g. level 95 allows up to 9.5 mag; a stored
  // limit above that is clamped down.
  sterne_ = magnitude_spin(0.0, level / 10.0, limits.sterne);
  nebel_ = magnitude_spin(-2.0, 20.0, limits.nebel);
  sao_ = magnitude_spin(0.0, 10.5, limits.sao);
  kleinkoerper_ = magnitude_spin(0.0, 30.0, limits.kleinkoerper);
  form->addRow(q("&Sterne:", "&Stars:"), sterne_);
  form->addRow(q("&Nebel, Sternhaufen, Galaxien:", "&Deep Sky Objects:"), nebel_);
  form->addRow(q("SAO/&PPM-Sterne (Sternkarte):", "SAO/&PPM Stars (Sky Map):"), sao_);
  form->addRow(q("Planetoiden und &Kometen:", "Asteroids and &Comets:"), kleinkoerper_);
  layout->addLayout(form);
  add_buttons(this, layout);
}

tmagnitude_limits TGrenzgrForm::limits() const {
  // Back in hundredths, in the field order of tmagnitude_limits.
  return {hundredths_of(sterne_), hundredths_of(nebel_), hundredths_of(sao_), hundredths_of(kleinkoerper_)};
}

// --- object groups ----------------------------------------------------------------------------------

TObjektgrForm::TObjektgrForm(const tobject_groups& groups, QWidget* parent) : QDialog(parent) {
  setWindowTitle(q("Objektgruppen auswählen", "Select Objects"));
  static constexpr tbitext kGroups[] = {
      {"O&ffene Sternhaufen, Kugelsternhaufen", "Open and &Globular Clusters"},
      {"&Diffuse und planetarische Nebel", "&Diffuse and planetary Nebulae"},
      {"&Galaxien", "G&alaxies"},
      {"&unbekannte/unsichere", "&unknown/uncertain"},
  };
  // Same order as kGroups and as the fields rebuilt by groups(), so box i maps to field i both
  // ways.
  const bool on[] = {groups.haufen, groups.nebel, groups.galaxien, groups.unsicher};
  auto* layout = new QVBoxLayout(this);
  for (int i = 0; i < 4; ++i) {
    boxes_[i] = new QCheckBox(qtext(kGroups[i].text()));
    boxes_[i]->setChecked(on[i]);
    layout->addWidget(boxes_[i]);
  }
  add_buttons(this, layout);
}

tobject_groups TObjektgrForm::groups() const {
  return {boxes_[0]->isChecked(), boxes_[1]->isChecked(), boxes_[2]->isChecked(), boxes_[3]->isChecked()};
}

}  // namespace sdro
