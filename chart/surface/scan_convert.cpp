// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/surface/scan_convert.h"

#include <algorithm>
#include <cmath>

namespace sdro {

tspan ellipse_row(const tpixel_rect& box, int r) {
  const int h = box.height();
  // A row outside 0 ≤ r < height gives the empty span, so callers may ask for any row.
  if (box.empty() || r < 0 || r >= h) return {};
  // The upper half is computed; a lower row mirrors its upper partner and the
  // right end mirrors the left one, so the figure is exactly symmetric.
  r = std::min(r, h - 1 - r);
  const double a = box.width() / 2.0;
  const double b = h / 2.0;
  const double cx = (box.left + box.right) / 2.0;
  // This is the row centre's distance from the horizontal centre line in units of the half-height
  // b. For box (0, 0, 10, 10) and row 0, dy = (0.5 − 5) / 5 = −0.9.
  const double dy = (r + 0.5 - b) / b;
  const double q = 1.0 - dy * dy;
  // q ≤ 0 means the row centre lies on or beyond the ellipse, so the row gets no pixels.
  if (q <= 0) return {};
  const double half = a * std::sqrt(q);
  // This is the smallest integer x with x + 0.5 > cx − half. Continuing the 10 × 10 example: q =
  // 0.19, half ≈ 2.18 and floor(2.32) + 1 = 3, so x0 = 3.
  const int x0 = static_cast<int>(std::floor(cx - half - 0.5)) + 1;
  // The right end mirrors x0 about the centre (left + right − x0), giving [3, 7) in the example. A
  // span that would come out reversed becomes empty.
  const int x1 = box.left + box.right - x0;
  return x1 > x0 ? tspan{x0, x1} : tspan{};
}

void ellipse_rows(const tpixel_rect& box_in, std::vector<tspan>& out) {
  const tpixel_rect box = box_in.normalized();
  // A box with non-positive height yields zero rows rather than a negative size.
  out.resize(static_cast<std::size_t>(std::max(box.height(), 0)));
  for (int r = 0; r < box.height(); ++r) out[static_cast<std::size_t>(r)] = ellipse_row(box, r);
}

tspan_set ellipse_spans(const tpixel_rect& box_in, const tpixel_rect& bounds) {
  const tpixel_rect box = box_in.normalized();
  // Only the rows shared by the box and bounds are produced. If they do not overlap, the loop does
  // not run and the set has no rows.
  const int y0 = std::max(box.top, bounds.top);
  const int y1 = std::min(box.bottom, bounds.bottom);
  tspan_set out(y0);
  for (int y = y0; y < y1; ++y) {
    const tspan s = ellipse_row(box, y - box.top);
    // A pixel-less row gives {0, 0}, which stays empty after clipping. append_row drops empty
    // spans but still counts the row.
    out.append_row({tspan{std::max(s.x0, bounds.left), std::min(s.x1, bounds.right)}});
  }
  return out;
}

tspan_set rect_spans(const tpixel_rect& box_in, const tpixel_rect& bounds) {
  const tpixel_rect box = box_in.normalized().intersected(bounds);
  tspan_set out(box.top);
  // With no overlap, the set keeps top = box.top and has zero rows.
  if (box.empty()) return out;
  for (int y = box.top; y < box.bottom; ++y) out.append_row({tspan{box.left, box.right}});
  return out;
}

tpixel_rect points_bounds(std::span<const tpixel_point> points) {
  if (points.empty()) return {};
  // The box starts at the first point so that min and max have a real starting value. right and
  // bottom are the largest coordinates, with no +1.
  tpixel_rect b{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const tpixel_point& p : points) {
    b.left = std::min(b.left, p.x);
    b.top = std::min(b.top, p.y);
    b.right = std::max(b.right, p.x);
    b.bottom = std::max(b.bottom, p.y);
  }
  return b;
}

namespace {

struct tedge {
  double x_top;  // x at y_top
  double slope;  // dx / dy
  int y_top;     // first row whose centre the edge crosses
  int y_end;     // exclusive
  int dir;       // +1 downwards, −1 upwards
};

struct tcrossing {
  double x;
  int dir;
};

std::vector<tedge> build_edges(std::span<const tpixel_point> pts) {
  std::vector<tedge> edges;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const tpixel_point p = pts[i];
    const tpixel_point q = pts[(i + 1) % pts.size()];
    // A horizontal edge crosses no row centre, so it is skipped.
    if (p.y == q.y) continue;
    const tpixel_point lo = p.y < q.y ? p : q;
    const tpixel_point hi = p.y < q.y ? q : p;
    // Rows y with lo.y ≤ y + 0.5 < hi.y, i.e. lo.y ≤ y < hi.y.
    const double slope = static_cast<double>(hi.x - lo.x) / (hi.y - lo.y);
    // x_top is the x where the edge crosses the centre of row lo.y. dir records whether the points
    // run downwards (+1) or upwards (−1) along this edge.
    edges.push_back({lo.x + 0.5 * slope, slope, lo.y, hi.y, q.y > p.y ? 1 : -1});
  }
  // Sorting by first row lets polygon_spans add edges in order with a single cursor.
  std::sort(edges.begin(), edges.end(),
            [](const tedge& a, const tedge& b) { return a.y_top < b.y_top; });
  return edges;
}

// The pixels whose centres lie in [xa, xb).
tspan centre_span(double xa, double xb) {
  // For example, xa = 2.0 and xb = 5.0 give [ceil(1.5), ceil(4.5)) = [2, 5): pixels 2 to 4, whose
  // centres 2.5 to 4.5 lie in [2, 5).
  return {static_cast<int>(std::ceil(xa - 0.5)), static_cast<int>(std::ceil(xb - 0.5))};
}

void row_spans(std::vector<tcrossing>& xs, tfill_mode mode, const tpixel_rect& bounds,
               std::vector<tspan>& out) {
  std::sort(xs.begin(), xs.end(), [](const tcrossing& a, const tcrossing& b) { return a.x < b.x; });
  int winding = 0;
  // Each gap between neighbouring crossings is tested for being inside.
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    // Alternate counts every crossing; winding adds the edge directions.
    winding += mode == tfill_mode::alternate ? 1 : xs[i].dir;
    const bool inside = mode == tfill_mode::alternate ? (winding & 1) != 0 : winding != 0;
    if (!inside) continue;
    tspan s = centre_span(xs[i].x, xs[i + 1].x);
    s = {std::max(s.x0, bounds.left), std::min(s.x1, bounds.right)};
    if (s.x1 <= s.x0) continue;
    // Abutting or overlapping pieces are merged, so the output stays sorted and disjoint as
    // append_row requires.
    if (!out.empty() && out.back().x1 >= s.x0) {
      out.back().x1 = std::max(out.back().x1, s.x1);
    } else {
      out.push_back(s);
    }
  }
}

}  // namespace

