// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/eclipse_shadow_outline.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "astro/angles.h"
#include "astro/constants.h"

namespace sdro {
namespace {

constexpr int kHeightIterations = 4;  // ζ and L settle to 1e-6 radii (6 m) in three
/// 1 − e², the Earth's axis ratio squared: geocentric to geographic latitude.
constexpr double kAxisRatioSquared = 0.993305615;

/// The point of the edge in direction `a` (radians) of the cone with radius
/// l − ζ·tan f at height ζ, or nothing where it lies off the Earth's disc.
std::optional<tshadow_edge_point> edge_point(const tfundamental_plane& p, double l, double tan_f, double a,
                                             double sidereal_degrees) {
  const double ca = std::cos(a), sa = std::sin(a);
  double zeta = 0.0, xi = 0.0, eta = 0.0;
  for (int i = 0; i < kHeightIterations; ++i) {
    const double radius = l - zeta * tan_f;
    xi = p.x + radius * ca;
    eta = p.y + radius * sa;
    const double q = 1.0 - xi * xi - eta * eta;
    if (q < 0.0) return std::nullopt;
    zeta = std::sqrt(q);
  }
  const tvektor r = xi * p.i + eta * p.j + zeta * p.e;
  const double geocentric = std::asin(std::clamp(r.z / length(r), -1.0, 1.0));
  const double latitude = std::atan(std::tan(geocentric) / kAxisRatioSquared) * kRadToDeg;
  double east = std::atan2(r.y, r.x) * kRadToDeg - sidereal_degrees;
  east = normalize_degrees(east);
  if (east > 180.0) east -= 360.0;
  return tshadow_edge_point{latitude, east};
}

std::vector<std::vector<tshadow_edge_point>> edge(const tfundamental_plane& p, double l, double tan_f,
                                                  double sidereal_degrees, double step) {
  std::vector<std::vector<tshadow_edge_point>> pieces;
  std::vector<tshadow_edge_point> piece;
  const int n = std::max(8, static_cast<int>(std::lround(360.0 / step)));
  bool closed = true;  // every direction met the Earth
  for (int k = 0; k <= n; ++k) {
    const auto q = edge_point(p, l, tan_f, 2.0 * kPi * k / n, sidereal_degrees);
    if (q) {
      piece.push_back(*q);
      continue;
    }
    closed = false;
    if (piece.size() > 1) pieces.push_back(std::move(piece));
    piece.clear();
  }
  if (piece.size() > 1) {
    // A piece that runs through direction 0 continues the first piece.
    if (!closed && !pieces.empty()) {
      piece.insert(piece.end(), pieces.front().begin() + 1, pieces.front().end());
      pieces.front() = std::move(piece);
    } else {
      pieces.push_back(std::move(piece));
    }
  }
  return pieces;
}

}  // namespace

tshadow_outline eclipse_shadow_outline(const teclipse_fits& fits, double mjd_ut, double step_degrees) {
  const double t = eclipse_t_tt(fits, mjd_ut);
  const tfundamental_plane p = fundamental_plane(fits, t);
  const double theta = eclipse_greenwich_sidereal_degrees(fits, mjd_ut);
  tshadow_outline out;
  out.penumbra = edge(p, p.l1, p.tan_f1, theta, step_degrees);
  out.umbra = edge(p, p.l2, p.tan_f2, theta, step_degrees);
  return out;
}

}  // namespace sdro
