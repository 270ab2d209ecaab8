// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/lunar_phenomena_mode.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include "astro/constants.h"
#include "astro/delta_t.h"
#include "astro/language.h"
#include "cli/ephemeris_mode.h"
#include "cli/option_text.h"
#include "events/lunar_eclipse.h"
#include "events/moon_phases.h"
#include "events/riseset_table.h"
#include "events/seasons.h"

namespace sdro {
namespace {

/// What a mode reads from --from and --to: a span of UT (JD) and the theories.
struct tspan {
  double first = 0.0;  ///< JD of UT, included
  double end = 0.0;    ///< JD of UT, excluded
  int first_year = 0, last_year = 0;
  ttheoriewahl selection;
  std::string error;
};

/// --from and --to of `mode`: instants (a date alone from its start to the
/// end of the --to day), or with `years` years alone.
tspan read_span(const tcommand_line& cl, const char* mode, bool years) {
  tspan s;
  const char* form = years ? "YYYY" : "YYYY-MM-DD";
  if (!cl.from || !cl.to) {
    s.error = std::string(mode) + std::string(tr(": die Option ", ": the option ")) + (cl.from ? "--to " : "--from ") +
              form + std::string(tr(" fehlt", " is missing"));
    return s;
  }
  for (const tcommand_date* d : {&*cl.from, &*cl.to}) {
    if (years && !d->year_only) {
      s.error = bad_value(d == &*cl.from ? "--from" : "--to", d->text,
                          tr("erwartet ein Jahr YYYY", "expected a year YYYY"));
      return s;
    }
  }
  s.first_year = cl.from->year;
  s.last_year = cl.to->year;
  s.first = cl.from->jd_ut();
  s.end = cl.to->jd_ut() + (cl.to->has_time ? 0.0 : 1.0);
  if (s.end <= s.first || s.last_year < s.first_year) {
    s.error = "--to " + echoed(cl.to->text) + std::string(tr(" liegt vor --from ", " lies before --from ")) +
              echoed(cl.from->text);
    return s;
  }
  s.error = choose_theories(cl, s.selection);
  return s;
}

double ut_from_jde(double jde) { return jde - delta_t(jde) / kSecondsPerDay; }
double jde_from_ut(double jd) { return jd + delta_t(jd) / kSecondsPerDay; }

/// The ISO instant of a JDE in UT to 0.1 s, empty for 0 (no such contact).
std::string ut_text(double jde) { return jde == 0.0 ? std::string() : iso_instant_tenths(ut_from_jde(jde)); }

int failed_usage(std::ostream& err, const std::string& message) {
  err << "sdro: " << message << '\n';
  return kExitBadUsage;
}

}  // namespace

int run_lunar_eclipses(const tcommand_line& cl, std::ostream& out, std::ostream& err) {
  const tspan s = read_span(cl, "--eclipses lunar", false);
  if (!s.error.empty()) return failed_usage(err, s.error);
  out << "date_ut,type,p1_ut,u1_ut,u2_ut,max_ut,u3_ut,u4_ut,p4_ut,umbral_magnitude,penumbral_magnitude\n";
  // Eclipses whose maximum lies in the span; the search starts an eclipse's
  // length early so that one of the first moments is not missed.
  for (double jde = jde_from_ut(s.first) - 0.3;;) {
    const tlunar_eclipse e = next_lunar_eclipse(s.selection, jde);
    if (e.type == tlunar_eclipse_type::none || ut_from_jde(e.maximum) >= s.end) break;
    jde = e.maximum + 1.0;
    if (ut_from_jde(e.maximum) < s.first) continue;
    char magnitudes[64];
    std::snprintf(magnitudes, sizeof magnitudes, "%.4f,%.4f", e.umbral_magnitude, e.penumbral_magnitude);
    const std::string max = ut_text(e.maximum);
    out << max.substr(0, max.find('T')) << ',' << lunar_eclipse_type_name(e.type) << ',' << ut_text(e.p1) << ','
        << ut_text(e.u1) << ',' << ut_text(e.u2) << ',' << max << ',' << ut_text(e.u3) << ',' << ut_text(e.u4)
        << ',' << ut_text(e.p4) << ',' << magnitudes << '\n';
  }
  return out.good() ? kExitOk : kExitFailed;
}

int run_phases(const tcommand_line& cl, std::ostream& out, std::ostream& err) {
  const tspan s = read_span(cl, "--phases", false);
  if (!s.error.empty()) return failed_usage(err, s.error);
  out << "phase,ut_iso\n";
  // From the quarter before the span to the first one after it.
  double k = std::floor((jde_from_ut(s.first) - 2451550.09765) / 29.530588853) - 1.0;
  for (;; k += 0.25) {
    const double ut = ut_from_jde(phase_jde_ephemeris(s.selection, k));
    if (ut >= s.end) break;
    if (ut < s.first) continue;
    out << phase_event_name(static_cast<int>(std::lround(4.0 * (k - std::floor(k))))) << ','
        << iso_instant_tenths(ut) << '\n';
  }
  return out.good() ? kExitOk : kExitFailed;
}

int run_seasons(const tcommand_line& cl, std::ostream& out, std::ostream& err) {
  const tspan s = read_span(cl, "--seasons", true);
  if (!s.error.empty()) return failed_usage(err, s.error);
  out << "event,ut_iso\n";
  for (int year = s.first_year; year <= s.last_year; ++year) {
    const std::array<double, 4> events = SeasonTimes(s.selection, year);
    for (int i = 0; i < 4; ++i) out << season_event_name(i) << ',' << ut_text(events[i]) << '\n';
  }
  return out.good() ? kExitOk : kExitFailed;
}

}  // namespace sdro
