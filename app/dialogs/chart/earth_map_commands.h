// The Earth map and the solar-eclipse map in the main window: the chart kind
// commands "Sonnen&finsternis" (Ctrl+F) and "&Erde" (Ctrl+E), the Earth-map
// loader 100 ms after the first paint (its notices in the object-name panel,
// the window working meanwhile), the place under the mouse on either map,
// and the click on the central line that opens "Punkt auf der Zentrallinie".
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sdro {

class TKyr5Main;

/// Adds the commands and the hooks of the chart area (call after
/// add_chart_commands, whose mouse and click handling it extends).
void add_earth_map_commands(TKyr5Main& window);

/// The Earth-map loader: reads the map files unless they are loaded, shows
/// its notices and keeps the window working; redraws a map that waited for it.
void run_earth_map_loader(TKyr5Main& window);

}  // namespace sdro
