// The table of solar eclipses:
//   sdro --eclipses solar --from DATE --to DATE [--filter all|visible|central|total] [--place LAT,LON[,HEIGHT]]
// It starts the engine without windows (settings, data directory, optional
// --config) so that the theory and the sidereal time are those of the
// program, and writes the table (events/solar_eclipse_table.h) to standard
// output.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>

#include "cli/command_line.h"

namespace sdro {

/// The interval of a request: greatest eclipse in [from_mjd, to_mjd) (UT);
/// a --to without a time of day takes in that whole day.
struct teclipse_request {
  double from_mjd = 0.0;
  double to_mjd = 0.0;
};
/// The request, or the message for the first bad or missing value (empty `error` when good).
teclipse_request eclipse_request(const tcommand_line& cl, std::string& error);

/// --eclipses: 0 on success, 2 for bad values, 1 when the start-up fails.
int run_eclipses(const tcommand_line& cl, std::ostream& out, std::ostream& err);

}  // namespace sdro
