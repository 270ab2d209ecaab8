// The texts of the conjunction search: the five lines of the found dialog
// and the messages of its validity stops, in the interface language.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "astro/zeitort.h"
#include "events/conjunction_search.h"

namespace sdro {

/// The message of a validity stop ("Der Zeitraum für Berechnungen in Sidaro
/// 3.0 wurde bei der Suche überschritten." …); empty for any other status.
std::string conjunction_stop_message(tconjunction_status status);

/// "21.12.2020 19h": the local date (zone of `z`) and the whole hour nearest
/// the instant `mjd`; an instant from 23:30 on is written as 0h of the next day.
std::string format_event_hour(const tzeitort& z, double mjd);

/// "  0°52'": an angular distance in degrees and whole minutes (its absolute
/// value), rounded to the minute (0.9999° reads "  1°00'").
std::string format_conjunction_distance(double degrees);

/// The found dialog's lines: "Konjunktion zwischen " and the first body,
/// "und " and the second, then for a hit the local date and hour, the
/// distance and which body passes north; for a miss "Keine Konjunktion
/// gefunden!" and two empty lines. `z` gives the zone of the local time.
std::array<std::string, 5> conjunction_lines(const std::string& first, const std::string& second,
                                             const tconjunction_result& result, const tzeitort& z);

}  // namespace sdro
