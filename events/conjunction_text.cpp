// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/conjunction_text.h"

#include <cmath>

#include "astro/calendar.h"
#include "astro/instant.h"
#include "astro/language.h"
#include "astro/text_format.h"

namespace sdro {

std::string conjunction_stop_message(tconjunction_status status) {
  switch (status) {
    case tconjunction_status::beyond_time_range:
      return std::string(tr("Der Zeitraum für Berechnungen in Sidaro 3.0 wurde bei der Suche überschritten.",
                            "Invalid Time for Calculations in Sidaro 3.0 was reached during Search."));
    case tconjunction_status::beyond_pluto_range:
      return std::string(tr("Der Zeitraum für die Berechnung von Plutoephemeriden wurde überschritten.",
                            "Invalid Time for Calculations of Pluto Ephemerides was reached during Search."));
    default:
      return {};
  }
}

std::string format_event_hour(const tzeitort& z, double mjd) {
  // Round the local instant to the whole hour first, so that the date
  // carries into the next day instead of reading "24h".
  const double offset = zone_offset(z) / 24.0;
  tzeitort local = z;
  // A millisecond past the hour keeps the civil date off the day's edge.
  local.mjd = std::round((mjd + offset) * 24.0) / 24.0 - offset + 1e-8;
  civil_from_instant(local);
  const long hour = std::lround(local.local_time) % 24;
  return format_calendar_date(local.day, local.month, local.year, '.') + " " + std::to_string(hour) + "h";
}

std::string format_conjunction_distance(double degrees) {
  // Whole minutes first: packing first and rounding the packed number to
  // two decimals would write 0.9999° as 0°60'.
  const double minutes = std::round(std::fabs(degrees) * 60.0);
  const double packed = std::floor(minutes / 60.0) + std::fmod(minutes, 60.0) / 100.0;
  return format_deg_minutes(format_fixed(3, 2, packed));
}

std::array<std::string, 5> conjunction_lines(const std::string& first, const std::string& second,
                                             const tconjunction_result& result, const tzeitort& z) {
  std::array<std::string, 5> lines;
  lines[0] = std::string(tr("Konjunktion zwischen ", "Conjuction between ")) + first;
  lines[1] = std::string(tr("und ", "and ")) + second;
  if (result.status != tconjunction_status::found) {
    lines[2] = std::string(tr("Keine Konjunktion gefunden!", "No Conjuctions found!"));
    return lines;
  }
  lines[2] = format_event_hour(z, mjd_from_jd(result.jd_ut));
  lines[3] = format_conjunction_distance(result.separation);
  lines[4] = first + " " + std::string(result.separation >= 0.0 ? tr(" nördlich", " northern") : tr(" südlich", " southern"));
  return lines;
}

}  // namespace sdro
