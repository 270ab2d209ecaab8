// Rectangles and ellipses on the raster surface. The outline lies inside the
// box: with a pen of width w it is the set of the shape's pixels that are not
// interior pixels of the shape inset by w − 1, an interior pixel being one
// whose four neighbours belong to that set. For w = 1 that is the one-pixel,
// eight-connected rim; the brush fills the rest. Rows are computed one at a
// time and only where the image is, so a huge circle costs no more than the
// image it crosses.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>

#include "chart/surface/raster_clip.h"
#include "chart/surface/raster_surface.h"
#include "chart/surface/scan_convert.h"

namespace sdro {

namespace {

// A shape with one span per row: a rectangle or an inscribed ellipse.
struct trow_shape {
  tpixel_rect box;
  bool ellipse;

  // The span of the absolute row y.
  tspan row(int y) const {
    if (box.empty() || y < box.top || y >= box.bottom) return {};
    if (ellipse) return ellipse_row(box, y - box.top);
    return {box.left, box.right};
  }
  trow_shape inset(int d) const {
    return {{box.left + d, box.top + d, box.right - d, box.bottom - d}, ellipse};
  }
};

bool is_empty(tspan s) { return s.x1 <= s.x0; }

// The pixels of row y whose four neighbours belong to the shape.
tspan interior(const trow_shape& shape, int y) {
  const tspan s = shape.row(y);
  const tspan up = shape.row(y - 1);
  const tspan down = shape.row(y + 1);
  if (is_empty(s) || is_empty(up) || is_empty(down)) return {};
  const tspan i{std::max({s.x0 + 1, up.x0, down.x0}), std::min({s.x1 - 1, up.x1, down.x1})};
  return is_empty(i) ? tspan{} : i;
}

}  // namespace

void traster_surface::outlined_shape(const tpixel_rect& box, bool ellipse) {
  if (box.empty()) return;
  begin_pixels();
  const tpen& pen = state().pen;
  const trow_shape outer{box, ellipse};
  if (pen.style == tpen_style::dotted && pen.width <= 1) {
    dotted_outline(box, ellipse);
    return;
  }
  const trow_shape inner = outer.inset(std::max(pen.width, 1) - 1);
  const tbrush pen_brush = tbrush::solid(pen.colour);
  const int y0 = std::max(box.top, 0);
  const int y1 = std::min(box.bottom, height_);
  for (int y = y0; y < y1; ++y) {
    const tspan o = outer.row(y);
    if (is_empty(o)) continue;
    if (!pen.draws()) {
      paint_span(y, o.x0, o.x1, state().brush);
      continue;
    }
    const tspan in = interior(inner, y);
    if (is_empty(in)) {
      paint_span(y, o.x0, o.x1, pen_brush);
      continue;
    }
    paint_span(y, in.x0, in.x1, state().brush);
    paint_span(y, o.x0, in.x0, pen_brush);
    paint_span(y, in.x1, o.x1, pen_brush);
  }
}

void traster_surface::dotted_outline(const tpixel_rect& box, bool ellipse) {
  const trow_shape shape{box, ellipse};
  const int y0 = std::max(box.top, 0);
  const int y1 = std::min(box.bottom, height_);
  for (int y = y0; y < y1; ++y) {
    const tspan in = interior(shape, y);
    if (!is_empty(in)) paint_span(y, in.x0, in.x1, state().brush);
  }
  if (!ellipse) {
    const tpixel_point corners[] = {{box.left, box.top},
                                  {box.right - 1, box.top},
                                  {box.right - 1, box.bottom - 1},
                                  {box.left, box.bottom - 1},
                                  {box.left, box.top}};
    int phase = 0;
    for (int i = 0; i < 4; ++i) segment(corners[i], corners[i + 1], phase);
    return;
  }
  // The rim in the order of its direction from the centre, so that the dots
  // run around the figure. Rows outside the image still count for the pattern.
  struct trim_pixel {
    double angle;
    int x;
    int y;
  };
  std::vector<trim_pixel> rim;
  const double cx = (box.left + box.right) / 2.0;
  const double cy = (box.top + box.bottom) / 2.0;
  for (int y = box.top; y < box.bottom; ++y) {
    const tspan o = shape.row(y);
    const tspan in = interior(shape, y);
    for (int x = o.x0; x < o.x1; ++x) {
      if (x >= in.x0 && x < in.x1) {
        x = in.x1 - 1;
        continue;
      }
      rim.push_back({std::atan2(y + 0.5 - cy, x + 0.5 - cx), x, y});
    }
  }
  std::sort(rim.begin(), rim.end(),
            [](const trim_pixel& a, const trim_pixel& b) { return a.angle < b.angle; });
  for (std::size_t i = 0; i < rim.size(); ++i) {
    pattern_pixel(rim[i].x, rim[i].y, static_cast<int>(i));
  }
}

void traster_surface::do_ellipse(const tpixel_rect& box) { outlined_shape(box, true); }

void traster_surface::do_rectangle(const tpixel_rect& box) { outlined_shape(box, false); }

}  // namespace sdro
