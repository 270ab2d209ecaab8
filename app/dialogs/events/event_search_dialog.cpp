// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/events/event_search_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

#include "app/dialogs/events/event_found_dialog.h"
#include "app/qt_text.h"
#include "app/running_window.h"
#include "astro/bodies.h"
#include "astro/calendar.h"
#include "astro/instant.h"
#include "astro/language.h"
#include "astro/list_search.h"
#include "astro/text_format.h"
#include "events/found_text.h"
#include "events/search_validity.h"
#include "state/messages.h"

namespace sdro {
namespace {

/// The captions of the body buttons, by code.
constexpr tbitext kBodyCaptions[kSearchBodyCount] = {
    {"Sonne", "Sun"},       {"Me&rkur", "Me&rcury"}, {"&Venus", "&Venus"},   {"M&ars", "M&ars"},
    {"&Jupiter", "&Jupiter"}, {"Sa&turn", "Sa&turn"}, {"&Uranus", "&Uranus"}, {"&Neptun", "&Neptune"},
    {"P&luto", "P&luto"},   {"Mon&d", "&Moon"},      {"&Planetoid", "&Asteroid"}, {"&Komet", "&Comet"}};


// Formats with format_readable and then turns the decimal point into a comma for display.
std::string number_text(double x) {
  std::string s = format_readable(x);
  return point_to_comma(s);
}

/// A decimal number with a point or a comma; NaN when it is none.
double read_number(const QLineEdit& field) {
  // Commas become points, so "1,5" and "1.5" both read as 1.5.
  std::string text = field.text().toStdString();
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  const treal_text r = parse_real(text);
  // Unparsable text gives NaN, which read_interval and read_repetitions pass on to their range
  // checks.
  return r.ok ? r.value : std::nan("");
}

/// Fills a drop-down list with the names of a table and lets its search
/// field select by the list search.
template <class Table>
void fill_list(QComboBox& list, QLineEdit& search, const Table* table) {
  // The names are copied so that the search lambda can capture them by value; the table itself is
  // not read again after this function.
  std::vector<std::string> names;
  if (table) {
    for (const auto& e : table->entries()) names.push_back(e.name);
  }
  for (const std::string& n : names) list.addItem(qtext(n));
  // The table's current record starts out selected. An empty or missing table leaves the list
  // empty and unselected.
  if (table && !names.empty()) list.setCurrentIndex(static_cast<int>(table->datensatznummer()));
  QObject::connect(&search, &QLineEdit::textChanged, &list, [&list, names](const QString& text) {
    // A negative index means no match, and the current selection stays as it was.
    const tlist_search_result r = list_search(names, text.toStdString());
    if (r.index >= 0) list.setCurrentIndex(static_cast<int>(r.index));
  });
}

}  // namespace

TExtremumsuchen::TExtremumsuchen(const tzeitort& chart, const tereignissuche& settings,
                                 const Planetoidentabelle* asteroids, const Kometentabelle* comets,
                                 const ttheoriewahl& selection, bool real_time, tmessage_service& messages,
                                 QWidget* parent)
    : QDialog(parent), working_(chart), settings_(usable_event_search(settings)), asteroid_table_(asteroids),
      comet_table_(comets), selection_(selection), real_time_(real_time), messages_(messages) {
  setObjectName("TExtremumsuchen");
  setWindowTitle(qtext(sdro::tr("Ereignis suchen", "Find Event")));
  auto* layout = new QGridLayout(this);

  auto* body_box = new QGroupBox(qtext(sdro::tr("Himmelskörper", "Celestial Body")), this);
  auto* body_layout = new QGridLayout(body_box);
  body_group_ = new QButtonGroup(this);
  for (int b = 0; b < kSearchBodyCount; ++b) {
    auto* r = new QRadioButton(qtext(kBodyCaptions[b].text()), body_box);
    bodies_[static_cast<std::size_t>(b)] = r;
    // The button id is the body code, so checkedId() returns the code directly.
    body_group_->addButton(r, b);
    // Codes 0 to 9 form two columns of five: code 7 goes to row 2, column 1. Code 10 goes to row 5
    // and code 11 to row 7, each spanning both columns, with their list and search field in rows 6
    // and 8.
    body_layout->addWidget(r, b < 10 ? b % 5 : 5 + (b - 10) * 2, b < 10 ? b / 5 : 0, 1, b < 10 ? 1 : 2);
  }
  asteroid_list_ = new QComboBox(body_box);
  comet_list_ = new QComboBox(body_box);
  const QString search_hint = qtext(sdro::tr("Nach Zeichenkette in der Datenbank suchen", "Search for text in the database"));
  asteroid_search_ = new QLineEdit(body_box);
  comet_search_ = new QLineEdit(body_box);
  asteroid_search_->setPlaceholderText(search_hint);
  comet_search_->setPlaceholderText(search_hint);
  body_layout->addWidget(asteroid_list_, 6, 0);
  body_layout->addWidget(asteroid_search_, 6, 1);
  body_layout->addWidget(comet_list_, 8, 0);
  body_layout->addWidget(comet_search_, 8, 1);
  fill_list(*asteroid_list_, *asteroid_search_, asteroid_table_);
  fill_list(*comet_list_, *comet_search_, comet_table_);
  layout->addWidget(body_box, 0, 0, 2, 1);

  auto* event_box = new QGroupBox(qtext(sdro::tr("Ereignis", "Event")), this);
  auto* event_layout = new QGridLayout(event_box);
  event_group_ = new QButtonGroup(this);
  for (int k = 0; k < kEventKindCount; ++k) {
    auto* r = new QRadioButton(qtext(event_caption(static_cast<tereignis>(k))), event_box);
    events_[static_cast<std::size_t>(k)] = r;
    event_group_->addButton(r, k);
    // Twelve event kinds per column: kind 13 goes to row 1, column 1.
    event_layout->addWidget(r, k % 12, k / 12);
  }
  layout->addWidget(event_box, 0, 1);

  auto* numbers = new QGridLayout;
  numbers->addWidget(new QLabel(qtext(sdro::tr("Abstand für Interpolation:", "Interval for Interpolation:")), this), 0, 0);
  interval_ = new QLineEdit(qtext(number_text(settings_.abstand)), this);
  numbers->addWidget(interval_, 0, 1);
  numbers->addWidget(new QLabel(qtext(sdro::tr("Tage", "Days")), this), 0, 2);
  auto* repetitions_label = new QLabel(qtext(sdro::tr("&Wiederholungen:", "&Repetitions:")), this);
  numbers->addWidget(repetitions_label, 1, 0);
  repetitions_ = new QLineEdit(QString::number(settings_.wiederholungen), this);
  // The buddy lets the label's mnemonic move the focus to the field.
  repetitions_label->setBuddy(repetitions_);
  numbers->addWidget(repetitions_, 1, 1);
  auto* defaults = new QPushButton(qtext(sdro::tr("Vorgaben", "Defaults")), this);
  numbers->addWidget(defaults, 2, 1);
  layout->addLayout(numbers, 1, 1);

  auto* buttons = new QHBoxLayout;
  auto* search_button = new QPushButton(qtext(sdro::tr("&Suchen", "&Search")), this);
  auto* close_button = new QPushButton(qtext(sdro::tr("&Beenden", "&Close")), this);
  take_date_ = new QPushButton(qtext(sdro::tr("&Beenden und Datum übernehmen", "&Close and use Time of Event")), this);
  auto* cancel_button = new QPushButton(qtext(sdro::tr("&Abbrechen", "&Cancel")), this);
  for (QPushButton* b : {search_button, close_button, take_date_, cancel_button}) buttons->addWidget(b);
  layout->addLayout(buttons, 2, 0, 1, 2);
  // Only a found event can be taken (shown after "&Datum weiterverwenden").
  take_date_->hide();
  search_button->setDefault(true);

  // A body whose list is empty cannot be chosen. Pluto is enabled only if pluto_computable accepts
  // the chart's Julian day.
  const bool no_asteroids = asteroid_list_->count() == 0, no_comets = comet_list_->count() == 0;
  bodies_[sk_planetoid]->setEnabled(!no_asteroids);
  bodies_[sk_komet]->setEnabled(!no_comets);
  const double jd = jd_from_mjd(working_.mjd);
  bodies_[sk_pluto]->setEnabled(pluto_computable(jd));
  // The asteroid and comet buttons show the name of the current list entry and follow every change
  // of selection.
  const auto rename = [this] {
    if (asteroid_list_->count() > 0) bodies_[sk_planetoid]->setText(asteroid_list_->currentText());
    if (comet_list_->count() > 0) bodies_[sk_komet]->setText(comet_list_->currentText());
  };
  rename();
  connect(asteroid_list_, &QComboBox::currentIndexChanged, this, rename);
  connect(comet_list_, &QComboBox::currentIndexChanged, this, rename);

  // A click on a body enables exactly the event kinds allowed for it.
  connect(body_group_, &QButtonGroup::idClicked, this, [this](int id) { body_chosen(id); });
  // Leaving an edited field checks it and reports an error. Invalid text leaves settings_
  // unchanged.
  connect(interval_, &QLineEdit::editingFinished, this, [this] { read_interval(true); });
  connect(repetitions_, &QLineEdit::editingFinished, this, [this] { read_repetitions(true); });
  connect(defaults, &QPushButton::clicked, this, [this] {
    settings_.abstand = kDefaultSearchInterval;
    settings_.wiederholungen = kDefaultSearchRepetitions;
    interval_->setText(qtext(number_text(settings_.abstand)));
    repetitions_->setText(QString::number(settings_.wiederholungen));
  });
  // "&Beenden" and the take-date button go through close_with, which validates and stores. Cancel
  // closes at once without storing anything.
  connect(search_button, &QPushButton::clicked, this, &TExtremumsuchen::search);
  connect(close_button, &QPushButton::clicked, this, [this] { close_with(kEventSearchClose); });
  connect(take_date_, &QPushButton::clicked, this, [this] { close_with(kEventSearchTakeDate); });
  connect(cancel_button, &QPushButton::clicked, this, [this] { done(kEventSearchCancel); });

  // Shows the modal found dialog and returns its result (4, 2 or 500). Code that sets found_answer
  // itself can answer without a dialog.
  found_answer = [this](const std::vector<std::string>& lines, bool hit) {
    TEreignisgefundenForm form(lines, hit, real_time_, this);
    return form.exec();
  };

  // The stored choice again (a body whose button is disabled: the Sun).
  const int stored = settings_.koerper;
  // choose_body is called before choose_event, so the event buttons are already enabled or
  // disabled for the body. A stored event that is not allowed for it is skipped and left
  // unchecked.
  choose_body(bodies_[static_cast<std::size_t>(stored)]->isEnabled() ? stored : sk_sonne);
  choose_event(settings_.ereignis);
}

// checkedId() returns -1 while no button in the group is checked.
int TExtremumsuchen::chosen_body() const { return body_group_->checkedId(); }
int TExtremumsuchen::chosen_event() const { return event_group_->checkedId(); }

// Codes out of range or belonging to disabled buttons are ignored. body_chosen is called
// explicitly because setChecked does not emit idClicked.
void TExtremumsuchen::choose_body(int code) {
  if (code < 0 || code >= kSearchBodyCount || !bodies_[static_cast<std::size_t>(code)]->isEnabled()) return;
  bodies_[static_cast<std::size_t>(code)]->setChecked(true);
  body_chosen(code);
}

void TExtremumsuchen::choose_event(int kind) {
  if (kind < 0 || kind >= kEventKindCount || !events_[static_cast<std::size_t>(kind)]->isEnabled()) return;
  events_[static_cast<std::size_t>(kind)]->setChecked(true);
}

void TExtremumsuchen::body_chosen(int code) {
  // Exactly the kinds of the body; a choice that became unavailable is cleared.
  for (int k = 0; k < kEventKindCount; ++k) {
    const bool allowed = event_allowed(static_cast<tereignis>(k), code);
    QRadioButton* r = events_[static_cast<std::size_t>(k)];
    // An exclusive group will not let its checked button be unchecked. Exclusivity is lifted for
    // that one step so that the group can end with no event chosen.
    if (!allowed && r->isChecked()) {
      event_group_->setExclusive(false);
      r->setChecked(false);
      event_group_->setExclusive(true);
    }
    r->setEnabled(allowed);
  }
}

void TExtremumsuchen::error(std::string_view text) { messages_.show(text, kProgramCaption, tmessage_icon::error); }

// On failure settings_.abstand keeps its previous value and the result is false.
bool TExtremumsuchen::read_interval(bool report) {
  const double h = read_number(*interval_);
  if (const std::string_view e = search_interval_error(h); !e.empty()) {
    if (report) error(e);
    return false;
  }
  settings_.abstand = h;
  return true;
}

bool TExtremumsuchen::read_repetitions(bool report) {
  const double n = read_number(*repetitions_);
  if (const std::string_view e = search_repetitions_error(n); !e.empty()) {
    if (report) error(e);
    return false;
  }
  // The cast truncates toward zero.
  settings_.wiederholungen = static_cast<std::int32_t>(n);
  return true;
}

// The list index picks the table entry because fill_list added the names in entry order. Only the
// chosen kind of small body is filled in.
tsearch_target TExtremumsuchen::target() const {
  tsearch_target t;
  t.code = chosen_body();
  const int a = asteroid_list_->currentIndex(), c = comet_list_->currentIndex();
  if (t.code == sk_planetoid && asteroid_table_ && a >= 0) {
    t.asteroid = asteroid_table_->entries()[static_cast<std::size_t>(a)];
  }
  if (t.code == sk_komet && comet_table_ && c >= 0) t.comet = comet_table_->entries()[static_cast<std::size_t>(c)];
  return t;
}

std::string TExtremumsuchen::body_text() const {
  const int code = chosen_body();
  if (code == sk_planetoid) return asteroid_list_->currentText().toStdString();
  if (code == sk_komet) return comet_list_->currentText().toStdString();
  return std::string(body_name(code));
}

void TExtremumsuchen::search() {
  // Both fields are validated and reported before searching. Any error stops the search before a
  // running window appears.
  if (!read_repetitions(true) || !read_interval(true)) return;
  const int body = chosen_body(), kind = chosen_event();
  // An event can be missing when body_chosen cleared a choice that became unavailable.
  if (body < 0 || kind < 0) {
    error(sdro::tr("Bitte ein Ereignis wählen: ohne Ereignis wird nicht gesucht.",
             "Please choose an event: nothing is searched without one."));
    return;
  }
  const tereignis event = static_cast<tereignis>(kind);
  const tsearch_target t = target();
  // The step used is search_interval's result for this body and event, derived from the stored
  // interval.
  const double h = search_interval(body, event, settings_.abstand);
  const int n = settings_.wiederholungen;
  // One search object serves every repetition of "&Nochmals" in this call.
  tsuchobjekt engine(selection_);
  TAbbrdlg window(sdro::tr("Suche läuft...", "Busy"), sdro::tr("Bitte Geduld, Suche läuft...", "Please wait..."),
                  sdro::tr("&Suche beenden", "&Cancel"), this);
  // The running window is modal for the whole program: it blocks the
  // dialog while its own button (a child of this dialog) stays usable.
  double start = jd_from_mjd(working_.mjd);
  // Each pass runs one search and reports it. The loop repeats only while the answer is
  // "&Nochmals".
  for (;;) {
    // The progress callback shows each sampled Julian day as a dotted calendar date. Whatever
    // w.step returns is passed back to find.
    const tsearch_result r = run_with(window, [&](TAbbrdlg& w) {
      return engine.find(start, h, n, t, event, [&w](double jd) {
        const tcalendar_date d = jd_to_calendar(jd);
        return w.step(format_calendar_date(d.day, d.month, d.year, '.'));
      });
    });
    // A cancelled search ends without a message.
    if (r.status == tsearch_status::cancelled) break;
    // Any status other than found or not found is reported as an error and ends the search.
    if (r.status != tsearch_status::found && r.status != tsearch_status::not_found) {
      error(search_status_message(r.status));
      break;
    }
    const bool hit = r.status == tsearch_status::found;
    // On a miss, the found instant keeps the working instant unchanged and its line shows the
    // no-event text instead.
    tzeitort found = working_;
    if (hit) {
      found.mjd = mjd_from_jd(r.jd_ut);
      civil_from_instant(found);
    }
    const std::vector<std::string> lines = {body_text(), std::string(event_name(event)),
                                            hit ? found_instant_text(found) : std::string(no_event_found_text()),
                                            event_value_text(r)};
    const int answer = found_answer(lines, hit);
    if (answer == kFoundAgain) {
      // On from half a step after the event (two closer ones cannot be told
      // apart by the samples), or from where a search without a hit stopped.
      start = hit ? r.jd_ut + 0.5 * h : r.jd_ut;
      continue;
    }
    // The found instant is taken only for a hit outside real-time mode, even if the answer is 500.
    // Later searches then start from it, and the take-date button appears.
    if (answer == kFoundUseDate && hit && !real_time_) {
      working_ = found;
      take_date_->show();
    }
    break;
  }
}

void TExtremumsuchen::close_with(int result) {
  // If either field fails validation, the dialog stays open. A body or event that is not checked
  // keeps its stored value.
  if (!read_interval(true) || !read_repetitions(true)) return;
  if (chosen_body() >= 0) settings_.koerper = static_cast<std::uint8_t>(chosen_body());
  if (chosen_event() >= 0) settings_.ereignis = static_cast<std::uint8_t>(chosen_event());
  done(result);
}

}  // namespace sdro
