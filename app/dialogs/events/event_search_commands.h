// The command of the event search in the main window: "&Ergeignis suchen..."
// (menu "&Info", Ctrl+F3).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sdro {

class TKyr5Main;

/// Adds the command. Call before the window starts.
void add_event_search_commands(TKyr5Main& window);

/// Opens the dialog on the chart's instant; its settings are stored unless
/// it was cancelled, and a taken event's instant becomes the chart's.
void show_event_search(TKyr5Main& window);

}  // namespace sdro
