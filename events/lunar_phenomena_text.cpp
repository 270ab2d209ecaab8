// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/lunar_phenomena_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/instant.h"
#include "astro/instant_text.h"
#include "astro/language.h"
#include "astro/names.h"
#include "astro/text_format.h"
#include "events/moon_phases.h"
#include "events/seasons.h"

namespace sdro {
namespace {

/// " 14.  3.  2025 07:58": the civil date and clock time of the copy, to
/// the nearest minute.
std::string contact_time(const tzeitort& z) {
  // The instant is first rounded to a whole minute (1440 per day) on a copy, so the date and the
  // clock time both come from that one minute; the later lround of the clock time then only
  // removes floating error and cannot reach 24:00 on the old date.
  tzeitort shown = z;
  shown.mjd = std::round(z.mjd * 1440.0) / 1440.0;
  civil_from_instant(shown);
  const long minutes = std::lround(shown.local_time * 60.0);
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%3d.%3d.%6d %02ld:%02ld", shown.day, shown.month, shown.year,
                minutes / 60, minutes % 60);
  return buffer;
}

}  // namespace

tzeitort zeitort_at_jde(const tzeitort& z, double jde) {
  tzeitort r = z;
  // mjd holds universal time: the JDE minus the MJD offset is dynamical time as MJD, and
  // subtracting ΔT (seconds, turned into days) gives UT. This first pass uses z's ΔT, which
  // belongs to z's own date.
  r.mjd = jde - kMjdOffset - z.delta_t / kSecondsPerDay;
  civil_from_instant(r);
  // An automatic ΔT of the new date differs slightly: once more with it.
  r.mjd = jde - kMjdOffset - r.delta_t / kSecondsPerDay;
  civil_from_instant(r);
  return r;
}

tlunar_eclipse_text lunar_eclipse_text(const tlunar_eclipse& e, const tzeitort& z) {
  tlunar_eclipse_text t;
  const auto at = [&z](double jde) { return contact_time(zeitort_at_jde(z, jde)); };
  const std::string max = at(e.maximum);
  // The headline keeps only the date: everything before the last space of the contact text, which
  // drops the hh:mm.
  t.headline = std::string(tr("Mondfinsternis vom ", "Lunar Eclipse of ")) + max.substr(0, max.rfind(' '));
  // A total eclipse also has the umbral contacts U1 and U4, so both partial and total count as
  // umbral.
  const bool umbral = e.type == tlunar_eclipse_type::partial || e.type == tlunar_eclipse_type::total;
  const bool total = e.type == tlunar_eclipse_type::total;
  const struct {
    const char* german;
    const char* english;
    double jde;
    bool shown;
  } lines[] = {
      {"Erster Kontakt mit dem Halbschatten: ", "First Contact with Penumbra: ", e.p1, true},
      {"Erster Kontakt mit dem Kernschatten: ", "First Contact with Umbra", e.u1, umbral},
      {"Beginn der totalen Phase: ", "Begin of total phase", e.u2, total},
      {"Maximum der Finsternis: ", "Maximum of Eclipse", e.maximum, true},
      {"Ende der totalen Phase: ", "End of total phase", e.u3, total},
      {"Letzter Kontakt mit dem Kernschatten: ", "Last Contact with Umbra: ", e.u4, umbral},
      {"Letzter Kontakt mit dem Halbschatten: ", "Last Contact with Penumbra: ", e.p4, true},
  };
  // A line appears only when the eclipse type has that contact and the contact is non-zero;
  // contacts() leaves 0 for an edge not crossed inside the fit, so such a contact is dropped
  // rather than shown as JD 0.
  for (const auto& l : lines) {
    if (l.shown && l.jde != 0.0) t.contacts.push_back({std::string(tr(l.german, l.english)), at(l.jde)});
  }
  // A penumbral eclipse has an umbral magnitude of 0 or less, so its penumbral magnitude is shown
  // instead.
  const double magnitude = umbral ? e.umbral_magnitude : e.penumbral_magnitude;
  t.magnitude = {std::string(tr("Größe der Finsternis: ", "Magnitude of Eclipse: ")),
                 point_to_comma(format_fixed_trimmed(3, magnitude))};
  return t;
}

std::vector<tcaption_value> moon_phase_list(const ttheoriewahl& selection, const tzeitort& z) {
  const double now = jd_from_mjd(z.mjd) + z.delta_t / kSecondsPerDay;
  std::array<std::pair<double, int>, 4> phases{};
  for (int p = 0; p < 4; ++p) {
    // The search starts one lunation before the current one, plus the quarter of phase p (0, 0.25,
    // 0.5, 0.75), so the first try usually falls before the instant.
    double k = std::floor((now - 2451550.09765) / 29.530588853) - 1.0 + 0.25 * p;
    double jde = phase_jde_ephemeris(selection, k);
    // Up to four further lunations are stepped until the phase is not earlier than now.
    for (int step = 0; step < 4 && jde < now; ++step) jde = phase_jde_ephemeris(selection, k += 1.0);
    phases[p] = {jde, p};
  }
  // The pairs sort by JDE first, which puts the phases in time order; p keeps each one's name.
  std::sort(phases.begin(), phases.end());
  std::vector<tcaption_value> list;
  for (const auto& [jde, p] : phases) {
    list.push_back({std::string(moon_phase_name(p)), format_instant(zeitort_at_jde(z, jde), instant_hh_mm)});
  }
  return list;
}

std::vector<tcaption_value> season_list(const ttheoriewahl& selection, const tzeitort& z, int year) {
  // The four events come in the season order that season_name(i) names.
  const std::array<double, 4> events = SeasonTimes(selection, year);
  std::vector<tcaption_value> list;
  for (int i = 0; i < 4; ++i) {
    list.push_back({std::string(season_name(i)), format_instant(zeitort_at_jde(z, events[i]), instant_hh_mm)});
  }
  return list;
}

}  // namespace sdro
