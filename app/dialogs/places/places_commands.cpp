// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/places/places_commands.h"

#include <QAction>
#include <QLabel>
#include <QToolBar>

#include <memory>

#include "app/dialogs/places/date_place_dialog.h"
#include "app/dialogs/places/instant_dialogs.h"
#include "app/dialogs/places/place_dialog.h"
#include "app/dialogs/places/places_session.h"
#include "app/clickable_panel.h"
#include "app/main_window.h"
#include "app/tool_icon.h"
#include "engine/components/bodies_component.h"
#include "places/instant_entry.h"

namespace sdro {
namespace {

// Exact field-by-field equality, doubles included. A change in any listed field, even one
// additional minute, counts as a new instant.
bool same_instant_and_place(const tzeitort& a, const tzeitort& b) {
  return a.mjd == b.mjd && a.delta_t == b.delta_t && a.automatic_delta_t == b.automatic_delta_t &&
         a.latitude == b.latitude && a.longitude == b.longitude && a.height == b.height && a.zone == b.zone &&
         a.additional_minutes == b.additional_minutes && a.pressure == b.pressure &&
         a.temperature == b.temperature && a.use_refraction == b.use_refraction && a.place_name == b.place_name &&
         a.local_time == b.local_time && a.day == b.day && a.month == b.month && a.year == b.year;
}

/// A place dialog's result: the place, with UT or the clock time kept.
void take_place_result(TKyr5Main& w, const tzeitort& place, bool keep_ut) {
  // keep_ut is first stored as the configuration default. The place is then merged into a copy of
  // the engine's zeitort, which take_instant installs.
  tengine& e = w.engine();
  e.config().weltzeitbeibehalten = keep_ut;
  tzeitort z = e.zeitort();
  take_place(z, place, keep_ut);
  take_instant(w, z);
}

/// A new instant from a command of the menu: the satellite track ends, the cycle runs.
void new_instant(TKyr5Main& w) {
  // Unlike take_instant, this always marks positions for recalculation and runs a cycle, without
  // comparing against the previous state.
  clear_satellite_track(w.engine());
  w.engine().flags().positionenneu = true;
  w.run_cycle();
}

}  // namespace

void set_system_date(TKyr5Main& w) {
  w.engine().set_from_clock();
  new_instant(w);
}

void toggle_daylight_saving(TKyr5Main& w) {
  tzeitort& z = w.engine().zeitort();
  // Flips between 0 and 1, and any non-zero value counts as set.
  z.daylight_saving = z.daylight_saving != 0 ? 0 : 1;
  w.engine().complete_instant();  // the clock time stays, universal time moves by the hour
  new_instant(w);
}

// Installs z, lets the engine complete the instant, then compares with the previous state. The
// completed z stays installed either way. Only a real change marks positions new and runs the
// cycle; otherwise the result is false.
bool take_instant(TKyr5Main& w, const tzeitort& z) {
  tengine& e = w.engine();
  const tzeitort before = e.zeitort();
  e.zeitort() = z;
  e.complete_instant();
  if (same_instant_and_place(before, e.zeitort())) return false;
  e.flags().positionenneu = true;
  w.run_cycle();
  return true;
}

void add_places_commands(TKyr5Main& w) {
  tcommand_table& t = w.commands();
  tengine& e = w.engine();
  // One session is shared by all command lambdas through a shared_ptr, so it lives as long as any
  // command holds it.
  auto session = std::make_shared<tplaces_session>(e);
  // Commands are enabled only while no animation runs. The entry dialogs also require real-time
  // mode to be off.
  const auto idle = [&e] { return !e.flags().animationlaeuft; };
  const auto idle_not_real_time = [&e] { return !e.flags().animationlaeuft && !e.config().echtzeit; };

  t.add(tmenu::zeit_und_ort, {{"&Datum und Ort eingeben...", "&Date and Location..."},
                              QKeySequence(Qt::CTRL | Qt::Key_D),
                              [&w, &e, session] {
                                // The dialog starts from the engine's zeitort and the stored
                                // keep-UT setting. That setting is written back even when
                                // take_instant finds nothing changed.
                                TDatumortForm dialog(*session, e.zeitort(), e.config().weltzeitbeibehalten, &w);
                                if (dialog.exec() != QDialog::Accepted) return;
                                e.config().weltzeitbeibehalten = dialog.keep_ut();
                                take_instant(w, dialog.edited());
                              },
                              idle_not_real_time});
  t.add(tmenu::zeit_und_ort, {{"&Julianisches Datum...", "&Julian Date..."},
                              QKeySequence(Qt::SHIFT | Qt::Key_D),
                              [&w, &e, session] {
                                TJDForm dialog(*session, e.zeitort(), &w);
                                if (dialog.exec() == QDialog::Accepted) take_instant(w, dialog.edited());
                              },
                              idle_not_real_time});
  t.add(tmenu::zeit_und_ort, {{"S&ystemdatum", "No&w"}, QKeySequence(Qt::CTRL | Qt::Key_Y),
                              [&w] { set_system_date(w); }, idle});
  t.add(tmenu::zeit_und_ort, {{"&Tagesbruchteil...", "&Time as Day with fraction..."},
                              {},
                              [&w, &e, session] {
                                TTagbrForm dialog(*session, e.zeitort(), &w);
                                if (dialog.exec() == QDialog::Accepted) take_instant(w, dialog.edited());
                              },
                              idle_not_real_time});
  t.add(tmenu::zeit_und_ort, {{"UT Eingeben...", "UT..."},
                              QKeySequence(Qt::CTRL | Qt::Key_U),
                              [&w, &e, session] {
                                TUTForm dialog(*session, e.zeitort(), &w);
                                if (dialog.exec() == QDialog::Accepted) take_instant(w, dialog.edited());
                              },
                              idle_not_real_time});
  tcommand summer{{"&Sommerzeit", "&Daylight Saving"}, {}, [&w] { toggle_daylight_saving(w); }, idle};
  // The caption follows the current state: with daylight saving on, the item offers to switch it
  // off.
  summer.caption_now = [&e]() -> tbitext {
    return e.zeitort().daylight_saving != 0 ? tbitext{"&Winterzeit", "No Daylight Saving"}
                                            : tbitext{"&Sommerzeit", "&Daylight Saving"};
  };
  summer.separator_before = true;
  t.add(tmenu::zeit_und_ort, std::move(summer));
  t.add(tmenu::zeit_und_ort, {{"&Ort wählen...", "&Location..."},
                              QKeySequence(Qt::CTRL | Qt::Key_O),
                              [&w, &e, session] {
                                TOrtwahldialog dialog(*session, e.zeitort(), e.config().weltzeitbeibehalten, &w);
                                if (dialog.exec() == QDialog::Accepted) {
                                  take_place_result(w, dialog.edited(), dialog.keep_ut());
                                }
                              },
                              idle, {}, true});
  t.add(tmenu::zeit_und_ort, {{"&Zurück zu Heimatort", "Ret&urn Home"},
                              {},
                              [&w, &e, session] {
                                // return_home changes only this copy; take_instant installs it and
                                // runs the cycle if anything differs.
                                tzeitort z = e.zeitort();
                                session->return_home(z);
                                take_instant(w, z);
                              },
                              idle});
  t.add(tmenu::zeit_und_ort, {{"Aktueller Ort als &Heimatort", "Set Location as &Home"},
                              {},
                              [&e, session] { session->set_home(e.zeitort()); }});

  // A click on the date panel of the status line opens the date entry.
  on_click(w.date_panel(), [&w] {
    // Looks up the command by its German caption. The click does nothing while the action is
    // missing or disabled, for example during an animation or in real-time mode.
    QAction* date = w.commands().action("&Datum und Ort eingeben...");
    if (date && date->isEnabled()) date->trigger();
  });

  // The popup item and the tool buttons trigger the menu actions found by their German captions,
  // which must match those registered above.
  t.add_popup({{"Datum und Ort eingeben...", "Date and Location..."}, {},
               [&w] { w.commands().action("&Datum und Ort eingeben...")->trigger(); }, idle_not_real_time});

  QToolBar* bar = w.tool_bar();
  t.add_tool(bar, {{"Ort wählen", "Select geographic Location"}, {},
                   [&w] { w.commands().action("&Ort wählen...")->trigger(); }, idle},
             symbol_icon("O"));
  t.add_tool(bar, {{"Datum, Uhrzeit und Ort eingeben", "Enter Date, Time and Location"}, {},
                   [&w] { w.commands().action("&Datum und Ort eingeben...")->trigger(); }, idle_not_real_time},
             symbol_icon("D"));
  t.add_tool(bar, {{"Systemzeit", "Now"}, {}, [&w] { set_system_date(w); }, idle}, symbol_icon("12"));
}

}  // namespace sdro
