// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/events/daily_overview_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

#include "app/dialogs/events/events_commands.h"
#include "engine/engine.h"
#include "app/qt_text.h"
#include "astro/bodies.h"
#include "astro/language.h"
#include "events/moon_phases.h"

namespace sdro {
namespace {

/// Diagram geometry: pixels per degree, left margin of the frame, base line above the bottom.
constexpr double kScale = 1.5;
constexpr int kLeft = 21;
constexpr int kBase = 67;
/// Bodies this high and higher are drawn (degrees).
constexpr double kLowest = 0.5;
/// Colour-table entry of the orbit trace of body 0; the others follow in tkoerper order.
constexpr int kFirstTraceColour = 26;

// Rounds to the nearest whole pixel, halves away from zero: px(90) = 135, px(360) = 540, and
// px(45) = lround(67.5) = 68.
int px(double degrees) { return static_cast<int>(std::lround(kScale * degrees)); }

// Red is taken from the lowest byte, green from the next and blue from the third, and anything
// above is ignored. So 0x0000FF is pure red and 0xFF0000 is pure blue.
QColor colour(int value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

}  // namespace

taltitude_diagram::taltitude_diagram(QWidget* parent) : QWidget(parent) {
  // The fixed vertical policy holds the widget at the height of sizeHint. paintEvent measures base
  // and top from height(), so the frame and the legend below it stay in place.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// Width 21 + 540 + 30 = 591 and height 135 + 67 + 16 = 218. The 67 pixels under the base line hold
// the azimuth labels and the legend.
QSize taltitude_diagram::sizeHint() const { return {kLeft + px(360) + 30, px(90) + kBase + 16}; }

// Copies the rows and colours and only schedules a repaint; all the drawing happens in paintEvent.
void taltitude_diagram::set_rows(const toverview& overview, const std::array<int, 10>& colours,
                                 tazimutzaehlung origin) {
  overview_ = overview;
  colours_ = colours;
  origin_ = origin;
  update();
}

void taltitude_diagram::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  // With the hinted height of 218, base = 151 and top = 16, so the frame fills the 135 pixels of
  // 0° to 90° altitude.
  const int base = height() - kBase;
  const int top = base - px(90);
  p.setPen(palette().windowText().color());
  QFont font = p.font();
  font.setPixelSize(9);
  p.setFont(font);
  p.drawRect(kLeft, top, px(360), px(90));
  // Ticks and labels run from 0° to 80° only; the 90° line is the top edge of the frame.
  for (int alt = 0; alt <= 80; alt += 10) {
    const int y = base - px(alt);
    p.drawLine(kLeft - 4, y, kLeft, y);
    // The labels stand inside the frame, next to their ticks.
    p.drawText(QRect(kLeft + 2, y - 11, 30, 11), Qt::AlignLeft | Qt::AlignBottom, QString::number(alt) + "°");
  }
  // Azimuth ticks every 45°, labelled in the configured counting (the frame starts at that counting's 0°).
  for (int i = 0; i <= 8; ++i) {
    // For i = 4, x = 21 + px(180) = 291, which is the same x as the dotted middle line drawn
    // below.
    const int x = kLeft + px(45.0 * i);
    p.drawLine(x, base, x, base + 4);
    p.drawText(QRect(x - 20, base + 4, 40, 12), Qt::AlignHCenter | Qt::AlignTop, QString::number(45 * i));
  }
  QPen dotted(palette().windowText().color(), 1, Qt::DotLine);
  p.setPen(dotted);
  p.drawLine(kLeft + px(180), top, kLeft + px(180), base);
  int legend = kLeft;
  for (const toverview_row& row : overview_.rows) {
    // An invalid row gets neither a dot nor a legend entry, so the legend moves up to close the
    // gap.
    if (!row.valid) continue;  // Pluto outside its theory's dates
    // row.body indexes the ten colours, so it must lie between 0 and 9.
    const QColor c = colour(colours_[row.body]);
    // A body lower than 0.5° gets no dot but still gets its legend entry.
    if (row.altitude >= kLowest) {
      p.setPen(c);
      p.setBrush(c);
      // Azimuth and altitude are rounded to whole degrees before scaling. Azimuth 123.4 gives 123,
      // then 184.5, then 185 pixels, so x = 206. Altitude 20.6 gives 21, then 31.5, so 32 pixels
      // above the base.
      p.drawEllipse(QPoint(kLeft + px(std::round(row.azimuth)), base - px(std::round(row.altitude))), 3, 3);
    }
    p.fillRect(legend, base + 24, 4, 4, c);
    p.setPen(palette().windowText().color());
    p.drawText(legend + 6, base + 30, qtext(body_name(row.body)));
    // Legend entries are 47 pixels apart: a 4-pixel colour square at base+24 with the name beside
    // it.
    legend += 47;
  }
}

TTagesuebers::TTagesuebers(tengine& engine, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), engine_(engine) {
  table_ = new QTableWidget(kOverviewBodies, kOverviewColumns);
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  small_bodies_ = new QLabel;
  moon_age_ = new QLabel;
  diagram_ = new taltitude_diagram;
  close_ = new QPushButton;
  close_->setShortcut(QKeySequence(Qt::Key_F3));
  // The button and F3 only hide the window, so the object and its contents survive until it is
  // shown again.
  connect(close_, &QPushButton::clicked, this, &QWidget::hide);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(moon_age_);
  layout->addWidget(small_bodies_);
  layout->addWidget(diagram_);
  layout->addWidget(close_, 0, Qt::AlignRight);
  retranslate();
}

void TTagesuebers::retranslate() {
  setWindowTitle(qtext(sdro::tr("Sonne, Mond und Planeten", "Sun, Moon and Planets")));
  close_->setText(qtext(sdro::tr("Schließen (F3)", "Close (F3)")));
  const auto header = overview_header();
  for (int c = 0; c < kOverviewColumns; ++c) table_->setHorizontalHeaderItem(c, new QTableWidgetItem(qtext(header[c])));
}

void TTagesuebers::refill() {
  const tconfig_members& k = engine_.config();
  // Recomputed from the engine's current instant and place, the configured theory, reference
  // heights, azimuth counting and aberration flag, and the small-body counts.
  overview_ = daily_overview(engine_.zeitort(), k.theorie, k.referenzhoehen, engine_.settings().azimut, k.useaberrat,
                             small_body_counts(engine_));
  // Refreshes the header and button texts as well, so a language switch made while the window was
  // hidden shows up here.
  retranslate();
  small_bodies_->setText(qtext(overview_.small_bodies));
  moon_age_->setText(qtext(moon_age_label() + " " + overview_.moon_age));
  for (int r = 0; r < kOverviewBodies; ++r) {
    for (int c = 0; c < kOverviewColumns; ++c) {
      // Every refill puts a new item in every cell, replacing the one already there.
      auto* item = new QTableWidgetItem(qtext(overview_.rows[r].cells[c]));
      // The first column (the body name) is left-aligned and the value columns are right-aligned.
      item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(r, c, item);
    }
  }
  table_->resizeColumnsToContents();
  table_->resizeRowsToContents();
  std::array<int, 10> colours{};
  // The ten orbit-trace colours are the colour-table entries 26 to 35, one per body code.
  for (int b = 0; b < 10; ++b) colours[b] = k.farben[kFirstTraceColour + b];
  diagram_->set_rows(overview_, colours, engine_.settings().azimut);
  // After the columns are resized, the window shrinks or grows to the table's new size.
  adjustSize();
}

}  // namespace sdro
