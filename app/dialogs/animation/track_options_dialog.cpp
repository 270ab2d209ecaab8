// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/animation/track_options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "engine/animation/settings_entries.h"
#include "app/qt_text.h"
#include "astro/language.h"

namespace sdro {
namespace {

// Returns the text that tr picks from the German and the English variant, as a QString.
QString t(std::string_view de, std::string_view en) { return qtext(tr(de, en)); }

/// The objects of a track: the bodies 0 Sun … 9 Moon, the asteroids, the comets.
constexpr tbitext kObjects[12] = {
    {"&Sonne", "&Sun"},     {"M&erkur", "M&ercury"}, {"&Venus", "&Venus"},        {"M&ars", "M&ars"},
    {"&Jupiter", "&Jupiter"}, {"Sa&turn", "Sa&turn"},  {"&Uranus", "&Uranus"},      {"&Neptun", "&Neptune"},
    {"P&luto", "P&luto"},   {"Mon&d", "Moo&n"},      {"&Planetoiden", "Aster&oids"}, {"&Kometen", "&Comets"},
};

}  // namespace

// The dialog edits the copy settings_. result() builds the outcome from the widgets and does not
// change that copy.
TObjekteBahndatei::TObjekteBahndatei(const ttrack_file_settings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings) {
  setWindowTitle(t("Einstellungen für Bahndateien", "Settings for Orbit Files"));
  auto* layout = new QVBoxLayout(this);

  auto* objects = new QGroupBox(t("Objekte", "Objects"), this);
  auto* grid = new QGridLayout(objects);
  // The twelve boxes fill two columns of six, with row i % 6 and column i / 6. For example, i = 9
  // (moon) lands in row 3, column 1, and i = 10 (asteroids) in row 4, column 1.
  for (int i = 0; i < 12; ++i) {
    objekte_[i] = new QCheckBox(qtext(kObjects[i].text()), objects);
    objekte_[i]->setChecked(settings_.objekte[i]);
    grid->addWidget(objekte_[i], i % 6, i / 6);
  }
  layout->addWidget(objects);

  auto* labels = new QGridLayout;
  name_ = new QComboBox(this);
  name_->addItems({t("Bei jedem Bahnpunkt", "At every Point"), t("Nur einmal", "Only once"), t("Nie", "Never")});
  // The index from name_choice must follow the order of the three items above, because result
  // passes currentIndex back to set_name_choice.
  name_->setCurrentIndex(sdro::name_choice(settings_));
  datum_ = new QComboBox(this);
  datum_->addItems({t("Nicht ausgeben", "No Date"), QStringLiteral("tt.mm"), QStringLiteral("tt.mm.jj (für jj>0)"),
                    QStringLiteral("tt.mm.jjjj")});
  // date_choice and set_date_choice share the four-item order above: no date, tt.mm, tt.mm.jj,
  // tt.mm.jjjj.
  datum_->setCurrentIndex(sdro::date_choice(settings_));
  uhrzeit_ = new QCheckBox(t("auch Uhrzeit", "with Time"), this);
  uhrzeit_->setChecked(settings_.uhrzeit);
  labels->addWidget(new QLabel(t("Objektbezeichnung ausgeben", "Name of the Object"), this), 0, 0);
  labels->addWidget(name_, 0, 1);
  labels->addWidget(new QLabel(t("Datum ausgeben", "Date"), this), 1, 0);
  labels->addWidget(datum_, 1, 1);
  labels->addWidget(uhrzeit_, 2, 1);
  layout->addLayout(labels);

  auto* every = new QHBoxLayout;
  intervall_ = new QSpinBox(this);
  intervall_->setRange(1, 100);
  // QSpinBox clamps setValue to the range 1..100, so a stored value outside that range is shown
  // and returned clamped.
  intervall_->setValue(settings_.intervall);
  every->addWidget(new QLabel(t("Jeden", "Label every"), this));
  every->addWidget(intervall_);
  every->addWidget(new QLabel(t(". Bahnpunkt beschriften", ". Point"), this));
  layout->addLayout(every);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

// The result starts from the copy, so settings that have no widget keep their values. It reads the
// widgets as they are when called and checks nothing.
ttrack_file_settings TObjekteBahndatei::result() const {
  ttrack_file_settings b = settings_;
  for (int i = 0; i < 12; ++i) b.objekte[i] = objekte_[i]->isChecked();
  set_name_choice(b, name_->currentIndex());
  set_date_choice(b, datum_->currentIndex());
  b.uhrzeit = uhrzeit_->isChecked();
  b.intervall = intervall_->value();
  return b;
}

}  // namespace sdro
