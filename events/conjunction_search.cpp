// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/conjunction_search.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "astro/angle_difference.h"
#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/delta_t.h"
#include "astro/instant.h"
#include "astro/obliquity.h"
#include "astro/separation.h"
#include "astro/sidereal.h"
#include "astro/topocentric.h"
#include "astro/vector.h"

namespace sdro {
namespace {

/// The observer's largest speed about the Earth's centre (the equator's
/// rotation, 465.1 m/s), AU per day.
constexpr double kObserverSpeed = 0.4651 * kSecondsPerDay / kAuKm;
/// What moves an apparent place besides the geometry: precession, nutation
/// and the turning of the aberration, degrees per day (generously).
constexpr double kApparentDrift = 0.001;
/// A star's largest drift: a proper motion of 1° a year and the above.
constexpr double kStarDrift = 1.0 / 365.25 + kApparentDrift;
/// Declinations (latitudes) beyond this give no useful bound on the motion
/// of the coordinate: the steps fall to their floor there.
constexpr double kPolarLimit = 89.0;

/// Shortest and longest sampling steps, days. Below the floor a zero can
/// hide between two samples only by touching; the local-minimum check
/// looks for it.
constexpr double kMinStep = 0.01;
constexpr double kMaxStep = 100.0;
/// The root is known when its bracket is shorter than this (days; 0.05 s).
constexpr double kRootTolerance = 6e-7;
constexpr int kMaxRootIterations = 100;
/// A zero this close to the start (days; about a second) is the one the
/// search before ended on: it is not reported again.
constexpr double kSameInstant = 1.2e-5;
constexpr int kMaxMinimumIterations = 60;
/// A difference this small (degrees; 0.04") at the start is the zero found
/// by the search before.
constexpr double kOnZero = 1e-5;
/// Differences at or beyond this are not near a conjunction (a sign change
/// there is the jump at ±180°).
constexpr double kNearZero = 90.0;

struct tpair {
  bool valid = false;
  double jd = 0.0;
  double d = 0.0;  ///< coordinate(second) − coordinate(first), (−180, 180]
  double lat1 = 0.0, lat2 = 0.0;            ///< declination or ecliptic latitude compared
  double distance1 = 0.0, distance2 = 0.0;  ///< geocentric, AU
  double ra1 = 0.0, dec1 = 0.0, ra2 = 0.0, dec2 = 0.0;
};

class tsampler {
 public:
  tsampler(const tconjunction_body& first, const tconjunction_body& second, const tconjunction_request& r)
      : first_(first), second_(second), request_(r) {
    if (r.place) {
      const tobserver_place o = observer_geocentric(r.place->height, r.place->latitude);
      geocentric_latitude_ = o.geocentric_latitude;
      rho_ = o.rho;
    }
  }

  tpair at(double jd) {
    ++samples;
    tpair p;
    p.jd = jd;
    const double t = dynamical_centuries(mjd_from_jd(jd), delta_t(jd));
    const double lst = request_.place ? local_sidereal_time(true, request_.place->west_longitude, mjd_from_jd(jd)) : 0.0;
    const tsky_sample a = first_.place(jd, t);
    const tsky_sample b = second_.place(jd, t);
    if (!a.valid || !b.valid) return p;
    p.valid = true;
    p.distance1 = a.distance;
    p.distance2 = b.distance;
    double c1 = 0.0, c2 = 0.0;
    place_of(a, t, lst, p.ra1, p.dec1, c1, p.lat1);
    place_of(b, t, lst, p.ra2, p.dec2, c2, p.lat2);
    p.d = angle_difference(c1, c2);
    return p;
  }

  /// Bound on |d′| (degrees a day) over [p.jd, p.jd + dt].
  double rate_bound(const tpair& p, double dt) const {
    return body_rate(first_, p.distance1, p.lat1, dt) + body_rate(second_, p.distance2, p.lat2, dt);
  }

  /// Longest step over which the bounds hold (the distance may halve at most).
  double step_cap(const tpair& p) const {
    return std::min({kMaxStep, distance_cap(first_, p.distance1), distance_cap(second_, p.distance2)});
  }

  int samples = 0;

 private:
  double speed(const tconjunction_body& b) const { return b.max_speed + (request_.place ? kObserverSpeed : 0.0); }
  double nearest(double distance) const { return distance - (request_.place ? kEarthRadiusAu : 0.0); }

