// The observer's view of a satellite.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/observer.h"

#include <algorithm>
#include <cmath>

#include "astro/constants.h"
#include "astro/refraction.h"
#include "satellites/sgp4.h"

namespace sdro {
namespace {

// e² = f(2 − f) is the squared eccentricity of the WGS-72 ellipsoid.
constexpr double kE2 = kWgs72Flattening * (2.0 - kWgs72Flattening);

double dot(const tvec3& a, const tvec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double norm(const tvec3& a) { return std::sqrt(dot(a, a)); }

// fmod keeps the sign of its input, so negative angles are shifted up: −90° becomes 270°.
double degrees_0_360(double radians) {
  double d = std::fmod(radians * kRadToDeg, 360.0);
  return d < 0.0 ? d + 360.0 : d;
}

}  // namespace

tobserver_state observer_state(const tground_place& place, double jd_ut) {
  tobserver_state o;
  o.latitude = place.latitude * kDegToRad;
  // Local sidereal time is GMST plus east longitude, the angle of the observer's meridian in the
  // inertial frame.
  o.local_sidereal = std::fmod(gmst_iau82(jd_ut) + place.longitude_east * kDegToRad, kTwoPi);
  const double s = std::sin(o.latitude), c = std::cos(o.latitude);
  const double f = kWgs72Flattening;
  // Since f(f − 2) = −e², cc = 1/√(1 − e²·sin²φ). It is 1 at the equator and grows toward the
  // poles.
  const double cc = 1.0 / std::sqrt(1.0 + f * (f - 2.0) * s * s);
  const double sq = (1.0 - f) * (1.0 - f) * cc;
  const double rxy = (kWgs72RadiusKm * cc + place.height_km) * c;
  // z uses (1 − f)²·cc, which is (1 − e²)·cc, for the flattened poles; the height is added along
  // the normal in both terms.
  o.r = {rxy * std::cos(o.local_sidereal), rxy * std::sin(o.local_sidereal),
         (kWgs72RadiusKm * sq + place.height_km) * s};
  // The velocity is ω × r for an Earth turning about z, so it has no z component.
  o.v = {-kWgs72EarthRotation * o.r[1], kWgs72EarthRotation * o.r[0], 0.0};
  return o;
}

tlook_angles look_angles(const tvec3& r, const tvec3& v, const tobserver_state& o) {
  const tvec3 rho{r[0] - o.r[0], r[1] - o.r[1], r[2] - o.r[2]};
  const tvec3 rho_dot{v[0] - o.v[0], v[1] - o.v[1], v[2] - o.v[2]};
  const double sl = std::sin(o.latitude), cl = std::cos(o.latitude);
  const double st = std::sin(o.local_sidereal), ct = std::cos(o.local_sidereal);
  // The range vector is rotated by sidereal time and then by latitude into south, east and zenith
  // components.
  const double south = sl * ct * rho[0] + sl * st * rho[1] - cl * rho[2];
  const double east = -st * rho[0] + ct * rho[1];
  const double zenith = cl * ct * rho[0] + cl * st * rho[1] + sl * rho[2];
  tlook_angles a;
  a.range = norm(rho);
  // A zero range, or a NaN one (!(x > 0) catches both), returns the default angles and avoids a
  // division by zero.
  if (!(a.range > 0.0)) return a;
  // atan2(east, −south) measures from north through east: an object due east has south 0 and east
  // > 0, which gives 90°.
  a.azimuth = degrees_0_360(std::atan2(east, -south));
  // The clamp keeps rounding from pushing the ratio past ±1, where asin would return NaN.
  a.elevation = std::asin(std::clamp(zenith / a.range, -1.0, 1.0)) * kRadToDeg;
  // The range rate is the relative velocity projected on the line of sight; it is positive while
  // the distance grows.
  a.range_rate = dot(rho, rho_dot) / a.range;
  a.ra = degrees_0_360(std::atan2(rho[1], rho[0]));
  a.dec = std::asin(std::clamp(rho[2] / a.range, -1.0, 1.0)) * kRadToDeg;
  return a;
}

double apparent_elevation(double geometric, bool with_refraction, double temperature,
                          double pressure) {
  // A negative geometric elevation, or a NaN one, is returned without refraction.
  if (!with_refraction || !(geometric >= 0.0)) return geometric;
  return refraction(temperature, pressure, geometric);
}

tsub_point sub_point(const tvec3& r, double jd_ut) {
  tsub_point p;
  const double rxy = std::hypot(r[0], r[1]);
  // A zero or non-finite position returns a height of −radius as a marker, with latitude and
  // longitude left at their defaults.
  if (!(norm(r) > 0.0) || !std::isfinite(norm(r))) {
    p.height_km = -kWgs72RadiusKm;
    return p;
  }
  // Subtracting GMST turns the inertial right ascension into Earth-fixed longitude; remainder
  // brings it into [−π, π].
  double lon = std::atan2(r[1], r[0]) - gmst_iau82(jd_ut);
  lon = std::remainder(lon, kTwoPi);
  p.longitude_east = lon * kRadToDeg;
  // The iteration starts from the geocentric latitude.
  double phi = std::atan2(r[2], rxy), c = 1.0;
  for (int i = 0; i < 20; ++i) {
    const double s = std::sin(phi);
    c = 1.0 / std::sqrt(1.0 - kE2 * s * s);
    // Each step raises z by a·c·e²·sinφ, the offset between the centre and where the ellipsoid
    // normal meets the axis, and re-solves φ from it.
    const double next = std::atan2(r[2] + kWgs72RadiusKm * c * kE2 * s, rxy);
    // The loop stops once the change is below 1e-10 radians, or after 20 steps at most.
    const bool done = std::fabs(next - phi) < 1e-10;
    phi = next;
    if (done) break;
  }
  // Away from the poles the height is rxy/cosφ − a·c, measured along the normal.
  const double s = std::sin(phi), cp = std::cos(phi);
  c = 1.0 / std::sqrt(1.0 - kE2 * s * s);
  p.latitude = phi * kRadToDeg;
  // Near the poles the height follows from z.
  p.height_km = std::fabs(cp) > 1e-3 ? rxy / cp - kWgs72RadiusKm * c
                                     : std::fabs(r[2]) / std::fabs(s) - kWgs72RadiusKm * c * (1.0 - kE2);
  return p;
}

tvec3 sun_vector_km(double jd_ut) {
  // d counts days from JD 2415020, and t below counts Julian centuries of terrestrial time.
  const double d = jd_ut - 2415020.0;
  const double year = 1900.0 + d / kDaysPerJulianYear;
  // delta_t is in seconds, so it is divided by kSecondsPerDay before being added to d.
  const double delta_t = 26.465 + 0.747622 * (year - 1950.0) +
                         1.886913 * std::sin(kTwoPi * (year - 1975.0) / 33.0);
  const double t = (d + delta_t / kSecondsPerDay) / kDaysPerCentury;
  // m is the mean anomaly in radians; l, the mean longitude, and c, the equation of centre, stay
  // in degrees until lambda.
  const double m = (358.47583 + 35999.04975 * t - (0.000150 + 0.0000033 * t) * t * t) * kDegToRad;
  const double l = 279.69668 + 36000.76892 * t + 0.0003025 * t * t;
  const double e = 0.01675104 - (0.0000418 + 0.000000126 * t) * t;
  const double c = (1.919460 - (0.004789 + 0.000014 * t) * t) * std::sin(m) +
                   (0.020094 - 0.000100 * t) * std::sin(2.0 * m) + 0.000293 * std::sin(3.0 * m);
  const double node = (259.18 - 1934.142 * t) * kDegToRad;
  const double lambda = (l + c - 0.00569 + 0.00479 * std::sin(node)) * kDegToRad;
  const double nu = m + c * kDegToRad;
  // r in AU follows the ellipse r = a(1 − e²)/(1 + e·cos ν), with the true anomaly ν = m + c.
  const double r = 1.0000002 * (1.0 - e * e) / (1.0 + e * std::cos(nu));
  const double eps = (23.452294 - (0.0130125 + (0.00000164 - 0.000000503 * t) * t) * t +
                      0.00256 * std::cos(node)) * kDegToRad;
  const double km = r * kAuKm;
  // The ecliptic longitude is rotated by the obliquity into equatorial axes, with ecliptic
  // latitude taken as zero.
  return {km * std::cos(lambda), km * std::sin(lambda) * std::cos(eps),
          km * std::sin(lambda) * std::sin(eps)};
}

tshadow earth_umbra(const tvec3& sat, const tvec3& sun) {
  const double big_r = norm(sun);
  // Distance behind the Earth along the anti-Sun axis, and from that axis.
  const double x = -dot(sat, sun) / big_r;
  // fmax stops rounding from giving a tiny negative under the square root.
  const double p = std::sqrt(std::fmax(dot(sat, sat) - x * x, 0.0));
  tshadow s;
  if (x > 0.0) {
    // The umbra is a cone: at x = 0 its radius equals Earth's radius, and it narrows linearly with
    // x. A satellite on the axis (p = 0) gets distance −radius and counts as eclipsed.
    const double radius = kWgs72RadiusKm - x * (kSunRadiusKm - kWgs72RadiusKm) / big_r;
    s.distance_km = p - radius;
    s.eclipsed = s.distance_km < 0.0;
  } else {
    // On the sunlit side the distance runs to the disc where the shadow begins, and eclipsed is
    // not set here.
    s.distance_km = std::hypot(x, std::fmax(p - kWgs72RadiusKm, 0.0));
  }
  return s;
}

}  // namespace sdro
