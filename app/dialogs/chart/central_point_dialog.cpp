// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/chart/central_point_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/qt_text.h"
#include "astro/instant.h"
#include "astro/language.h"
#include "chart/eclipse_map.h"
#include "places/instant_entry.h"

namespace sdro {
namespace {

// Picks the German or English text through tr and turns it into a QString.
QString q(std::string_view de, std::string_view en) { return qtext(tr(de, en)); }

}  // namespace

TPunktZentrallinie::TPunktZentrallinie(const tfinsternisergebnis& point, const tzeitort& z, bool realtime,
                                       QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(q("Punkt auf der Zentrallinie", "Point on Central Line"));
  // central_point_text formats all five values once from the eclipse point and the chart's place
  // record; the dialog only lays them out. The time row has no caption.
  const tcentral_point_text t = central_point_text(point, z);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  form->addRow(q("Geogr. Breite:", "Geogr. Latitude:"), new QLabel(qtext(t.latitude)));
  form->addRow(q("Geogr. Länge:", "Geogr. Longitude:"), new QLabel(qtext(t.longitude)));
  form->addRow(QString(), new QLabel(qtext(t.time)));
  form->addRow(QStringLiteral("Zone"), new QLabel(qtext(t.zone)));
  form->addRow(q("Dauer:", "Duration:"), new QLabel(qtext(t.duration)));
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
  // This button sets use_ before accept(). After exec() a caller can therefore tell it from a
  // plain OK through use_location(). In real-time mode it is hidden.
  use_button_ = buttons->addButton(q("&Wert übernehmen", "&Use Location"), QDialogButtonBox::ActionRole);
  use_button_->setVisible(!realtime);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(use_button_, &QPushButton::clicked, this, [this] {
    use_ = true;
    accept();
  });
  layout->addWidget(buttons);
}

void take_central_point(tzeitort& z, const tfinsternisergebnis& point) {
  // The point's longitude goes to place_from_map_point with its sign flipped. The empty name lets
  // that call name the place from its coordinates.
  const tmap_place place = place_from_map_point(-point.longitude, point.latitude, "");
  z.latitude = place.latitude;
  z.longitude = place.longitude;
  z.place_name = place.name;
  z.mjd = point.mjd;
  // Comes last, after mjd is set, so the civil date and time are derived from the new instant.
  civil_from_instant(z);
}

}  // namespace sdro
