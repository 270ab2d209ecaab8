// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/elements/small_body_info_window.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/qt_text.h"
#include "astro/language.h"

namespace sdro {
namespace {

/// Sections in two columns.
constexpr int kColumns = 2;

// Values are mouse-selectable so the user can copy a number out of the window.
QLabel* value_label(const std::string& text, QWidget* parent) {
  auto* l = new QLabel(qtext(text), parent);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

}  // namespace

tsmall_body_info_window::tsmall_body_info_window(const tsmall_body_info& info, QWidget* parent) : QDialog(parent) {
  setWindowTitle(qtext(sdro::tr("Informationen über das Objekt", "Informations about the Object")));
  headline_ = new QLabel(qtext(info.headline), this);
  QFont bold = headline_->font();
  bold.setBold(true);
  // The headline uses the default font, made bold and 1.2 times its point size.
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  headline_->setFont(bold);
  brightness_ = new QLabel(qtext(info.brightness), this);
  auto* grid = new QGridLayout;
  for (std::size_t i = 0; i < info.sections.size(); ++i) {
    const tinfo_section& s = info.sections[i];
    auto* box = new QGroupBox(qtext(s.caption), this);
    // The caption and label are set as object names, so value() can find a line by caption and
    // label alone. Two sections with the same caption would leave findChild picking one of them.
    box->setObjectName(qtext(s.caption));
    auto* form = new QFormLayout(box);
    for (const tinfo_line& line : s.lines) {
      QLabel* v = value_label(line.value, box);
      v->setObjectName(qtext(line.label));
      form->addRow(qtext(line.label), v);
    }
    const int n = static_cast<int>(i);
    // Sections fill the grid row by row: section 3 goes to row 1, column 1, and section 4 to row
    // 2, column 0.
    grid->addWidget(box, n / kColumns, n % kColumns);
  }
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(headline_);
  layout->addWidget(brightness_);
  layout->addLayout(grid);
  layout->addWidget(buttons);
}

// A missing box or label yields an empty QString instead of failing.
QString tsmall_body_info_window::value(const QString& caption, const QString& label) const {
  const auto* box = findChild<QGroupBox*>(caption);
  // The label is searched only inside its own box, so equal labels in different sections stay
  // apart.
  const auto* v = box ? box->findChild<QLabel*>(label) : nullptr;
  return v ? v->text() : QString();
}

QString tsmall_body_info_window::headline() const { return headline_->text(); }
QString tsmall_body_info_window::brightness() const { return brightness_->text(); }

}  // namespace sdro
