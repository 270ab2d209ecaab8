// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephem/planet_geocentric.h"

#include <cmath>

#include "astro/calendar.h"
#include "astro/light_deflection.h"
#include "ephem/approximate_rates.h"

namespace sdro {
namespace {

/// The Sun's light deflection, added to the apparent vector: the bending of
/// the astrometric direction by the Sun's gravity as seen from the Earth's
/// centre (the Sun itself, with no heliocentric vector, is left alone).
void add_light_deflection(tgeocentric& g, const tplanetposition& sun) {
  const tvektor bent = deflect_body_by_sun(g.astrometric, g.heliocentric_retarded, -1.0 * sun.position);
  g.apparent = g.apparent + (bent - g.astrometric);
}

/// Light time iterated with the planet recomputed at the retarded time
/// (theories that supply velocities).
tgeocentric with_light_time_iteration(tplanetnummer n, const ttheoriewahl& sel, int precision, double t,
                                      bool with_aberration, const tplanetposition& planet,
                                      const tplanetposition& sun) {
  tgeocentric g;
  tplanetposition p = n == pn_erde ? tplanetposition{} : planet;
  tvektor geo = p.position + sun.position;
  double delta = length(geo);
  double previous = t;
  // The theory is evaluated once, at the first retarded time; the later
  // steps change that time by some 1e-4 of the light time, over which the
  // first-order step along the velocity is exact to 1e-12 AU.
  tplanetposition evaluated = p;
  double evaluated_at = t;
  for (int k = 0; k < kMaxLightTimeIterations; ++k) {
    const double retarded = t - delta / kLightSpeedAuPerDay / kDaysPerCentury;
    if (n != pn_erde && k == 0) {
      evaluated = planet_heliocentric(n, sel, precision, retarded);
      evaluated_at = retarded;
    }
    if (n != pn_erde) {
      p = evaluated;
      p.position = evaluated.position + ((retarded - evaluated_at) * kDaysPerCentury) * evaluated.velocity;
    }
    geo = p.position + sun.position;
    delta = length(geo);
    g.iterations = k + 1;
    if (std::abs(retarded - previous) < kLightTimeTolerance) break;
    previous = retarded;
  }
  g.astrometric = geo;
  g.heliocentric_retarded = p.position;
  g.planet_velocity = p.velocity;
  g.distance = delta;
  // The observer's motion over the light time, taken as in the rates method.
  g.apparent = with_aberration ? geo - (delta * kApproxLightTimeAuDays) * sun.velocity : geo;
  if (with_aberration) add_light_deflection(g, sun);
  return g;
}

/// Light time and aberration from the approximate rates.
tgeocentric with_rates(tplanetnummer n, double t, bool with_aberration, const tplanetposition& planet,
                       const tplanetposition& sun) {
  tgeocentric g;
  const tvektor v_sun = sun.has_velocity
                            ? sun.velocity
                            : velocity_from_rates(sun.r, sun.b, sun.l, approximate_rates(pn_erde, t));
  const tvektor helio = n == pn_erde ? tvektor{} : planet.position;
  const tvektor v_planet = n == pn_erde ? tvektor{}
                                  : velocity_from_rates(planet.r, planet.b, planet.l,
                                                        approximate_rates(n, t));
  const tvektor geo = helio + sun.position;
  const double delta = length(geo);
  const double tau = kApproxLightTimeAuDays * delta;
  g.astrometric = geo - tau * v_planet;
  g.apparent = with_aberration ? geo - tau * (v_planet + v_sun) : g.astrometric;
  g.heliocentric_retarded = helio - tau * v_planet;
  g.planet_velocity = v_planet;
  g.distance = delta;
  if (with_aberration) add_light_deflection(g, sun);
  return g;
}

}  // namespace

tgeocentric planet_geocentric(tplanetnummer n, const ttheoriewahl& sel, int precision, double t,
                              bool with_aberration, const tplanetposition& planet,
                              const tplanetposition& sun) {
  if (sel.planet_theory == theorie_vsop87c && sun.has_velocity)
    return with_light_time_iteration(n, sel, precision, t, with_aberration, planet, sun);
  return with_rates(n, t, with_aberration, planet, sun);
}

}  // namespace sdro
