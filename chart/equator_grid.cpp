// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/equator_grid.h"

#include <cmath>

#include "chart/projection.h"
#include "chart/surface/rnd.h"
#include "chart/surface/zeichenflaeche.h"

namespace sdro {
namespace {

/// On the horizon chart a point counts up to this distance from the zenith,
/// in rim radii (just below the horizon, so the lines reach the rim).
constexpr double kHorizonMargin = 1.002;

/// Whether a pixel lies in the part of the plane the grid keeps.
bool in_grid_area(const tviewport& vp, tpixel_point p) {
  // R′ is half the chart width d. A point counts when −60 < x < 2.2 R′ and −10 < y < 2.2 R′, with
  // strict bounds. For d = 600 this means x in (−60, 660) and y in (−10, 660).
  const double half = vp.d / 2;  // R′ = d div 2
  return p.x > -60 && p.x < 2.2 * half && p.y > -10 && p.y < 2.2 * half;
}

/// One grid point of (α, δ) appended to a line.
void add_point(tgrid_line& line, const tprojection& p, double ra, double dec) {
  const tchart_place place = p.place(ra, dec);
  const tpixel_point px = p.pixel(place);
  bool counts = in_grid_area(p.viewport(), px);
  // 90 − e is the distance from the zenith in degrees. Dividing it by the rim parameter gives rim
  // radii. The test only runs on the horizon chart, and only narrows what the viewport test
  // allowed.
  if (p.kind() == tsky_chart::horizon) counts = counts && (90.0 - place.e) / p.rim() <= kHorizonMargin;
  // The point is kept even when it does not count, so the indices of points and visible stay
  // parallel.
  line.points.push_back(px);
  line.visible.push_back(counts);
}

}  // namespace

// A value outside the three cases leaves the struct's defaults in place: 24 circles every 15°, a
// 2° step, 9 per 90° every 10°, and a limit of 80°.
tequator_grid_density equator_grid_density(tkoordinatendichte ra, tkoordinatendichte dk) {
  tequator_grid_density g;
  switch (ra) {
    case gradnetz_weit: g.hour_circles = 12, g.hour_spacing = 30.0, g.ra_step = 2.0; break;
    case gradnetz_eng: g.hour_circles = 48, g.hour_spacing = 7.5, g.ra_step = 4.0; break;
    case gradnetz_mittel: g.hour_circles = 24, g.hour_spacing = 15.0, g.ra_step = 2.0; break;
  }
  switch (dk) {
    case gradnetz_weit: g.dec_circles = 6, g.dec_spacing = 15.0, g.hour_circle_limit = 75.0; break;
    case gradnetz_eng: g.dec_circles = 18, g.dec_spacing = 5.0, g.hour_circle_limit = 85.0; break;
    case gradnetz_mittel: g.dec_circles = 9, g.dec_spacing = 10.0, g.hour_circle_limit = 80.0; break;
  }
  return g;
}

void tgradnetz::project(const tprojection& projection) {
  // Reprojection is skipped only when the projection and both densities all match the last run. A
  // density setter alone therefore takes effect at the next project call.
  if (projected_for_ && *projected_for_ == projection && projected_ra_ == ra_ && projected_dk_ == dk_) return;
  projected_for_ = projection;
  projected_ra_ = ra_;
  projected_dk_ = dk_;
  g_ = equator_grid_density(ra_, dk_);
  // There are 2n + 1 circles at i · spacing for i = −n … n. For mittel, n = 9 gives 19 circles at
  // −90°, −80° … +90°.
  declination_.assign(static_cast<std::size_t>(2 * g_.dec_circles + 1), {});
  for (int i = -g_.dec_circles; i <= g_.dec_circles; ++i) {
    tgrid_line& line = declination_[static_cast<std::size_t>(i + g_.dec_circles)];
    const double dec = i * g_.dec_spacing;
    // Sample j lies at right ascension j · ra_step. With a step of 2° this runs 0° … 360°; with 4°
    // it runs 0° … 720°.
    for (int j = 0; j < kDeclinationSamples; ++j) add_point(line, projection, j * g_.ra_step, dec);
    // The second sample is repeated at the end, because draw starts from index 1. The drawn run
    // ends where it began and so closes the circle.
    line.points.push_back(line.points[1]);
    line.visible.push_back(line.visible[1]);
  }
  hours_.assign(static_cast<std::size_t>(g_.hour_circles), {});
  // The 121 samples r = −60 … 60 span ±limit. For mittel the step is 80 / 60 ≈ 1.33°.
  const double step = g_.hour_circle_limit / 60.0;
  for (int k = 1; k <= g_.hour_circles; ++k) {
    tgrid_line& line = hours_[static_cast<std::size_t>(k - 1)];
    // Hour circle k sits at right ascension k · spacing. With 24 circles these are 15°, 30° …
    // 360°.
    for (int r = -60; r <= 60; ++r) add_point(line, projection, k * g_.hour_spacing, r * step);
  }
}

void draw_grid_line(Zeichenflaeche& surface, const tgrid_line& line) {
  std::vector<tpixel_point> run;
  // A run with a single point is dropped, since one point gives no segment. The run is cleared
  // either way.
  const auto flush = [&surface, &run] {
    if (run.size() > 1) surface.polyline(run);
    run.clear();
  };
  for (std::size_t i = 0; i < line.points.size(); ++i) {
    if (line.visible[i]) {
      run.push_back(line.points[i]);
    } else {
      // A point that does not count splits the line, so no segment is drawn across the part that
      // does not count.
      flush();
    }
  }
  // This flushes the final run, which no hidden point ended.
  flush();
}

void tgradnetz::draw(Zeichenflaeche& surface) const {
  for (const tgrid_line& line : hours_) draw_grid_line(surface, line);
  // Samples 1 … 181: the repeated second sample closes the circle.
  for (const tgrid_line& line : declination_) {
    tgrid_line closed;
    // Sample 0 is skipped here, and the copy of sample 1 at the end closes the drawn circle.
    closed.points.assign(line.points.begin() + 1, line.points.end());
    closed.visible.assign(line.visible.begin() + 1, line.visible.end());
    draw_grid_line(surface, closed);
  }
}

std::vector<tgrid_label> equator_labels(const tprojection& projection, tkoordinatendichte ra,
                                        tkoordinatendichte dk) {
  std::vector<tgrid_label> out;
  const tviewport& vp = projection.viewport();
  const auto add = [&out, &projection, &vp](double alpha, double delta, double lowest, std::string text) {
    const tchart_place place = projection.place(alpha, delta);
    // Hour labels need an elevation of at least −2°, declination labels at least 2°.
    if (place.e < lowest) return;
    const tpixel_point p = projection.pixel(place);
    // Far outside a zoom chart a label would not be seen anyway.
    if (projection.kind() == tsky_chart::zoom && !in_grid_area(vp, p)) return;
    // The text's top left corner sits 10 pixels left of and above the grid point.
    out.push_back({{p.x - 10, p.y - 10}, std::move(text)});
  };
  const int hour_step = ra == gradnetz_weit ? 2 : 1;
  // With a step of 2 this gives 23 / 2 + 1 = 12 labels, 0h … 22h. With a step of 1 it gives 24
  // labels, 0h … 23h.
  for (int i = 0; i < 23 / hour_step + 1; ++i) {
    add(i * hour_step * 15.0, 0.0, -2.0, std::to_string(i * hour_step) + "h");
  }
  const int per_quadrant = dk == gradnetz_weit ? 6 : 9;
  for (const double alpha : {0.0, 90.0, 180.0, 270.0}) {
    for (int q = -(per_quadrant - 1); q <= per_quadrant - 1; ++q) {
      // With 6 per quadrant, q = −5 … 5 gives −75° … 75° every 15°. With 9 it gives −80° … 80°
      // every 10°. The poles are never labelled.
      const double delta = 90.0 * q / per_quadrant;
      add(alpha, delta, 2.0, std::to_string(rnd(delta)) + "°");
    }
  }
  return out;
}

}  // namespace sdro
