// The raster back-end: draws pixel-exact into a QImage (the off-screen chart
// bitmap, symbol bitmaps, test images) without antialiasing, text included.
//
// Lines, shapes, regions, pixels, flood fill, bit-block copies and text are
// rasterised here with the coverage rules of scan_convert.h; QPainter only
// renders each glyph once (glyph_cache.h). The image must outlive the surface; it is converted to
// the 32-bit RGB format when it has another one. A QGuiApplication must exist
// before text is measured or drawn (the offscreen platform serves headless
// runs and tests).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <cstdint>
#include <optional>
#include <vector>

#include "chart/surface/span_set.h"
#include "chart/surface/zeichenflaeche.h"

namespace sdro {

class tglyph_face;

class traster_surface final : public Zeichenflaeche {
 public:
  explicit traster_surface(QImage& image);

  tpixel_extent size() const override { return {width_, height_}; }
  std::optional<tcolour> pixel(int x, int y) const override;
  tpixel_extent text_extent(std::string_view text) const override;
  tfont_metrics font_metrics() const override;

 protected:
  void do_line(tpixel_point from, tpixel_point to, int& pattern_phase) override;
  void do_polyline(std::span<const tpixel_point> points) override;
  void do_rectangle(const tpixel_rect& box) override;
  void do_ellipse(const tpixel_rect& box) override;
  void do_polygon(std::span<const tpixel_point> points, tfill_mode mode) override;
  void do_fill_rect(const tpixel_rect& box, const tbrush& brush) override;
  void do_fill_region(const tregion& region, const tbrush& brush) override;
  void do_set_pixel(int x, int y, tcolour colour) override;
  bool do_flood_fill(int x, int y, tcolour colour, tflood_mode mode) override;
  void do_bit_blt(int x, int y, int w, int h, const QImage& source, int sx, int sy,
                  traster_op op) override;
  void do_text(int x, int y, std::string_view text) override;

 private:
  // Pixel access for one operation (also detaches a shared image first).
  std::uint32_t* row(int y) { return bits_ + static_cast<std::ptrdiff_t>(y) * stride_; }
  void begin_pixels();
  const tspan_set* clip_spans();
  tpixel_rect bounds() const { return {0, 0, width_, height_}; }

  // Calls f(x0, x1) for the visible parts of [x0, x1) in row y.
  template <class F>
  void for_visible(int y, int x0, int x1, F&& f);
  void paint_span(int y, int x0, int x1, const tbrush& brush);
  void paint_spans(const tspan_set& spans, const tbrush& brush);
  void plot(int x, int y, std::uint32_t rgb32);

  // Lines (raster_lines.cpp).
  void segment(tpixel_point a, tpixel_point b, int& phase);
  void stamp(int x, int y, std::uint32_t rgb32);
  void pattern_pixel(int x, int y, int index);

  // Outlined shapes (raster_shapes.cpp).
  void outlined_shape(const tpixel_rect& box, bool ellipse);
  void dotted_outline(const tpixel_rect& box, bool ellipse);

  QImage* image_;
  std::uint32_t* bits_ = nullptr;
  std::ptrdiff_t stride_ = 0;
  int width_ = 0;
  int height_ = 0;

  std::optional<tregion> clip_region_;  // the region clip_ was built from
  tspan_set clip_;
  std::vector<tspan> stamp_rows_;  // the round tip of wide pens
  std::vector<std::uint8_t> flood_mask_;

  const tglyph_face& face() const;
  mutable const tglyph_face* face_ = nullptr;
  mutable tfont_spec face_for_;
};

}  // namespace sdro
