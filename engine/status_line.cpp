// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/status_line.h"

#include "engine/engine.h"
#include "astro/angles.h"
#include "astro/chart_kind.h"
#include "astro/language.h"
#include "astro/names.h"
#include "astro/sexagesimal.h"
#include "astro/text_format.h"

namespace sdro {
namespace {

// The date separator of dates before the Gregorian reform.
constexpr char kDateSeparator = '-';

// Wraps the hours into a single day first, so a UT or sidereal time past midnight still prints as
// a clock time. It then converts the value to packed form and fixes it to four decimals before
// format_clock lays it out.
std::string clock_text(double hours) {
  return format_clock(format_fixed(2, 4, decimal_to_packed(normalize_hours(hours))));
}

// Trims trailing zeros from the two-decimal packed value before format_deg_minutes lays it out, so
// whole degrees print short.
std::string degrees_text(double degrees) {
  return format_deg_minutes(format_fixed_trimmed(2, decimal_to_packed(degrees)));
}

// Builds the panel in a fixed order. Extra minutes and the daylight-saving note appear only when
// they are non-zero. The Julian date comes from the modified one plus 2400000.5, so MJD 60000
// prints as JD 2460000.5.
std::string date_panel(const tzeitort& z, bool uselast) {
  std::string s = format_calendar_date(z.day, z.month, z.year, kDateSeparator);
  s += " ";
  s += weekday_name(z.weekday);
  s += "  ";
  s += clock_text(z.local_time);
  s += " ";
  s += time_zone_name(z.zone);
  if (z.additional_minutes != 0) s += " +" + std::to_string(z.additional_minutes) + "min  ";
  if (z.daylight_saving != 0) s += tr(" Sommerzeit", " Daylight Saving");
  s += "  ";
  s += clock_text(z.ut);
  s += " UT  JD: ";
  s += format_fixed_trimmed(5, z.mjd + 2400000.5);
  s += tr("  GB:", "  Geogr. Lat.:");
  s += degrees_text(z.latitude);
  s += tr(" GL:", " Long.:");
  s += degrees_text(z.longitude);
  s += "  ";
  s += z.place_name;
  // The label must match how sidereal_time was computed: LAST when uselast is set, LMST otherwise.
  s += uselast ? "  LAST: " : "  LMST: ";
  s += clock_text(z.sidereal_time);
  return s;
}

std::string centre_panel(const tconfig_members& k) {
  std::string s = "RA: ";
  // The first zoomkarte value is in degrees and is divided by 15 to give hours of right ascension,
  // so 330° prints as 22h.
  s += format_ra_minutes(format_fixed_trimmed(2, decimal_to_packed(k.zoomkarte[0] / 15.0)));
  s += tr(" Dk: ", " Dec: ");
  s += format_fixed_trimmed(1, k.zoomkarte[1]);
  s += "° ";
  s += format_fixed_trimmed(1, k.zoomkarte[2]);
  s += "°";
  return s;
}

}  // namespace

// Yields the fixed panels first, then the panels added by components, then the tracking fields.
// Empty texts are skipped, so the length of the result varies.
std::vector<std::string> tstatuszeile::texts() const {
  std::vector<std::string> out;
  for (const std::string* t : {&datum, &koordinaten, &fortschritt, &aequatorzentrum, &katalog,
                               &planetentheorie, &mondtheorie, &grenzgroesse}) {
    if (!t->empty()) out.push_back(*t);
  }
  for (const auto& p : weitere) {
    if (!p.text.empty()) out.push_back(p.text);
  }
  const tverfolgung& v = verfolgung;
  for (const std::string* t : {&v.name, &v.rektaszension, &v.deklination, &v.hoehe, &v.azimut, &v.text}) {
    if (!t->empty()) out.push_back(*t);
  }
  return out;
}

std::string animation_step_text(int step, int steps) {
  return std::to_string(step) + std::string(tr(" von ", " of ")) + std::to_string(steps);
}

std::string magnitude_label(int magnitude_hundredths) {
  // Integer division truncates toward zero, so 537 gives 53 tenths and "5.3 mag", and -537 gives
  // "-5.3 mag".
  const int tenths = magnitude_hundredths / 10;
  return format_fixed_trimmed(1, tenths / 10.0) + " mag";
}

tstatuszeile statuszeile(const tengine& engine) {
  const tconfig_members& k = engine.config();
  tstatuszeile s;
  s.datum = date_panel(k.zeitort, k.uselast);
  if (k.kartenart == ka_zoom || k.kartenart == ka_anblick) s.koordinaten = centre_panel(k);
  const tanimation_progress& a = engine.animation_progress();
  // Real-time mode takes precedence over the step count. The step panel appears only for a running
  // animation with a step limit, so an unlimited animation leaves it empty.
  if (k.echtzeit) {
    s.fortschritt = clock_text(engine.clock().now().hours);
  } else if (engine.flags().animationlaeuft && a.steps > 0) {
    s.fortschritt = animation_step_text(a.step, a.steps);
  }
  if (k.kartenart == ka_horizont && k.kartenunterart == 1) {
    // Normalises the angle and truncates it to whole hours, so 350° becomes 23.3 and prints as
    // "23h".
    s.aequatorzentrum = std::to_string(static_cast<int>(normalize_degrees(k.uebersichtzentrum) / 15.0)) + "h";
  }
  const toptional_data& d = engine.optional_data();
  // PPM is shown when the config asks for it and it is loaded. Otherwise SAO is shown if loaded,
  // then PPM if loaded, and an empty text when neither is loaded.
  s.katalog = (k.ppm && d.ppm) ? "PPM" : d.sao ? "SAO" : d.ppm ? "PPM" : "";
  s.planetentheorie = theory_panel_text(k.theorie);
  s.mondtheorie = lunar_panel_text(k.theorie, engine.library_usability());
  s.grenzgroesse = magnitude_label(k.kartenart == ka_zoom ? k.grenzgroessesao : k.grenzgroessesterne);
  // This is the default text, which the component of a followed object overwrites.
  s.verfolgung.name = tr("Kein Objekt", "No Object");
  // Components run last, so they may replace any panel set above.
  for (const auto& c : engine.components()) c->status(engine, s);
  return s;
}

}  // namespace sdro
