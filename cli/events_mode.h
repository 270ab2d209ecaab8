// --events: the event search of the dialog "Ereignis suchen" repeated over
// a range of dates as its "&Nochmals" repeats it; one CSV row per event.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>

#include "cli/command_line.h"

namespace sdro {

/// The CSV header: event,body,ut_iso,value,unit.
std::string events_csv_header();

/// Runs --events BODY --event KIND --from DATE --to DATE [--interval DAYS]
/// [--repetitions N] [--elements FILE]. BODY is a planet, the Sun, the Moon
/// (German or English name) or an asteroid or comet of the element files;
/// KIND one of the command-line names of the event kinds. Without
/// --interval the dialog's interval of 15 days holds with its overrides per
/// body and kind; an --interval is taken as given. Each search runs at most
/// --repetitions steps (default 300); a search without a hit goes on from
/// where it stopped. Every event after --from up to --to is printed, the
/// instant in UT rounded to the second. The Sun, the Moon and the planets
/// are computed by the theories of the start as for --ephemeris (without
/// starting the engine), with --config by those of the file.
/// Exit codes: 0 done; 1 a failed start, or the search reached the end of
/// the computable time or of Pluto's theory (the message on `err` after the
/// rows found so far); 2 a bad option, an unknown body, or a kind the body
/// does not allow (the message lists the kinds it allows).
int run_events(const tcommand_line& cl, std::ostream& out, std::ostream& err);

}  // namespace sdro
