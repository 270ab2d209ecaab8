// Saturn's five bright satellites on circular orbits.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephem/saturn_satellites.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/nutation.h"
#include "astro/obliquity.h"

namespace sdro {

namespace {

/// Pole of an orbit plane, mean equator of date, degrees: c0 + c1·d.
struct tpole {
  double ra0, ra1, dec0, dec1;
};
/// 0 Saturn's equator (and the planes of Tethys, Dione, Rhea), Titan, Iapetus.
constexpr tpole kPoles[3] = {{40.66, 0.0001182, 83.52, 0.0000116},
                             {37.77, 0.0000699, 83.69, 0.0000072},
                             {318.56, -0.0000954, 75.49, -0.000009}};
/// Pole entry of each satellite.
constexpr int kPoleOf[kSaturnSatelliteCount] = {0, 0, 0, 1, 2};

/// The viewer's place relative to one orbit plane.
struct tplaneview {
  double position_angle = 0.0;  ///< of the pole, [0, 360)
  double latitude = 0.0;        ///< of the viewer above the plane
  double longitude = 0.0;       ///< of the viewer in the plane from the node on the equator
};

tplaneview plane_view(const tpole& pole, double d, double ra, double dec) {
  const double ap = pole.ra0 + pole.ra1 * d, dp = pole.dec0 + pole.dec1 * d;
  double ch, sh = sincos_deg(ap - ra, ch);
  double cdp, sdp = sincos_deg(dp, cdp);
  double cd, sd = sincos_deg(dec, cd);
  tplaneview v;
  v.position_angle = normalize_degrees(atan2_deg(sdp / cdp * cd - sd * ch, sh));
  v.latitude = asin_deg(-sdp * sd - cdp * cd * ch);
  v.longitude = atan2_deg(sh, sdp * ch - sd / cd * cdp);
  return v;
}

/// Argument in the orbit (degrees) and orbit radius (Saturn radii) of
/// satellite k (0..4) at d days (dd with Saturn's light time subtracted).
void argument_and_radius(int k, double d, double dd, double& u, double& a) {
  const double w = 163.7 + 22.575585 * dd, v = 207.7 + 4.537626 * dd;
  switch (k) {
    case 0: u = 188.1 + 190.697813 * dd + 2.065 * sin_deg(0.013926 * (d - 2857.2)); a = 4.91; break;
    case 1: u = 177.7 + 131.534888 * dd; a = 6.29; break;
    case 2: u = 52.34 + 79.689963 * dd; a = 8.78; break;
    case 3:
      u = 9.62 + 22.576895 * dd + 3.33 * sin_deg(w) + 0.06 * sin_deg(2 * w);
      a = 20.38 - 0.593 * cos_deg(w);
      break;
    default:
      u = 171.22 + 4.538088 * dd + 3.24 * sin_deg(v) + 0.06 * sin_deg(2 * v);
      a = 59.39 - 1.679 * cos_deg(v) - 0.024 * cos_deg(2 * v);
      break;
  }
}

/// Offsets (X towards the west, Y north) of a satellite at angle θ from the
/// viewer on an orbit of radius a, turned into Saturn's equatorial frame.
void offsets(double a, double theta, const tplaneview& own, const tplaneview& equator, double& x,
             double& y, double& toward_viewer) {
  double ct, st = sincos_deg(theta, ct);
  const double x0 = a * st, y0 = -a * ct * sin_deg(own.latitude);
  double cp, sp = sincos_deg(equator.position_angle - own.position_angle, cp);
  x = x0 * cp + y0 * sp;
  y = y0 * cp - x0 * sp;
  toward_viewer = a * ct * cos_deg(own.latitude);
}

}  // namespace

tsaturnmoons saturn_satellites(const ttheoriewahl& selection, double jd_ut, double delta_t_seconds) {
  tsaturnmoons r;
  const auto instant = planet_instant(saturn, selection, jd_ut, delta_t_seconds);
  if (!instant) {
    r.status = tsatellitestatus::invalid_instant;
    return r;
  }
  const double big_t = instant->big_t;
  const double d = kDaysPerCentury * big_t;
  const tbodyposition& place = instant->place;
  r.ring_latitude = instant->physical.earth_latitude;

  // The two directions of Saturn: apparent from the Earth (nutated), and
  // from the Sun at the time the light left Saturn.
  tvektor from_earth = place.geocentric_equatorial;
  nutate_equatorial_vector(from_earth, big_t);
  const double light_time = kLightTimeAuDays * place.distance;
  tvektor from_sun =
      planet_heliocentric(pn_saturn, selection, -1, big_t - light_time / kDaysPerCentury).position;
  ecliptic_to_equatorial_vector(from_sun, big_t);
  const tspherical earth_dir = cartesian_to_polar(from_earth);
  const tspherical sun_dir = cartesian_to_polar(from_sun);

  tplaneview earth_views[3], sun_views[3];
  for (int e = 0; e < 3; ++e) {
    earth_views[e] = plane_view(kPoles[e], d, earth_dir.l, earth_dir.b);
    sun_views[e] = plane_view(kPoles[e], d, sun_dir.l, sun_dir.b);
  }
  const double dd = d - place.distance / 173.0;
  const double ratio = axis_ratio(saturn);
  for (int k = 0; k < kSaturnSatelliteCount; ++k) {
    double u = 0.0, a = 0.0;
    argument_and_radius(k, d, dd, u, a);
    const int e = kPoleOf[k];
    r.theta[k] = u - earth_views[e].longitude;
    r.theta_sun[k] = u - sun_views[e].longitude;
    double toward_earth = 0.0, toward_sun = 0.0;
    offsets(a, r.theta[k], earth_views[e], earth_views[0], r.big_x[k], r.big_y[k], toward_earth);
    offsets(a, r.theta_sun[k], sun_views[e], sun_views[0], r.big_x_sun[k], r.big_y_sun[k], toward_sun);
    tsatelliteoffset& m = r.moons[k];
    m.x = r.big_x[k];
    m.y = r.big_y[k];
    m.z = -toward_earth;
    m.x_sun = r.big_x_sun[k];
    m.y_sun = r.big_y_sun[k];
    m.z_sun = -toward_sun;
    set_satellite_flags(m, ratio);
  }
  return r;
}

std::array<double, kSaturnRecordSize> saturn_satellite_view(const tsaturnmoons& moons) {
  std::array<double, kSaturnRecordSize> s{};
  for (int k = 1; k <= kSaturnSatelliteCount; ++k) {
    s[k] = normalize_degrees(moons.theta[k - 1]) * kDegToRad;
    s[6 + k] = -moons.big_x[k - 1];
    s[12 + k] = moons.big_y[k - 1];
    s[18 + k] = normalize_degrees(moons.theta_sun[k - 1]) * kDegToRad;
    s[24 + k] = -moons.big_x_sun[k - 1];
    s[30 + k] = moons.big_y_sun[k - 1];
  }
  s[36] = moons.ring_latitude;
  return s;
}

}  // namespace sdro
