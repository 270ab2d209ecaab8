// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/events/conjunction_commands.h"

#include <memory>

#include "app/dialogs/events/conjunction_dialog.h"
#include "app/dialogs/places/places_commands.h"
#include "app/main_window.h"
#include "engine/engine.h"

namespace sdro {

// Runs the conjunction search modally and carries its outcome back. Unless it is cancelled, the
// settings go to the engine's config and the chosen star to the caller's index. On the take-date
// result with a found conjunction, that instant is passed to take_instant.
void show_conjunction_search(TKyr5Main& w, int& star_index) {
  tengine& e = w.engine();
  TKonjunktionsuchen dialog(e, e.messages(), star_index, &w);
  const int result = dialog.exec();
  if (result == TKonjunktionsuchen::kCancel) return;
  e.config().konjunktionssuche = dialog.settings();
  star_index = dialog.star_index();
  if (result == TKonjunktionsuchen::kTakeDate && dialog.last_conjunction()) take_instant(w, *dialog.last_conjunction());
}

void add_conjunction_commands(TKyr5Main& w) {
  // The star chosen last: index 1 of the star list until one is chosen.
  auto star_index = std::make_shared<int>(1);
  // The shared int is copied into the command, so the star index outlives this call and persists
  // between openings; the window is captured by reference.
  w.commands().add(tmenu::info, {{"Konj&unktionen...", "Conj&unctions..."},
                                 QKeySequence(Qt::SHIFT | Qt::Key_F3),
                                 [&w, star_index] { show_conjunction_search(w, *star_index); }});
}

}  // namespace sdro
