// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephem/integration_planets.h"

#include "astro/orbits.h"
#include "astro/precession.h"
#include "ephem/planet_theory.h"
#include "ephem/sun_moon.h"

namespace sdro {
namespace {

constexpr int kFullPrecision = -1;
constexpr int kReducedPrecision = 10;
constexpr int kEarthSlot = 2;
constexpr int kPlutoSlot = 8;

/// Pluto's fixed mean elements (ecliptic and equinox of J2000.0).
struct tpluto_mean_elements {
  double a = 39.783607;               ///< AU
  double e = 0.254351;
  double i = 17.1201;                 ///< degrees
  double node = 110.3865;             ///< Ω, degrees
  double perihelion_longitude = 224.7424;  ///< ϖ, degrees
  double mean_anomaly = 8.2304;       ///< M at t0, degrees
  double rate = 143.4629;             ///< degrees per Julian century
  double t0 = -0.042286105;           ///< JD 2450000.5 in Julian centuries from J2000.0
};
constexpr tpluto_mean_elements kPluto{};

ttheoriewahl effective_selection(const ttheoriewahl& selection, bool own_series) {
  ttheoriewahl s = selection;
  if (own_series) s.planet_theory = theorie_eigen;
  return s;
}

tplanetnummer planet_of_slot(int slot) { return static_cast<tplanetnummer>(slot + 1); }

/// The planet of the slot by the theory, mean ecliptic and equinox of t;
/// from the cache when one is given.
tvektor theory_position_of_date(int slot, double t, const ttheoriewahl& selection, int precision,
                                tephemeris_cache* cache) {
  if (slot == kEarthSlot) {
    const tvektor sun = cache != nullptr ? cache->sun(t).position : sun_geocentric(selection, precision, t).position;
    return -1.0 * sun;
  }
  return cache != nullptr ? cache->planet(planet_of_slot(slot), t).position
                          : planet_heliocentric(planet_of_slot(slot), selection, precision, t).position;
}

/// The slot's position in the ecliptic of J2000.0 (`to_j2000` rotates from
/// the ecliptic of t).
tvektor position_in_j2000(int slot, double t, const ttheoriewahl& selection, int precision,
                          tephemeris_cache* cache, const tdrehmatrix& to_j2000) {
  if (slot == kPlutoSlot && !pluto_valid(selection, t)) return pluto_from_mean_elements(t);
  return transformed(to_j2000, theory_position_of_date(slot, t, selection, precision, cache));
}

}  // namespace

int integration_precision(int accuracy) { return accuracy >= 2 ? kFullPrecision : kReducedPrecision; }

tvektor pluto_from_mean_elements(double t) {
  const double m = kPluto.mean_anomaly + kPluto.rate * (t - kPluto.t0);
  const torbit_state s = orbit_elliptic(kPluto.e, kPluto.a, m);
  const tdrehmatrix gauss = gauss_vectors(kPluto.perihelion_longitude - kPluto.node, kPluto.i, kPluto.node);
  return heliocentric_state(gauss, s).position;
}

tvektor planet_position_for_integration(int slot, double t, const ttheoriewahl& selection, int precision,
                                        bool own_series) {
  if (slot < 0 || slot >= kIntegrationPlanets) return {};
  const ttheoriewahl s = effective_selection(selection, own_series);
  return position_in_j2000(slot, t, s, precision, nullptr, precession_matrix_ecliptic(0.0, t));
}

tintegration_planets::tintegration_planets(const ttheoriewahl& selection, int accuracy)
    : selection_(effective_selection(selection, accuracy <= 0)), precision_(integration_precision(accuracy)) {
  // Every setting samples its series through a cache fitted for perturbers
  // (0.01" as seen from the Sun), from the series at the setting's precision.
  cache_.emplace(selection_, tcache_fit::perturbers, precision_);
}

void tintegration_planets::positions(double t, const std::array<bool, kIntegrationPlanets>& selected,
                                     std::array<tvektor, kIntegrationPlanets>& out) {
  const tdrehmatrix to_j2000 = precession_matrix_ecliptic(0.0, t);
  tephemeris_cache* cache = cache_ ? &*cache_ : nullptr;
  for (int slot = 0; slot < kIntegrationPlanets; ++slot)
    if (selected[slot]) out[slot] = position_in_j2000(slot, t, selection_, precision_, cache, to_j2000);
}

}  // namespace sdro
