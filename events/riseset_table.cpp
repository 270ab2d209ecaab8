// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/riseset_table.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "astro/calendar.h"
#include "astro/delta_t.h"

namespace sdro {
namespace {

// Pairs a command-line name with the subject it selects; the one table below serves both the name
// lookup and the reverse lookup of planet names.
struct tname {
  std::string_view name;
  triseset_subject subject;
};
// The order here is the order riseset_subject_names lists the names in; only the planet entries
// carry a planet number, the others keep the default one.
constexpr std::array<tname, 11> kNames{{
    {"sun", {triseset_subject::sun, {}}},
    {"moon", {triseset_subject::moon, {}}},
    {"mercury", {triseset_subject::planet, pn_merkur}},
    {"venus", {triseset_subject::planet, pn_venus}},
    {"mars", {triseset_subject::planet, pn_mars}},
    {"jupiter", {triseset_subject::planet, pn_jupiter}},
    {"saturn", {triseset_subject::planet, pn_saturn}},
    {"uranus", {triseset_subject::planet, pn_uranus}},
    {"neptune", {triseset_subject::planet, pn_neptun}},
    {"pluto", {triseset_subject::planet, pn_pluto}},
    {"twilight", {triseset_subject::twilight, {}}},
}};

// Linear search over the planet entries only; a number with no entry yields "?".
std::string_view planet_name(tplanetnummer number) {
  for (const tname& n : kNames) {
    if (n.subject.kind == triseset_subject::planet && n.subject.planet_number == number) return n.name;
  }
  return "?";
}

/// "2024-06-18"; years outside 0..9999 with a sign and four digits at least.
std::string iso_date(int year, int month, int day) {
  // Years 0..9999 print as "2024-06-18"; others get a sign and at least four digits, e.g. −44
  // gives "-0044-03-15" and 12000 gives "+12000-01-01".
  char buffer[64];
  if (year >= 0 && year <= 9999) {
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
  } else {
    std::snprintf(buffer, sizeof buffer, "%c%04d-%02d-%02d", year < 0 ? '-' : '+', std::abs(year), month, day);
  }
  return buffer;
}

/// The state text without the blanks that pad it for display.
std::string trimmed_state(const std::string& s) {
  // Drops only the trailing blanks, e.g. "hell    " becomes "hell"; an all-blank text such as the
  // default " " becomes empty, so the state column stays empty.
  const std::size_t end = s.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

/// One row of the table.
void write_row(std::ostream& out, const std::string& date, std::string_view body, const RiseSetResult& r,
               double jd0, double zone) {
  // jd0 is the UT Julian date of local midnight, so hours/24 added to it gives the event's UT
  // instant; an event not found leaves its CSV field empty.
  const auto at = [&](bool found, double hours, double z) {
    return found ? iso_instant(jd0 + hours / 24.0, z) : std::string();
  };
  // Left empty when there is no transit, so the altitude column is blank too.
  char altitude[32] = "";
  if (r.transit_found) std::snprintf(altitude, sizeof altitude, "%.2f", r.culmination_altitude);
  // The ten fields follow kRisesetHeader: three UT times (zone 0, suffix "Z"), the same three at
  // the zone, the altitude, the state.
  out << date << ',' << body << ',' << at(r.rise_found, r.rise, 0) << ',' << at(r.transit_found, r.transit, 0)
      << ',' << at(r.set_found, r.set, 0) << ',' << at(r.rise_found, r.rise, zone) << ','
      << at(r.transit_found, r.transit, zone) << ',' << at(r.set_found, r.set, zone) << ',' << altitude << ','
      << trimmed_state(r.state_text) << '\n';
}

}  // namespace

std::optional<triseset_subject> riseset_subject(std::string_view name) {
  // Lowercases through unsigned char so tolower gets a valid value for bytes above 127; "Moon" and
  // "MOON" both match "moon".
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const tname& n : kNames) {
    if (n.name == lower) return n.subject;
  }
  return std::nullopt;
}

std::string riseset_subject_names() {
  std::string s;
  // The separator goes before every name but the first, giving "sun|moon|…|twilight".
  for (const tname& n : kNames) s += (s.empty() ? "" : "|") + std::string(n.name);
  return s;
}

namespace {

/// The local clock of the instant in whole seconds, or tenths of a second
/// with `tenths`, rounded first so that 23:59:59.97 becomes the next day's
/// 00:00:00.0: "YYYY-MM-DDTHH:MM:SS[.f]".
std::string iso_clock(double jd, double zone_hours, bool tenths) {
  const int per_second = tenths ? 10 : 1;
  const double units_per_day = 86400.0 * per_second;
  // Rounding the Julian date itself, not the clock fields, keeps date and time consistent when a
  // time rounds across midnight.
  const double local = std::round((jd + zone_hours / 24.0) * units_per_day) / units_per_day;
  const tcalendar_date d = jd_to_calendar(local);
  long units = std::lround(d.hour * 3600.0 * per_second);
  tcalendar_date day = d;
  if (units >= 86400L * per_second) {  // the hour of the calendar routine may round up to 24 h
    // floor(local − 0.5) + 0.5 is the midnight that starts the day, so adding one more day gives
    // the next calendar date.
    day = jd_to_calendar(std::floor(local - 0.5) + 1.5);
    units -= 86400L * per_second;
  }
  const int seconds = static_cast<int>(units / per_second);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%sT%02d:%02d:%02d", iso_date(day.year, day.month, day.day).c_str(),
                seconds / 3600, seconds / 60 % 60, seconds % 60);
  std::string s = buffer;
  // With tenths, units % 10 is the single digit after the point, e.g. 5.4 s is 54 units, giving
  // ".4".
  if (tenths) s += "." + std::to_string(units % per_second);
  return s;
}

}  // namespace

