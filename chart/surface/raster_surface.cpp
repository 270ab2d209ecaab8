// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/surface/raster_surface.h"

#include "chart/surface/glyph_cache.h"
#include "chart/surface/raster_clip.h"
#include "chart/surface/scan_convert.h"
#include "chart/surface/text_layout.h"

namespace sdro {

// Core of the raster surface. The constructor fixes the image format and size, and begin_pixels
// refreshes the raw row pointer at the start of each drawing call. Every write then passes through
// for_visible, which clips to the image and to the cached clip spans. paint_span is the shared
// fill primitive: polygons, rectangles, regions and glyph masks are turned into spans and painted
// through it. The glyph face is kept and looked up again only when the selected font changes.
traster_surface::traster_surface(QImage& image) : image_(&image) {
  // RGB32 lets row() address pixels as 32-bit words.
  if (image_->format() != QImage::Format_RGB32) image_->convertTo(QImage::Format_RGB32);
  width_ = image_->width();
  height_ = image_->height();
}

void traster_surface::begin_pixels() {
  // QImage::bits() detaches a shared image, so the pointer is fetched again for each operation;
  // one kept from an earlier call could point into the old shared data.
  bits_ = reinterpret_cast<std::uint32_t*>(image_->bits());
  // Stride in pixels, not bytes.
  stride_ = image_->bytesPerLine() / 4;
}

const tspan_set* traster_surface::clip_spans() {
  const auto& clip = state().clip;
  if (!clip) return nullptr;
  // The spans are rebuilt only when the selected clip's shape differs from the cached one; they
  // are limited to the image bounds.
  if (!clip_region_ || !clip_region_->same_shape(*clip)) {
    clip_ = clip->spans(bounds());
    clip_region_ = *clip;
  }
  return &clip_;
}

std::optional<tcolour> traster_surface::pixel(int x, int y) const {
  if (!bounds().contains(x, y)) return std::nullopt;
  // Reads through constScanLine, so it needs no begin_pixels and detaches nothing.
  const auto* line = reinterpret_cast<const std::uint32_t*>(image_->constScanLine(y));
  return tcolour::from_rgb32(line[x]);
}

void traster_surface::plot(int x, int y, std::uint32_t rgb32) {
  for_visible(y, x, x + 1, [&](int, int) { row(y)[x] = rgb32; });
}

void traster_surface::paint_span(int y, int x0, int x1, const tbrush& brush) {
  // A brush that does not fill paints nothing, not even background.
  if (!brush.fills()) return;
  const std::uint32_t colour = brush.colour.to_rgb32();
  if (brush.style == tbrush_style::solid) {
    for_visible(y, x0, x1, [&](int a, int b) { std::fill(row(y) + a, row(y) + b, colour); });
    return;
  }
  const bool opaque = state().background_mode == tbackground_mode::opaque;
  const std::uint32_t back = state().background_colour.to_rgb32();
  for_visible(y, x0, x1, [&](int a, int b) {
    std::uint32_t* line = row(y);
    for (int x = a; x < b; ++x) {
      // The hatch is tested at absolute image coordinates, so separate spans line up into one
      // continuous pattern.
      if (hatch_covers(brush.hatch, x, y)) {
        line[x] = colour;
      } else if (opaque) {
        line[x] = back;
      }
    }
  });
}

void traster_surface::paint_spans(const tspan_set& spans, const tbrush& brush) {
  for (int y = spans.top(); y < spans.bottom(); ++y) {
    for (const tspan& s : spans.row(y)) paint_span(y, s.x0, s.x1, brush);
  }
}

void traster_surface::do_polygon(std::span<const tpixel_point> points, tfill_mode mode) {
  begin_pixels();
  // The interior is filled first and the outline is drawn over it. The modulo closes the figure
  // with an edge from the last vertex to the first, and the shared phase carries the dots on from
  // edge to edge.
  paint_spans(polygon_spans(points, mode, bounds()), state().brush);
  int phase = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    segment(points[i], points[(i + 1) % points.size()], phase);
  }
}

void traster_surface::do_fill_rect(const tpixel_rect& box, const tbrush& brush) {
  begin_pixels();
  // Each row is clipped inside paint_span.
  for (int y = box.top; y < box.bottom; ++y) paint_span(y, box.left, box.right, brush);
}

void traster_surface::do_fill_region(const tregion& region, const tbrush& brush) {
  begin_pixels();
  paint_spans(region.spans(bounds()), brush);
}

void traster_surface::do_set_pixel(int x, int y, tcolour colour) {
  begin_pixels();
  plot(x, y, colour.to_rgb32());
}

const tglyph_face& traster_surface::face() const {
  // The face is looked up again only when the selected font differs from the one it was made for.
  if (face_ == nullptr || !(face_for_ == state().font)) {
    face_ = &tglyph_face::of(state().font);
    face_for_ = state().font;
  }
  return *face_;
}

tpixel_extent traster_surface::text_extent(std::string_view text) const {
  const tglyph_face& glyphs = face();
  return {glyphs.width(code_points(text)), glyphs.metrics().height()};
}

tfont_metrics traster_surface::font_metrics() const { return face().metrics(); }

void traster_surface::do_text(int x, int y, std::string_view text) {
  begin_pixels();
  const tglyph_face& glyphs = face();
  const std::u32string chars = code_points(text);
  // place_text turns the alignment, text width and metrics into the cell, the left edge and the
  // baseline.
  const ttext_placement at = place_text(x, y, state().text_align, glyphs.width(chars), glyphs.metrics());
  if (state().background_mode == tbackground_mode::opaque) {
    // The background cell is painted before the glyphs so that the ink lands on top of it.
    do_fill_rect(at.cell, tbrush::solid(state().background_colour));
  }
  const tbrush ink = tbrush::solid(state().text_colour);
  int pen_x = at.left;
  for (char32_t c : chars) {
    const tglyph& g = glyphs.glyph(c);
    for (int r = g.mask.top(); r < g.mask.bottom(); ++r) {
      for (const tspan& s : g.mask.row(r)) {
        // Mask rows are relative to the baseline and spans to the pen position; the glyph's
        // advance then moves the pen on.
        paint_span(at.baseline + r, pen_x + s.x0, pen_x + s.x1, ink);
      }
    }
    pen_x += g.advance;
  }
}

}  // namespace sdro
