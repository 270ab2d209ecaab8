// The headless modes of the Moon's phenomena and the seasons, as CSV with
// ISO 8601 instants of UT rounded to 0.1 s (ΔT by the program's model):
//   --eclipses lunar --from DATE --to DATE
//     date_ut,type,p1_ut,u1_ut,u2_ut,max_ut,u3_ut,u4_ut,p4_ut,umbral_magnitude,penumbral_magnitude
//   --phases --from DATE --to DATE      phase,ut_iso
//   --seasons --from YEAR --to YEAR     event,ut_iso
// The theories are those of the start, or of --theory and --moon.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>

#include "cli/command_line.h"

namespace sdro {

int run_lunar_eclipses(const tcommand_line& cl, std::ostream& out, std::ostream& err);
int run_phases(const tcommand_line& cl, std::ostream& out, std::ostream& err);
int run_seasons(const tcommand_line& cl, std::ostream& out, std::ostream& err);

}  // namespace sdro