tspan_set polygon_spans(std::span<const tpixel_point> points, tfill_mode mode, const tpixel_rect& bounds) {
  const tpixel_rect box = points_bounds(points);
  const int y0 = std::max(box.top, bounds.top);
  const int y1 = std::min(box.bottom, bounds.bottom);
  tspan_set out(y0);
  // A polygon with fewer than three points still returns a set whose top is y0, but it has no
  // rows.
  if (points.size() < 3) return out;
  const std::vector<tedge> edges = build_edges(points);
  std::vector<const tedge*> active;
  std::vector<tcrossing> xs;
  std::vector<tspan> spans;
  std::size_t next = 0;
  for (int y = y0; y < y1; ++y) {
    while (next < edges.size() && edges[next].y_top <= y) active.push_back(&edges[next++]);
    // Edges whose last row lies above y drop out. Edges starting above the clipped y0 were still
    // added, because their y_top ≤ y.
    std::erase_if(active, [y](const tedge* e) { return e->y_end <= y; });
    xs.clear();
    // The crossing is linear along the edge from the first row's centre: x_top + (y − y_top) ·
    // slope.
    for (const tedge* e : active) xs.push_back({e->x_top + (y - e->y_top) * e->slope, e->dir});
    spans.clear();
    row_spans(xs, mode, bounds, spans);
    // Empty rows are appended too, so that row y stays at index y − top.
    out.append_row(spans);
  }
  return out;
}

}  // namespace sdro
