// Everything the main window is made of beyond its shell: the components of
// the engine and the commands of every subsystem, in their order. main.cpp
// and the window pictures (app/tests/window_snapshots.cpp) build the same
// window with it.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sdro {

class TKyr5Main;

/// Adds the engine's components and the subsystems' commands (before start()).
void add_window_parts(TKyr5Main& window);

}  // namespace sdro
