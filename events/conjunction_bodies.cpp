// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/conjunction_bodies.h"

#include <array>
#include <cmath>
#include <memory>

#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/derived_fields.h"
#include "astro/zeitort.h"
#include "catalog/sky_places.h"
#include "elements/small_body_place.h"
#include "ephem/body_positions.h"
#include "ephem/ephemeris_cache.h"
#include "ephem/sun_moon.h"

namespace sdro {
namespace {

constexpr double kKmPerSecondInAuPerDay = kSecondsPerDay / kAuKm;
/// Headroom on every speed bound.
constexpr double kSpeedMargin = 1.05;
/// The Earth's speed at perihelion, km/s.
constexpr double kEarthSpeed = 30.29;
/// Largest heliocentric speeds (at perihelion) of Sun … Pluto (the Sun's is
/// zero), km/s, and the Moon's largest geocentric speed.
constexpr std::array<double, 9> kPerihelionSpeed{0.0, 58.98, 35.26, 26.50, 13.72, 10.18, 7.11, 5.50, 6.10};
constexpr double kMoonSpeed = 1.09;

/// Bound on the speed relative to the Earth's centre, AU per day, for a body
/// whose heliocentric speed is at most v (AU per day).
double relative_speed_bound(double v) { return kSpeedMargin * (v + kEarthSpeed * kKmPerSecondInAuPerDay); }

tsun_reference sun_reference(const ttheoriewahl& selection, double t) {
  const tplanetposition s = shared_ephemeris_cache(selection).sun(t);
  return {s.position, s.l, s.b, s.r};
}

/// Samples closer than this (Julian centuries: one day) count as dense.
constexpr double kDenseGap = 1.0 / 36525.0;
/// The theory's full series, as the chart computes.
constexpr int kFullPrecision = -1;

/// Whether a body is sampled densely: then the ephemeris cache reuses its
/// segments; sampled days apart it would fit a segment for every sample, and
/// the theory itself is cheaper. Both agree within 0.001".
class tdensity {
 public:
  bool dense(double t) {
    const bool d = std::fabs(t - *last_) < kDenseGap;
    *last_ = t;
    return d;
  }

 private:
  std::shared_ptr<double> last_ = std::make_shared<double>(-1e9);
};

tsky_sample sample_of(const tsmall_body_place& p) {
  return {p.valid, p.ra, p.dec, p.distance};
}

}  // namespace

tconjunction_body solar_system_body(tkoerper body, const ttheoriewahl& selection) {
  tconjunction_body b;
  b.name = std::string(body_name(body));
  b.pluto = body == pluto;
  if (body == mond) {
    b.max_speed = kSpeedMargin * kMoonSpeed * kKmPerSecondInAuPerDay;
    b.place = [selection](double, double t) {
      const tbodyposition p = body_apparent(shared_ephemeris_cache(selection), mond, t);
      return tsky_sample{true, p.ra, p.dec, p.distance * kEarthRadiusAu};
    };
  } else if (body == sonne) {
    b.max_speed = relative_speed_bound(0.0);
    b.place = [selection, density = tdensity()](double, double t) mutable {
      const tapparentplace p = density.dense(t) ? sun_apparent(shared_ephemeris_cache(selection), t)
                                                : sun_apparent(selection, kFullPrecision, t);
      return tsky_sample{true, p.ra, p.dec, p.distance};
    };
  } else {
    b.max_speed = relative_speed_bound(kPerihelionSpeed[static_cast<std::size_t>(body)] * kKmPerSecondInAuPerDay);
    b.place = [selection, body, density = tdensity()](double, double t) mutable {
      const tbodyposition p =
          density.dense(t) ? body_apparent(shared_ephemeris_cache(selection), body, t)
                           : body_apparent(body, selection, kFullPrecision, t,
                                           sun_geocentric(selection, kFullPrecision, t), true);
      return tsky_sample{true, p.ra, p.dec, p.distance};
    };
  }
  return b;
}

tconjunction_body asteroid_body(const tasteroid_elements& e, const ttheoriewahl& selection) {
  tconjunction_body b;
  b.name = e.name;
  // At perihelion v = n a √((1 + e)/(1 − e)), n the mean motion the orbit runs with.
  const double n = e.daily_motion > 0.0 ? e.daily_motion * kDegToRad : kGauss / std::pow(e.a, 1.5);
  const double v = e.e < 1.0 && e.a > 0.0 ? n * e.a * std::sqrt((1.0 + e.e) / (1.0 - e.e)) : 0.0;
  b.max_speed = relative_speed_bound(v);
  b.place = [e, selection](double, double t) {
    return sample_of(asteroid_apparent(e, t, sun_reference(selection, t), true));
  };
  return b;
}

tconjunction_body comet_body(const tcomet_elements& c, const ttheoriewahl& selection) {
  tconjunction_body b;
  b.name = c.name;
  // Vis-viva at perihelion, for any conic: v² = k² (1 + e)/q.
  const double v = c.q > 0.0 ? kGauss * std::sqrt((1.0 + c.e) / c.q) : 0.0;
  b.max_speed = relative_speed_bound(v);
  b.place = [c, selection](double, double t) {
    return sample_of(comet_apparent(c, t, sun_reference(selection, t), true));
  };
  return b;
}

tconjunction_body star_body(const tstar_place& star) {
  tconjunction_body b;
  b.name = star.name;
  b.place = [star](double jd_ut, double) {
    tzeitort z;
    z.mjd = mjd_from_jd(jd_ut);
    z.automatic_delta_t = true;
    update_derived_fields(z, true);
    const tvektor mean = moved_and_precessed(star.ra_1950, star.dec_1950, star.pm_ra, star.pm_dec,
                                             years_since(kCatalogueEpoch1950, z.t), z.precession_j1950);
    const tequatorial p = apparent_place(place_of(mean), apparent_transform(z, true));
    return tsky_sample{true, p.ra, p.dec, 0.0};
  };
  return b;
}

}  // namespace sdro
