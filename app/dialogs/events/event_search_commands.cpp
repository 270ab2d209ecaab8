// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/events/event_search_commands.h"

#include "app/dialogs/events/event_search_dialog.h"
#include "app/dialogs/places/places_commands.h"
#include "app/main_window.h"
#include "engine/components/small_bodies_component.h"
#include "engine/engine.h"

namespace sdro {

void show_event_search(TKyr5Main& w) {
  tengine& e = w.engine();
  // Without the small-bodies component both tables are passed as null. The dialog's lists then
  // stay empty and their body buttons are disabled.
  const tsmall_bodies_component* small = small_bodies_component(e);
  TExtremumsuchen dialog(e.zeitort(), e.config().ereignissuche, small ? &small->asteroid_table() : nullptr,
                         small ? &small->comet_table() : nullptr, e.config().theorie, e.config().echtzeit,
                         w.messages(), &w);
  const int result = dialog.exec();
  // Both the dialog's cancel result and a plain Rejected leave the stored settings and the chart
  // untouched.
  if (result == kEventSearchCancel || result == QDialog::Rejected) return;
  // Stored after either "&Beenden" or "&Beenden und Datum übernehmen".
  e.config().ereignissuche = dialog.settings();
  // Only the take-date result moves the chart to the instant the dialog kept.
  if (result == kEventSearchTakeDate) take_instant(w, dialog.instant());
}

void add_event_search_commands(TKyr5Main& w) {
  // Ctrl+F3 opens the dialog.
  w.commands().add(tmenu::info, {{"&Ergeignis suchen...", "&Find Event..."},
                                 QKeySequence(Qt::CTRL | Qt::Key_F3),
                                 [&w] { show_event_search(w); }});
}

}  // namespace sdro
