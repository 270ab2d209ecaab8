// The tracking panel in the main window: "Objekt verfolgen" shows or hides
// it, and the body entries of the menu "&Info" ("&Sonne", the planets,
// "&Mond") tell where a body stands and offer to follow it. A star or
// deep-sky object is offered the same way by its chooser (follow_offer).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace sdro {

class TKyr5Main;
struct ttracked_place;

void add_tracking_commands(TKyr5Main& window);

/// The lines of an object's place as the tracking panel writes them.
std::string tracking_lines(TKyr5Main& window, const ttracked_place& place);

/// Shows `text` and asks whether the status line shall follow the object;
/// true for Yes.
bool follow_offer(TKyr5Main& window, const std::string& text);

}  // namespace sdro
