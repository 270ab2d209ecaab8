// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephem/body_positions.h"

#include "astro/constants.h"
#include "astro/light_deflection.h"
#include "astro/nutation.h"
#include "astro/obliquity.h"
#include "ephem/sun_moon.h"

namespace sdro {
namespace {

/// The Moon's geocentric vector (Earth radii, ecliptic of date) bent by the
/// Sun's gravity (some 1e-5", kept so that every body passes one chain).
tvektor moon_deflected(const tvektor& moon, const tplanetposition& sun) {
  const tvektor geo = kEarthRadiusAu * moon;
  const tvektor earth = -1.0 * sun.position;
  return (1.0 / kEarthRadiusAu) * deflect_body_by_sun(geo, earth + geo, earth);
}

}  // namespace

tbodyposition moon_apparent_from(const tmoonposition& m, double t, const tplanetposition& sun,
                                 bool with_nutation) {
  tbodyposition p;
  p.body = mond;
  p.lambda = m.lambda;
  p.beta = m.beta;
  tvektor v = polar_to_cartesian(m.lambda, m.beta, m.distance);
  if (with_nutation) v = moon_deflected(v, sun);
  ecliptic_to_equatorial_vector(v, t);
  p.geocentric_equatorial = v;
  nutate_equatorial_vector(v, t);
  const tspherical s = cartesian_to_polar(v);
  p.ra = s.l;
  p.dec = s.b;
  p.distance = s.r;
  return p;
}

tbodyposition planet_apparent_from(tkoerper body, const ttheoriewahl& sel, int precision, double t,
                                   const tplanetposition& heliocentric, const tplanetposition& sun,
                                   bool with_nutation) {
  tbodyposition p;
  p.body = body;
  if (body < sonne || body > pluto) return p;
  const tplanetnummer n = planet_number_of_body(body);
  if (n != pn_erde) p.heliocentric = heliocentric;
  const tgeocentric g = planet_geocentric(n, sel, precision, t, with_nutation, p.heliocentric, sun);
  const tspherical ecl = cartesian_to_polar(g.apparent);
  p.lambda = ecl.l;
  p.beta = ecl.b;
  tvektor v = g.apparent;
  ecliptic_to_equatorial_vector(v, t);
  p.geocentric_equatorial = v;
  tvektor h = p.heliocentric.position;
  ecliptic_to_equatorial_vector(h, t);
  p.heliocentric_equatorial = h;
  if (with_nutation) nutate_equatorial_vector(v, t);
  const tspherical s = cartesian_to_polar(v);
  p.ra = s.l;
  p.dec = s.b;
  // The distance the light travelled: the aberration turns the direction
  // only, so the length of the apparent vector is no distance (for Jupiter
  // it is off by up to 5e-4 AU).
  p.distance = length(g.astrometric);
  return p;
}

tbodyposition body_apparent(tkoerper body, const ttheoriewahl& sel, int precision, double t,
                            const tplanetposition& sun, bool with_nutation) {
  if (body == mond) return moon_apparent_from(moon_geocentric(sel, precision, t), t, sun, with_nutation);
  tplanetposition heliocentric;
  if (body > sonne && body <= pluto)
    heliocentric = planet_heliocentric(planet_number_of_body(body), sel, precision, t);
  return planet_apparent_from(body, sel, precision, t, heliocentric, sun, with_nutation);
}

}  // namespace sdro
