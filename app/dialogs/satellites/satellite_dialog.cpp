// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/satellites/satellite_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

#include "app/dialogs/catalog/chooser_parts.h"
#include "app/running_window.h"
#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/instant.h"
#include "astro/instant_text.h"
#include "astro/language.h"
#include "astro/list_search.h"
#include "engine/components/satellites_component.h"
#include "satellites/passes.h"

namespace sdro {
namespace {

/// A number with one decimal and a decimal comma, in both languages.
std::string comma(double v) {
  char buf[32];
  // One decimal and a decimal comma in either language: 12.34 gives "12,3".
  std::snprintf(buf, sizeof buf, "%.1f", v);
  std::string s = buf;
  if (const auto p = s.find('.'); p != std::string::npos) s[p] = ',';
  return s;
}

}  // namespace

TSatellitensuche::TSatellitensuche(const tsatellite_table& table, const tsatellite_dialog_state& state,
                                   QWidget* parent)
    : QDialog(parent), table_(table), state_(state), working_(state.instant), start_(state.instant) {
  setWindowTitle(qtext_of(sdro::tr("Künstliche Erdsatelliten", "Earth Satellites")));
  // A dialog closed without a search or trace leaves no old track and no found satellite.
  state_.track.clear();
  state_.found = -1;
  auto* layout = new QVBoxLayout(this);
  auto* list_label = new QLabel(qtext_of(sdro::tr("A&ktuell verwendete Satelliten:", "A&ctually used Satellites:")), this);
  list_ = new QComboBox(this);
  list_label->setBuddy(list_);
  for (const tsatellite_entry& e : table_.entries()) list_->addItem(qtext_of(e.set.name));
  layout->addWidget(list_label);
  layout->addWidget(list_);
  auto* search_row = new QHBoxLayout;
  auto* search_label = new QLabel(qtext_of(sdro::tr("Suchen &nach", "find")), this);
  auto* search = new QLineEdit(this);
  search_label->setBuddy(search);
  search_row->addWidget(search_label);
  search_row->addWidget(search);
  layout->addLayout(search_row);

  progress_ = new QLabel(this);
  date_ = new QLabel(this);
  values_ = new QLabel(this);
  light_ = new QLabel(this);
  message_ = new QLabel(this);
  for (QLabel* l : {progress_, date_, values_, light_, message_}) layout->addWidget(l);

  auto* steps = new QHBoxLayout;
  auto* interval_label = new QLabel(qtext_of(sdro::tr("&Größe der Zeitschritte (Sekunden):", "&Time Steps (Seconds):")), this);
  interval_ = new QSpinBox(this);
  interval_->setRange(1, 600);
  // A stored step outside 1 to 600 seconds is clamped into the spin box's range.
  interval_->setValue(std::clamp(state_.satzeitschritt, 1, 600));
  interval_label->setBuddy(interval_);
  steps->addWidget(interval_label);
  steps->addWidget(interval_);
  layout->addLayout(steps);

  auto* group = new QGroupBox(qtext_of(sdro::tr("Ausgabe der &Bahnspuren mit", "Show Traces with correct")), this);
  auto* group_layout = new QHBoxLayout(group);
  mode_ = new QButtonGroup(this);
  auto* radec = new QRadioButton(QStringLiteral("RA/Dec korrekt"), group);
  auto* azalt = new QRadioButton(qtext_of(sdro::tr("Az/h korrekt", "Az/Alt.")), group);
  // Button id 1 means RA/Dec; the idClicked handler below turns the id into satbahnradec.
  mode_->addButton(radec, 1);
  mode_->addButton(azalt, 0);
  (state_.satbahnradec ? radec : azalt)->setChecked(true);
  group_layout->addWidget(radec);
  group_layout->addWidget(azalt);
  layout->addWidget(group);
  follow_ = new QCheckBox(qtext_of(sdro::tr("&Verfolgen", "&Follow")), this);
  follow_->setChecked(state_.follow);
  layout->addWidget(follow_);

  auto* buttons = new QGridLayout;
  const auto button = [this, buttons](const char* de, const char* en, int row, int column) {
    auto* b = new QPushButton(qtext_of(sdro::tr(de, en)), this);
    buttons->addWidget(b, row, column);
    return b;
  };
  auto* back = button("Zeitschritt &rückwärts", "Time Step backwards", 0, 0);
  auto* forward = button("Zeitschritt &vorwärts", "Time Step forewards", 0, 1);
  auto* reset = button("Zeit zurücksetzen", "Reset Time", 1, 0);
  auto* now = button("Systemzeit verwenden", "Now", 1, 1);
  auto* find = button("&Sichtbarkeit suchen", "&Find Visibility", 2, 0);
  trace_ = button("Sp&ur zeichnen", "Show Trace", 3, 0);
  auto* ok = button("&OK, Datum übernehmen", "&OK, use Date", 4, 0);
  auto* cancel = button("&Abbrechen", "&Cancel", 4, 1);
  layout->addLayout(buttons);
  // The trace button stays hidden until a chosen satellite is above the horizon or a search finds
  // a visibility.
  trace_->hide();
  // These controls are disabled while a search runs; the step size, trace mode and follow box are
  // not among them.
  controls_ = {list_, back, forward, reset, now, find, ok, cancel, search, trace_};

  // Every change of satellite goes through choose, which puts the time back to the start instant.
  connect(list_, &QComboBox::currentIndexChanged, this, [this](int i) { choose(i); });
  connect(search, &QLineEdit::textChanged, this, [this](const QString& text) {
    std::vector<std::string> names;
    for (const tsatellite_entry& e : table_.entries()) names.push_back(e.set.name);
    const tlist_search_result r = list_search(names, text.toStdString());
    // With no match the selection stays where it is.
    if (r.index >= 0) list_->setCurrentIndex(static_cast<int>(r.index));
  });
  connect(interval_, &QSpinBox::valueChanged, this, [this](int v) { state_.satzeitschritt = std::max(v, 1); });
  connect(mode_, &QButtonGroup::idClicked, this, [this](int id) { state_.satbahnradec = id == 1; });
  connect(back, &QPushButton::clicked, this, [this] { step(-1); });
  connect(forward, &QPushButton::clicked, this, [this] { step(1); });
  // Back to the chart's instant as it was when the dialog opened.
  connect(reset, &QPushButton::clicked, this, [this] {
    working_.mjd = state_.instant.mjd;
    civil_from_instant(working_);
    compute();
  });
  connect(now, &QPushButton::clicked, this, [this] {
    // The current Julian date from the system clock: the Unix epoch at JD 2440587.5 plus the
    // elapsed milliseconds divided by 86,400,000.
    working_.mjd = mjd_from_jd(2440587.5 + static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 86400000.0);
    civil_from_instant(working_);
    compute();
  });
  connect(find, &QPushButton::clicked, this, &TSatellitensuche::find_visibility);
  // The track is computed at the working instant before accept, so the accepted handler also takes
  // that instant over.
  connect(trace_, &QPushButton::clicked, this, [this] {
    compute_track();
    accept();
  });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // On every accept, including through the trace button, the chosen satellite, the follow flag and
  // the working instant go into state_.
  connect(this, &QDialog::accepted, this, [this] {
    state_.satindex = list_->currentIndex();
    state_.follow = follow_->isChecked();
    state_.instant = working_;
  });

  // A remembered index outside the list falls back to 0. choose is called directly because setting
  // the index that is already current emits no change signal.
  const int first = state_.satindex >= 0 && state_.satindex < list_->count() ? state_.satindex : 0;
  list_->setCurrentIndex(first);
  choose(first);
}

double TSatellitensuche::jd() const { return jd_from_mjd(working_.mjd); }

tview_settings TSatellitensuche::settings() const {
  // The place, refraction and the equinox of the chart's instant.
  return view_settings_of(state_.instant, state_.satellitentage);
}

void TSatellitensuche::compute() {
  const int k = list_->currentIndex();
  // An empty list or an index past the table leaves the view unchanged.
  if (k < 0 || static_cast<std::size_t>(k) >= table_.size()) return;
  view_ = view_satellite(table_[static_cast<std::size_t>(k)].model, jd(), settings());
  // A satellite that is invalid or not above the horizon ends the pass in progress.
  if (!view_.valid() || view_.elevation <= 0.0) pass_in_progress_ = false;
  show_values();
}

void TSatellitensuche::choose(int index) {
  // An empty combo box reports -1 and is ignored.
  if (index < 0) return;
  trace_->hide();
  message_->clear();
  pass_in_progress_ = false;
  // Each newly chosen satellite starts again at the instant the dialog opened with.
  working_ = start_;
  compute();
  if (view_.valid() && view_.elevation > 0.0) trace_->show();
}

void TSatellitensuche::step(int direction) {
  // The step in seconds is turned into days: 60 s adds 60 / kSecondsPerDay to the MJD, and
  // direction -1 subtracts it.
  working_.mjd += direction * state_.satzeitschritt / kSecondsPerDay;
  civil_from_instant(working_);
  compute();
}

void TSatellitensuche::set_busy(bool busy) {
  for (QWidget* w : controls_) w->setEnabled(!busy);
}

void TSatellitensuche::find_visibility() {
  const int k = list_->currentIndex();
  if (k < 0) return;
  state_.found = -1;
  message_->clear();
  cancel_ = false;  // a cancel of an earlier search never reaches this one
  // Kept so that a search that finds nothing puts the time back where it was.
  const tzeitort remembered = working_;
  set_busy(true);
  // The running window of the searches, with "S&uche abbrechen".
  TAbbrdlg running(sdro::tr("Suche läuft...", "Busy"), sdro::tr("Bitte Geduld, Suche läuft...", "Please wait..."),
                   sdro::tr("S&uche abbrechen", "S&top Searching"), this);
  // The progress callback shows each tried JD. When the running window's step reports a stop,
  // cancel_search is called. The callback returns cancel_, so true ends the search.
  const tvisibility_find f = run_with(running, [&](TAbbrdlg& window) {
    return sdro::find_visibility(
        table_[static_cast<std::size_t>(k)].model, jd(), settings(), sun_limit_of(state_.satellitensonnenhoehe),
        pass_in_progress_, kSearchStepSeconds, kSearchSteps, [this, &window](double jd_now) {
          char buf[48];
          std::snprintf(buf, sizeof buf, "JD: %.6f", jd_now);
          progress_->setText(QString::fromLatin1(buf));
          if (!window.step(buf)) cancel_search();
          return cancel_;
        });
  });
  set_busy(false);
  // A cancelled search also moves to the instant it had reached; only a search that finds nothing
  // and was not cancelled restores the old time.
  if (f.found || f.cancelled) {
    working_.mjd = mjd_from_jd(f.jd_ut);  // the visible instant itself
  } else {
    working_ = remembered;
  }
  civil_from_instant(working_);
  compute();
  // Set after compute(), so a found visibility stays marked as the pass in progress for the next
  // search.
  pass_in_progress_ = f.found;
  if (f.found) {
    trace_->show();
    state_.found = k;
  } else if (!f.cancelled) {
    message_->setText(qtext_of(sdro::tr("Keine Sichtbarkeit gefunden.", "No Visibility found.")));
  }
}

void TSatellitensuche::cancel_search() {
  cancel_ = true;
  message_->setText(qtext_of(sdro::tr("Suche abgebrochen", "Search cancelled")));
}

void TSatellitensuche::compute_track() {
  const int k = list_->currentIndex();
  if (k < 0) return;
  state_.track.clear();
  const tsgp4_model& m = table_[static_cast<std::size_t>(k)].model;
  const tview_settings s = settings();
  // The trace interval is in seconds and at least 1. For example, 30 s gives a point every 30 /
  // kSecondsPerDay days, starting at the working instant.
  const double step = std::max(state_.satbahnintervall, 1) / kSecondsPerDay;
  // Until the first point at or below the horizon, at most the limit + 1
  // points; a point the model cannot give (outside the epoch window, a
  // decayed orbit) ends the track.
  for (int n = 0; n <= std::max(state_.satbahnpunkte, 1); ++n) {
    const tsatellite_view v = view_satellite(m, jd() + n * step, s);
    if (!v.valid()) break;
    const tsatellite_record r = satellite_record_of(v);
    // Each point is stored with its last field set to true.
    state_.track.push_back({r.ra, r.dec, r.elevation, r.azimuth, r.range, r.illuminated, true});
    if (r.elevation <= 0.0) break;
  }
}

void TSatellitensuche::show_values() {
  char buf[48];
  std::snprintf(buf, sizeof buf, "JD: %.6f", jd());
  progress_->setText(QString::fromLatin1(buf));
  // The date is shown from a copy whose civil fields are refreshed from its instant.
  tzeitort z = working_;
  civil_from_instant(z);
  date_->setText(qtext_of(format_instant(z, instant_hh_mm_ss)));
  // For invalid elements the JD and the date are still shown, with a message in place of the
  // values.
  if (!view_.valid()) {
    values_->setText(qtext_of(sdro::tr("Ungültige Bahnelemente.", "Invalid orbital Elements.")));
    light_->clear();
    return;
  }
  const tsatellite_record r = satellite_record_of(view_);
  // With azimuth_from_north the azimuth is turned by 180° and wrapped below 360: 270° becomes 450°
  // and then 90°.
  const std::string text = std::string(sdro::tr("h: ", "Alt: ")) + comma(r.elevation) + "°  Az: " +
                           comma(std::fmod(r.azimuth + (state_.azimuth_from_north ? 180.0 : 0.0), 360.0)) + "°  " + std::string(sdro::tr("Breite: ", "Latitude: ")) +
                           comma(r.latitude) + "°  " + std::string(sdro::tr("Länge: ", "Longitude: ")) +
                           comma(r.longitude) + "°  " + std::string(sdro::tr("Flughöhe: ", "Altitude: ")) +
                           comma(r.height) + " km  RD: " + comma(r.range) + " km";
  values_->setText(qtext_of(text));
  light_->setText(qtext_of(r.illuminated ? sdro::tr("Beleuchtet", "Illuminated") : sdro::tr("Nicht beleuchtet", "Eclipsed")));
}

}  // namespace sdro
