// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/moon_map_layout.h"

#include <cmath>

#include "astro/angles.h"
#include "chart/surface/rnd.h"

namespace sdro {

namespace {

/// The Moon's mean distance (Earth radii) and the disc's share of the half
/// chart at that distance.
constexpr double kMeanMoonDistance = 60.268354096962437325;
constexpr double kDiscShare = 0.92917752341311134234;

}  // namespace

tmoon_map_geometry moon_map_geometry(int diameter, double distance_earth_radii, double libration_longitude,
                                     double libration_latitude, double rotation, double axis_angle) {
  tmoon_map_geometry g;
  // A distance of 0 or less falls back to the mean distance, and the disc is then drawn at its
  // mean size.
  const double distance = distance_earth_radii > 0.0 ? distance_earth_radii : kMeanMoonDistance;
  // The disc scales inversely with distance. For example, diameter 500 at mean distance gives
  // rnd(250 · 0.929…) = 232; at 1.1 times that distance it gives about 211.
  g.radius = rnd(diameter / 2.0 * kDiscShare * kMeanMoonDistance / distance);
  g.x0 = g.radius + 1.0;
  // The centre sits one pixel in from the left and two from the top edge of the disc's box.
  g.y0 = g.radius + 2.0;
  g.libration_longitude = libration_longitude;
  g.libration_latitude = libration_latitude;
  // The disc is turned by the rotation minus the axis angle.
  g.turn = rotation - axis_angle;
  return g;
}

tmoon_map_point moon_map_point(const tmoon_map_geometry& g, double longitude, double latitude) {
  double cos_beta = 0.0, cos_lambda = 0.0, cos_l = 0.0, cos_b = 0.0, cos_a = 0.0;
  const double sin_beta = sincos_deg(latitude, cos_beta);
  const double sin_lambda = sincos_deg(longitude, cos_lambda);
  const double sin_l = sincos_deg(g.libration_longitude, cos_l);
  const double sin_b = sincos_deg(g.libration_latitude, cos_b);
  const double sin_a = sincos_deg(g.turn, cos_a);
  const double r = g.radius;
  const double x = r * cos_beta * sin_lambda;
  const double y = -r * sin_beta;
  // These are Cartesian coordinates on a sphere of the disc's radius. z points toward the viewer,
  // and positive latitude gives negative y, which means up in pixels.
  const double z = r * cos_beta * cos_lambda;
  // The point is turned about the vertical axis by the libration in longitude, then about the
  // horizontal axis by the libration in latitude.
  const double z1 = z * cos_l + x * sin_l;
  const double x1 = x * cos_l - z * sin_l;
  const double y1 = y * cos_b + z1 * sin_b;
  const double z2 = z1 * cos_b - y * sin_b;
  tmoon_map_point p;
  // Only points with z2 > 0, on the side facing the viewer, count as visible.
  p.visible = z2 > 0.0;
  // ρ is the distance from the disc centre before the final turn. The turn does not change it.
  p.rho = std::hypot(x1, y1);
  p.x1 = x1;
  p.y1 = y1;
  // The point is rotated in the picture plane by the turn, then shifted to the centre (x0, y0) and
  // rounded.
  p.pixel = {rnd(x1 * cos_a - y1 * sin_a + g.x0), rnd(x1 * sin_a + y1 * cos_a + g.y0)};
  return p;
}

tlunar_formation_lists layout_lunar_formations(const tmoon_map_geometry& g, const std::vector<tcrater>& craters,
                                               const std::vector<tmare_name>& names,
                                               const std::array<std::int32_t, 4>& krater, bool mare) {
  tlunar_formation_lists out;
  // krater[0] is a percentage of the radius. For example, 95 with a radius of 232 gives 220.4
  // pixels.
  const double limit = krater[0] * g.radius / 100.0;
  for (const tcrater& c : craters) {
    // krater[3] is the smallest crater diameter listed.
    if (c.diameter < static_cast<float>(krater[3])) continue;
    const tmoon_map_point p = moon_map_point(g, c.longitude, c.latitude);
    if (p.visible && p.rho < limit) out.craters.push_back({c, p.pixel.x, p.pixel.y});
  }
  // Mare names are laid out only when mare is set. They use the same visibility and radius limit
  // as the craters.
  if (!mare) return out;
  for (const tmare_name& m : names) {
    const tmoon_map_point p = moon_map_point(g, m.longitude, m.latitude);
    if (p.visible && p.rho < limit) out.maria.push_back({m.longitude, m.latitude, p.pixel.x, p.pixel.y, m.name});
  }
  return out;
}

}  // namespace sdro
