// The commands of the lunar formations: "Mond&krater..." in the info menu, a
// Moon-map layout without drawing and then the lunar formation search.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sdro {

class TKyr5Main;

void add_moon_commands(TKyr5Main& w);

}  // namespace sdro