  double distance_cap(const tconjunction_body& b, double distance) const {
    if (distance <= 0.0) return kMaxStep;
    const double v = speed(b);
    return v > 0.0 ? 0.5 * nearest(distance) / v : kMaxStep;
  }

  double body_rate(const tconjunction_body& b, double distance, double lat, double dt) const {
    double w = kStarDrift;
    if (distance > 0.0) {
      const double reach = nearest(distance) - speed(b) * dt;
      if (reach <= 0.0) return std::numeric_limits<double>::infinity();
      w = speed(b) / reach * kRadToDeg + kApparentDrift;
    }
    const double widest = std::fabs(lat) + w * dt;
    if (widest >= kPolarLimit) return std::numeric_limits<double>::infinity();
    return w / cos_deg(widest);
  }

  /// The place compared (topocentric with a place) and its coordinate.
  void place_of(const tsky_sample& s, double t, double lst, double& ra, double& dec, double& coordinate,
                double& lat) const {
    ra = s.ra;
    dec = s.dec;
    if (request_.place && s.distance > 0.0) {
      const ttopocentric top =
          topocentric_place(s.ra, s.dec, s.distance, geocentric_latitude_, lst, rho_, kEarthRadiusAu);
      ra = top.ra;
      dec = top.dec;
    }
    if (request_.coordinate == tconjunction_coordinate::right_ascension) {
      coordinate = ra;
      lat = dec;
      return;
    }
    tvektor v = polar_to_cartesian(ra, dec, 1.0);
    equatorial_to_ecliptic_vector(v, t);
    cartesian_to_angles(v, coordinate, lat);
  }

