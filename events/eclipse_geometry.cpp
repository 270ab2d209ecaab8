// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/eclipse_geometry.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/nutation.h"
#include "astro/obliquity.h"
#include "astro/sidereal.h"

namespace sdro {
namespace {

// The unit direction from RA and declination is scaled by `distance`, so the vector's unit is
// whatever the caller passes.
tvektor rectangular(const tapparentplace& p, double distance) {
  double cos_ra = 0.0, cos_dec = 0.0;
  const double sin_ra = sincos_deg(p.ra, cos_ra);
  const double sin_dec = sincos_deg(p.dec, cos_dec);
  return {distance * cos_dec * cos_ra, distance * cos_dec * sin_ra, distance * sin_dec};
}

/// Longitude into (−180°, 180°].
double signed_degrees(double x) {
  // For example, 270° becomes −90°, and 180° stays 180°.
  x = normalize_degrees(x);
  return x > 180.0 ? x - 360.0 : x;
}

/// The central-line point of an axis meeting the Earth: geographic
/// latitude and longitude (west positive) at the MJD (UT).
void geographic(const teclipse_fits& fits, const tvektor& point, double mjd_ut, double& latitude,
                double& longitude) {
  const double horizontal = std::hypot(point.x, point.y);
  // tan φ = tan φ′ / (b/a)² on the ellipsoid.
  latitude = std::atan2(point.z, horizontal * kEarthAxisRatio * kEarthAxisRatio) * kRadToDeg;
  const double alpha = std::atan2(point.y, point.x) * kRadToDeg;
  // Sidereal angle minus right ascension is the Greenwich hour angle of the point, which is its
  // west longitude: 100° − 30° gives 70° west.
  longitude = signed_degrees(eclipse_greenwich_sidereal_degrees(fits, mjd_ut) - alpha);
}

/// Minutes the umbra of diameter |r| takes to pass a point of the central
/// line, from the axis point at t and at t ± 6 s.
double central_duration(const teclipse_fits& fits, double t, const tshadow_axis& first) {
  constexpr double kStepSeconds = 6.0;
  double direction = 1.0;
  // Stepping forward first, then backward if the later axis misses the central zone; if neither is
  // central, the duration is 0.
  tshadow_axis second = ShadowAxisPoint(sun_moon_vectors(fits, t + kStepSeconds / kSecondsPerCentury));
  if (second.type < eclipse_annular) {
    direction = -1.0;
    second = ShadowAxisPoint(sun_moon_vectors(fits, t - kStepSeconds / kSecondsPerCentury));
    if (second.type < eclipse_annular) return 0.0;
  }
  // The ground turns with the Earth: the displacement over the ground.
  const double omega = direction * kEarthRotationRadPerS * kStepSeconds;
  const tvektor& p1 = first.point;
  tvektor d{second.point.x - p1.x + omega * p1.y, second.point.y - p1.y - omega * p1.x,
            second.point.z - p1.z};
  // Only motion across the shadow axis counts toward how fast the shadow sweeps the ground.
  d = d - dot(d, first.axis) * first.axis;
  const double a = length(d);
  if (!(a > 0.0)) return 0.0;
  // Diameter over speed per minute: a diameter of 0.02 and a shift of 0.001 per 6 s give 0.02 ×
  // 0.1 / 0.001 = 2 minutes.
  return std::fabs(first.umbral_diameter) * (kStepSeconds / 60.0) / a;
}

}  // namespace

teclipse_fits fit_eclipse(const ttheoriewahl& selection, int precision, double t0, double t1,
                          int moon_degree, int sun_degree, double delta_t, bool apparent_sidereal_time) {
  teclipse_fits f;
  f.moon = fit_moon_chebyshev(selection, precision, moon_degree, t0, t1);
  f.sun = fit_sun_chebyshev(selection, precision, sun_degree, t0, t1);
  f.delta_t = delta_t;
  // The equation of equinoxes is taken at mid-interval and held for the whole fit; without it the
  // field stays 0 and mean sidereal time is used.
  if (apparent_sidereal_time) {
    const double mid = 0.5 * (t0 + t1);
    f.equation_of_equinoxes = equation_of_equinoxes(nutation(mid), mean_obliquity(mid));
  }
  return f;
}

double eclipse_mjd_ut(const teclipse_fits& fits, double t) {
  // `t` counts centuries of dynamical time; subtracting delta_t seconds gives UT.
  return mjd_from_jd(jd_from_centuries(t)) - fits.delta_t / kSecondsPerDay;
}

double eclipse_t_tt(const teclipse_fits& fits, double mjd_ut) {
  // This is the inverse of eclipse_mjd_ut, adding delta_t back.
  return centuries_from_j2000(jd_from_mjd(mjd_ut)) + fits.delta_t / kSecondsPerCentury;
}

double eclipse_greenwich_sidereal_degrees(const teclipse_fits& fits, double mjd_ut) {
  // Both terms are added in the same unit and turned into degrees by the factor 15.
  return 15.0 * (greenwich_mean_sidereal_time(mjd_ut) + fits.equation_of_equinoxes);
}

tsun_moon_vectors sun_moon_vectors(const teclipse_fits& fits, double t) {
  const tapparentplace moon = chebyshev_place(fits.moon, t);
  const tapparentplace sun = chebyshev_place(fits.sun, t);
  // The Sun's distance is converted from AU by kEclipseAuEarthRadii, so both vectors share the
  // Moon's unit.
  return {rectangular(moon, moon.distance), rectangular(sun, sun.distance * kEclipseAuEarthRadii)};
}

tshadow_axis ShadowAxisPoint(const tsun_moon_vectors& bodies) {
  tshadow_axis a;
  // Scaled along z so that the Earth becomes the unit sphere.
  tvektor moon = bodies.moon;
  tvektor sun = bodies.sun;
  moon.z /= kEarthAxisRatio;
  sun.z /= kEarthAxisRatio;
  const tvektor diff = moon - sun;
  const double dist = length(diff);
  // Coincident bodies have no axis, so the default result is returned.
  if (!(dist > 0.0)) return a;
  a.axis = (1.0 / dist) * diff;
  // s0 is the distance along the axis from the Moon to the axis point nearest the Earth's centre,
  // and d2 is the squared distance of the axis from that centre.
  const double s0 = -dot(moon, a.axis);
  const double d2 = dot(moon, moon) - s0 * s0;
  a.axis_distance = std::sqrt(std::fmax(0.0, d2));
  // The cone diameters change along the axis by these slopes; a positive umbral diameter lies
  // beyond the umbra's vertex and marks annularity.
  const double umbra_slope = 2.0 * kEclipseSunMinusMoon / dist;
  const double penumbra_slope = 2.0 * kEclipseSunPlusMoon / dist;
  const double moon_diameter = 2.0 * kEclipseMoonRadius;
  a.penumbral_diameter = s0 * penumbra_slope + moon_diameter;
  // When the axis misses the unit sphere, the shadow's edge may still touch it: within half the
  // umbra it is noncentral, within half the penumbra partial, otherwise the type keeps its
  // default.
  if (a.axis_distance >= 1.0) {
    a.umbral_diameter = s0 * umbra_slope - moon_diameter;
    if (a.axis_distance < std::fabs(a.umbral_diameter) / 2.0 + 1.0)
      a.type = a.umbral_diameter > 0.0 ? eclipse_noncentral_annular : eclipse_noncentral_total;
    else if (a.axis_distance < a.penumbral_diameter / 2.0 + 1.0)
      a.type = eclipse_partial;
    return a;
  }
  // The nearer intersection with the unit sphere, on the side facing the Moon.
  const double s = s0 - std::sqrt(std::fmax(0.0, 1.0 - d2));
  a.point = moon + s * a.axis;
  // The z scaling of the start is undone so the point lies on the real Earth.
  a.point.z *= kEarthAxisRatio;
  a.umbral_diameter = s * umbra_slope - moon_diameter;
  a.penumbral_diameter = s * penumbra_slope + moon_diameter;
  a.type = a.umbral_diameter > 0.0 ? eclipse_annular : eclipse_total;
  return a;
}

tglobal_moment GlobalCircumstances(const teclipse_fits& fits, double t) {
  tglobal_moment g;
  g.axis = ShadowAxisPoint(sun_moon_vectors(fits, t));
  g.type = g.axis.type;
  // Below annular there is no central point, so latitude, longitude and duration keep their
  // defaults.
  if (g.type < eclipse_annular) return g;
  geographic(fits, g.axis.point, eclipse_mjd_ut(fits, t), g.latitude, g.longitude);
  g.duration = central_duration(fits, t, g.axis);
  return g;
}

double shadow_margin(const teclipse_fits& fits, double t, int mode) {
  const tshadow_axis a = ShadowAxisPoint(sun_moon_vectors(fits, t));
  // A zero of this margin marks a contact: mode 2 is the axis grazing the Earth, 1 the umbra's
  // edge, any other the penumbra's edge; a negative margin means overlap.
  if (mode == 2) return a.axis_distance - 1.0;
  if (mode == 1) return a.axis_distance - 1.0 - std::fabs(a.umbral_diameter) / 2.0;
  return a.axis_distance - 1.0 - a.penumbral_diameter / 2.0;
}

tfundamental_plane fundamental_plane(const teclipse_fits& fits, double t) {
  const tsun_moon_vectors b = sun_moon_vectors(fits, t);
  tfundamental_plane p;
  const tvektor diff = b.sun - b.moon;
  const double dist = length(diff);
  // e points from the Moon to the Sun, i lies in the equator at right angles to it, and j
  // completes the frame; x, y and z are the Moon's coordinates in it.
  p.e = (1.0 / dist) * diff;
  const double h = std::hypot(p.e.x, p.e.y);
  p.i = {-p.e.y / h, p.e.x / h, 0.0};
  p.j = cross(p.e, p.i);
  p.x = dot(p.i, b.moon);
  p.y = dot(p.j, b.moon);
  p.z = dot(p.e, b.moon);
  // f1 and f2 are the half-angles of the penumbral and umbral cones; l1 and l2 are their radii in
  // the plane through the Earth's centre.
  const double sin_f1 = kEclipseSunPlusMoon / dist;
  const double sin_f2 = kEclipseSunMinusMoon / dist;
  const double cos_f1 = std::sqrt(1.0 - sin_f1 * sin_f1);
  const double cos_f2 = std::sqrt(1.0 - sin_f2 * sin_f2);
  p.tan_f1 = sin_f1 / cos_f1;
  p.tan_f2 = sin_f2 / cos_f2;
  p.l1 = p.z * p.tan_f1 + kEclipseMoonRadius / cos_f1;
  p.l2 = p.z * p.tan_f2 - kEclipseMoonRadius / cos_f2;
  return p;
}

tplane_observer observer_on_plane(const teclipse_fits& fits, const tfundamental_plane& plane, double t,
                                  double rho_cos_phi, double rho_sin_phi, double longitude) {
  // Subtracting the west longitude gives the observer's local sidereal angle.
  const double theta = eclipse_greenwich_sidereal_degrees(fits, eclipse_mjd_ut(fits, t)) - longitude;
  double cos_theta = 0.0;
  const double sin_theta = sincos_deg(theta, cos_theta);
  const tvektor r{rho_cos_phi * cos_theta, rho_cos_phi * sin_theta, rho_sin_phi};
  tplane_observer o;
  o.xi = dot(plane.i, r);
  o.eta = dot(plane.j, r);
  o.zeta = dot(plane.e, r);
  // The shadow radii are reduced to the observer's height zeta above the plane along each cone.
  o.big_l1 = plane.l1 - o.zeta * plane.tan_f1;
  o.big_l2 = plane.l2 - o.zeta * plane.tan_f2;
  // The observer's offset from the shadow centre; comparing its length with big_l1 or big_l2 tells
  // whether the place lies in penumbra or umbra.
  o.dx = plane.x - o.xi;
  o.dy = plane.y - o.eta;
  return o;
}

}  // namespace sdro
