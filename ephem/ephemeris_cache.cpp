// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephem/ephemeris_cache.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>

#include "astro/chebyshev.h"
#include "astro/constants.h"
#include "astro/vector.h"
#include "ephem/sun_moon.h"

namespace sdro {
namespace {

// The constructor stores any negative precision as this value.
constexpr int kFullSeries = -1;
// The Moon gets slot 10, after the planet numbers 1 to 9.
constexpr int kMoonSlot = 10;

// The cache is on unless the variable is exactly "off". cache_switch reads it once, on first use,
// into its static.
bool initial_switch() {
  const char* v = std::getenv("SDRO_EPHEMERIS_CACHE");
  return v == nullptr || std::strcmp(v, "off") != 0;
}

bool& cache_switch() {
  static bool on = initial_switch();
  return on;
}

/// Segment length (days) and number of coefficients per slot: about the JPL
/// ephemerides' granules, with more coefficients where the series carry
/// short periods (the Earth's terms of 7 to 16 days from the Moon, up to
/// 1e-6 rad; Mercury's perihelion passage).
struct tgranule {
  double days;
  int coefficients;
};
// Indexed by planet number; slot 3 holds the geocentric Sun. The coefficient counts must not
// exceed kMaxCoefficients, because fit samples into arrays of that size.
constexpr tgranule kGranules[10] = {
    {32.0, 8},   // 0 unused
    {64.0, 52},  // 1 Mercury
    {64.0, 40},  // 2 Venus
    {128.0, 100},  // 3 the Sun
    {64.0, 32},  // 4 Mars
    {64.0, 16},  // 5 Jupiter
    {64.0, 16},  // 6 Saturn
    {64.0, 14},  // 7 Uranus
    {64.0, 14},  // 8 Neptune
    {64.0, 10},  // 9 Pluto
};
constexpr tgranule kMoonGranule{4.0, 14};

/// For the perturbers of an integration (0.01" as seen from the Sun): the
/// Sun in short segments for the Earth's monthly swing about the Earth–Moon
/// barycentre.
constexpr tgranule kPerturberGranules[10] = {
    {32.0, 8},    // 0 unused
    {64.0, 32},   // 1 Mercury
    {64.0, 10},   // 2 Venus
    {32.0, 14},   // 3 the Sun
    {64.0, 10},   // 4 Mars
    {128.0, 13},  // 5 Jupiter
    {128.0, 13},  // 6 Saturn
    {128.0, 13},  // 7 Uranus
    {128.0, 13},  // 8 Neptune
    {128.0, 8},   // 9 Pluto
};

// The Moon uses kMoonGranule whichever fit was chosen.
tgranule granule(tcache_fit fit, int slot) {
  if (slot == kMoonSlot) return kMoonGranule;
  return fit == tcache_fit::perturbers ? kPerturberGranules[slot] : kGranules[slot];
}

}  // namespace

bool ephemeris_cache_enabled() { return cache_switch(); }
void set_ephemeris_cache_enabled(bool on) { cache_switch() = on; }

tephemeris_cache::tephemeris_cache(const ttheoriewahl& selection, tcache_fit fit, int precision)
    : selection_(selection), fit_(fit), precision_(precision < 0 ? kFullSeries : precision) {}

// Evaluates the theory without the cache. The Moon's polar place becomes a Cartesian vector with
// zero velocity. Slot pn_erde gives the geocentric Sun, and every other slot a heliocentric
// planet.
std::array<double, 6> tephemeris_cache::direct(int slot, double t) const {
  if (slot == kMoonSlot) {
    const tmoonposition m = moon_geocentric(selection_, precision_, t);
    const tvektor v = polar_to_cartesian(m.lambda, m.beta, m.distance);
    return {v.x, v.y, v.z, 0.0, 0.0, 0.0};
  }
  const tplanetposition p = slot == pn_erde ? sun_geocentric(selection_, precision_, t)
                                            : planet_heliocentric(static_cast<tplanetnummer>(slot),
                                                                  selection_, precision_, t);
  return {p.position.x, p.position.y, p.position.z, p.velocity.x, p.velocity.y, p.velocity.z};
}

// Segment index covers days [index·days, (index+1)·days) counted from t = 0, with mid and half
// converted to centuries. For a 64-day granule, index 2 has mid 160 days and half 32 days. The
// theory is sampled at the n Chebyshev nodes cos θ_j.
tephemeris_cache::tsegment tephemeris_cache::fit(int slot, long index) const {
  const tgranule g = granule(fit_, slot);
  const int n = g.coefficients;
  const double mid = (static_cast<double>(index) + 0.5) * g.days / kDaysPerCentury;
  const double half = 0.5 * g.days / kDaysPerCentury;
  tsegment s;
  s.count = n;
  std::array<std::array<double, 6>, kMaxCoefficients> f{};
  std::array<double, kMaxCoefficients> theta{};
  bool velocity = false;
  for (int j = 0; j < n; ++j) {
    theta[j] = kPi * (j + 0.5) / n;
    f[j] = direct(slot, mid + half * std::cos(theta[j]));
    velocity = velocity || f[j][3] != 0.0 || f[j][4] != 0.0 || f[j][5] != 0.0;
  }
  // When no sample carried a velocity, only the three position coordinates are fitted. The
  // evaluated velocity then stays zero and position_of reports has_velocity false.
  s.coordinates = velocity ? 6 : 3;
  s.c.assign(static_cast<std::size_t>(s.coordinates * n), 0.0);
  // c_k = 2/n Σ_j f(x_j) T_k(x_j), with T_k(x_j) = cos(k θ_j) by the
  // polynomials' recurrence rather than n² cosines.
  for (int j = 0; j < n; ++j) {
    const double x = std::cos(theta[j]);
    double t_before = 1.0, t_k = 1.0;
    for (int k = 0; k < n; ++k) {
      if (k == 1) t_k = x;
      if (k >= 2) {
        const double t_next = 2.0 * x * t_k - t_before;
        t_before = t_k;
        t_k = t_next;
      }
      // Coefficient k of coordinate i sits at i·n + k.
      for (int i = 0; i < s.coordinates; ++i) s.c[i * n + k] += f[j][i] * t_k;
    }
  }
  for (double& c : s.c) c *= 2.0 / n;
  return s;
}

// Segments are kept per slot by index. A table that reaches kMaxSegments is emptied whole before
// the new segment is added.
const tephemeris_cache::tsegment& tephemeris_cache::segment(int slot, long index) {
  auto& table = segments_[slot];
  const auto found = table.find(index);
  if (found != table.end()) return found->second;
  if (table.size() >= kMaxSegments) table.clear();
  return table.emplace(index, fit(slot, index)).first->second;
}

// The segment of t and the place of t in it, u in [-1, 1].
std::array<double, 6> tephemeris_cache::evaluate(int slot, double t) {
  const tgranule g = granule(fit_, slot);
  const double days = t * kDaysPerCentury;
  const double position = days / g.days;
  const double index = std::floor(position);
  if (!ephemeris_cache_enabled() || !(std::abs(index) < 1e12)) return direct(slot, t);
  const tsegment& s = segment(slot, static_cast<long>(index));
  const double u = 2.0 * (position - index) - 1.0;
  std::array<double, 6> v{};
  chebyshev_values(s.c, s.coordinates, u, v);
  return v;
}

// The Sun's slot is not served here; it is reached only through sun().
tplanetposition tephemeris_cache::planet(tplanetnummer n, double t) {
  if (!is_planet_number(n) || n == pn_erde) return {};
  return position_of(evaluate(n, t));
}

tplanetposition tephemeris_cache::sun(double t) { return position_of(evaluate(pn_erde, t)); }

tmoonposition tephemeris_cache::moon(double t) {
  const std::array<double, 6> v = evaluate(kMoonSlot, t);
  const tspherical p = cartesian_to_polar({v[0], v[1], v[2]});
  return {p.l, p.b, p.r};
}

tplanetposition tephemeris_cache::position_of(const std::array<double, 6>& v) {
  tplanetposition p;
  p.position = {v[0], v[1], v[2]};
  p.velocity = {v[3], v[4], v[5]};
  p.has_velocity = v[3] != 0.0 || v[4] != 0.0 || v[5] != 0.0;
  set_polar_from_position(p);
  return p;
}

// There is one cache per thread. A different selection replaces it and drops all fitted segments.
tephemeris_cache& shared_ephemeris_cache(const ttheoriewahl& selection) {
  thread_local std::optional<tephemeris_cache> cache;
  thread_local ttheoriewahl cached_selection;
  if (!cache || !(cached_selection == selection)) {
    cache.emplace(selection);
    cached_selection = selection;
  }
  return *cache;
}

// The Sun is taken at t minus the light time for 1 AU, converted from days to centuries.
tapparentplace sun_apparent(tephemeris_cache& cache, double t) {
  return apparent_from_ecliptic(cache.sun(t - kLightTimeAuDays / kDaysPerCentury).position, t);
}

tapparentplace moon_apparent(tephemeris_cache& cache, double t) {
  const tmoonposition m = cache.moon(t);
  return apparent_from_ecliptic(polar_to_cartesian(m.lambda, m.beta, m.distance), t);
}

// Always uses the full series and applies nutation and aberration, whatever precision the cache
// was built with.
tbodyposition body_apparent(tephemeris_cache& cache, tkoerper body, double t) {
  const tplanetposition sun = cache.sun(t);
  if (body == mond) return moon_apparent_from(cache.moon(t), t, sun, true);
  const tplanetposition heliocentric =
      body > sonne && body <= pluto ? cache.planet(planet_number_of_body(body), t) : tplanetposition{};
  return planet_apparent_from(body, cache.selection(), kFullSeries, t, heliocentric, sun, true);
}

}  // namespace sdro