  const tconjunction_body& first_;
  const tconjunction_body& second_;
  const tconjunction_request& request_;
  double geocentric_latitude_ = 0.0;
  double rho_ = 1.0;
};

bool opposite(double a, double b) { return (a < 0.0) != (b < 0.0); }

/// The status when jd is outside what the bodies can be computed for.
std::optional<tconjunction_status> validity(const tconjunction_body& a, const tconjunction_body& b, double jd) {
  if (past_search_end(jd)) return tconjunction_status::beyond_time_range;
  if ((a.pluto || b.pluto) && !pluto_computable(jd))
    return tconjunction_status::beyond_pluto_range;
  return std::nullopt;
}

tconjunction_result failed(tconjunction_status s, double jd, int samples) {
  tconjunction_result r;
  r.status = s;
  r.jd_ut = jd;
  r.samples = samples;
  return r;
}

/// The zero of d between lo and hi (d of opposite signs there, or zero at
/// an end), by the Illinois variant of the false position: the end of the
/// final bracket nearer to zero.
tpair root_between(tsampler& sampler, const tpair& lo, const tpair& hi) {
  if (hi.d == 0.0) return hi;
  if (lo.d == 0.0) return lo;
  tpair a = lo, b = hi;
  double fa = a.d;  // halved when b stays on one side (Illinois)
  for (int i = 0; i < kMaxRootIterations && std::fabs(b.jd - a.jd) > kRootTolerance; ++i) {
    double c = b.jd - b.d * (b.jd - a.jd) / (b.d - fa);
    if (!(c > std::min(a.jd, b.jd) && c < std::max(a.jd, b.jd))) c = 0.5 * (a.jd + b.jd);
    const tpair pc = sampler.at(c);
    if (!pc.valid) break;
    if (pc.d == 0.0) return pc;
    if (opposite(pc.d, b.d)) {
      a = b;
      fa = b.d;
    } else {
      fa *= 0.5;
    }
    b = pc;
  }
  return std::fabs(a.d) < std::fabs(b.d) ? a : b;
}

/// A touch of zero between lo and hi, where |d| has a minimum: the lowest
/// point of sign·d by golden sections; a point at or past zero when d gets
/// there, otherwise nothing.
std::optional<tpair> touch_between(tsampler& sampler, const tpair& lo, const tpair& hi, double sign) {
  constexpr double kGolden = 0.6180339887498949;
  double a = lo.jd, b = hi.jd;
  double x1 = b - kGolden * (b - a), x2 = a + kGolden * (b - a);
  tpair p1 = sampler.at(x1), p2 = sampler.at(x2);
  for (int i = 0; i < kMaxMinimumIterations && b - a > kRootTolerance; ++i) {
    if (!p1.valid || !p2.valid) return std::nullopt;
    if (sign * p1.d <= 0.0) return p1;
    if (sign * p2.d <= 0.0) return p2;
    if (sign * p1.d < sign * p2.d) {
      b = x2;
      x2 = x1;
      p2 = p1;
      x1 = b - kGolden * (b - a);
      p1 = sampler.at(x1);
    } else {
      a = x1;
      x1 = x2;
      p1 = p2;
      x2 = a + kGolden * (b - a);
      p2 = sampler.at(x2);
    }
  }
  return std::nullopt;
}

tconjunction_result found(const tpair& p, int samples) {
  tconjunction_result r;
  r.status = tconjunction_status::found;
  r.jd_ut = p.jd;
  r.ra1 = p.ra1;
  r.dec1 = p.dec1;
  r.ra2 = p.ra2;
  r.dec2 = p.dec2;
  r.separation = angular_separation(p.ra1, p.ra2, p.dec1, p.dec2);
  r.samples = samples;
  return r;
}

}  // namespace

tconjunction_result find_conjunction(const tconjunction_body& first, const tconjunction_body& second,
                                     const tconjunction_request& request, const tconjunction_step& step) {
  tsampler sampler(first, second, request);
  if (!first.place || !second.place) return failed(tconjunction_status::no_place, request.jd_from, 0);
  if (const auto bad = validity(first, second, request.jd_from)) return failed(*bad, request.jd_from, 0);
  tpair now = sampler.at(request.jd_from);
  if (!now.valid) return failed(tconjunction_status::no_place, request.jd_from, sampler.samples);
  std::optional<tpair> before;   // the sample before `now`
  bool floored_before = false;   // whether the step to `now` was cut to its floor
  // Every step is at least kMinStep long (the last one up to jd_to aside).
  const double span = std::max(0.0, request.jd_to - request.jd_from);
  const long max_steps = static_cast<long>(span / kMinStep) + 2;
  for (long k = 0; k < max_steps && now.jd < request.jd_to; ++k) {
    if (step && !step(now.jd)) return failed(tconjunction_status::cancelled, now.jd, sampler.samples);
    const double cap = sampler.step_cap(now);
    double dt = std::min(cap, std::fabs(now.d) / sampler.rate_bound(now, 0.0));
    dt = std::min(dt, std::fabs(now.d) / sampler.rate_bound(now, dt));
    const bool floored = !(dt >= kMinStep);  // NaN-safe: an unbounded rate gives the floor
    if (floored) dt = std::min(kMinStep, cap);
    const double jd = std::min(now.jd + dt, request.jd_to);
    if (const auto bad = validity(first, second, jd)) return failed(*bad, jd, sampler.samples);
    const tpair next = sampler.at(jd);
    if (!next.valid) return failed(tconjunction_status::no_place, jd, sampler.samples);
    if ((next.d == 0.0 || opposite(now.d, next.d)) && std::fabs(now.d) < kNearZero &&
        std::fabs(next.d) < kNearZero) {
      const tpair root = root_between(sampler, now, next);
      if (root.jd > request.jd_from + kSameInstant) return found(root, sampler.samples);
    }
    // |d| at a minimum in `now` (or at the start) with a floored step
    // beside it: a zero may have been touched and left between the samples,
    // if the motion allows going to zero and back. (A start on the zero the
    // search before found needs no look: the pair cannot turn twice within
    // a step.)
    const tpair& lo = before ? *before : now;
    const bool reachable = std::fabs(lo.d) + std::fabs(next.d) <= sampler.rate_bound(lo, next.jd - lo.jd) * (next.jd - lo.jd);
    const bool on_last_zero = !before && std::fabs(now.d) < kOnZero;
    if ((floored || floored_before) && reachable && !on_last_zero && !opposite(lo.d, now.d) &&
        !opposite(now.d, next.d) && (!before || std::fabs(now.d) < std::fabs(before->d)) &&
        std::fabs(now.d) <= std::fabs(next.d)) {
      const double sign = now.d < 0.0 ? -1.0 : 1.0;
      if (const auto touch = touch_between(sampler, lo, next, sign)) {
        const tpair going = root_between(sampler, lo, *touch);
        if (going.jd > request.jd_from + kSameInstant) return found(going, sampler.samples);
        const tpair back = root_between(sampler, *touch, next);
        if (back.jd > request.jd_from + kSameInstant) return found(back, sampler.samples);
      }
    }
    before = now;
    floored_before = floored;
    now = next;
  }
  return failed(tconjunction_status::none, request.jd_to, sampler.samples);
}

}  // namespace sdro
