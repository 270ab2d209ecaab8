// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/lunar_eclipse.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "astro/aberration.h"
#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/chebyshev.h"
#include "astro/constants.h"
#include "astro/vector.h"
#include "astro/zeitort.h"
#include "ephem/sun_moon.h"
#include "events/moon_phases.h"

namespace sdro {
namespace {

/// Earth radii → Moon radii (1 / 0.2725076).
constexpr double kMoonRadiiPerEarthRadius = 3.6696224252094253517;
/// The search looks back this far, so an eclipse just past is still found.
constexpr double kLookBackDays = 10.0;
/// An eclipse is in progress within this many days of its maximum.
constexpr double kNowWindowDays = 0.35;
/// Node test of the series: farther from a node there is no eclipse.
constexpr double kNodeLimit = 0.36;
/// Series candidates below this penumbral magnitude are left to the series;
/// above it the ephemeris decides (the two shadows differ by far less).
constexpr double kCandidateMagnitude = -0.1;

/// The series for full moon k when the Moon is near enough to a node.
std::optional<LunarEclipse> series_candidate(double k) {
  const tlunation_elements a = lunation_elements(k);
  if (std::abs(sin_deg(a.f)) > kNodeLimit) return std::nullopt;
  const double e = a.e, m = a.m, mp = a.mp, t = a.t;
  const double f1 = a.f - 0.02665 * sin_deg(a.omega);
  const double a1 = 299.77 + 0.107408 * k - 0.009173 * t * t;
  LunarEclipse r;
  r.jde = mean_phase_jde(k) - 0.4065 * sin_deg(mp) + 0.1727 * e * sin_deg(m) + 0.0161 * sin_deg(2 * mp) -
          0.0097 * sin_deg(2 * f1) + 0.0073 * e * sin_deg(mp - m) - 0.0050 * e * sin_deg(mp + m) -
          0.0023 * sin_deg(mp - 2 * f1) + 0.0021 * e * sin_deg(2 * m) + 0.0012 * sin_deg(mp + 2 * f1) +
          0.0006 * e * sin_deg(2 * mp + m) - 0.0004 * sin_deg(3 * mp) - 0.0003 * e * sin_deg(m + 2 * f1) +
          0.0003 * sin_deg(a1) - 0.0002 * e * sin_deg(m - 2 * f1) - 0.0002 * e * sin_deg(2 * mp - m) -
          0.0002 * sin_deg(a.omega);
  const double p = 0.2070 * e * sin_deg(m) + 0.0024 * e * sin_deg(2 * m) - 0.0392 * sin_deg(mp) +
                   0.0116 * sin_deg(2 * mp) - 0.0073 * e * sin_deg(mp + m) + 0.0067 * e * sin_deg(mp - m) +
                   0.0118 * sin_deg(2 * f1);
  const double q = 5.2207 - 0.0048 * e * cos_deg(m) + 0.0020 * e * cos_deg(2 * m) - 0.3299 * cos_deg(mp) -
                   0.0060 * e * cos_deg(mp + m) + 0.0041 * e * cos_deg(mp - m);
  const double w = std::abs(cos_deg(f1));
  r.gamma = (p * cos_deg(f1) + q * sin_deg(f1)) * (1.0 - 0.0048 * w);
  r.u = 0.0059 + 0.0046 * e * cos_deg(m) - 0.0182 * cos_deg(mp) + 0.0004 * cos_deg(2 * mp) -
        0.0005 * cos_deg(m + mp);
  const double g = std::abs(r.gamma);
  r.penumbral_magnitude = (1.571 + r.u - g) / 0.545;
  r.umbral_magnitude = (1.0157 - r.u - g) / 0.545;
  r.kind = r.umbral_magnitude > 0.0 ? 1 : r.penumbral_magnitude > 0.0 ? 0 : 2;
  r.penumbral_radius = (1.2985 + r.u) * kMoonRadiiPerEarthRadius;
  r.umbral_radius = r.kind == 1 ? (0.7432 - r.u) * kMoonRadiiPerEarthRadius : 0.0;
  const double n = 0.5458 + 0.04 * cos_deg(mp);
  const auto semi_duration = [&](double x) { return x * x > g * g ? 60.0 / n * std::sqrt(x * x - g * g) : 0.0; };
  r.semi_duration_penumbral = semi_duration(1.571 + r.u);
  r.semi_duration_partial = semi_duration(1.0157 - r.u);
  r.semi_duration_total = semi_duration(0.4707 - r.u);
  return r;
}

/// The full moon before the first one after jde (its k, half-integer).
double full_moon_before(double jde) {
  return std::floor((jde - 2451550.09765) / 29.530588853 - 0.5) - 0.5;
}

/// The series candidates after jde_start, in time order, at most kMaxFullMoons
/// full moons; `visit` returns true to stop. Returns whether it stopped.
template <typename Visit>
bool for_each_candidate(double jde_start, Visit visit) {
  double k = full_moon_before(jde_start) - 1.0;
  for (int tried = 0; tried < kMaxFullMoons;) {
    k += 1.0;
    if (mean_phase_jde(k) < jde_start - 1.0) continue;  // the corrections stay below a day
    ++tried;
    const std::optional<LunarEclipse> c = series_candidate(k);
    if (c && visit(*c)) return true;
  }
  return false;
}

// --- the shadow from the ephemeris --------------------------------------

/// Danjon's rule: the Earth's radius enlarged by about 1/85, and scaled to
/// the radius at latitude 45° (1 − f/2).
constexpr double kDanjonEnlargement = 1.01;
constexpr double kEarthRadiusAt45 = 0.998340;
/// The Moon's radius in Earth radii, as the eclipse canon counts it.
constexpr double kMoonRadiusEarthRadii = 0.272488;

/// The Moon relative to the shadow's axis at one instant: x (east) and y
/// (north) in the plane tangent at the axis, as sines of the angles, and the
/// radii of penumbra, umbra and Moon (radians).
constexpr int kQuantities = 5;
using tshadow = std::array<double, kQuantities>;
enum { qx, qy, qpenumbra, qumbra, qmoon };

tshadow shadow_at(const ttheoriewahl& selection, double jde) {
  const double t = (jde - kJ2000) / kDaysPerCentury;
  const tmoonposition moon = moon_geocentric(selection, -1, t);
  // The Sun where its light comes from: its aberrated place.
  const tplanetposition sun = sun_geocentric(full_precision_earth(selection), -1, t);
  const double l = sun.l + sun_aberration_degrees(sun.r) + 180.0, b = -sun.b;
  const tvektor m = polar_to_cartesian(moon.lambda, moon.beta, 1.0);
  const tvektor east{-sin_deg(l), cos_deg(l), 0.0};
  const tvektor north{-sin_deg(b) * cos_deg(l), -sin_deg(b) * sin_deg(l), cos_deg(b)};
  const double parallax = std::asin(1.0 / moon.distance);
  const double sun_km = sun.r * kAuKm;
  const double sun_radius = std::asin(kSunRadiusKm / sun_km);
  const double sun_parallax = std::asin(kEarthRadiusKm / sun_km);
  const double earth = kDanjonEnlargement * kEarthRadiusAt45 * parallax;
  return {dot(m, east), dot(m, north), earth + sun_radius + sun_parallax, earth - sun_radius + sun_parallax,
          std::asin(kMoonRadiusEarthRadii / moon.distance)};
}

/// The shadow over [centre − kHalfSpan, centre + kHalfSpan] as Chebyshev
/// series of degree kNodes − 1 through the values at the Chebyshev nodes.
/// Over nine hours the motions are smooth far beyond a 0.01″ fit.
constexpr int kNodes = 5;
constexpr double kHalfSpan = 0.19;  // days: the longest penumbral phase, and the series' error

struct tshadow_fit {
  double centre = 0.0;
  std::array<double, kQuantities * kNodes> c{};

