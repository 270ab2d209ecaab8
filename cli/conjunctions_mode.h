// --conjunctions: every conjunction of two bodies from --from to --to, as the
// conjunction search dialog finds them one after the other.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>

#include "cli/command_line.h"

namespace sdro {

/// "2020-12-21T18:20:35": ISO 8601 of a Julian Date rounded to the second.
std::string iso_second_from_jd(double jd);

/// Runs --conjunctions BODY1,BODY2 --from DATE --to DATE [--in ra|lon]
/// [--place LAT,LON[,HEIGHT]]. BODY1 is the Sun, the Moon, a planet, a star
/// of the star file by name, or an asteroid or comet of the element files
/// (the data directory's and --elements); BODY2 any of these but a star.
/// Output: body1,body2,ut_iso,separation_deg,north_body, one row per
/// conjunction in (--from, --to]. Exit codes: 0 done; 1 a failed start, or
/// the search reached the end of the program's time range or of Pluto's
/// series (the message on err after the rows found); 2 a bad option.
int run_conjunctions(const tcommand_line& cl, std::ostream& out, std::ostream& err);

}  // namespace sdro
