// --ephemeris: apparent places of a body as CSV, one row per instant, from
// the same computation as the chart (ephem/ephemeris_row.h).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>

#include <string>

#include "astro/bodies.h"
#include "cli/command_line.h"
#include "ephem/theory_selection.h"

namespace sdro {

/// What --ephemeris computes: the Sun, the Moon or a planet, else (no
/// target) an object of the catalogues (a star by its name in the star
/// file, a zone-catalogue star, a deep-sky object), looked up only when the
/// name is none of the ten bodies (cli/catalogue_ephemeris.h).
struct tephemeristarget {
  tkoerper body = sonne;
};

/// The body named on the command line (English or German, any case);
/// nothing when the name is none of the ten bodies.
std::optional<tephemeristarget> find_ephemeris_target(std::string_view name);

/// Runs --ephemeris BODY --from DATE --to DATE [--step DAYS] [--place
/// LAT,LON[,HEIGHT]] [--theory own|vsop87d|vsop87c] [--moon brown|elp]
/// [--from-body VIEWPOINT]. With --from-body, BODY and VIEWPOINT are the Sun
/// or a planet (the Earth included) and no --place is taken.
/// BODY is one of the ten bodies, else a star, zone star or deep-sky object
/// of the catalogues (the engine is started for them, with --datadir and
/// --ini). Every option and the name are checked before anything is printed:
/// on bad input a message goes to err, nothing to out, and the result is 2
/// (1 when the catalogues cannot be loaded). Otherwise out receives the
/// header and the rows, and the result is 0.
int run_ephemeris(const tcommand_line& cl, std::ostream& out, std::ostream& err);

// Shared with the other table modes (--moons):
/// Rows from --from to --to every step days, --to included.
double row_count(double jd_from, double jd_to, double step);
/// --from, --to (JD of UT) and --step (days, default 1) of a table mode
/// named `mode`, or a message for the first that is missing or bad.
std::string read_time_range(const tcommand_line& cl, std::string_view mode, double& jd_from, double& jd_to,
                            double& step);
/// The theory selection --theory and --moon ask for, or a message.
std::string choose_theories(const tcommand_line& cl, ttheoriewahl& sel);

}  // namespace sdro
