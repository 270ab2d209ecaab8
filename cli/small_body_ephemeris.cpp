// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/small_body_ephemeris.h"

#include <cstdio>

#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/language.h"
#include "cli/option_text.h"
#include "elements/small_body_place.h"
#include "ephem/physical_ephemeris.h"
#include "engine/components/small_body_sun.h"

namespace sdro {
// Builds the message "--elements FILE: no readable file of asteroid or comet elements (WHY)", with
// the file name echoed.
std::string element_file_refusal(const std::string& file, const std::string& why) {
  return "--elements " + echoed(file) +
         std::string(tr(": keine lesbare Datei mit Bahnelementen von Planetoiden oder Kometen (",
                        ": no readable file of asteroid or comet elements (")) +
         why + ")";
}

// This only tests that each path is a regular file. The error_code form returns false instead of
// throwing when the path cannot be examined. The first failing file in the given order is
// reported, and an empty list gives "".
std::string missing_element_file(const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      return element_file_refusal(file, std::string(tr("keine solche Datei", "no such file")));
    }
  }
  return {};
}

std::string load_small_bodies(const std::filesystem::path& data_directory, const std::vector<std::string>& extra,
                              tsmall_bodies& bodies) {
  Planetoidentabelle asteroids;
  Kometentabelle comets;
  // The shipped lists when they can be read, else none (not the built-in ones).
  if (!asteroids.Neuedateiladen(data_directory / "planeten.csv", false, 0).ok) asteroids.assign({}, {}, false, 0);
  if (!comets.Neuedateiladen(data_directory / "kometen.csv", false, 0).ok) comets.assign({}, {}, false, 0);
  // The extra files are merged into the same two tables in the given order; the first one
  // add_element_file refuses ends the load with its message.
  for (const std::string& file : extra) {
    if (const std::string why = add_element_file(file, asteroids, comets); !why.empty()) {
      return element_file_refusal(file, why);
    }
  }
  // The tables are moved into `bodies` only after every file was accepted, so on a refusal
  // `bodies` is left as the caller passed it.
  bodies.asteroids = std::move(asteroids);
  bodies.comets = std::move(comets);
  return {};
}

std::optional<tsmall_body> find_small_body(const tsmall_bodies& bodies, std::string_view name) {
  // Asteroids are searched first, so a name found in both tables yields the asteroid.
  if (const tasteroid_elements* a = bodies.asteroids.find(name)) return tsmall_body{*a, std::nullopt};
  if (const tcomet_elements* c = bodies.comets.find(name)) return tsmall_body{std::nullopt, *c};
  return std::nullopt;
}

tsmall_body_row small_body_row(const tsmall_body& body, const ttheoriewahl& sel, double jd_ut, double delta_t_seconds,
                               const std::optional<tephemerisplace>& place) {
  tsmall_body_row out;
  tephemerisrow& row = out.row;
  row.jd_ut = jd_ut;
  // Terrestrial time is UT plus ΔT, with ΔT converted from seconds to days.
  row.jd_tt = jd_ut + delta_t_seconds / kSecondsPerDay;
  const double t = centuries_from_j2000(row.jd_tt);
  // The Sun comes from the selected theory at the same time argument t used for the body.
  const tsun_reference sun = small_body_sun(sel, t);
  const tsmall_body_place p =
      body.asteroid ? asteroid_apparent(*body.asteroid, t, sun, true) : comet_apparent(*body.comet, t, sun, true);
  // When the place is not valid, the row is returned with valid false and only the two dates set.
  if (!p.valid) return out;
  row.ra = p.ra;
  row.dec = p.dec;
  row.distance_au = p.distance;
  true_ecliptic(p.ra, p.dec, t, row.lon, row.lat);
  // The topocentric correction is applied only when a place is given, and it uses the body's
  // distance from Earth.
  if (place) add_place(*place, row, p.distance, kEarthRadiusAu);
  // Asteroids use H and G together with the phase angle; comets use m0 and n with the distances
  // from the Sun and from Earth.
  out.magnitude = body.asteroid
                      ? minor_body_magnitude(body.asteroid->h, body.asteroid->g, p.sun_distance, p.distance, p.phase_angle)
                      : comet_magnitude(body.comet->m0, body.comet->n, p.sun_distance, p.distance);
  out.valid = true;
  return out;
}

std::string small_body_csv_header(bool with_place) { return ephemeris_csv_header(with_place) + ",mag"; }

std::string small_body_csv_line(const tsmall_body_row& r) {
  char buf[32];
  // The magnitude is appended with two decimals after the planet columns, which matches the
  // trailing mag of the header.
  std::snprintf(buf, sizeof buf, ",%.2f", r.magnitude);
  return ephemeris_csv_line(r.row) + buf;
}

}  // namespace sdro
