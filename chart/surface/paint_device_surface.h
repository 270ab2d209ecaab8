// The page back-end: draws with QPainter onto any QPaintDevice — a QPrinter,
// a QPdfWriter, an SVG generator or an image — in logical units mapped to the
// device by an axis-aligned transform (scale and offset; y may point up, as
// in the print mapping modes). Output is vector and antialiased; lines of
// width 0 or 1 are hairlines of one device dot.
//
// Differences from the raster surface, by nature of a page:
// - pixel() gives no value and flood_fill() fills nothing and returns false;
//   print figures build their areas from regions instead.
// - OR copies draw the bitmap with its black pixels left out (the look of
//   OR on black); inverted copies draw the inverted bitmap; AND and XOR
//   copies draw the bitmap as it is.
// - Text stays upright whatever the direction of y; font heights are in
//   logical units, sizes in points follow the device resolution.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <map>
#include <optional>

#include "chart/surface/zeichenflaeche.h"

class QPaintDevice;

namespace sdro {

class tpaint_device_surface final : public Zeichenflaeche {
 public:
  /// Starts painting on the device; the painting ends with the surface.
  explicit tpaint_device_surface(QPaintDevice& device, const QTransform& logical_to_device = {});
  ~tpaint_device_surface() override;

  /// The mapping of `units_per_mm` logical units per millimetre of the device,
  /// with y pointing up when `y_up` (a page then runs from y = 0 at its top
  /// edge to negative y at the bottom).
  static QTransform page_mapping(const QPaintDevice& device, double units_per_mm, bool y_up);

  tpixel_extent size() const override;
  std::optional<tcolour> pixel(int, int) const override { return std::nullopt; }
  tpixel_extent text_extent(std::string_view text) const override;
  tfont_metrics font_metrics() const override;

  /// The painter, for device matters such as starting a new printer page.
  QPainter& painter() { return painter_; }

 protected:
  void do_line(tpixel_point from, tpixel_point to, int& pattern_phase) override;
  void do_polyline(std::span<const tpixel_point> points) override;
  void do_rectangle(const tpixel_rect& box) override;
  void do_ellipse(const tpixel_rect& box) override;
  void do_polygon(std::span<const tpixel_point> points, tfill_mode mode) override;
  void do_fill_rect(const tpixel_rect& box, const tbrush& brush) override;
  void do_fill_region(const tregion& region, const tbrush& brush) override;
  void do_set_pixel(int x, int y, tcolour colour) override;
  bool do_flood_fill(int, int, tcolour, tflood_mode) override { return false; }
  void do_bit_blt(int x, int y, int w, int h, const QImage& source, int sx, int sy,
                  traster_op op) override;
  void do_text(int x, int y, std::string_view text) override;

 private:
  void apply_common();
  void apply_pen();
  void outlined(const tpixel_rect& box, bool ellipse);
  const QImage& prepared(const QImage& source, traster_op op);
  QFont device_font() const;

  QPaintDevice& device_;
  QTransform transform_;
  QPainter painter_;
  std::map<std::pair<qint64, int>, QImage> prepared_;
  std::optional<tregion> clip_for_;  // the region clip_path_ was made from
  QPainterPath clip_path_;
};

}  // namespace sdro
