// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/events/conjunction_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/dialogs/catalog/chooser_parts.h"
#include "app/dialogs/catalog/star_chooser.h"
#include "app/dialogs/events/event_found_dialog.h"
#include "app/running_window.h"
#include "astro/bodies.h"
#include "astro/calendar.h"
#include "astro/instant.h"
#include "astro/language.h"
#include "astro/list_search.h"
#include "astro/text_format.h"
#include "engine/components/small_bodies_component.h"
#include "engine/components/stars_component.h"
#include "engine/engine.h"
#include "events/conjunction_bodies.h"
#include "events/conjunction_schedule.h"
#include "events/conjunction_text.h"
#include "events/search_validity.h"
#include "state/messages.h"

namespace sdro {
namespace {

// Builds and runs a modal dialog that searches for conjunctions of two bodies, starting at a
// private copy of the engine's instant. The body codes here are the ids of the radio buttons, so
// checkedId yields a code that body and body_name turn into a computable body and its caption;
// codes up to kMoon are solar-system bodies. search checks the fields, then loops over time spans
// through find_conjunction inside a cancellable running window and reports each result. The caller
// reads settings and the last found conjunction after done closes the dialog.
constexpr int kSun = 0, kMercury = 1, kVenus = 2, kPluto = 8, kMoon = 9, kAsteroid = 10, kComet = 11, kStar = 12;

/// The captions of the planets' buttons, 1 Mercury … 8 Pluto.
constexpr tbitext kPlanetCaptions[] = {{"Me&rkur", "Me&rcury"}, {"&Venus", "&Venus"},   {"&Mars", "&Mars"},
                                       {"&Jupiter", "&Jupiter"}, {"Sa&turn", "Sa&turn"}, {"&Uranus", "&Uranus"},
                                       {"&Neptun", "&Neptune"},  {"P&luto", "P&luto"}};

/// The list search on a drop-down list: the best entry becomes the current one.
void search_combo(QComboBox& combo, const QString& query) {
  const std::string q = query.toStdString();
  std::vector<std::string> entries;
  entries.reserve(static_cast<std::size_t>(combo.count()));
  for (int i = 0; i < combo.count(); ++i) entries.push_back(combo.itemText(i).toStdString());
  // The texts go in row order, so the index found is a combo row; a negative index leaves the
  // current entry unchanged.
  const tlist_search_result r = list_search(entries, q);
  if (r.index >= 0) combo.setCurrentIndex(static_cast<int>(r.index));
}

// The interval as load and use_defaults put it into its field: format_readable's output passed
// through point_to_comma.
std::string fixed_text(double x) { return point_to_comma(format_readable(x)); }

}  // namespace

// working_ is a copy of the engine's instant: searches start from it and only taking a found date
// moves it. build has to run before load, because load falls back to another body wherever build
// left a button disabled; the Pluto buttons depend on pluto_computable at the copy's date.
TKonjunktionsuchen::TKonjunktionsuchen(const tengine& engine, tmessage_service& messages, int star_index,
                                       QWidget* parent)
    : QDialog(parent), engine_(engine), messages_(messages), working_(engine.zeitort()), star_index_(star_index) {
  setWindowTitle(qtext_of(sdro::tr("Konjunktionen suchen", "Find Conjuctions")));
  const double jd = jd_from_mjd(working_.mjd);
  build(pluto_computable(jd));
  load(engine.config().konjunktionssuche);
}

void TKonjunktionsuchen::build(bool pluto_allowed) {
  auto* grid = new QGridLayout(this);
  // Makes one titled column of radio buttons whose ids are the body codes first_code to last_code,
  // so checkedId later returns the code directly; Mercury to Pluto take their captions from
  // kPlanetCaptions at code - 1.
  const auto group = [this](tbitext caption, QButtonGroup*& buttons, int first_code, int last_code) {
    auto* box = new QGroupBox(qtext_of(caption.text()), this);
    auto* column = new QVBoxLayout(box);
    buttons = new QButtonGroup(this);
    for (int code = first_code; code <= last_code; ++code) {
      QString text;
      if (code == kSun) text = qtext_of(sdro::tr("Sonne", "Sun"));
      else if (code <= kPluto) text = qtext_of(kPlanetCaptions[code - 1].text());
      else if (code == kMoon) text = qtext_of(sdro::tr("Mon&d", "Moon"));
      else if (code == kAsteroid) text = qtext_of(sdro::tr("&Planetoid", "Asteroid"));
      else if (code == kComet) text = qtext_of(sdro::tr("&Komet", "&Comet"));
      else text = qtext_of(sdro::tr("Stern", "Star"));
      auto* b = new QRadioButton(text, box);
      buttons->addButton(b, code);
      column->addWidget(b);
    }
    return box;
  };
  // The first group runs Mercury to Star and the second Sun to Comet, so the Sun can only be
  // second and a star only first.
  grid->addWidget(group({"&Erster Himmelskörper", "First Body"}, first_, kMercury, kStar), 0, 0);
  grid->addWidget(group({"&Zweiter Himmelskörper", "Second Body"}, second_, kSun, kComet), 0, 1);
  for (QButtonGroup* g : {first_, second_}) g->button(kPluto)->setEnabled(pluto_allowed);

  // The asteroid and comet lists with their searches; the star chooser.
  auto* lists = new QVBoxLayout;
  // Fills a combo with the entries' names and ties its search field to it; returns true for an
  // empty list, whose combo and field are hidden. The rename connection is made after filling, so
  // adding items does not call rename_small_body_buttons before the other widgets exist.
  const auto list_row = [this, lists](QComboBox*& combo, QLineEdit*& query, auto entries) {
    combo = new QComboBox(this);
    for (const auto& e : entries) combo->addItem(qtext_of(e.name));
    query = new QLineEdit(this);
    query->setToolTip(qtext_of(sdro::tr("Nach Zeichenkette in der Datenbank suchen", "Search for text in the list")));
    lists->addWidget(combo);
    lists->addWidget(query);
    connect(query, &QLineEdit::textChanged, combo, [combo](const QString& text) { search_combo(*combo, text); });
    connect(combo, &QComboBox::currentIndexChanged, this, [this] { rename_small_body_buttons(); });
    const bool empty = entries.empty();
    combo->setVisible(!empty);
    query->setVisible(!empty);
    return empty;
  };
  const tsmall_bodies_component* small = small_bodies_component(engine_);
  // Without the small-bodies component both lists are empty, so the asteroid and comet buttons of
  // both groups are disabled below.
  const bool no_asteroids = list_row(asteroids_, asteroid_query_,
                                     small ? small->asteroid_table().entries() : std::vector<tasteroid_elements>{});
  const bool no_comets =
      list_row(comets_, comet_query_, small ? small->comet_table().entries() : std::vector<tcomet_elements>{});
  for (QButtonGroup* g : {first_, second_}) {
    g->button(kAsteroid)->setEnabled(!no_asteroids);
    g->button(kComet)->setEnabled(!no_comets);
  }
  star_button_ = new QPushButton(qtext_of(sdro::tr("Stern w&ählen...", "Select Star...")), this);
  lists->addWidget(star_button_);
  connect(star_button_, &QPushButton::clicked, this, &TKonjunktionsuchen::choose_star);
  const tstars_component* stars = stars_component(engine_);
  const tstars* catalogue = stars ? stars->stars() : nullptr;
  // No catalogue, or an empty one, disables star choosing altogether. Otherwise an index outside
  // the catalogue falls back to 1, or to 0 for a one-star catalogue; e.g. index 7 with 5 stars
  // becomes 1.
  if (!catalogue || catalogue->stars().empty()) {
    star_button_->setEnabled(false);
    first_->button(kStar)->setEnabled(false);
  } else if (star_index_ < 0 || static_cast<std::size_t>(star_index_) >= catalogue->stars().size()) {
    star_index_ = catalogue->stars().size() > 1 ? 1 : 0;
  }
  topocentric_ = new QCheckBox(qtext_of(sdro::tr("Koordinaten topozentrisch", "Coordinates topocentric")), this);
  longitude_ = new QCheckBox(qtext_of(sdro::tr("Konjunktionen in Länge", "Conjunctions in Longitude")), this);
  lists->addWidget(topocentric_);
  lists->addWidget(longitude_);
  lists->addStretch();
  grid->addLayout(lists, 0, 2);

  auto* span = new QGroupBox(
      qtext_of(sdro::tr("Suchzeitraum und -intervall  (außer Mond)", "Period and Intervall for Search (except Moon)")), this);
  auto* fields = new QGridLayout(span);
  interval_ = new QLineEdit(span);
  repetitions_ = new QLineEdit(span);
  auto* interval_label = new QLabel(qtext_of(sdro::tr("Abstand f&ür Interpolation:", "Distance between Iterations:")), span);
  auto* repetitions_label = new QLabel(qtext_of(sdro::tr("&Wiederholungen:", "&Iterations:")), span);
  interval_label->setBuddy(interval_);
  repetitions_label->setBuddy(repetitions_);
  fields->addWidget(interval_label, 0, 0);
  fields->addWidget(interval_, 0, 1);
  fields->addWidget(new QLabel(qtext_of(sdro::tr("Tage", "Days")), span), 0, 2);
  fields->addWidget(repetitions_label, 1, 0);
  fields->addWidget(repetitions_, 1, 1);
  auto* defaults = new QPushButton(qtext_of(sdro::tr("Vorgaben verwenden", "Use Defaults")), span);
  fields->addWidget(defaults, 2, 0, 1, 3);
  connect(defaults, &QPushButton::clicked, this, &TKonjunktionsuchen::use_defaults);
  grid->addWidget(span, 1, 0, 1, 3);

  auto* buttons = new QHBoxLayout;
  auto* search_button = new QPushButton(qtext_of(sdro::tr("&Suchen", "&Search")), this);
  auto* close = new QPushButton(qtext_of(sdro::tr("&Beenden", "Close")), this);
  take_date_ = new QPushButton(qtext_of(sdro::tr("&Beenden und Datum übernehmen", "&Close and use Time of Event")), this);
  auto* cancel = new QPushButton(qtext_of(sdro::tr("&Abbrechen", "&Cancel")), this);
  for (QPushButton* b : {search_button, close, take_date_, cancel}) buttons->addWidget(b);
  take_date_->setVisible(false);
  search_button->setDefault(true);
  grid->addLayout(buttons, 2, 0, 1, 3);
  connect(search_button, &QPushButton::clicked, this, &TKonjunktionsuchen::search);
  connect(close, &QPushButton::clicked, this, [this] { done(kClose); });
  connect(take_date_, &QPushButton::clicked, this, [this] { done(kTakeDate); });
  connect(cancel, &QPushButton::clicked, this, [this] { done(kCancel); });
  // Gives the asteroid, comet and star buttons their first captions now that all widgets exist.
  rename_small_body_buttons();
}

// Takes the stored settings and repairs what the widgets cannot show. Body codes are checked by
// range, then enabled state, then distinctness; e.g. a stored first asteroid with an empty
// asteroid list becomes Mercury, and if the second is also Mercury, the first becomes Venus.
void TKonjunktionsuchen::load(const tkonjunktionssuche& stored) {
  settings_ = stored;
  const tkonjunktionssuche defaults;
  // Values a search would refuse (an empty block of an older record) start from the defaults.
  if (!(settings_.intervall >= 0.25 && settings_.intervall <= 25.0)) settings_.intervall = defaults.intervall;
  if (settings_.wiederholungen < 150 || settings_.wiederholungen > 100000) {
    settings_.wiederholungen = defaults.wiederholungen;
  }
  int first = settings_.erster, second = settings_.zweiter;
  if (first < kMercury || first > kStar) first = defaults.erster;
  if (second > kComet) second = defaults.zweiter;
  if (!first_->button(first)->isEnabled()) first = kMercury;
  if (!second_->button(second)->isEnabled()) second = kMercury;
  if (first == second) first = first == kMercury ? kVenus : kMercury;
  first_->button(first)->setChecked(true);
  second_->button(second)->setChecked(true);
  topocentric_->setChecked(settings_.topozentrisch);
  longitude_->setChecked(settings_.laenge);
  interval_->setText(qtext_of(fixed_text(settings_.intervall)));
  repetitions_->setText(QString::number(settings_.wiederholungen));
}

// Resets only interval, repetitions and the topocentric box; the bodies and the longitude box stay
// as chosen.
void TKonjunktionsuchen::use_defaults() {
  const tkonjunktionssuche defaults;
  settings_.intervall = defaults.intervall;
  settings_.wiederholungen = defaults.wiederholungen;
  settings_.topozentrisch = false;
  topocentric_->setChecked(false);
  interval_->setText(qtext_of(fixed_text(settings_.intervall)));
  repetitions_->setText(QString::number(settings_.wiederholungen));
}

// The asteroid and comet buttons carry the current entry's name, or a generic caption for an empty
// list. The star caption is set only when the star button is enabled, because body_name then
// indexes a catalogue that exists and holds star_index_ in range.
void TKonjunktionsuchen::rename_small_body_buttons() {
  for (QButtonGroup* g : {first_, second_}) {
    g->button(kAsteroid)->setText(asteroids_->count() ? asteroids_->currentText()
                                                      : qtext_of(sdro::tr("&Planetoid", "Asteroid")));
    g->button(kComet)->setText(comets_->count() ? comets_->currentText() : qtext_of(sdro::tr("&Komet", "&Comet")));
  }
  if (star_button_->isEnabled()) first_->button(kStar)->setText(qtext_of(body_name(kStar)));
}

// Reached only through star_button_, which build enables only with a non-empty catalogue. A
// rejected chooser or a negative index keeps the previous star; a new one is also checked as the
// first body.
void TKonjunktionsuchen::choose_star() {
  const tstars* catalogue = stars_component(engine_)->stars();
  Tsternwahldialog chooser(catalogue->stars(), catalogue->level(), false, this);
  if (chooser.exec() != QDialog::Accepted || chooser.star_index() < 0) return;
  star_index_ = static_cast<int>(chooser.star_index());
  rename_small_body_buttons();
  first_->button(kStar)->setChecked(true);
}

// Caption of a body code: built-in names up to kMoon, the current combo text for asteroid and
// comet, otherwise the chosen star's designation.
std::string TKonjunktionsuchen::body_name(int code) const {
  if (code <= kMoon) return std::string(sdro::body_name(code));
  if (code == kAsteroid) return asteroids_->currentText().toStdString();
  if (code == kComet) return comets_->currentText().toStdString();
  return stars_component(engine_)->stars()->stars()[static_cast<std::size_t>(star_index_)].designation;
}

// Turns a body code into the search's body with the theory selection from the engine's config.
// Asteroid and comet yield nullopt when their combo has no valid current row; the star is built
// from its 1950 position and proper motion.
std::optional<tconjunction_body> TKonjunktionsuchen::body(int code) const {
  const ttheoriewahl& selection = engine_.config().theorie;
  if (code <= kMoon) return solar_system_body(static_cast<tkoerper>(code), selection);
  const tsmall_bodies_component* small = small_bodies_component(engine_);
  if (code == kAsteroid) {
    const auto& list = small->asteroid_table().entries();
    const int i = asteroids_->currentIndex();
    if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return std::nullopt;
    return asteroid_body(list[static_cast<std::size_t>(i)], selection);
  }
  if (code == kComet) {
    const auto& list = small->comet_table().entries();
    const int i = comets_->currentIndex();
    if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return std::nullopt;
    return comet_body(list[static_cast<std::size_t>(i)], selection);
  }
  const tsternrecord& s = stars_component(engine_)->stars()->stars()[static_cast<std::size_t>(star_index_)];
  return star_body({s.designation, s.ra_1950, s.dec_1950, s.pm_ra, s.pm_dec});
}

// When answer is set, its result replaces the modal report, so a choice can be supplied without
// showing a dialog.
int TKonjunktionsuchen::show_found(const std::array<std::string, 5>& lines, bool hit) {
  if (answer) return answer(lines, hit);
  TEreignisgefundenForm found(std::vector<std::string>(lines.begin(), lines.end()), hit, engine_.config().echtzeit,
                              this);
  return found.exec();
}

// Bodies and both boxes come from the widgets; interval and repetitions are taken from settings_
// as they stand.
tkonjunktionssuche TKonjunktionsuchen::settings() const {
  tkonjunktionssuche s = settings_;
  s.erster = static_cast<std::uint8_t>(first_->checkedId());
  s.zweiter = static_cast<std::uint8_t>(second_->checkedId());
  s.topozentrisch = topocentric_->isChecked();
  s.laenge = longitude_->isChecked();
  return s;
}

// Checks two distinct bodies, then repetitions, then interval, so at most one message appears and
// nothing is searched on failure. The dialog stays disabled for the whole loop.
void TKonjunktionsuchen::search() {
  const int first_code = first_->checkedId(), second_code = second_->checkedId();
  std::string bad;
  if (first_code == second_code) {
    bad = sdro::tr("Es müssen zwei verschiedene Objekte ausgewählt werden!", "Please select two different Objects!");
  } else {
    bad = check_conjunction_repetitions(repetitions_->text().toStdString(), settings_.wiederholungen);
    if (bad.empty()) bad = check_conjunction_interval(interval_->text().toStdString(), settings_.intervall);
  }
  if (!bad.empty()) {
    messages_.show(bad, kProgramCaption, tmessage_icon::error);
    return;
  }
  settings_ = settings();
  const std::optional<tconjunction_body> a = body(first_code), b = body(second_code);
  // A small body with no current list row ends the search without a message.
  if (!a || !b) return;
  const std::string first_name = body_name(first_code), second_name = body_name(second_code);
  tconjunction_request r;
  // Compares ecliptic longitudes when the longitude box is checked, otherwise right ascensions;
  // topocentric searches use the observer's place from working_.
  r.coordinate = settings_.laenge ? tconjunction_coordinate::ecliptic_longitude
                                  : tconjunction_coordinate::right_ascension;
  if (settings_.topozentrisch) {
    r.place = tconjunction_place{working_.latitude, working_.longitude, static_cast<double>(working_.height)};
  }
  const bool moon = first_code == kMoon || second_code == kMoon;
  TAbbrdlg window(sdro::tr("Suche läuft...", "Busy"), sdro::tr("Bitte Geduld, Suche läuft...", "Please wait..."),
                  sdro::tr("&Suche beenden", "&Cancel"), this);
  const tzeitort zone = working_;
  const auto state = [&zone](double jd) { return format_event_hour(zone, mjd_from_jd(jd)); };
  double start = jd_from_mjd(working_.mjd);
  bool first_search = true;
  setEnabled(false);
  // Every pass covers at least 0.3 days; the guard only keeps the loop bounded.
  for (int guard = 0; guard < 1000000; ++guard) {
    // Each pass searches from start to start + span.days(); the span also depends on whether a
    // Moon is involved and whether this is a first search.
    const tconjunction_span span = conjunction_span(settings_.intervall, settings_.wiederholungen, moon, first_search);
    r.jd_from = start;
    r.jd_to = start + span.days();
    const tconjunction_result c =
        run_with(window, [&](TAbbrdlg& w) { return find_conjunction(*a, *b, r, w.keep_going(state)); });
    if (const std::string stop = conjunction_stop_message(c.status); !stop.empty()) {
      messages_.show(stop, kProgramCaption, tmessage_icon::error);
      break;
    }
    // no_place ends the loop without a report, after any message conjunction_stop_message gives
    // for it.
    if (c.status == tconjunction_status::no_place) break;
    const bool hit = c.status == tconjunction_status::found;
    // A miss right after a start is retried from the span's end without a report; e.g. from JD
    // 2460000.5 with a 30-day span, the second pass starts at 2460030.5 and its result is shown
    // either way. A cancelled first pass ends the loop.
    if (!hit && first_search) {
      if (c.status == tconjunction_status::cancelled) break;
      start = r.jd_to;  // the miss of a first search is not reported
      first_search = false;
      continue;
    }
    // Each hit is kept in last_ with its civil time, whatever the user then chooses.
    tzeitort copy = working_;
    if (hit) {
      copy.mjd = mjd_from_jd(c.jd_ut);
      civil_from_instant(copy);
      last_ = copy;
    }
    const int choice = show_found(conjunction_lines(first_name, second_name, c, working_), hit);
    // The next pass starts at the hit itself as a new first search, after a cancelled pass where
    // it stopped, and after a plain miss at the span's end.
    if (hit) {
      start = c.jd_ut;
      first_search = true;
    } else {
      start = c.status == tconjunction_status::cancelled ? c.jd_ut : r.jd_to;
    }
    if (choice == kFoundAgain) continue;
    // Taking a found date moves working_ kConjunctionMoveOn days past the hit, so a later search
    // starts after it, and reveals the take-date button.
    if (choice == kFoundUseDate && hit) {
      working_ = copy;
      working_.mjd += kConjunctionMoveOn;
      civil_from_instant(working_);
      take_date_->setVisible(true);
    }
    break;
  }
  setEnabled(true);
}

// Only kClose rechecks the fields; each failing check shows its message, yet the dialog closes in
// every case. kTakeDate and kCancel close without checks.
void TKonjunktionsuchen::done(int result) {
  if (result == kClose) {
    // Leaving checks the fields once more; only valid values are stored.
    for (const std::string& bad :
         {check_conjunction_interval(interval_->text().toStdString(), settings_.intervall, true),
          check_conjunction_repetitions(repetitions_->text().toStdString(), settings_.wiederholungen, true)}) {
      if (!bad.empty()) messages_.show(bad, kProgramCaption, tmessage_icon::error);
    }
  }
  QDialog::done(result);
}

}  // namespace sdro
