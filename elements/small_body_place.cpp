// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/small_body_place.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/element_precession.h"
#include "astro/light_deflection.h"
#include "astro/light_time.h"
#include "astro/nutation.h"
#include "astro/obliquity.h"
#include "astro/orbits.h"

namespace sdro {
namespace {

/// The orientation of an orbit given in the equinox `equinox` (a year),
/// turned to the mean ecliptic and equinox of t.
tdrehmatrix orientation_of_date(double i, double node, double perihelion, double equinox, double t) {
  precess_orbital_elements(i, node, perihelion, t, (equinox - 2000.0) / 100.0);
  return gauss_vectors(perihelion, i, node);
}

tsmall_body_place apparent_place(const torbit_state& s, const tdrehmatrix& gauss, double t,
                                 const tsun_reference& sun, bool with_aberration) {
  tsmall_body_place p;
  if (!s.valid) return p;
  const theliocentric_state h = heliocentric_state(gauss, s);
  tvektor g = geocentric_light_time_place(h.position, h.velocity, sun.position, with_aberration, sun.r,
                                          sun.b, sun.l, t);
  // The distance the light travelled (the aberration turns the direction only).
  const tvektor geometric = h.position + sun.position;
  const double tau = kApproxLightTimeAuDays * length(geometric);
  const tvektor retarded = h.position - tau * h.velocity;
  const tvektor astrometric = retarded + sun.position;
  // The Sun's bending of the light, with the apparent place as the planets
  // have it: the bend of the astrometric direction seen from the Earth.
  if (with_aberration) g = g + (deflect_body_by_sun(astrometric, retarded, -1.0 * sun.position) - astrometric);
  const tspherical ecl = cartesian_to_polar(g);
  p.lambda = ecl.l;
  p.beta = ecl.b;
  tvektor v = g;
  ecliptic_to_equatorial_vector(v, t);
  if (with_aberration) nutate_equatorial_vector(v, t);
  const tspherical eq = cartesian_to_polar(v);
  p.ra = eq.l;
  p.dec = eq.b;
  p.distance = length(astrometric);
  p.heliocentric = h.position;
  p.sun_distance = length(h.position);
  const double r = p.sun_distance, d = p.distance;
  const double c = (r * r + d * d - sun.r * sun.r) / (2.0 * r * d);
  p.phase_angle = acos_deg(std::clamp(c, -1.0, 1.0));
  p.valid = std::isfinite(p.ra) && std::isfinite(p.dec) && std::isfinite(p.distance);
  return p;
}

}  // namespace

tsmall_body_place asteroid_apparent(const tasteroid_elements& e, double t, const tsun_reference& sun,
                                    bool with_aberration) {
  const double jd = jd_from_centuries(t);
  const torbit_state s = minor_planet_orbit_state(e.a, e.e, e.mean_anomaly, e.daily_motion, e.epoch, jd);
  return apparent_place(s, orientation_of_date(e.i, e.node, e.perihelion, e.equinox, t), t, sun, with_aberration);
}

tsmall_body_place comet_apparent(const tcomet_elements& c, double t, const tsun_reference& sun,
                                 bool with_aberration) {
  const double jd = jd_from_centuries(t);
  const torbit_state s = comet_orbit_state(c.q, c.e, c.perihelion_time, jd);
  return apparent_place(s, orientation_of_date(c.i, c.node, c.perihelion, c.equinox, t), t, sun, with_aberration);
}

}  // namespace sdro
