// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/events/solar_eclipse_commands.h"

#include <string>

#include "app/dialogs/events/solar_eclipse_dialog.h"
#include "app/dialogs/places/places_commands.h"
#include "app/main_window.h"
#include "app/running_window.h"
#include "astro/calendar.h"
#include "astro/chart_kind.h"
#include "astro/instant.h"
#include "astro/language.h"
#include "engine/components/solar_eclipse_component.h"
#include "engine/engine.h"
#include "events/solar_eclipse_text.h"

namespace sdro {
namespace {

/// A date within the last eclipse found is moved on by this many days before searching.
constexpr double kDaysPastEclipse = 10.0;

// Progress text for the running window: turns the searched TT Julian date into an MJD and formats
// it as a local date at the chart's place.
std::string searched_new_moon(const tzeitort& z, double jd_tt) {
  return std::string(tr("Neumond ", "New moon ")) + local_instant_text(mjd_from_jd(jd_tt), z).date;
}

/// The eclipse map shows the eclipse found, when a component draws it: the
/// kept track is reused, nothing is searched again.
void show_eclipse_map(TKyr5Main& w) {
  tengine& e = w.engine();
  bool drawn = false;
  // Checks for any component that draws chart kind ka_sonnenfinsternis with subkind 0.
  for (const auto& c : e.components()) drawn = drawn || c->draws(ka_sonnenfinsternis, 0);
  if (!drawn) return;
  // Switches the chart kind, sets bildneu so the picture is rebuilt, and runs one cycle to draw
  // it.
  e.config().kartenart = ka_sonnenfinsternis;
  e.config().kartenunterart = 0;
  e.flags().bildneu = true;
  w.run_cycle();
}

}  // namespace

bool search_solar_eclipse(TKyr5Main& w) {
  tengine& e = w.engine();
  tsolar_eclipse_component* c = solar_eclipse_component(e);
  // Without the component there is no search and no message.
  if (!c) return false;
  // A copy of the instant, captured by the progress text.
  const tzeitort z = e.zeitort();
  TAbbrdlg running(tr("Suche läuft...", "Busy"), tr("Bitte Geduld, Suche läuft...", "Please wait..."),
                   tr("&Abbruch", "&Cancel"), &w);
  // run_with shows the running window during the search; the search receives the window's
  // keep_going callback, built from the progress text.
  const bool found = run_with(running, [&](TAbbrdlg& window) {
    return c->search(e, window.keep_going([&z](double jd) { return searched_new_moon(z, jd); }));
  });
  // The message appears only when the search ended with status not_found; any other failed search
  // stays silent.
  if (!found && c->last().status() == teclipse_search_status::not_found)
    w.messages().show(tr("In den nächsten 105 Jahren gibt es keine Sonnenfinsternis der gewählten Art.",
                         "There is no solar eclipse of the chosen kind within the next 105 years."),
                      kProgramCaption, tmessage_icon::information);
  return found;
}

void next_solar_eclipse(TKyr5Main& w) {
  tengine& e = w.engine();
  tsolar_eclipse_component* c = solar_eclipse_component(e);
  if (!c) return;
  // The instant is passed as a Julian date made from the MJD alone, without delta_t.
  if (c->near_last_eclipse(jd_from_mjd(e.zeitort().mjd))) {
    w.messages().beep(tbeep::information);
    // "&Nein" and "&Abbruch" both leave the chart and the last eclipse as they are.
    const tanswer answer = w.messages().ask_yes_no_cancel(
            tr("Zum momentan verwendeten Datum findet bereits eine Finsternis statt. Um die nächste Finsternis zu "
               "finden, muß Sidaro 3.0 das verwendete Datum ändern. Soll das Datum verändert werden?",
               "There is already an ecplipse at the actually used date. To find the next eclipse Sidaro 3.0 must "
               "change the date. Do you want to change the actually used date?"),
            tr("Finsternis gefunden", "Eclipse found"), tmessage_icon::question);
    // Only Yes moves the date; the search then starts from the moved instant.
    if (answer != tanswer::yes) return;
    tzeitort moved = e.zeitort();
    moved.mjd += kDaysPastEclipse;
    civil_from_instant(moved);
    take_instant(w, moved);
  }
  if (!search_solar_eclipse(w)) return;
  // Makes the eclipse map draw the kept track instead of searching again.
  c->reuse_track = true;
  show_eclipse_map(w);
  const tzeitort& z = e.zeitort();
  // The front of the track is the eclipse's first moment: its date is shown in the dialog and it
  // is taken on "&Datum übernehmen".
  const tfinsternisergebnis& first = c->last().track().front();
  tsolar_eclipse_found_dialog dialog(local_instant_text(first.mjd, z).date,
                                     local_block_lines(local_circumstances_block(c->last().local(), z)), &w);
  dialog.exec();
  // OK, Cancel and closing leave the chart at its instant.
  if (dialog.choice() != tsolar_eclipse_found_dialog::tchoice::use_date) return;
  tzeitort taken = z;
  taken.mjd = first.mjd;
  civil_from_instant(taken);
  // Set again before take_instant, so the chart at the new instant also reuses the kept track.
  c->reuse_track = true;
  take_instant(w, taken);
}

void add_solar_eclipse_commands(TKyr5Main& w) {
  // The component is added only when none exists, so a second call does not add another.
  if (!solar_eclipse_component(w.engine())) add_solar_eclipse_component(w.engine());
  tcommand_table& t = w.commands();
  tengine& e = w.engine();
  t.add(tmenu::info, {{"N&ächste Sonnenfinsternis...", "Next Solar Eclipse..."}, {}, [&w] { next_solar_eclipse(w); }});
  static constexpr tbitext kFilterMenu{"&Welche Finsternisse suchen?", "&Which Eclipses to search?"};
  static constexpr tbitext kFilters[] = {{"Alle", "All"},
                                         {"Alle lokal sichtbaren", "All locally visible"},
                                         {"Nur ringförmige oder totale", "Only annular or total"},
                                         {"Nur totale", "Only total"}};
  // The index i becomes finsternisauswahl in the order of kFilters (0 "Alle" … 3 "Nur totale"),
  // and each item shows as checked when the stored value equals its index.
  for (int i = 0; i < 4; ++i) {
    tcommand command{kFilters[i], {}, [&e, i] { e.config().finsternisauswahl = static_cast<std::uint8_t>(i); }, {},
                     [&e, i] { return e.config().finsternisauswahl == i; }};
    // All four items go into the submenu "&Welche Finsternisse suchen?" of "&Einstellungen".
    command.submenu = kFilterMenu;
    t.add(tmenu::einstellungen, std::move(command));
  }
}

}  // namespace sdro
