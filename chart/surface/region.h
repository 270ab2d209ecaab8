// Regions: areas built from rectangles, ellipses and polygons and combined by
// union, intersection, difference and exclusive or. A region is a small
// immutable value (copies share their shape) that every surface can use:
// the raster surface turns it into pixel spans with the coverage rules of
// scan_convert.h, a page turns it into a smooth vector path.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "chart/surface/geometry.h"
#include "chart/surface/scan_convert.h"
#include "chart/surface/span_set.h"

class QPainterPath;

namespace sdro {

class tregion {
 public:
  /// The empty region.
  tregion();
  static tregion rectangle(int left, int top, int right, int bottom);
  /// The ellipse inscribed in the box, covering the same pixels as Ellipse().
  static tregion ellipse(int left, int top, int right, int bottom);
  static tregion polygon(std::span<const tpixel_point> points, tfill_mode mode = tfill_mode::alternate);

  tregion combined(const tregion& other, tregion_op op) const;
  friend tregion operator|(const tregion& a, const tregion& b) { return a.combined(b, tregion_op::unite); }
  friend tregion operator&(const tregion& a, const tregion& b) { return a.combined(b, tregion_op::intersect); }
  friend tregion operator-(const tregion& a, const tregion& b) { return a.combined(b, tregion_op::subtract); }
  friend tregion operator^(const tregion& a, const tregion& b) { return a.combined(b, tregion_op::exclusive); }

  /// A rectangle holding the region (the exact box for a single shape).
  tpixel_rect bounding_box() const;
  /// The pixels of the region inside `bounds`.
  tspan_set spans(const tpixel_rect& bounds) const;
  /// The region as a vector path (logical coordinates).
  QPainterPath path() const;

  /// True when both values share the same shape (cheap identity, for caches).
  bool same_shape(const tregion& other) const { return node_ == other.node_; }

  struct tregion_node;

 private:
  explicit tregion(std::shared_ptr<const tregion_node> node) : node_(std::move(node)) {}
  std::shared_ptr<const tregion_node> node_;
};

}  // namespace sdro
