// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/surface/recording_surface.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "chart/surface/rnd.h"
#include "chart/surface/text_layout.h"

namespace sdro {

namespace {

// Records each drawing call instead of drawing it. record appends a tdraw_call holding the
// operation, its points and a copy of the current drawing state, and returns that entry so each
// do_ method can add its own fields. Text is measured with metrics derived only from the font's
// pixel size, and text calls store the cell those metrics place. describe renders one call as a
// single text line, and calls_of filters the log by operation.
const char* op_name(tdraw_op op) {
  switch (op) {
    case tdraw_op::line: return "line";
    case tdraw_op::polyline: return "polyline";
    case tdraw_op::rectangle: return "rectangle";
    case tdraw_op::ellipse: return "ellipse";
    case tdraw_op::polygon: return "polygon";
    case tdraw_op::fill_rect: return "fill_rect";
    case tdraw_op::fill_region: return "fill_region";
    case tdraw_op::set_pixel: return "set_pixel";
    case tdraw_op::flood_fill: return "flood_fill";
    case tdraw_op::bit_blt: return "bit_blt";
    case tdraw_op::text: return "text";
  }
  return "?";
}

// Counts code points by skipping UTF-8 continuation bytes (10xxxxxx): "Mars" gives 4, and a
// two-byte character counts once.
std::size_t utf8_chars(std::string_view s) {
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

std::string describe(const tdraw_call& call) {
  std::ostringstream out;
  out << op_name(call.op);
  // The points in order as x y pairs. The text is quoted without escaping, and a region shows only
  // its bounding box.
  for (const tpixel_point& p : call.points) out << ' ' << p.x << ' ' << p.y;
  if (call.op == tdraw_op::text) out << " \"" << call.text << '"';
  if (call.op == tdraw_op::fill_region && call.region) {
    const tpixel_rect b = call.region->bounding_box();
    out << " box " << b.left << ' ' << b.top << ' ' << b.right << ' ' << b.bottom;
  }
  return out.str();
}

std::vector<const tdraw_call*> trecording_surface::calls_of(tdraw_op op) const {
  std::vector<const tdraw_call*> out;
  for (const tdraw_call& c : calls_) {
    // The pointers stay valid only until calls_ grows or is cleared.
    if (c.op == op) out.push_back(&c);
  }
  return out;
}

tdraw_call& trecording_surface::record(tdraw_op op, std::vector<tpixel_point> points) {
  // The returned reference lets the caller fill in fields for its operation; it is invalidated by
  // the next record.
  tdraw_call& c = calls_.emplace_back();
  c.op = op;
  c.points = std::move(points);
  // The current brush by default; fill_rect and fill_region overwrite it with their brush
  // argument.
  c.brush = state().brush;
  c.state = state();
  return c;
}

int trecording_surface::pixel_size() const {
  const tfont_spec& f = state().font;
  // A nonzero height gives |height|; otherwise points are converted at 96 per inch and rounded,
  // with a minimum of 1: 12 pt gives 16.
  if (f.height != 0) return std::abs(f.height);
  return std::max(1, rnd(f.size_points * 96.0 / 72.0));
}

tpixel_extent trecording_surface::text_extent(std::string_view text) const {
  const int p = pixel_size();
  // Every character has the same width: p = 16 and "Mars" give 4 × 8 = 32 by 16.
  return {static_cast<int>(utf8_chars(text)) * std::max(1, p / 2), p};
}

tfont_metrics trecording_surface::font_metrics() const {
  const int p = pixel_size();
  // The two parts always add up to p: p = 16 gives 12 and 4.
  return {p * 4 / 5, p - p * 4 / 5};
}

// The pattern phase is left untouched.
void trecording_surface::do_line(tpixel_point from, tpixel_point to, int&) {
  record(tdraw_op::line, {from, to});
}

void trecording_surface::do_polyline(std::span<const tpixel_point> points) {
  record(tdraw_op::polyline, {points.begin(), points.end()});
}

void trecording_surface::do_rectangle(const tpixel_rect& b) {
  // The box is stored as its two corners, (left, top) and (right, bottom).
  record(tdraw_op::rectangle, {{b.left, b.top}, {b.right, b.bottom}});
}

void trecording_surface::do_ellipse(const tpixel_rect& b) {
  record(tdraw_op::ellipse, {{b.left, b.top}, {b.right, b.bottom}});
}

void trecording_surface::do_polygon(std::span<const tpixel_point> points, tfill_mode mode) {
  record(tdraw_op::polygon, {points.begin(), points.end()}).fill_mode = mode;
}

void trecording_surface::do_fill_rect(const tpixel_rect& b, const tbrush& brush) {
  record(tdraw_op::fill_rect, {{b.left, b.top}, {b.right, b.bottom}}).brush = brush;
}

void trecording_surface::do_fill_region(const tregion& region, const tbrush& brush) {
  tdraw_call& c = record(tdraw_op::fill_region, {});
  c.brush = brush;
  c.region = region;
}

void trecording_surface::do_set_pixel(int x, int y, tcolour colour) {
  record(tdraw_op::set_pixel, {{x, y}}).colour = colour;
}

bool trecording_surface::do_flood_fill(int x, int y, tcolour colour, tflood_mode mode) {
  tdraw_call& c = record(tdraw_op::flood_fill, {{x, y}});
  c.colour = colour;
  c.flood_mode = mode;
  // Nothing is filled, so success is always reported.
  return true;
}

void trecording_surface::do_bit_blt(int x, int y, int w, int h, const QImage& source, int sx,
                                  int sy, traster_op op) {
  // The second point holds width and height, not a position.
  tdraw_call& c = record(tdraw_op::bit_blt, {{x, y}, {w, h}, {sx, sy}});
  c.image = source;
  c.raster_op = op;
}

void trecording_surface::do_text(int x, int y, std::string_view text) {
  tdraw_call& c = record(tdraw_op::text, {{x, y}});
  c.text = std::string(text);
  c.colour = state().text_colour;
  // The cell comes from the same placement rule that the raster surface uses, applied to the fixed
  // metrics.
  c.text_cell = place_text(x, y, state().text_align, text_extent(text).cx, font_metrics()).cell;
}

}  // namespace sdro
