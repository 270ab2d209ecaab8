// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/solar_eclipse_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "astro/calendar.h"
#include "events/riseset_table.h"

namespace sdro {
namespace {

// Returns an empty cell for a NaN instant (kNoInstant). Otherwise it gives the ISO 8601 UT instant
// to tenths of a second, converted from the MJD through its JD.
std::string instant(double mjd) { return std::isfinite(mjd) ? iso_instant_tenths(jd_from_mjd(mjd)) : std::string(); }

// Fixed-point text with `decimals` places, for example number(0.8913, 4) gives "0.8913".
std::string number(double value, int decimals) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

/// The contact (centuries UT, 0 for none) as an instant.
std::string contact(double centuries) { return centuries != 0.0 ? instant(local_eclipse_mjd(centuries)) : std::string(); }

// Writes the 20 local columns that follow kSolarEclipseLocalHeader, each with a leading comma. For
// an eclipse that is invisible at the place, the type is written and then 19 commas, which leave
// the other 19 cells empty so the row keeps its column count.
void write_local(std::ostream& out, const LocalEclipse& l) {
  out << ',' << local_eclipse_type_name(l.type);
  if (l.type == local_none) {
    out << std::string(19, ',');
    return;
  }
  // The order C1, C2, maximum, C3, C4 matches the header. A contact stored as 0 (none) becomes an
  // empty cell through contact().
  out << ',' << contact(l.contact[0]) << ',' << contact(l.contact[1]) << ',' << contact(l.maximum) << ','
      << contact(l.contact[2]) << ',' << contact(l.contact[3]) << ',' << number(l.magnitude, 4) << ','
      << number(l.obscuration, 4);
  // Writes three groups of four cells, P, V and the Sun's altitude for C1 to C4. Each angle is
  // left empty where its contact is 0, so a partial eclipse has empty C2 and C3 angles.
  for (const auto* angles : {&l.p, &l.v, &l.sun_altitude})
    for (int i = 0; i < 4; ++i) out << ',' << (l.contact[i] != 0.0 ? number((*angles)[i], 1) : std::string());
}

}  // namespace

std::string_view solar_eclipse_type_name(int type) {
  static constexpr std::array<std::string_view, 6> kNames{
      "none", "partial", "noncentral_annular", "noncentral_total", "annular", "total"};
  // A type outside 0 to 5 falls back to "none" instead of indexing past the array.
  return type >= 0 && type < 6 ? kNames[type] : kNames[0];
}

std::string_view local_eclipse_type_name(int type) {
  static constexpr std::array<std::string_view, 4> kNames{"none", "partial", "annular", "total"};
  return type >= 0 && type < 4 ? kNames[type] : kNames[0];
}

// The position of each name is the filter value, in the order of teclipse_filter: all 0, visible
// 1, central 2, total 3.
std::optional<int> solar_eclipse_filter(std::string_view name) {
  static constexpr std::array<std::string_view, 4> kNames{"all", "visible", "central", "total"};
  for (int i = 0; i < 4; ++i)
    if (kNames[i] == name) return i;
  return std::nullopt;
}

tsolar_eclipse_list solar_eclipses_for_table(const tsolar_eclipse_options& options, const tzeitort& z,
                                             double from_mjd, double to_mjd) {
  // The new moon lies within a day of greatest eclipse.
  tsolar_eclipse_list list = solar_eclipses_between(options, z, from_mjd - 1.0, to_mjd + 1.0);
  // Keeps only the eclipses whose greatest eclipse falls in [from_mjd, to_mjd). The test is
  // written as a negated range, so a NaN greatest_mjd also fails it and is removed.
  std::erase_if(list.eclipses, [&](const tsolar_eclipse_search& s) {
    return !(s.eclipse.greatest_mjd >= from_mjd && s.eclipse.greatest_mjd < to_mjd);
  });
  return list;
}

void write_solar_eclipse_table(std::ostream& out, const tsolar_eclipse_list& list, bool with_place) {
  out << kSolarEclipseHeader;
  if (with_place) out << ',' << kSolarEclipseLocalHeader;
  out << '\n';
  for (const tsolar_eclipse_search& s : list.eclipses) {
    const tsolar_eclipse& e = s.eclipse;
    // The date column is the first 10 characters of the ISO instant, its YYYY-MM-DD part. A NaN
    // instant gives an empty string, and substr of that stays empty.
    out << instant(e.greatest_mjd).substr(0, 10) << ',' << solar_eclipse_type_name(e.type) << ','
        << instant(e.first_contact_mjd) << ',' << instant(e.last_contact_mjd) << ','
        << instant(e.central_begin_mjd) << ',' << instant(e.central_end_mjd);
    // The longitude is negated because it is stored with west positive, while the column is east
    // positive. The duration is stored in minutes and written in seconds (×60).
    if (e.max_duration_index >= 0) {
      const tfinsternisergebnis& m = e.max_duration;
      out << ',' << instant(m.mjd) << ',' << number(-m.longitude, 3) << ',' << number(m.latitude, 3) << ','
          << number(m.duration * 60.0, 1);
    } else {
      // Without a central moment, the four max-duration cells stay empty.
      out << ",,,,";
    }
    if (with_place) write_local(out, s.local);
    out << '\n';
  }
}

}  // namespace sdro
