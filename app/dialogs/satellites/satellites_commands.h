// The satellite commands of the main window: "&Erdsatelliten..." (the
// chooser), "Erdsatelliten &zeigen" and "S&atellit" (the satellite dialog).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sdro {

class TKyr5Main;

void add_satellites_commands(TKyr5Main& window);

}  // namespace sdro
