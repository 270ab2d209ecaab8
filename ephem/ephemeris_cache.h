// Chebyshev ephemeris cache for dense sampling: the heliocentric planets,
// the geocentric Sun and the geocentric Moon of one theory selection, fitted
// per body over short segments from the full theory on first use (as the
// JPL ephemerides store them) and evaluated by Clenshaw's recurrence.
//
// Segment lengths and degrees keep the fitted place within 0.001" of the
// direct theory (the Moon also within 1 m) over the whole range of the
// theories (ephem/tests/ephemeris_cache_test.cpp samples random instants).
// The chart of one instant computes directly; tables, searches and tracks
// that sample one body many times go through a cache. One switch turns
// every cache off (the places are then computed directly).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "astro/bodies.h"
#include "ephem/body_positions.h"
#include "ephem/moon_series.h"
#include "ephem/planet_theory.h"
#include "ephem/sun_moon.h"
#include "ephem/theory_selection.h"

namespace sdro {

/// The switch: true (the default) lets caches fit and evaluate segments;
/// false makes every cache compute directly. The environment variable
/// SDRO_EPHEMERIS_CACHE=off sets it to false at start.
bool ephemeris_cache_enabled();
void set_ephemeris_cache_enabled(bool on);

/// What a cache's segments are fitted for.
enum class tcache_fit {
  /// Apparent places: within 0.001" of the theory (the Moon also 1 m).
  places,
  /// The planets' pull on an integrated orbit: within 0.01" of the theory as
  /// seen from the Sun (5e-8 of the distance: 7 km at the Earth), with far
  /// fewer coefficients; not for places.
  perturbers,
};

/// One cache per theory selection and series precision (-1: the complete
/// series, as the chart passes it). Not shared between threads.
class tephemeris_cache {
 public:
  explicit tephemeris_cache(const ttheoriewahl& selection, tcache_fit fit = tcache_fit::places,
                            int precision = -1);
  const ttheoriewahl& selection() const { return selection_; }

  /// As planet_heliocentric(n, selection, precision, t).
  tplanetposition planet(tplanetnummer n, double t);
  /// As sun_geocentric(selection, precision, t).
  tplanetposition sun(double t);
  /// As moon_geocentric(selection, precision, t).
  tmoonposition moon(double t);

  /// Largest number of segments kept per body; older ones are dropped.
  static constexpr std::size_t kMaxSegments = 512;
  /// Most coefficients per coordinate.
  static constexpr int kMaxCoefficients = 100;

  struct tsegment {
    int count = 0;        ///< coefficients per coordinate
    int coordinates = 3;  ///< 3: position; 6: position and velocity
    std::vector<double> c;  ///< coordinate i's coefficients from c[i * count]
  };

 private:
  /// The coordinates fitted: x, y, z (and vx, vy, vz where the theory has
  /// velocities) of slot 1..9 the planets by number (3: the Sun), 10 the Moon.
  const tsegment& segment(int slot, long index);
  std::array<double, 6> evaluate(int slot, double t);
  static tplanetposition position_of(const std::array<double, 6>& v);
  tsegment fit(int slot, long index) const;
  std::array<double, 6> direct(int slot, double t) const;

  ttheoriewahl selection_;
  tcache_fit fit_;
  int precision_;
  std::array<std::unordered_map<long, tsegment>, 11> segments_;
};

/// The cache of the thread for a selection (one at a time: a new selection
/// starts it afresh), for the tables and searches that sample bodies densely.
tephemeris_cache& shared_ephemeris_cache(const ttheoriewahl& selection);

/// sun_apparent and moon_apparent (ephem/sun_moon.h) from a cache.
tapparentplace sun_apparent(tephemeris_cache& cache, double t);
tapparentplace moon_apparent(tephemeris_cache& cache, double t);
/// body_apparent (ephem/body_positions.h) with nutation and aberration, the
/// positions from a cache.
tbodyposition body_apparent(tephemeris_cache& cache, tkoerper body, double t);

}  // namespace sdro
