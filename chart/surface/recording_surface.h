// The recording back-end: keeps every drawing call with its arguments and the
// settings selected at that moment, and draws nothing. Tests of chart code
// check placement, order, pens and texts on it without comparing images.
//
// Text metrics are fixed so that tests do not depend on installed fonts: the
// cell height is the font's pixel size p (|height| when height is set, else
// points at 96 dots per inch, rounded), the ascent 4/5 of it (integer
// division), every character p / 2 wide (at least 1). pixel() gives no
// value; flood_fill() is recorded and returns true.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <optional>
#include <string>
#include <vector>

#include "chart/surface/zeichenflaeche.h"

namespace sdro {

enum class tdraw_op {
  line,         ///< points: from, to (line_to)
  polyline,     ///< points: the vertices
  rectangle,    ///< points: (left, top), (right, bottom)
  ellipse,      ///< points: (left, top), (right, bottom)
  polygon,      ///< points: the vertices; fill_mode
  fill_rect,    ///< points: (left, top), (right, bottom); brush
  fill_region,  ///< region; brush
  set_pixel,    ///< points: the pixel; colour
  flood_fill,   ///< points: the seed; colour, flood_mode
  bit_blt,      ///< points: destination, (w, h), source origin; image, raster_op
  text,         ///< points: the reference point; text, text_cell
};

struct tdraw_call {
  tdraw_op op = tdraw_op::line;
  std::vector<tpixel_point> points;
  std::string text;
  tcolour colour;
  tbrush brush;  ///< the brush the call filled with
  tfill_mode fill_mode = tfill_mode::alternate;
  tflood_mode flood_mode = tflood_mode::surface;
  traster_op raster_op = traster_op::copy;
  std::optional<tregion> region;
  QImage image;
  tpixel_rect text_cell;  ///< the character cell by the recording metrics
  tdraw_state state;      ///< everything selected at the call
};

/// One line such as "ellipse 10 10 21 21" or "text 5 7 \"Mars\"".
std::string describe(const tdraw_call& call);

class trecording_surface final : public Zeichenflaeche {
 public:
  explicit trecording_surface(tpixel_extent size = {1222, 1222}) : size_(size) {}

  const std::vector<tdraw_call>& calls() const { return calls_; }
  /// The calls of one kind, in order.
  std::vector<const tdraw_call*> calls_of(tdraw_op op) const;
  void clear() { calls_.clear(); }

  tpixel_extent size() const override { return size_; }
  std::optional<tcolour> pixel(int, int) const override { return std::nullopt; }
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
  tdraw_call& record(tdraw_op op, std::vector<tpixel_point> points);
  int pixel_size() const;

  tpixel_extent size_;
  std::vector<tdraw_call> calls_;
};

}  // namespace sdro
