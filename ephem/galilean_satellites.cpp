// The Galilean satellites by Meeus's higher-accuracy method (theory E5).
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephem/galilean_satellites.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "astro/angles.h"
#include "ephem/tables/galilean_series.h"

namespace sdro {

namespace {

using tables::tgalileanterm;

/// Light time, days per AU (0.0057755183).
constexpr double kLightDaysPerAu = kLightTimeAuDays;
/// Mean distances of the satellites, Jupiter radii.
constexpr double kMeanDistance[4] = {5.90569, 9.39657, 14.98832, 26.36273};
/// Divisors of the differential light time across the system.
constexpr double kPerspectiveDivisor[4] = {17295.0, 21819.0, 27558.0, 36548.0};
/// Latitude of the Great Red Spot (south), degrees.
constexpr double kRedSpotLatitude = 25.0;
/// Light travels one Jupiter radius in 1/2095 of an AU's time.
constexpr double kJupiterRadiiPerAu = 2095.0;

/// Mean elements at t days from JDE 2443000.5 (degrees): c0 + c1·t.
struct tlinear {
  double c0, c1;
  double at(double t) const { return c0 + c1 * t; }
};
constexpr tlinear kMeanLongitude[4] = {{106.07719, 203.488955790}, {175.73161, 101.374724735},
                                       {120.55883, 50.317609207}, {84.44459, 21.571071177}};
constexpr tlinear kPerijove[4] = {{97.0881, 0.16138586}, {154.8663, 0.04726307},
                                  {188.1840, 0.00712734}, {335.2868, 0.00184000}};
constexpr tlinear kNode[4] = {{312.3346, -0.13279386}, {100.4411, -0.03263064},
                              {119.1942, -0.00717703}, {322.6186, -0.00175934}};

constexpr std::span<const tgalileanterm> kLongitudeTerms[4] = {
    tables::kIoLongitude, tables::kEuropaLongitude, tables::kGanymedeLongitude,
    tables::kCallistoLongitude};
constexpr std::span<const tgalileanterm> kLatitudeTerms[4] = {
    tables::kIoLatitude, tables::kEuropaLatitude, tables::kGanymedeLatitude,
    tables::kCallistoLatitude};
constexpr std::span<const tgalileanterm> kRadiusTerms[4] = {
    tables::kIoRadius, tables::kEuropaRadius, tables::kGanymedeRadius, tables::kCallistoRadius};

using targuments = std::array<double, tables::kGalileanArgumentCount>;

/// Σ coefficient · sin (or cos) of each term's argument, degrees.
double sum_terms(std::span<const tgalileanterm> terms, const targuments& a, bool cosine) {
  double s = 0.0;
  for (const tgalileanterm& term : terms) {
    double arg = term.phase;
    for (int i = 0; i < term.factor_count; ++i)
      arg += term.factors[i].multiple * a[term.factors[i].argument];
    s += term.coefficient * (cosine ? cos_deg(arg) : sin_deg(arg));
  }
  return s;
}

/// The satellites in Jupiter's equatorial frame of B1950-precessed longitudes,
/// before the rotations: X, Y, Z (Jupiter radii) and the radius vectors.
struct tjovicentric {
  double x[5] = {}, y[5] = {}, z[5] = {};
  double radius[4] = {};
  double psi = 0.0;  ///< node of Jupiter's equator with the precession added
};

tjovicentric jovicentric(double t, double jde) {
  targuments a{};
  for (int j = 0; j < 4; ++j) {
    a[tables::gl1 + j] = normalize_degrees(kMeanLongitude[j].at(t));
    a[tables::gp1 + j] = kPerijove[j].at(t);
    a[tables::gw1 + j] = kNode[j].at(t);
  }
  const double gamma =
      0.33033 * sin_deg(163.679 + 0.0010512 * t) + 0.03439 * sin_deg(34.486 - 0.0161731 * t);
  a[tables::gPhi] = 199.6766 + 0.17379190 * t;
  a[tables::gpsi] = 316.5182 - 0.00000208 * t;
  a[tables::gG] = 30.23756 + 0.0830925701 * t + gamma;
  a[tables::gGp] = 31.97853 + 0.0334597339 * t;
  a[tables::gPi] = 13.469942;

  double sigma[4], true_longitude[4];
  for (int j = 0; j < 4; ++j) {
    sigma[j] = sum_terms(kLongitudeTerms[j], a, false);
    true_longitude[j] = a[tables::gl1 + j] + sigma[j];
    a[tables::gL1 + j] = true_longitude[j];
  }

  // Precession from B1950.0 to the equinox of date.
  const double t0 = (jde - 2433282.423) / kDaysPerCentury;
  const double precession = 1.3966626 * t0 + 0.0003088 * t0 * t0;
  tjovicentric out;
  out.psi = a[tables::gpsi] + precession;
  for (int j = 0; j < 4; ++j) {
    a[tables::gS] = sigma[j];
    const double latitude = atan_deg(sum_terms(kLatitudeTerms[j], a, false));
    out.radius[j] = kMeanDistance[j] * (1.0 + sum_terms(kRadiusTerms[j], a, true));
    const double u = true_longitude[j] + precession - out.psi;
    const double cb = cos_deg(latitude);
    out.x[j] = out.radius[j] * cos_deg(u) * cb;
    out.y[j] = out.radius[j] * sin_deg(u) * cb;
    out.z[j] = out.radius[j] * sin_deg(latitude);
  }
  out.z[4] = 1.0;  // the auxiliary point on Jupiter's pole
  return out;
}

/// One view (from the Earth or from the Sun): the satellites turned into the
/// frame of Jupiter's apparent equator and the line of sight λ0, β0; delta0
/// is the viewer's distance from Jupiter in AU.
void view(const tjovicentric& s, double big_t, double lambda0, double beta0, double delta0,
          double x_out[4], double y_out[4], double z_out[4]) {
  const double inclination = 3.120262 + 0.0006 * (big_t + 1.0);
  const double node = 100.464441 + big_t * (1.020955 + big_t * (0.00040117 + big_t * 0.000000569));
  const double orbit_inclination =
      1.30327 + big_t * (-0.0054966 + big_t * (0.00000465 - big_t * 0.000000004));
  const double phi = s.psi - node;
  double ci, si = sincos_deg(inclination, ci);
  double cphi, sphi = sincos_deg(phi, cphi);
  double cj, sj = sincos_deg(orbit_inclination, cj);
  double cn, sn = sincos_deg(node, cn);
  double cl, sl = sincos_deg(lambda0, cl);
  double cb, sb = sincos_deg(beta0, cb);
  double a6[5], b6[5], c6[5];
  for (int i = 0; i < 5; ++i) {
    const double a1 = s.x[i], b1 = s.y[i] * ci - s.z[i] * si, c1 = s.y[i] * si + s.z[i] * ci;
    const double a2 = a1 * cphi - b1 * sphi, b2 = a1 * sphi + b1 * cphi;
    const double b3 = b2 * cj - c1 * sj, c3 = b2 * sj + c1 * cj;
    const double a4 = a2 * cn - b3 * sn, b4 = a2 * sn + b3 * cn;
    const double a5 = a4 * sl - b4 * cl, b5 = a4 * cl + b4 * sl;
    a6[i] = a5;
    b6[i] = c3 * sb + b5 * cb;
    c6[i] = c3 * cb - b5 * sb;
  }
  const double d = atan2_deg(c6[4], a6[4]);
  double cd, sd = sincos_deg(d, cd);
  for (int j = 0; j < 4; ++j) {
    double x = a6[j] * cd - c6[j] * sd;
    const double y = a6[j] * sd + c6[j] * cd;
    const double z = b6[j];
    const double q = x / s.radius[j];
    x += std::abs(z) / kPerspectiveDivisor[j] * std::sqrt(std::max(0.0, 1.0 - q * q));
    const double w = delta0 / (delta0 + z / kJupiterRadiiPerAu);
    x_out[j] = x * w;
    y_out[j] = y * w;
    z_out[j] = z;
  }
}

void fill_slots(tjupitermoons& r) {
  auto& s = r.slots;
  s.fill(0.0);
  for (int j = 0; j < 4; ++j) {
    const tsatelliteoffset& m = r.moons[j];
    s[j] = m.x;
    s[5 + j] = m.x_sun;
    s[10 + j] = m.y;
    s[15 + j] = m.y_sun;
    s[20 + j] = m.z;
    s[25 + j] = m.z_sun;
  }
  s[24] = 1.0;
  s[29] = 1.0;
  s[30] = r.red_spot.x;
  s[31] = r.red_spot.y;
  s[32] = r.red_spot.z;
}

}  // namespace

tjupitermoons galilean_satellites(const ttheoriewahl& selection, double jd_ut, double delta_t_seconds,
                                  int mirror, double red_spot_longitude) {
  tjupitermoons r;
  const auto instant = planet_instant(jupiter, selection, jd_ut, delta_t_seconds);
  if (!instant) {
    r.status = tsatellitestatus::invalid_instant;
    return r;
  }
  const double jde = instant->jde, big_t = instant->big_t;
  const tplanetposition& sun = instant->sun;
  const tbodyposition& jupiter_place = instant->place;
  const tphysephem& physical = instant->physical;

  // The Red Spot, a point at latitude 25° south and the given System II
  // longitude, from System II's central meridian: a unit vector (the x of
  // a point on a latitude circle carries the circle's radius cos 25° too).
  const double h = physical.central_meridian[1] - red_spot_longitude;
  r.red_spot = {(mirror < 0 ? -1.0 : 1.0) * cos_deg(kRedSpotLatitude) * sin_deg(h), -sin_deg(kRedSpotLatitude),
                -cos_deg(kRedSpotLatitude) * cos_deg(h)};

  // The satellites at the time the light left them; Jupiter at that time too.
  const double light_time = kLightDaysPerAu * jupiter_place.distance;
  const tplanetposition jup =
      planet_heliocentric(pn_jupiter, selection, -1, big_t - light_time / kDaysPerCentury);
  const tjovicentric s = jovicentric(jde - 2443000.5 - light_time, jde);

  for (int pass = 0; pass < 2; ++pass) {
    const tvektor v = pass == 0 ? jup.position + sun.position : jup.position;
    const tspherical p = cartesian_to_polar(v);
    double x[4], y[4], z[4];
    view(s, big_t, p.l, p.b, p.r, x, y, z);
    for (int j = 0; j < 4; ++j) {
      tsatelliteoffset& m = r.moons[j];
      (pass == 0 ? m.x : m.x_sun) = x[j];
      (pass == 0 ? m.y : m.y_sun) = y[j];
      (pass == 0 ? m.z : m.z_sun) = z[j];
    }
  }
  for (tsatelliteoffset& m : r.moons) set_satellite_flags(m, axis_ratio(jupiter));
  fill_slots(r);
  return r;
}

}  // namespace sdro
