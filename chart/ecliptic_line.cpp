// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ecliptic_line.h"

#include <cmath>
#include <cstdlib>

#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/zeitort.h"
#include "chart/projection.h"
#include "chart/surface/zeichenflaeche.h"

namespace sdro {
namespace {

/// A jump this large on the overview is where the map wraps around.
constexpr int kOverviewJump = 100;

bool on_circular_chart(const tprojection& p, const tchart_place& place, tpixel_point px) {
  // The box runs from −299 to just under three times the viewport's c in both x and y; points
  // outside it break the line.
  const int c3 = 3 * p.viewport().c;
  const bool in_plane = px.x >= -299 && px.y >= -299 && px.x < c3 && px.y < c3;
  // Zoom charts use the box alone; the other charts also require place.e ≥ 90° − rim.
  if (p.kind() == tsky_chart::zoom) return in_plane;
  return in_plane && place.e >= 90.0 - p.rim();
}

}  // namespace

std::array<tequatorial_point, kEclipticPoints> ecliptic_points(const tzeitort& z) {
  // The nutation term is converted from radians before it is added, so eps is in degrees.
  const double eps = z.obliquity + z.nutation_obliquity * kRadToDeg;
  double cos_eps = 1.0;
  const double sin_eps = sincos_deg(eps, cos_eps);
  std::array<tequatorial_point, kEclipticPoints> out{};
  for (int i = 0; i < kEclipticPoints; ++i) {
    double cos_l = 1.0;
    const double sin_l = sincos_deg(i, cos_l);
    out[static_cast<std::size_t>(i)] = {normalize_degrees(atan2_deg(cos_l, sin_l * cos_eps)),
                                        asin_deg(sin_eps * sin_l)};
  }
  return out;
}

std::vector<std::vector<tpixel_point>> ecliptic_lines(const tprojection& projection,
                                                      const std::array<tequatorial_point, kEclipticPoints>& points) {
  // next_line starts a new line only when the current one has points, so a run of off-chart points
  // leaves at most one empty line.
  std::vector<std::vector<tpixel_point>> lines(1);
  const auto next_line = [&lines] {
    if (!lines.back().empty()) lines.emplace_back();
  };
  for (const tequatorial_point& q : points) {
    if (projection.kind() == tsky_chart::overview) {
      const tpixel_point px = projection.overview_pixel(q.ra, q.dec);
      const std::vector<tpixel_point>& line = lines.back();
      if (!line.empty() && (std::abs(px.x - line.back().x) > kOverviewJump ||
                            std::abs(px.y - line.back().y) > kOverviewJump)) {
        next_line();
      }
      lines.back().push_back(px);
      continue;
    }
    const tchart_place place = projection.place(q.ra, q.dec);
    const tpixel_point px = projection.pixel(place);
    if (on_circular_chart(projection, place, px)) {
      lines.back().push_back(px);
    } else {
      next_line();
    }
  }
  // This removes empty lines and single points left between breaks, including a trailing empty
  // line.
  std::erase_if(lines, [](const std::vector<tpixel_point>& l) { return l.size() < 2; });
  return lines;
}

void draw_lines(Zeichenflaeche& surface, const std::vector<std::vector<tpixel_point>>& lines) {
  for (const std::vector<tpixel_point>& line : lines) surface.polyline(line);
}

}  // namespace sdro
