// Pixel coverage of the basic shapes. A pixel belongs to a shape when its
// centre (x + 0.5, y + 0.5) lies inside; with corners on whole coordinates
// this gives the exclusive right and bottom edges of device-context drawing.
// Ellipse(), elliptic regions and the outlines derived from them share these
// functions, so a filled region and a drawn figure of the same box cover the
// same pixels.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <vector>

#include "chart/surface/geometry.h"
#include "chart/surface/span_set.h"

namespace sdro {

/// Polygon fill rules: alternate (even-odd) and winding (non-zero).
enum class tfill_mode { alternate, winding };

/// Row r (0 = box.top) of the ellipse inscribed in the normalised `box`; an
/// empty span {0, 0} when the row has no pixels or lies outside the box.
tspan ellipse_row(const tpixel_rect& box, int r);

/// One span per row of the ellipse inscribed in `box` (box.top first, an
/// empty span {0, 0} for a row without pixels). The ellipse is symmetric
/// about both centre lines of the box. `out` is overwritten.
void ellipse_rows(const tpixel_rect& box, std::vector<tspan>& out);

/// The pixels of the ellipse inscribed in `box`, limited to `bounds`.
tspan_set ellipse_spans(const tpixel_rect& box, const tpixel_rect& bounds);

/// The pixels of the rectangle, limited to `bounds`.
tspan_set rect_spans(const tpixel_rect& box, const tpixel_rect& bounds);

/// The pixels of the closed polygon (the last point joins the first), limited to `bounds`.
tspan_set polygon_spans(std::span<const tpixel_point> points, tfill_mode mode,
                      const tpixel_rect& bounds);

/// The bounding box of the points, right and bottom exclusive of the pixel grid.
tpixel_rect points_bounds(std::span<const tpixel_point> points);

}  // namespace sdro
