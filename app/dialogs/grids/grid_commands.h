// The commands of the coordinate grids and the local horizon in the main
// window: "Gradnet&ze" (horizon system, equator system, ecliptic) and
// "Lokaler Horizont" in "&Ansicht", the horizon editor "Hori&zontverlauf
// editieren..." in "&Einstellungen", and "&Gradnetz für" a body (chart kind
// 300) in "&Karte".
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sdro {

class TKyr5Main;

/// Adds the commands (call after the window exists, before it starts).
void add_grid_commands(TKyr5Main& window);

}  // namespace sdro
