// Regions as vector paths for pages and other scalable devices.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainterPath>
#include <QPolygonF>

#include "chart/surface/region.h"
#include "chart/surface/region_node.h"

namespace sdro {

namespace {

// The path rectangle takes its size from the pixel box's own width() and height(), so its edges
// lie on the whole coordinates that the raster form uses as pixel edges.
QRectF to_rectf(const tpixel_rect& r) { return QRectF(r.left, r.top, r.width(), r.height()); }

// Declared ahead because the combination case of the visitor recurses into both child nodes.
QPainterPath node_path(const tregion::tregion_node& node);

struct tpath_visitor {
  QPainterPath operator()(const tregion_rect& r) const {
    QPainterPath p;
    // An empty box adds no figure, so the result is an empty path that contributes nothing when
    // combined.
    if (!r.box.empty()) p.addRect(to_rectf(r.box));
    return p;
  }
  QPainterPath operator()(const tregion_ellipse& e) const {
    QPainterPath p;
    if (!e.box.empty()) p.addEllipse(to_rectf(e.box));
    return p;
  }
  QPainterPath operator()(const tregion_polygon& poly) const {
    QPainterPath p;
    // Fewer than three points enclose no area; polygon_spans likewise yields no pixels for them.
    if (poly.points.size() < 3) return p;
    QPolygonF q;
    for (const tpixel_point& pt : poly.points) q << QPointF(pt.x, pt.y);
    // Repeating the first point closes the outline, so the last point joins the first as in the
    // raster form.
    q << q.front();
    p.addPolygon(q);
    // Alternate maps to odd-even and winding to non-zero, the same rules that row_spans applies to
    // pixels.
    p.setFillRule(poly.mode == tfill_mode::winding ? Qt::WindingFill : Qt::OddEvenFill);
    return p;
  }
  QPainterPath operator()(const tregion_combination& c) const {
    const QPainterPath a = node_path(*c.a);
    const QPainterPath b = node_path(*c.b);
    switch (c.op) {
      case tregion_op::unite: return a.united(b);
      case tregion_op::intersect: return a.intersected(b);
      case tregion_op::subtract: return a.subtracted(b);
      // Exclusive or is built from the path operations as (a − b) ∪ (b − a).
      case tregion_op::exclusive: return a.subtracted(b).united(b.subtracted(a));
    }
    return a;
  }
};

QPainterPath node_path(const tregion::tregion_node& node) { return std::visit(tpath_visitor{}, node.shape); }

}  // namespace

QPainterPath tregion::path() const { return node_path(*node_); }

}  // namespace sdro
