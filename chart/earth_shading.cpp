// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/earth_shading.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/language.h"
#include "astro/text_format.h"

namespace sdro {
namespace {

/// Latitudes this close to a pole count as the pole (the cap's edge runs
/// along the map border there).
constexpr double kPoleTolerance = 1e-9;

/// Longitude brought into (−180°, 180°].
double signed_degrees(double x) {
  double r = normalize_degrees(x);
  if (r > 180.0) r -= 360.0;
  return r;
}

struct tmeridian_span {
  double low = 0.0;   ///< latitude, degrees
  double high = 0.0;
};

/// The latitudes a cap covers on the meridian `delta` degrees east of its centre.
tmeridian_span cap_span(double sin_centre, double cos_centre, double cos_radius, double delta) {
  const double a = sin_centre;
  const double b = cos_centre * std::cos(delta * kDegToRad);
  const double r = std::hypot(a, b);
  if (r < 1e-15) return cos_radius <= 1e-12 ? tmeridian_span{-90.0, 90.0} : tmeridian_span{0.0, 0.0};
  // a·sin φ + b·cos φ = r·cos(φ − ψ) ≥ cos radius.
  const double half = std::acos(std::clamp(cos_radius / r, -1.0, 1.0)) * kRadToDeg;
  const double psi = std::atan2(a, b) * kRadToDeg;
  tmeridian_span s{std::max(psi - half, -90.0), std::min(psi + half, 90.0)};
  if (s.low > s.high) s.low = s.high = std::clamp(psi, -90.0, 90.0);
  return s;
}

/// +1 at the north pole, −1 at the south pole, 0 elsewhere.
int pole_of(double latitude) {
  if (latitude >= 90.0 - kPoleTolerance) return 1;
  return latitude <= -90.0 + kPoleTolerance ? -1 : 0;
}

/// Appends the stretches of a boundary curve that do not run along a pole.
void add_outline(const std::vector<tmeridian_span>& spans, const std::vector<double>& xs, bool high,
                 std::vector<std::vector<tmap_xy>>& outlines) {
  std::vector<tmap_xy> line;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const double lat = high ? spans[i].high : spans[i].low;
    const tmap_xy p{xs[i], 90.0 - lat};
    // A segment belongs to the edge unless both of its ends lie on one pole.
    const int pole = pole_of(lat);
    if (pole != 0 && i > 0 && pole == pole_of(high ? spans[i - 1].high : spans[i - 1].low)) {
      if (line.size() > 1) outlines.push_back(std::move(line));
      line.clear();
    }
    line.push_back(p);
  }
  if (line.size() > 1) outlines.push_back(std::move(line));
}

}  // namespace

tmap_xy map_xy(const tmap_point& p) { return {p.east_longitude + 180.0, 90.0 - p.latitude}; }

tmap_cap map_cap(const tmap_point& centre, double radius, int samples) {
  tmap_cap cap;
  samples = std::max(samples, 8);
  const double phi = centre.latitude * kDegToRad;
  const double sin_c = std::sin(phi), cos_c = std::cos(phi), cos_r = std::cos(radius * kDegToRad);
  // Half the cap's extent in longitude: all of it when the cap holds a pole.
  double w = 180.0;
  if (radius < 90.0 - std::abs(centre.latitude) - kPoleTolerance) {
    w = std::asin(std::clamp(std::sin(radius * kDegToRad) / cos_c, -1.0, 1.0)) * kRadToDeg;
  }
  // Meridians as offsets from the centre, denser towards the ends where the
  // edge of a small cap turns; the map's own edges (±180°) are added so each
  // piece ends exactly there.
  const double lon0 = signed_degrees(centre.east_longitude);
  std::vector<double> deltas;
  deltas.reserve(static_cast<std::size_t>(samples) + 3);
  for (int i = 0; i <= samples; ++i) deltas.push_back(-w * std::cos(kPi * i / samples));
  for (const double edge : {-180.0, 180.0}) {
    const double d = edge - lon0;
    if (d > -w && d < w) deltas.push_back(d);
  }
  // Where a cap around a point of the equator turns at the poles (the
  // terminator at an equinox), its edge runs along these meridians.
  for (const double turn : {-90.0 - 1e-7, -90.0 + 1e-7, 90.0 - 1e-7, 90.0 + 1e-7}) {
    if (turn > -w && turn < w) deltas.push_back(turn);
  }
  std::sort(deltas.begin(), deltas.end());

  // Cut into pieces at the map's edges; each piece has its own longitude offset.
  std::vector<tmeridian_span> spans;
  std::vector<double> xs;
  auto flush = [&] {
    if (spans.size() > 1) {
      std::vector<tmap_xy> area;
      area.reserve(2 * spans.size());
      for (std::size_t i = 0; i < spans.size(); ++i) area.push_back({xs[i], 90.0 - spans[i].high});
      for (std::size_t i = spans.size(); i-- > 0;) area.push_back({xs[i], 90.0 - spans[i].low});
      cap.areas.push_back(std::move(area));
      add_outline(spans, xs, true, cap.outlines);
      add_outline(spans, xs, false, cap.outlines);
    }
    spans.clear();
    xs.clear();
  };
  double shift = 0.0;  // longitude + shift + 180 is the piece's x
  const double first = lon0 + deltas.front();
  if (first < -180.0) shift = 360.0;
  if (first >= 180.0) shift = -360.0;
  for (const double d : deltas) {
    const tmeridian_span s = cap_span(sin_c, cos_c, cos_r, d);
    double x = lon0 + d + shift + 180.0;
    if (x > 360.0 + 1e-9) {  // past the right edge: continue from the left
      flush();
      shift -= 360.0;
      x -= 360.0;
      spans.push_back(s);
      xs.push_back(0.0);
    }
    spans.push_back(s);
    xs.push_back(std::clamp(x, 0.0, 360.0));
    if (std::abs(x - 360.0) <= 1e-9 && d < deltas.back()) {  // exactly on the right edge
      flush();
      shift -= 360.0;
      spans.push_back(s);
      xs.push_back(0.0);
    }
  }
  flush();
  return cap;
}

tmap_point subpoint(const tzeitort& z, double ra_degrees, double dec_degrees) {
  const double h = signed_degrees(15.0 * z.sidereal_time - ra_degrees + z.longitude);
  return {dec_degrees, h == -180.0 ? 180.0 : -h};
}

tmap_cap night_cap(const tmap_point& subsolar, double depth) {
  const tmap_point antisolar{-subsolar.latitude, signed_degrees(subsolar.east_longitude + 180.0)};
  return map_cap(antisolar, 90.0 - depth);
}

bool in_night(const tmap_point& s, const tmap_point& p) {
  const double a = s.latitude * kDegToRad, b = p.latitude * kDegToRad;
  const double dl = (p.east_longitude - s.east_longitude) * kDegToRad;
  return std::sin(a) * std::sin(b) + std::cos(a) * std::cos(b) * std::cos(dl) < 0.0;
}

std::optional<tmap_point> earth_map_place_at(double x, double y, int d) {
  if (d <= 0) return std::nullopt;
  return map_point(x, y, d / 360.0);
}

std::string earth_map_pointer_text(double x, double y, int d) {
  const auto p = earth_map_place_at(x, y, d);
  if (!p) return {};
  const double west = -p->east_longitude;
  return "Lg: " + point_to_comma(format_fixed_trimmed(1, west)) + "°  " + std::string(tr("Br: ", "Alt: ")) +
         point_to_comma(format_fixed_trimmed(1, p->latitude)) + "°";
}

}  // namespace sdro
