// SPDX-License-Identifier: GPL-3.0-or-later
// --eclipses solar: not part of this build yet; it answers so instead of
// printing an empty table.
#include <ostream>

#include "astro/language.h"
#include "cli/lunar_phenomena_mode.h"

namespace sdro {

int run_solar_eclipses(const tcommand_line&, std::ostream&, std::ostream& err) {
  err << "sdro: --eclipses solar"
      << tr(": Sonnenfinsternisse kann diese Ausgabe noch nicht berechnen",
            ": this build cannot compute solar eclipses yet")
      << '\n';
  return kExitFailed;
}

}  // namespace sdro
