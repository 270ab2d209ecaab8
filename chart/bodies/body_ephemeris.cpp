// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/bodies/body_ephemeris.h"

#include "astro/topocentric.h"
#include "ephem/body_positions.h"
#include "ephem/physical_inputs.h"
#include "ephem/planet_theory.h"
#include "ephem/sun_moon.h"

namespace sdro {
namespace {

/// The precision the chart passes to the theories.
constexpr int kChartPrecision = -1;

// Overwrites d.ra and d.dec with the topocentric place worked out from d's geocentric place and
// distance and the observer data in z. earth_radius must be in the unit of d.distance.
void set_topocentric(const tzeitort& z, double earth_radius, tbody_drawing_data& d) {
  const ttopocentric top = topocentric_place(d.geo_ra, d.geo_dec, d.distance, z.geocentric_latitude,
                                             z.sidereal_time, z.geocentric_distance, earth_radius);
  d.ra = top.ra;
  d.dec = top.dec;
}

/// The Sun as the chart's physical ephemerides see it: λ, β of the
/// geometric theory, the apparent place and distance, the apparent vector.
tbodyposition sun_for_physics(const tbodyposition& geometry, const tapparentplace& place,
                              const tplanetposition& sun) {
  tbodyposition s;
  s.body = sonne;
  s.lambda = sun.l;
  s.beta = sun.b;
  s.ra = place.ra;
  s.dec = place.dec;
  s.distance = place.distance;
  s.geocentric_equatorial = geometry.geocentric_equatorial;
  return s;
}

/// The geocentric and topocentric place of the Sun or a planet (p) and its
/// physical ephemeris with the Sun's place `sun`.
tbody_drawing_data planet_record(const tzeitort& z, const tbodyposition& p, const tbodyposition& sun) {
  tbody_drawing_data d;
  d.valid = true;
  d.geo_ra = p.ra;
  d.geo_dec = p.dec;
  d.distance = p.distance;
  // Sun and planet distances go with kEarthRadiusAu, the Earth's radius in astronomical units.
  set_topocentric(z, kEarthRadiusAu, d);
  // The physical ephemeris is computed from the body's place relative to the Sun's place, and its
  // magnitude is copied to d.magnitude for drawing.
  d.phys = planet_physical(physical_place(p, sun, z.t));
  d.magnitude = d.phys.magnitude;
  return d;
}

tbody_drawing_data moon_record(const tzeitort& z, const tbodyposition& p, const tbodyposition& sun) {
  tbody_drawing_data d;
  d.valid = true;
  d.geo_ra = p.ra;
  d.geo_dec = p.dec;
  d.distance = p.distance;
  // Unlike planet_record, this passes 1.0 as the Earth radius.
  const ttopocentric top = topocentric_place(p.ra, p.dec, p.distance, z.geocentric_latitude,
                                             z.sidereal_time, z.geocentric_distance, 1.0);
  d.ra = top.ra;
  d.dec = top.dec;
  // The Moon's physical place uses the topocentric distance, not the geocentric one.
  d.phys = moon_physical(moon_physical_place(p, sun, z.t, top.distance));
  d.magnitude = d.phys.magnitude;
  return d;
}

}  // namespace

bool pluto_in_range(const ttheoriewahl& theorie, double t) { return pluto_valid(theorie, t); }

// The Sun is computed first because every other body's physical ephemeris takes sun_place_of_date,
// and body_apparent takes the geometric sun. Bodies that are skipped keep their value-initialised
// entry in the table.
tbody_drawing_table compute_bodies(const tzeitort& z, const ttheoriewahl& theorie, bool useaberrat) {
  tbody_drawing_table bodies{};
  const double t = z.t;
  const tplanetposition sun = sun_geocentric(theorie, kChartPrecision, t);
  const tapparentplace sun_place = sun_apparent(theorie, kChartPrecision, t);
  const tbodyposition sun_geometry = body_apparent(sonne, theorie, kChartPrecision, t, sun, useaberrat);
  const tbodyposition sun_place_of_date = sun_for_physics(sun_geometry, sun_place, sun);
  // The Sun is passed both as the body and as the Sun.
  bodies[sonne] = planet_record(z, sun_place_of_date, sun_place_of_date);
  for (tkoerper body : kBodies) {
    // The Sun and the Moon are handled outside the loop.
    if (body == sonne || body == mond) continue;
    // When pluto_in_range fails, Pluto is left out.
    if (body == pluto && !pluto_in_range(theorie, t)) continue;
    const tbodyposition p = body_apparent(body, theorie, kChartPrecision, t, sun, useaberrat);
    bodies[body] = planet_record(z, p, sun_place_of_date);
  }
  // The Moon is computed last and goes through moon_record.
  const tbodyposition moon = body_apparent(mond, theorie, kChartPrecision, t, sun, useaberrat);
  bodies[mond] = moon_record(z, moon, sun_place_of_date);
  return bodies;
}

}  // namespace sdro
