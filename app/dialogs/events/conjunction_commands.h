// The command of the conjunction search in the main window: "Konj&unktionen..."
// (menu "&Info", Shift+F3).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sdro {

class TKyr5Main;

/// Adds "Konj&unktionen..."; the main window keeps the chosen star between
/// openings. Call before the window starts.
void add_conjunction_commands(TKyr5Main& window);

/// Opens the conjunction search on the chart's instant; `star_index` is
/// the star kept by the window (updated unless the dialog is cancelled).
void show_conjunction_search(TKyr5Main& window, int& star_index);

}  // namespace sdro
