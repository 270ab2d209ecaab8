// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/surface/region.h"

#include <algorithm>

#include "chart/surface/region_node.h"

namespace sdro {

namespace {

// Regions are immutable trees of shared nodes. Leaves hold a rectangle, an ellipse or a polygon,
// and each combination node joins two subtrees with a set operation. Every node stores a bounding
// box worked out when it is built. Combining shares the operand nodes rather than copying them,
// and leaves both operands unchanged. spans() walks the tree, limiting each node to its box within
// the requested bounds, scan-converting the leaves and merging child span sets with combine.
tpixel_rect united_box(const tpixel_rect& a, const tpixel_rect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// For a = (0, 0, 10, 10) and b = (5, 5, 20, 20): intersect gives (5, 5, 10, 10), subtract keeps a,
// and unite or exclusive give (0, 0, 20, 20).
tpixel_rect combined_box(tregion_op op, const tpixel_rect& a, const tpixel_rect& b) {
  switch (op) {
    case tregion_op::intersect: return a.intersected(b);
    case tregion_op::subtract: return a;
    case tregion_op::unite:
    case tregion_op::exclusive: return united_box(a, b);
  }
  return a;
}

std::shared_ptr<const tregion::tregion_node> make_node(
    std::variant<tregion_rect, tregion_ellipse, tregion_polygon, tregion_combination> shape,
    tpixel_rect box) {
  return std::make_shared<const tregion::tregion_node>(tregion::tregion_node{std::move(shape), box});
}

tspan_set node_spans(const tregion::tregion_node& node, const tpixel_rect& bounds);

struct tspans_visitor {
  const tpixel_rect& bounds;
  tspan_set operator()(const tregion_rect& r) const { return rect_spans(r.box, bounds); }
  tspan_set operator()(const tregion_ellipse& e) const { return ellipse_spans(e.box, bounds); }
  tspan_set operator()(const tregion_polygon& p) const {
    return polygon_spans(p.points, p.mode, bounds);
  }
  tspan_set operator()(const tregion_combination& c) const {
    return combine(node_spans(*c.a, bounds), node_spans(*c.b, bounds), c.op);
  }
};

tspan_set node_spans(const tregion::tregion_node& node, const tpixel_rect& bounds) {
  // Because the box encloses the shape, an empty intersection means nothing of the node lies
  // within bounds, and the whole subtree is skipped.
  const tpixel_rect limit = node.box.intersected(bounds);
  if (limit.empty()) return tspan_set(limit.top);
  return std::visit(tspans_visitor{limit}, node.shape);
}

}  // namespace

// The default region is an empty rectangle with an empty box.
tregion::tregion() : node_(make_node(tregion_rect{{}}, {})) {}

tregion tregion::rectangle(int left, int top, int right, int bottom) {
  // Normalising lets corners given in either order describe the same region.
  const tpixel_rect box = tpixel_rect{left, top, right, bottom}.normalized();
  return tregion(make_node(tregion_rect{box}, box));
}

tregion tregion::ellipse(int left, int top, int right, int bottom) {
  const tpixel_rect box = tpixel_rect{left, top, right, bottom}.normalized();
  return tregion(make_node(tregion_ellipse{box}, box));
}

tregion tregion::polygon(std::span<const tpixel_point> points, tfill_mode mode) {
  tpixel_rect box = points_bounds(points);
  // With fewer than three points the box is empty, so spans() returns an empty set without
  // scan-converting.
  if (points.size() < 3) box = {};
  return tregion(make_node(tregion_polygon{{points.begin(), points.end()}, mode}, box));
}

tregion tregion::combined(const tregion& other, tregion_op op) const {
  return tregion(make_node(tregion_combination{op, node_, other.node_},
                          combined_box(op, node_->box, other.node_->box)));
}

tpixel_rect tregion::bounding_box() const { return node_->box; }

tspan_set tregion::spans(const tpixel_rect& bounds) const { return node_spans(*node_, bounds); }

}  // namespace sdro
