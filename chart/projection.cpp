// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/projection.h"

#include <algorithm>
#include <cmath>

#include "state/config_members.h"
#include "astro/angles.h"
#include "astro/chart_kind.h"
#include "astro/horizontal.h"
#include "astro/refraction.h"
#include "astro/zeitort.h"
#include "chart/surface/rnd.h"

namespace sdro {
namespace {

constexpr double kMinZoomRadius = 0.5;
constexpr double kMaxZoomRadius = 60.0;
/// Objects farther than this from the zoom chart's centre, in radii, are not drawn.
constexpr double kZoomObjectReach = 1.5;
/// Overview points at or beyond this pixel distance are skipped.
constexpr int kOverviewLimit = 3000;

}  // namespace

// kartenunterart matters only for the horizon kind, where 1 selects the overview.
std::optional<tsky_chart> sky_chart_of(int kartenart, int kartenunterart) {
  switch (kartenart) {
    case ka_horizont:
      return kartenunterart == 1 ? tsky_chart::overview : tsky_chart::horizon;
    case ka_zoom:
      return tsky_chart::zoom;
    case ka_nordhimmel:
      return tsky_chart::north;
    case ka_suedhimmel:
      return tsky_chart::south;
    default:
      return std::nullopt;
  }
}

// Infinity and NaN are caught before clamp, so a NaN radius becomes 60 rather than passing
// through. A radius of 0.1 becomes 0.5.
double usable_zoom_radius(double radius) {
  if (!std::isfinite(radius)) return kMaxZoomRadius;
  return std::clamp(radius, kMinZoomRadius, kMaxZoomRadius);
}

// −50 becomes −40, giving a rim at 50° from the pole. 20 gives 110, so the chart reaches 20° past
// the equator.
double polar_rim(int polkartengrenze) { return 90.0 + std::clamp(polkartengrenze, -40, 40); }

tprojection::tprojection(tsky_chart kind, const tviewport& vp, double rim)
    : kind_(kind), vp_(vp), rim_(rim) {
  // The rotation's sine and cosine are kept for the three-argument turned, which adds v without
  // further trig calls.
  sin_v_ = sincos_deg(vp.v, cos_v_);
}

tobserver observer_of(const tzeitort& z) {
  tobserver o;
  o.sidereal_time = z.sidereal_time;
  o.sin_latitude = z.sin_latitude;
  o.cos_latitude = z.cos_latitude;
  o.refraction = z.use_refraction;
  o.temperature = z.temperature;
  o.pressure = z.pressure;
  return o;
}

tprojection tprojection::horizon(const tviewport& vp, const tobserver& observer,
                                 tazimutzaehlung stored_origin) {
  tprojection p(tsky_chart::horizon, vp, 90.0);
  p.frame_ = observer;
  p.stored_azimuth_sign_ = stored_origin == azimutNord ? -1.0 : 1.0;
  return p;
}

tprojection tprojection::zoom(const tviewport& vp, double ra0, double dec0, double radius) {
  // The zoom radius becomes the rim, so the chart's edge lies ρ degrees from its centre.
  tprojection p(tsky_chart::zoom, vp, usable_zoom_radius(radius));
  p.ra0_ = std::isfinite(ra0) ? normalize_degrees(ra0) : 0.0;
  p.dec0_ = std::isfinite(dec0) ? std::clamp(dec0, -90.0, 90.0) : 0.0;
  // The frame is set up so that (α0, δ0) stands at the zenith of this fictitious observer.
  // refraction keeps its default of false.
  p.frame_.sidereal_time = p.ra0_ / 15.0;
  p.frame_.sin_latitude = sincos_deg(p.dec0_, p.frame_.cos_latitude);
  return p;
}

tprojection tprojection::north(const tviewport& vp, int polkartengrenze) {
  return tprojection(tsky_chart::north, vp, polar_rim(polkartengrenze));
}

tprojection tprojection::south(const tviewport& vp, int polkartengrenze) {
  return tprojection(tsky_chart::south, vp, polar_rim(polkartengrenze));
}

tprojection tprojection::overview(const tviewport& vp, int uebersichtzentrum) {
  // rim stays 0 because no overview path reaches radius_of; object_pixel and sky_at branch off
  // before it.
  tprojection p(tsky_chart::overview, vp, 0.0);
  p.offset_ = uebersichtzentrum;
  return p;
}

tchart_place tprojection::turned(double e, double q) const {
  tchart_place p;
  p.e = e;
  p.sin_q = sincos_deg(q + vp_.v, p.cos_q);
  return p;
}

tchart_place tprojection::turned(double e, double sin_a, double cos_a) const {
  // These are the angle-sum formulas for sin(a + v) and cos(a + v), built from the cached
  // rotation.
  return {e, sin_a * cos_v_ + cos_a * sin_v_, cos_a * cos_v_ - sin_a * sin_v_};
}

tchart_place tprojection::place(double ra, double dec) const {
  switch (kind_) {
    case tsky_chart::horizon:
    case tsky_chart::zoom: {
      const thorizontal h = equatorial_to_horizontal(
          0.0, frame_.refraction, ra, dec, frame_.sidereal_time, frame_.sin_latitude,
          frame_.cos_latitude, frame_.temperature, frame_.pressure);
      return turned(h.altitude, h.azimuth);
    }
    case tsky_chart::north:
      // With v = 0 and α = 90°, q = 270°, so sin q = −1 and the place lies left of the centre when
      // s = 1.
      return turned(dec, 360.0 - ra);
    case tsky_chart::south:
      return turned(-dec, ra);
    case tsky_chart::overview:
      break;
  }
  // The overview has no circular place and gets the default e = −90.
  return {};
}

tchart_place tprojection::place_from_horizontal(double altitude, double sin_azimuth,
                                                double cos_azimuth) const {
  // Negating both the sine and the cosine turns the azimuth by 180°, which makes a north-counted
  // azimuth south-counted.
  return turned(altitude, stored_azimuth_sign_ * sin_azimuth, stored_azimuth_sign_ * cos_azimuth);
}

double tprojection::radius_of(const tchart_place& p, bool star) const {
  const int R = star && kind_ == tsky_chart::zoom ? vp_.R + 1 : vp_.R;
  // On the horizon chart (Z = 90, R = 300), an altitude of 30° gives r = 60 / 90 · 300 = 200
  // pixels.
  return (90.0 - p.e) / rim_ * R;
}

std::pair<double, double> tprojection::exact_pixel(const tchart_place& p) const {
  const double r = radius_of(p);
  return {vp_.c + r * p.sin_q * vp_.s, vp_.c + r * p.cos_q};
}

tpixel_point tprojection::pixel(const tchart_place& p, bool star) const {
  const double r = radius_of(p, star);
  // Each offset is rounded before the mirror factor is applied, so mirrored positions stay
  // symmetric about c.
  return {vp_.c + rnd(r * p.sin_q) * vp_.s, vp_.c + rnd(r * p.cos_q)};
}

bool tprojection::shows(const tchart_place& p) const {
  // With ρ = 10, zoom objects need e > 75, a strict bound. Other charts use ≥, so a point exactly
  // on the rim is drawn.
  if (kind_ == tsky_chart::zoom) return p.e > 90.0 - kZoomObjectReach * rim_;
  return p.e >= 90.0 - rim_;
}

std::optional<tpixel_point> tprojection::object_pixel(const tchart_place& p, bool star) const {
  if (!shows(p)) return std::nullopt;
  const tpixel_point px = pixel(p, star);
  if (kind_ == tsky_chart::zoom) {
    const int limit = 3 * vp_.c;
    if (px.x <= 0 || px.x >= limit || px.y <= 0 || px.y >= limit) return std::nullopt;
  }
  return px;
}

double tprojection::overview_u(double ra) const {
  return normalize_degrees(vp_.s * ra + offset_);
}

tpixel_point tprojection::overview_pixel(double ra, double dec) const {
  // With k = 2 and d = 720, u = 90 gives x = 540, and δ = 0 gives y = 180.
  return {rnd(vp_.d - overview_u(ra) * vp_.k), rnd(vp_.k * (90.0 - dec))};
}

std::optional<tpixel_point> tprojection::overview_object_pixel(double ra, double dec) const {
  const tpixel_point px = overview_pixel(ra, dec);
  if (std::abs(px.x) >= kOverviewLimit || std::abs(px.y) >= kOverviewLimit) return std::nullopt;
  return px;
}

std::optional<tpixel_point> tprojection::object_pixel(double ra, double dec, bool star) const {
  if (kind_ == tsky_chart::overview) return overview_object_pixel(ra, dec);
  return object_pixel(place(ra, dec), star);
}

std::optional<tsky_point> tprojection::sky_at(double x, double y) const {
  tsky_point out;
  if (kind_ == tsky_chart::overview) {
    // Points below the map's lower edge at d / 2, or above its top, are outside the overview.
    if (y > vp_.d / 2.0 || y < 0.0) return std::nullopt;
    out.dec = 90.0 - y / vp_.k;
    // This inverts overview_pixel: u = (d − x) / k, then α = s · (u − offset), which undoes s · α
    // when s is ±1.
    out.ra = normalize_degrees(vp_.s * ((vp_.d - x) / vp_.k - offset_));
    return out;
  }
  // Multiplying by s undoes the mirroring before the angle is taken.
  const double dx = (x - vp_.c) * vp_.s;
  const double dy = y - vp_.c;
  const double r = std::sqrt(dx * dx + dy * dy);
  const double theta = atan2_deg(dx, dy);
  // distance is 90 − e, recovered from r with the same scale as radius_of.
  const double distance = r / vp_.R * rim_;  // 90 − e
  switch (kind_) {
    case tsky_chart::horizon: {
      const double h = 90.0 - distance;
      if (h < 0.0) return std::nullopt;
      // The chart shows refracted altitudes, so the conversion to α and δ uses the altitude with
      // refraction removed.
      const double true_h = frame_.refraction ? unrefract(frame_.temperature, frame_.pressure, h) : h;
      out.altitude = h;
      out.azimuth = normalize_degrees(90.0 - theta - vp_.v);
      const tequatorial eq = horizontal_to_equatorial(true_h, out.azimuth, frame_.sin_latitude,
                                                      frame_.cos_latitude, frame_.sidereal_time);
      out.ra = eq.ra;
      out.dec = eq.dec;
      return out;
    }
    case tsky_chart::zoom: {
      // Beyond 180° from the centre there is no sky point to give back.
      if (distance > 180.0) return std::nullopt;
      const tequatorial eq = horizontal_to_equatorial(90.0 - distance, 90.0 - theta - vp_.v,
                                                      frame_.sin_latitude, frame_.cos_latitude,
                                                      frame_.sidereal_time);
      out.ra = eq.ra;
      out.dec = eq.dec;
      return out;
    }
    case tsky_chart::north:
      // On the polar charts, pixels outside the disc of radius c give nothing.
      if (r > vp_.c) return std::nullopt;
      out.dec = 90.0 - distance;
      out.ra = normalize_degrees(theta - 90.0 + vp_.v);
      return out;
    case tsky_chart::south:
      if (r > vp_.c) return std::nullopt;
      out.dec = -(90.0 - distance);
      out.ra = normalize_degrees(90.0 - theta - vp_.v);
      return out;
    case tsky_chart::overview:
      break;
  }
  return std::nullopt;
}

std::optional<tprojection> chart_projection(const tconfig_members& k, const tviewport& vp,
                                            tazimutzaehlung stored_origin) {
  const auto chart = sky_chart_of(k.kartenart, k.kartenunterart);
  if (!chart) return std::nullopt;
  switch (*chart) {
    case tsky_chart::horizon:
      return tprojection::horizon(vp, observer_of(k.zeitort), stored_origin);
    case tsky_chart::zoom:
      // zoomkarte holds α0, δ0 and the radius, in that order.
      return tprojection::zoom(vp, k.zoomkarte[0], k.zoomkarte[1], k.zoomkarte[2]);
    case tsky_chart::north:
      return tprojection::north(vp, k.polkartengrenze);
    case tsky_chart::south:
      return tprojection::south(vp, k.polkartengrenze);
    case tsky_chart::overview:
      return tprojection::overview(vp, k.uebersichtzentrum);
  }
  // This line is reached only if the enum holds a value outside its listed cases.
  return std::nullopt;
}

}  // namespace sdro
