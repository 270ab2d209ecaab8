// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/moon/moon_commands.h"

#include "app/commands.h"
#include "app/dialogs/moon/lunar_formation_search.h"
#include "app/main_window.h"
#include "engine/engine.h"
#include "engine/lunar_formation_layout.h"

namespace sdro {

namespace {

void find_lunar_formation(TKyr5Main& w) {
  const tlunar_formation_lists lists = lunar_formation_layout(w.engine());
  TFrmMondkratersuche d(lists, &w);
  d.exec();
  // The Moon map that marks the choice is a view of its own; until it is
  // there the search ends with the dialog.
}

}  // namespace

void add_moon_commands(TKyr5Main& w) {
  tengine& e = w.engine();
  w.commands().add(tmenu::info, {{"Mond&krater...", "Lunar formation..."}, {}, [&w] { find_lunar_formation(w); },
                                 [&e] { return e.optional_data().moon_map && !e.flags().animationlaeuft; }});
}

}  // namespace sdro
