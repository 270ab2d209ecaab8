// --satellite and --passes: an Earth satellite's orbit and view as CSV, and
// its visible passes, from the same computation as the chart and the
// satellite dialog (satellites/satellite_view.h, satellites/passes.h).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>

#include "cli/command_line.h"

namespace sdro {

/// Runs --satellite NAME|NUMBER [--tle FILE] (--from DATE --to DATE --step
/// SECONDS | --since-epoch START,STOP,STEP) [--place LAT,LON[,HEIGHT]].
/// Every option is checked before anything is printed: on bad input a
/// message goes to err and the result is 2 (1 when the element file cannot
/// be read or gives no set). Otherwise out receives the header and the rows.
int run_satellite(const tcommand_line& cl, std::ostream& out, std::ostream& err);

/// Runs --passes NAME|NUMBER|all [--tle FILE] --from DATE --to DATE --place
/// LAT,LON[,HEIGHT]: the passes with a visible part, by the visibility
/// rules of the satellite dialog (the Sun's limit `satellitensonnenhoehe`
/// and the epoch window `satellitentage` of the configuration, --config).
int run_passes(const tcommand_line& cl, std::ostream& out, std::ostream& err);

}  // namespace sdro