std::string iso_instant(double jd, double zone_hours) {
  std::string s = iso_clock(jd, zone_hours, false);
  // Only an offset of exactly 0 prints "Z"; otherwise it is rounded to whole minutes, e.g. 5.5 h
  // gives "+05:30" and −3.5 h gives "-03:30".
  if (zone_hours == 0.0) return s + "Z";
  const long minutes = std::lround(std::abs(zone_hours) * 60.0);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%c%02ld:%02ld", zone_hours < 0 ? '-' : '+', minutes / 60, minutes % 60);
  return s + buffer;
}

std::string iso_instant_tenths(double jd) { return iso_clock(jd, 0.0, true) + "Z"; }

void write_riseset_table(std::ostream& out, const triseset_request& q, const ttheoriewahl& selection,
                         const treference_altitudes& reference) {
  out << kRisesetHeader << '\n';
  // The hour 12 − zone is local noon in UT, a moment well inside the local day, so local_day_start
  // finds that day's midnight; a 'to' date before 'from' makes days negative and no rows are
  // written.
  const double first = calendar_to_jd(q.from_day, q.from_month, q.from_year, 12.0 - q.zone);
  const double last = calendar_to_jd(q.to_day, q.to_month, q.to_year, 12.0 - q.zone);
  const long days = std::lround(last - first);
  for (long i = 0; i <= days; ++i) {
    const double noon = first + static_cast<double>(i);  // local noon of the day, UT
    // ΔT is taken once, at local noon, for the whole day.
    const triseset_context c{noon, delta_t(noon), q.latitude, q.longitude, q.zone};
    const double jd0 = local_day_start(c);
    // The row's date is the local calendar date of that noon, not the UT date.
    const tcalendar_date local = jd_to_calendar(noon + q.zone / 24.0);
    const std::string date = iso_date(local.year, local.month, local.day);
    switch (q.subject.kind) {
      case triseset_subject::sun:
        write_row(out, date, "sun", RiseSetSunMoon(selection, reference, rs_sun, rs_sun, c)[rs_sun - 1], jd0, q.zone);
        break;
      case triseset_subject::moon:
        write_row(out, date, "moon", RiseSetSunMoon(selection, reference, rs_moon, rs_moon, c)[0], jd0, q.zone);
        break;
      case triseset_subject::planet:
        write_row(out, date, planet_name(q.subject.planet_number),
                  RiseSetPlanet(reference, selection, q.subject.planet_number, c), jd0, q.zone);
        break;
      case triseset_subject::twilight: {
        // One call scans all three twilight altitudes on the same hourly Sun samples; each result
        // sits at index kind − 1.
        const auto r = RiseSetSunMoon(selection, reference, rs_civil, rs_astronomical, c);
        write_row(out, date, "civil", r[rs_civil - 1], jd0, q.zone);
        write_row(out, date, "nautical", r[rs_nautical - 1], jd0, q.zone);
        write_row(out, date, "astronomical", r[rs_astronomical - 1], jd0, q.zone);
        break;
      }
    }
  }
}

}  // namespace sdro
