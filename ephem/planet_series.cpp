// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephem/planet_series.h"

#include <cmath>

#include "astro/angles.h"
#include "ephem/tables/jupiter_series.h"
#include "ephem/tables/mars_series.h"
#include "ephem/tables/mercury_series.h"
#include "ephem/tables/neptune_series.h"
#include "ephem/tables/pluto_series.h"
#include "ephem/tables/saturn_series.h"
#include "ephem/tables/sun_series.h"
#include "ephem/tables/uranus_series.h"
#include "ephem/tables/venus_series.h"

namespace sdro {

// Maps each planet number to its static series table. Number 3 (pn_erde) yields the Sun's
// geocentric table, not an Earth table. Any other number yields nullptr, which
// own_series_heliocentric turns into an all-zero position.
const tplanetseries* own_planet_series(tplanetnummer n) {
  switch (n) {
    case pn_merkur: return &tables::kMercurySeries;
    case pn_venus: return &tables::kVenusSeries;
    case pn_erde: return &tables::kSunSeries;
    case pn_mars: return &tables::kMarsSeries;
    case pn_jupiter: return &tables::kJupiterSeries;
    case pn_saturn: return &tables::kSaturnSeries;
    case pn_uranus: return &tables::kUranusSeries;
    case pn_neptun: return &tables::kNeptuneSeries;
    case pn_pluto: return &tables::kPlutoSeries;
    default: return nullptr;
  }
}

// Tilts the B1950.0 position by the small inclination pi_small about a node at pi_node radians,
// then adds the accumulated precession pp in longitude. r passes through because q starts as a
// copy of p. At t = −0.5, tt is 0, so pi_small and pp vanish, b is unchanged, and atan2 returns Π
// − L, giving back L.
tseriesposition pluto_precess_from_b1950(const tseriesposition& p, double t) {
  const double tt = t + 0.5;  // centuries from 1950.0
  const double pi_small = 2.28e-4 * tt;
  const double pi_node = 3.044;
  const double pp = (0.0243764 + 5.39e-6 * tt) * tt;
  const double l = p.l * kDegToRad;
  const double b = p.b * kDegToRad;
  const double cb = std::cos(b);
  const double sb = std::sin(b);
  const double sl = std::sin(pi_node - l);
  const double cl = std::cos(pi_node - l);
  tseriesposition q = p;
  double sin_b = cb * std::sin(pi_small) * sl + std::cos(pi_small) * sb;
  // Rounding can push the product just past ±1; the clamp keeps asin from returning NaN.
  if (sin_b > 1.0) sin_b = 1.0;
  if (sin_b < -1.0) sin_b = -1.0;
  q.b = std::asin(sin_b) * kRadToDeg;
  // Two-argument form: the half turn for cos B·cos(Π − L) ≤ 0 is built in.
  const double y = std::cos(pi_small) * cb * sl - std::sin(pi_small) * sb;
  const double x = cb * cl;
  q.l = normalize_degrees((pi_node + pp - std::atan2(y, x)) * kRadToDeg);
  return q;
}

tseriesposition sun_series_geocentric(double t) {
  return evaluate_planet_series(tables::kSunSeries, t);
}

// Only Pluto is precessed, since only its table is referred to B1950.0. Number 3 reaches the Sun's
// table, so it matches sun_series_geocentric.
tseriesposition own_series_heliocentric(tplanetnummer n, double t) {
  const tplanetseries* s = own_planet_series(n);
  if (s == nullptr) return {};
  const tseriesposition p = evaluate_planet_series(*s, t);
  return n == pn_pluto ? pluto_precess_from_b1950(p, t) : p;
}

}  // namespace sdro
