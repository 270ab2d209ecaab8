// The texts of the dialog that reports a found event ("Ereignis gefunden"),
// shared by the event search and the conjunction search.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "astro/zeitort.h"

namespace sdro {

/// The local date and hour of the instant of z (its MJD, at its place and
/// zone): the date in the user's short format, a blank, the hour rounded to
/// the nearest whole hour and "h" ("13.12.2026 5h"). From half past eleven
/// at night on the hour carries into the next day ("14.12.2026 0h"), so
/// "24h" never appears.
std::string found_instant_text(const tzeitort& z);

/// "Kein Ereingnis gefunden!" / "No Event found!": the line of a search
/// without a hit.
std::string_view no_event_found_text();

}  // namespace sdro