  tshadow at(double u) const {
    tshadow v{};
    chebyshev_values(c, kQuantities, u, v);
    return v;
  }
  /// Angular distance of the Moon's centre from the axis (radians).
  static double distance(const tshadow& v) { return std::asin(std::min(1.0, std::hypot(v[qx], v[qy]))); }
  double jde(double u) const { return centre + u * kHalfSpan; }
};

tshadow_fit fit_shadow(const ttheoriewahl& selection, double centre) {
  tshadow_fit fit;
  fit.centre = centre;
  std::array<tshadow, kNodes> values;
  std::array<double, kNodes> angle;
  for (int j = 0; j < kNodes; ++j) {
    angle[j] = kPi * (j + 0.5) / kNodes;
    values[j] = shadow_at(selection, fit.jde(std::cos(angle[j])));
  }
  for (int q = 0; q < kQuantities; ++q) {
    for (int k = 0; k < kNodes; ++k) {
      double sum = 0.0;
      for (int j = 0; j < kNodes; ++j) sum += values[j][q] * std::cos(k * angle[j]);
      fit.c[q * kNodes + k] = 2.0 * sum / kNodes;
    }
  }
  return fit;
}

/// u in [a, b] of the least value of f, by golden-section search.
template <typename F>
double golden_minimum(F f, double a, double b) {
  constexpr double g = 0.6180339887498949;
  double c = b - g * (b - a), d = a + g * (b - a);
  double fc = f(c), fd = f(d);
  for (int i = 0; i < 60; ++i) {
    if (fc < fd) {
      b = d, d = c, fd = fc, c = b - g * (b - a), fc = f(c);
    } else {
      a = c, c = d, fc = fd, d = a + g * (b - a), fd = f(d);
    }
  }
  return 0.5 * (a + b);
}

/// The root of f between a and b where f changes sign, by bisection.
template <typename F>
double bisect(F f, double a, double b) {
  const bool rising = f(b) > 0.0;
  for (int i = 0; i < 50; ++i) {
    const double m = 0.5 * (a + b);
    ((f(m) > 0.0) == rising ? b : a) = m;
  }
  return 0.5 * (a + b);
}

/// One edge of a shadow meets the limb: the distance minus the edge radius
/// plus or minus the Moon's radius.
struct tedge {
  int radius;
  double moon_sign;
};

/// The contacts of one edge around the maximum um; 0 where the edge is not met
/// or not inside the fit.
std::array<double, 2> contacts(const tshadow_fit& fit, double um, tedge e) {
  const auto f = [&](double u) {
    const tshadow v = fit.at(u);
    return tshadow_fit::distance(v) - v[e.radius] - e.moon_sign * v[qmoon];
  };
  if (f(um) >= 0.0) return {0.0, 0.0};
  std::array<double, 2> r{0.0, 0.0};
  if (f(-1.0) > 0.0) r[0] = fit.jde(bisect(f, -1.0, um));
  if (f(1.0) > 0.0) r[1] = fit.jde(bisect(f, um, 1.0));
  return r;
}

}  // namespace

LunarEclipse lunar_eclipse_series(double k) {
  std::optional<LunarEclipse> c = series_candidate(k);
  if (!c) {
    LunarEclipse none;
    none.jde = mean_phase_jde(k);
    return none;
  }
  if (c->kind == 2) c->umbral_radius = c->penumbral_radius = 0.0;
  return *c;
}

LunarEclipse next_lunar_eclipse_series(double jde_start) {
  LunarEclipse found;
  for_each_candidate(jde_start, [&](const LunarEclipse& c) {
    if (c.kind == 2 || c.jde <= jde_start) return false;
    found = c;
    return true;
  });
  return found;
}

LunarEclipse FindLunarEclipse(const tzeitort& z) {
  const double jde = jd_from_mjd(z.mjd) + z.delta_t / kSecondsPerDay;
  LunarEclipse e = next_lunar_eclipse_series(jde - kLookBackDays);
  e.now = e.kind != 2 && std::abs(e.jde - jde) < kNowWindowDays;
  return e;
}

void set_lunar_eclipse_fields(tzeitort& z) {
  const LunarEclipse e = FindLunarEclipse(z);
  z.lunar_eclipse_now = e.now;
  z.umbral_radius = e.now ? e.umbral_radius : 0.0;
  z.penumbral_radius = e.now ? e.penumbral_radius : 0.0;
}

tlunar_eclipse lunar_eclipse_circumstances(const ttheoriewahl& selection, double jde) {
  tshadow_fit fit = fit_shadow(selection, jde);
  const auto distance = [&fit](double u) { return tshadow_fit::distance(fit.at(u)); };
  double um = golden_minimum(distance, -1.0, 1.0);
  if (std::abs(um) > 0.1) {  // the series was far off: centre the fit on the maximum
    fit = fit_shadow(selection, fit.jde(um));
    um = golden_minimum(distance, -1.0, 1.0);
  }
  const tshadow v = fit.at(um);
  const double d = tshadow_fit::distance(v);
  tlunar_eclipse r;
  r.penumbral_magnitude = (v[qpenumbra] + v[qmoon] - d) / (2.0 * v[qmoon]);
  r.umbral_magnitude = (v[qumbra] + v[qmoon] - d) / (2.0 * v[qmoon]);
  if (r.penumbral_magnitude <= 0.0) return r;
  r.maximum = fit.jde(um);
  r.type = r.umbral_magnitude >= 1.0   ? tlunar_eclipse_type::total
           : r.umbral_magnitude > 0.0 ? tlunar_eclipse_type::partial
                                      : tlunar_eclipse_type::penumbral;
  const auto p = contacts(fit, um, {qpenumbra, 1.0});
  const auto u = contacts(fit, um, {qumbra, 1.0});
  const auto total = contacts(fit, um, {qumbra, -1.0});
  r.p1 = p[0], r.p4 = p[1], r.u1 = u[0], r.u4 = u[1], r.u2 = total[0], r.u3 = total[1];
  return r;
}

tlunar_eclipse next_lunar_eclipse(const ttheoriewahl& selection, double jde_start) {
  tlunar_eclipse found;
  for_each_candidate(jde_start, [&](const LunarEclipse& c) {
    if (c.penumbral_magnitude < kCandidateMagnitude || c.jde < jde_start - kHalfSpan) return false;
    const tlunar_eclipse e = lunar_eclipse_circumstances(selection, c.jde);
    if (e.type == tlunar_eclipse_type::none || e.maximum < jde_start) return false;
    found = e;
    return true;
  });
  return found;
}

const char* lunar_eclipse_type_name(tlunar_eclipse_type type) {
  switch (type) {
    case tlunar_eclipse_type::penumbral: return "penumbral";
    case tlunar_eclipse_type::partial: return "partial";
    case tlunar_eclipse_type::total: return "total";
    case tlunar_eclipse_type::none: break;
  }
  return "";
}

}  // namespace sdro
