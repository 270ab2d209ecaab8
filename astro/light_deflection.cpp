// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/light_deflection.h"

#include <algorithm>

#include "astro/angles.h"
#include "astro/constants.h"

namespace sdro {
namespace {

/// The limiter of the solar-system bodies: q·(q + e) is 2 for a body
/// straight opposite the Sun and near 0 for one straight behind it; below
/// 1e-9 the deflection would exceed any real one (the body is then hidden
/// by the disc and left unbent anyway).
constexpr double kBodyLimit = 1e-9;
/// The Sun's radius in AU (its semi-diameter at 1 AU).
constexpr double kSunRadiusAu = kSunSemiDiameter * kDegToRad;

tvektor unit(const tvektor& v) {
  const double r = length(v);
  return r > 0.0 ? (1.0 / r) * v : v;
}

/// True when the line of sight p from an observer at heliocentric vector
/// observer passes within the Sun's radius of the centre, the source lying
/// beyond the Sun (at distance source_distance from the observer).
bool behind_the_disc(const tvektor& p, const tvektor& observer, double source_distance) {
  const tvektor to_sun = -1.0 * observer;
  const double along = dot(p, to_sun);  // distance to the point of closest approach
  if (along <= 0.0 || source_distance <= along) return false;
  const tvektor miss = to_sun - along * p;
  return length(miss) < kSunRadiusAu;
}

}  // namespace

tvektor light_deflection(const tvektor& p, const tvektor& q, const tvektor& e, double em, double dlim) {
  const double qdqpe = dot(q, q + e);
  const double w = kSunSchwarzschildRadiusAu / em / std::max(qdqpe, dlim);
  return p + w * cross(p, cross(e, q));
}

tvektor deflect_body_by_sun(const tvektor& geo, const tvektor& helio, const tvektor& observer) {
  const double distance = length(geo), em = length(observer);
  if (!(distance > 0.0) || !(em > 0.0) || !(length(helio) > 0.0)) return geo;
  const tvektor p = (1.0 / distance) * geo;
  if (behind_the_disc(p, observer, distance)) return geo;
  const tvektor bent = light_deflection(p, unit(helio), (1.0 / em) * observer, em, kBodyLimit);
  return distance * unit(bent);
}

tvektor deflect_star_by_sun(const tvektor& p, const tvektor& observer) {
  const double em = length(observer);
  if (!(em > 0.0)) return p;
  // A star is beyond everything: inside the disc it is hidden.
  if (behind_the_disc(p, observer, 1e300)) return p;
  // The limiter of the stars (ERFA's eraLdsun): 1e-6, scaled for an
  // observer far from the Sun.
  const double dlim = 1e-6 / std::max(em * em, 1.0);
  return unit(light_deflection(p, p, (1.0 / em) * observer, em, dlim));
}

}  // namespace sdro
