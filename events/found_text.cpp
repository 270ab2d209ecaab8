// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/found_text.h"

#include <cmath>

#include "astro/instant.h"
#include "astro/language.h"
#include "astro/text_format.h"

namespace sdro {

std::string found_instant_text(const tzeitort& z) {
  tzeitort c = z;
  civil_from_instant(c);
  // Move the instant to its whole hour first, so that date and hour agree.
  const double hour = std::floor(c.local_time + 0.5);
  c.mjd += (hour - c.local_time) / 24.0;
  civil_from_instant(c);
  const long shown = std::lround(c.local_time);
  return format_calendar_date(c.day, c.month, c.year, '.') + " " + std::to_string(shown == 24 ? 0 : shown) + "h";
}

std::string_view no_event_found_text() { return tr("Kein Ereingnis gefunden!", "No Event found!"); }

}  // namespace sdro
