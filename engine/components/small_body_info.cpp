// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/components/small_body_info.h"

#include <cmath>
#include <cstdio>

#include "astro/calendar.h"
#include "astro/horizontal.h"
#include "astro/language.h"
#include "astro/sexagesimal.h"
#include "astro/text_format.h"
#include "catalog/stars.h"
#include "elements/small_body_place.h"
#include "engine/components/sky_chart_component.h"
#include "engine/components/small_bodies_component.h"
#include "engine/components/small_body_sun.h"
#include "engine/engine.h"

namespace sdro {
namespace {

constexpr double kMinutesPerDay = 1440.0;
/// Minutes of light time per AU.
constexpr double kLightMinutesPerAu = 0.0057755183 * 1440.0;

std::string tr_text(std::string_view de, std::string_view en) { return std::string(tr(de, en)); }
// The decimal point of every number becomes a comma.
std::string fixed(int decimals, double x) { return point_to_comma(format_fixed_trimmed(decimals, x)); }
std::string degrees_1(double x) { return fixed(1, x) + "°"; }
std::string degrees(double x) { return fixed(5, x) + "°"; }
std::string ra_text(double ra_degrees) {
  return point_to_comma(format_ra_tenths(format_fixed_trimmed(5, decimal_to_packed_tenths(ra_degrees / 15.0))));
}
std::string deg_seconds(double x) { return format_deg_seconds(format_fixed_trimmed(4, decimal_to_packed(x))); }
std::string hours_minutes(double hours) { return format_ra_minutes(format_fixed_trimmed(2, decimal_to_packed(hours))); }

/// A Julian date with the calendar date and time (TT) it stands for:
/// "2460600,50000 (25.10.2024 00:00 TT)".
std::string jd_with_date(double jd) {
  // The Julian date is rounded to the whole minute before conversion, so a time just before
  // midnight shows the next day at 00:00 rather than a minute count of 60.
  const double minutes = std::round(jd * kMinutesPerDay) / kMinutesPerDay;
  const tcalendar_date d = mjd_to_calendar(mjd_from_jd(minutes));
  const int whole = static_cast<int>(std::lround(d.hour * 60.0));
  char clock[32];
  std::snprintf(clock, sizeof clock, " %02d:%02d TT)", whole / 60, whole % 60);
  return fixed(5, jd) + " (" + format_calendar_date(d.day, d.month, d.year, '.') + clock;
}

// The daily motion is shown only when it is positive; otherwise its line is empty.
tinfo_section asteroid_elements(const tasteroid_elements& e) {
  return {tr_text("Bahnelemente", "Orbital Elements"),
          {{"a:", fixed(7, e.a) + tr_text(" AE", " AU")},
           {"e:", fixed(7, e.e)},
           {"i:", degrees(e.i)},
           {tr_text("Knoten:", "Node:"), degrees(e.node)},
           {tr_text("Perihel:", "Perihelion:"), degrees(e.perihelion)},
           {"M:", degrees(e.mean_anomaly)},
           {"n:", e.daily_motion > 0.0 ? fixed(8, e.daily_motion) + "°" : std::string()},
           {tr_text("Äquinoktium:", "Equinox:"), fixed(1, e.equinox)},
           {tr_text("Epoche:", "Epoch:"), jd_with_date(e.epoch)},
           {"H:", fixed(2, e.h)},
           {"G:", fixed(2, e.g)}}};
}

// For comets, the H and G lines show m0 and n. The epoch line stays empty unless the epoch is
// positive.
tinfo_section comet_elements(const tcomet_elements& c) {
  return {tr_text("Bahnelemente", "Orbital Elements"),
          {{"q:", fixed(7, c.q) + tr_text(" AE", " AU")},
           {"e:", fixed(7, c.e)},
           {"i:", degrees(c.i)},
           {tr_text("Knoten:", "Node:"), degrees(c.node)},
           {tr_text("Perihel:", "Perihelion:"), degrees(c.perihelion)},
           {"T:", jd_with_date(c.perihelion_time)},
           {tr_text("Äquinoktium:", "Equinox:"), fixed(1, c.equinox)},
           {"H:", fixed(2, c.m0)},
           {"G:", fixed(2, c.n)},
           {tr_text("Epoche:", "Epoch:"), c.epoch > 0.0 ? jd_with_date(c.epoch) : std::string()}}};
}

}  // namespace

tsmall_body_info small_body_info(const tengine& engine, bool asteroid, std::size_t index) {
  tsmall_body_info info;
  const tsmall_bodies_component* small = small_bodies_component(engine);
  tstars* stars = tsky_chart_component::catalogue(engine);
  if (!small || !stars) return info;
  const auto& places = asteroid ? stars->asteroids() : stars->comets();
  const std::size_t count = asteroid ? small->active_asteroids().size() : small->active_comets().size();
  // Both counts are checked, because after set_active and before the next recompute the slots and
  // the active lists can differ in length.
  if (index >= count || index >= places.size() || !places[index].valid) return info;
  const tbody_slot_record& slot = places[index];
  const tzeitort& z = engine.zeitort();
  const tconfig_members& k = engine.config();
  const tsun_reference sun = small_body_sun(k.theorie, z.t);
  // The apparent place is recomputed for the geocentric ecliptic and heliocentric values. The
  // topocentric and horizon values come from the slot of the last recompute.
  const tsmall_body_place p = asteroid ? asteroid_apparent(small->active_asteroids()[index], z.t, sun, k.useaberrat)
                                       : comet_apparent(small->active_comets()[index], z.t, sun, k.useaberrat);
  if (!p.valid) return info;
  info.valid = true;
  info.headline = asteroid ? small->active_asteroids()[index].name : small->active_comets()[index].name;
  info.brightness = fixed(1, slot.magnitude) + " mag";
  // The horizon values are derived from the slot's topocentric RA and Dec, with the azimuth origin
  // from the settings.
  const thorizontal h = equatorial_to_horizontal(z, engine.settings().azimut, slot.ra, slot.dec);
  info.sections.push_back({tr_text("Horizontsystem", "Horizon System"),
                           {{tr_text("Höhe:", "Altitude:"), degrees_1(h.altitude)},
                            {tr_text("Azimut:", "Azimuth:"), degrees_1(h.azimuth)},
                            {tr_text("Stundenwinkel:", "Hour Angle:"), hours_minutes(h.hour_angle)}}});
  info.sections.push_back({tr_text("Äquator (topozentr.)", "Equator (topocentr.)"),
                           {{"RA:", ra_text(slot.ra)},
                            {tr_text("DK:", "Dec:"), deg_seconds(slot.dec)},
                            {tr_text("AE:", "AU:"), fixed(6, slot.distance)}}});
  info.sections.push_back({tr_text("Ekliptik (geozentrisch)", "Ekliptik (geocentric)"),
                           {{tr_text("Ekl. Lg:", "Ecl. Long.:"), deg_seconds(p.lambda)},
                            {tr_text("Ekl. Br:", "Ecl. Lat.:"), deg_seconds(p.beta)},
                            {tr_text("Lichtzeit:", "Light Time:"), fixed(1, p.distance * kLightMinutesPerAu) + " min"},
                            {tr_text("Phasenw.:", "Phase Angle:"), degrees_1(p.phase_angle)}}});
  // The heliocentric latitude and longitude are taken from the heliocentric vector converted to
  // polar form.
  const tspherical helio = cartesian_to_polar(p.heliocentric);
  info.sections.push_back({tr_text("Heliozentrisch", "Heliocentric"),
                           {{tr_text("Hel. Br.:", "Hel. Latit.:"), deg_seconds(helio.b)},
                            {tr_text("Hel. Lg.:", "Hel. Long.:"), deg_seconds(helio.l)},
                            {"r:", fixed(4, p.sun_distance)}}});
  info.sections.push_back(asteroid ? asteroid_elements(small->active_asteroids()[index])
                                   : comet_elements(small->active_comets()[index]));
  return info;
}

}  // namespace sdro
