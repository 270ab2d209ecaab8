// --moons: the offsets of Jupiter's Galilean satellites or Saturn's five
// bright satellites from their planet as CSV, one row per satellite and
// instant (ephem/galilean_satellites.h, ephem/saturn_satellites.h).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>

#include "cli/command_line.h"

namespace sdro {

/// The CSV header: ut_iso,moon,x,y,z,x_sun,y_sun,in_shadow,behind_planet.
std::string moons_csv_header();

/// Runs --moons jupiter|saturn --from DATE --to DATE [--step DAYS] [--theory
/// own|vsop87d|vsop87c]. Every option is checked before anything is printed:
/// on bad input a message goes to err, nothing to out, and the result is 2.
/// Otherwise out receives the header and the rows, and the result is 0.
int run_moons(const tcommand_line& cl, std::ostream& out, std::ostream& err);

}  // namespace sdro
