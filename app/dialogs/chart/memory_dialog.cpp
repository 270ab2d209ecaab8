// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/chart/memory_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "app/qt_text.h"
#include "astro/language.h"
#include "astro/text_format.h"

namespace sdro {
namespace {

// Picks the German or the English text through tr for the current language and turns it into a
// QString.
QString q(std::string_view de, std::string_view en) { return qtext(tr(de, en)); }

// The upper limit of the diameter spin box; its lower limit is smallest_size clamped into
// 800..2750.
constexpr int kLargestSize = 2750;

}  // namespace

TGrafsteForm::TGrafsteForm(const tstar_levels& levels, int level, int grafikgroesse, int smallest_size,
                           QWidget* parent)
    : QDialog(parent), levels_(levels) {
  setWindowTitle(q("Speicherkonfiguration", "Memory"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  level_ = new QSlider(Qt::Horizontal);
  // std::max keeps the slider range from being inverted when the level table's max_level lies
  // below kLowestLevel.
  level_->setRange(kLowestLevel, std::max(kLowestLevel, levels.max_level));
  level_->setValue(levels.clamp(level));
  level_->setMinimumWidth(260);
  level_text_ = new QLabel;
  // The slider counts tenths of a magnitude: a value of 65 is shown with one decimal and a comma
  // as "6,5 mag: " followed by the number of stars the level table gives for 65.
  const auto show = [this] {
    const int m = level_->value();
    level_text_->setText(qtext(point_to_comma(format_fixed_trimmed(1, m / 10.0))) + QStringLiteral(" mag: ") +
                         QString::number(static_cast<qulonglong>(levels_.stars_at(m))) + q(" Sterne", " Stars"));
  };
  connect(level_, &QSlider::valueChanged, this, show);
  // Called once here so that the label shows the start value before the slider is first moved.
  show();
  form->addRow(q("&Sterne im Speicher bis:", "&Stars in Memory down to:"), level_);
  form->addRow(QString(), level_text_);
  size_ = new QSpinBox;
  // The lower limit is clamped into 800..kLargestSize: 700 becomes 800, and 3000 becomes 2750,
  // which leaves a range of a single value.
  const int lo = std::clamp(smallest_size, 800, kLargestSize);
  size_->setRange(lo, kLargestSize);
  size_->setSuffix(q(" Pixel", " Pixels"));
  // The start value is clamped into the range just set, so an out-of-range stored size still opens
  // the dialog.
  size_->setValue(std::clamp(grafikgroesse, lo, kLargestSize));
  form->addRow(q("&Größter Kartendurchmesser:", "&Largest Diameter of Maps:"), size_);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(q("&Abbrechen", "&Cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

// Both getters read the widgets directly, so the caller reads them after exec() while the dialog
// still exists.
int TGrafsteForm::level() const { return level_->value(); }

int TGrafsteForm::grafikgroesse() const { return size_->value(); }

}  // namespace sdro
