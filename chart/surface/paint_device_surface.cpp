// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/surface/paint_device_surface.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPolygonF>

#include <cmath>

#include "chart/surface/qt_convert.h"
#include "chart/surface/rnd.h"
#include "chart/surface/text_layout.h"

namespace sdro {

namespace {

// Exclusive right and bottom edges become width and height: {0, 0, 10, 10} maps to a 10 × 10
// rectangle at the origin.
QRectF to_rectf(const tpixel_rect& r) { return QRectF(r.left, r.top, r.width(), r.height()); }

QPolygonF to_polygon(std::span<const tpixel_point> points) {
  QPolygonF q;
  q.reserve(static_cast<qsizetype>(points.size()));
  for (const tpixel_point& p : points) q << QPointF(p.x, p.y);
  return q;
}

QBrush to_qbrush(const tbrush& b) {
  switch (b.style) {
    case tbrush_style::solid: return QBrush(to_qcolor(b.colour));
    case tbrush_style::hatched: return QBrush(to_qcolor(b.colour), to_qt_hatch(b.hatch));
    case tbrush_style::none: return Qt::NoBrush;
  }
  return Qt::NoBrush;
}

}  // namespace

// The painter stays active for the surface's lifetime, and every drawing call relies on that.
tpaint_device_surface::tpaint_device_surface(QPaintDevice& device, const QTransform& logical_to_device)
    : device_(device), transform_(logical_to_device) {
  painter_.begin(&device_);
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

tpaint_device_surface::~tpaint_device_surface() {
  // begin() may have failed, and end() is only called on an active painter.
  if (painter_.isActive()) painter_.end();
}

// Device dots per logical unit are dpi / 25.4 / units_per_mm; at 600 dpi and 10 units per mm that
// is about 2.36. No offset is set, so the page's top edge lies at y = 0.
QTransform tpaint_device_surface::page_mapping(const QPaintDevice& device, double units_per_mm,
                                            bool y_up) {
  const double sx = device.logicalDpiX() / 25.4 / units_per_mm;
  const double sy = device.logicalDpiY() / 25.4 / units_per_mm;
  return QTransform(sx, 0, 0, y_up ? -sy : sy, 0, 0);
}

tpixel_extent tpaint_device_surface::size() const {
  // mapRect gives a positive size even when y points up, so the extent is never negative.
  const QRectF r = transform_.inverted().mapRect(QRectF(0, 0, device_.width(), device_.height()));
  return {rnd(r.width()), rnd(r.height())};
}

// Runs before each drawing call, since the state can change between calls and do_text leaves an
// identity transform behind. The clip path is rebuilt only when the region's shape changes.
void tpaint_device_surface::apply_common() {
  painter_.setWorldTransform(transform_);
  const tdraw_state& s = state();
  painter_.setBackgroundMode(s.background_mode == tbackground_mode::opaque ? Qt::OpaqueMode
                                                                        : Qt::TransparentMode);
  painter_.setBackground(to_qcolor(s.background_colour));
  if (s.clip) {
    if (!clip_for_ || !clip_for_->same_shape(*s.clip)) {
      clip_path_ = s.clip->path();
      clip_for_ = *s.clip;
    }
    painter_.setClipPath(clip_path_);
  } else {
    painter_.setClipping(false);
  }
}

void tpaint_device_surface::apply_pen() {
  const tpen& p = state().pen;
  if (!p.draws()) {
    painter_.setPen(Qt::NoPen);
    return;
  }
  // Widths 0 and 1 become cosmetic width-0 pens, one device dot at any scale. Only such hairlines
  // can be dotted; wider dotted pens draw solid.
  const bool hairline = p.width <= 1;
  QPen pen(to_qcolor(p.colour), hairline ? 0 : p.width);
  pen.setCosmetic(hairline);
  pen.setStyle(p.style == tpen_style::dotted && hairline ? Qt::DotLine : Qt::SolidLine);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter_.setPen(pen);
}

// The pattern phase is unused because Qt's DotLine keeps its own dot phase.
void tpaint_device_surface::do_line(tpixel_point from, tpixel_point to, int&) {
  apply_common();
  apply_pen();
  painter_.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
}

void tpaint_device_surface::do_polyline(std::span<const tpixel_point> points) {
  apply_common();
  apply_pen();
  painter_.drawPolyline(to_polygon(points));
}

// Fills the whole box first without a pen, then strokes an outline inset by half the pen width, so
// the stroke's outer edge lies on the box edge. Example: width 4 gives inset 2, and widths 0 and 1
// give inset 0.5.
void tpaint_device_surface::outlined(const tpixel_rect& box, bool ellipse) {
  apply_common();
  const QRectF full = to_rectf(box);
  const auto draw = [&](const QRectF& r) {
    if (ellipse) {
      painter_.drawEllipse(r);
    } else {
      painter_.drawRect(r);
    }
  };
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(to_qbrush(state().brush));
  draw(full);
  if (!state().pen.draws()) return;
  // The outline lies inside the box, as on the raster surface.
  const double inset = std::max(state().pen.width, 1) / 2.0;
  apply_pen();
  painter_.setBrush(Qt::NoBrush);
  draw(full.adjusted(inset, inset, -inset, -inset));
}

void tpaint_device_surface::do_rectangle(const tpixel_rect& box) { outlined(box, false); }

void tpaint_device_surface::do_ellipse(const tpixel_rect& box) { outlined(box, true); }

// Unlike rectangles and ellipses, polygons are filled and outlined in one call, with the stroke
// centred on the edges.
void tpaint_device_surface::do_polygon(std::span<const tpixel_point> points, tfill_mode mode) {
  apply_common();
  apply_pen();
  painter_.setBrush(to_qbrush(state().brush));
  painter_.drawPolygon(to_polygon(points),
                       mode == tfill_mode::winding ? Qt::WindingFill : Qt::OddEvenFill);
}

// Uses the brush passed in, not the selected one, and draws no outline.
void tpaint_device_surface::do_fill_rect(const tpixel_rect& box, const tbrush& brush) {
  apply_common();
  painter_.fillRect(to_rectf(box), to_qbrush(brush));
}

void tpaint_device_surface::do_fill_region(const tregion& region, const tbrush& brush) {
  apply_common();
  painter_.fillPath(region.path(), to_qbrush(brush));
}

void tpaint_device_surface::do_set_pixel(int x, int y, tcolour colour) {
  apply_common();
  // One logical unit square, which may cover many device dots.
  painter_.fillRect(QRectF(x, y, 1, 1), to_qcolor(colour));
}

// Results are cached by the image's cacheKey and the operation, and std::map keeps the returned
// references valid. Other operations get the source itself.
const QImage& tpaint_device_surface::prepared(const QImage& source, traster_op op) {
  if (op != traster_op::bit_or && op != traster_op::inverted_copy) return source;
  const auto key = std::make_pair(source.cacheKey(), static_cast<int>(op));
  auto it = prepared_.find(key);
  if (it != prepared_.end()) return it->second;
  QImage img = source.convertToFormat(QImage::Format_ARGB32);
  if (op == traster_op::inverted_copy) img.invertPixels(QImage::InvertRgb);
  if (op == traster_op::bit_or) {
    for (int y = 0; y < img.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = 0; x < img.width(); ++x) {
        // Black pixels become 0, which is transparent in ARGB32, so they leave the page untouched.
        if ((line[x] & 0x00ffffffu) == 0) line[x] = 0;
      }
    }
  }
  return prepared_.emplace(key, std::move(img)).first->second;
}

void tpaint_device_surface::do_bit_blt(int x, int y, int w, int h, const QImage& source, int sx,
                                    int sy, traster_op op) {
  apply_common();
  painter_.drawImage(QRectF(x, y, w, h), prepared(source, op), QRectF(sx, sy, w, h));
}

QFont tpaint_device_surface::device_font() const {
  // Font sizes are logical units; the device gets them scaled.
  const double scale = std::abs(transform_.m22());
  const double logical_dpi = device_.logicalDpiY() / scale;
  return make_qfont(state().font, font_pixel_size(state().font, logical_dpi) * scale, false);
}

tpixel_extent tpaint_device_surface::text_extent(std::string_view text) const {
  const QFontMetricsF m(device_font(), &device_);
  // Measured in device units and divided back by each axis' scale, so the extent is in logical
  // units.
  return {rnd(m.horizontalAdvance(to_qstring(text)) / std::abs(transform_.m11())),
          rnd((m.ascent() + m.descent()) / std::abs(transform_.m22()))};
}

tfont_metrics tpaint_device_surface::font_metrics() const {
  const QFontMetricsF m(device_font(), &device_);
  const double scale = std::abs(transform_.m22());
  return {rnd(m.ascent() / scale), rnd(m.descent() / scale)};
}

void tpaint_device_surface::do_text(int x, int y, std::string_view text) {
  // Placed and drawn in device coordinates, where y always points down, so
  // that "top" means the top of the glyphs and they stay upright.
  const QString s = to_qstring(text);
  const QFont font = device_font();
  const QFontMetricsF m(font, &device_);
  // Placement happens after mapping the anchor to device space.
  const QPointF anchor = transform_.map(QPointF(x, y));
  const ttext_placement at =
      place_text(rnd(anchor.x()), rnd(anchor.y()), state().text_align,
                 rnd(m.horizontalAdvance(s)), {rnd(m.ascent()), rnd(m.descent())});
  apply_common();
  // Draws in device coordinates. The next apply_common restores the logical transform.
  painter_.setWorldTransform(QTransform());
  if (state().background_mode == tbackground_mode::opaque) {
    const tpixel_rect& c = at.cell;
    painter_.fillRect(QRectF(c.left, c.top, c.width(), c.height()),
                      to_qcolor(state().background_colour));
  }
  painter_.setFont(font);
  painter_.setPen(to_qcolor(state().text_colour));
  // The cell background was already filled by hand, so drawText must not paint its own.
  painter_.setBackgroundMode(Qt::TransparentMode);
  painter_.drawText(QPointF(at.left, at.baseline), s);
}

}  // namespace sdro
