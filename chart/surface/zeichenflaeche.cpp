// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/surface/zeichenflaeche.h"

#include <QImage>

namespace sdro {

// Resetting line_phase_ means a newly selected pen starts its dotted pattern afresh instead of
// continuing the previous pen's phase.
void Zeichenflaeche::set_pen(const tpen& pen) {
  state_.pen = pen;
  line_phase_ = 0;
}

// An unmatched restore leaves the current settings untouched. The phase is reset because the
// restored position ends the current line chain.
void Zeichenflaeche::restore_state() {
  if (saved_.empty()) return;
  state_ = std::move(saved_.back());
  saved_.pop_back();
  line_phase_ = 0;
}

// Moving breaks the chain of line_to calls, so the dash pattern starts over at the new position.
void Zeichenflaeche::move_to(int x, int y) {
  state_.position = {x, y};
  line_phase_ = 0;
}

// The new position is stored before drawing. line_phase_ goes to do_line by reference, so the
// back-end advances it and the next line_to continues the pattern.
void Zeichenflaeche::line_to(int x, int y) {
  const tpixel_point from = state_.position;
  state_.position = {x, y};
  do_line(from, {x, y}, line_phase_);
}

// Fewer than two points make no segment, so nothing reaches the back-end; polygon uses the same
// guard.
void Zeichenflaeche::polyline(std::span<const tpixel_point> points) {
  if (points.size() >= 2) do_polyline(points);
}

// The box is normalised here, so every back-end gets the same box whichever corner order the
// caller passed.
void Zeichenflaeche::rectangle(int left, int top, int right, int bottom) {
  do_rectangle(tpixel_rect{left, top, right, bottom}.normalized());
}

void Zeichenflaeche::ellipse(int left, int top, int right, int bottom) {
  do_ellipse(tpixel_rect{left, top, right, bottom}.normalized());
}

void Zeichenflaeche::polygon(std::span<const tpixel_point> points, tfill_mode mode) {
  if (points.size() >= 2) do_polygon(points, mode);
}

void Zeichenflaeche::fill_rect(int left, int top, int right, int bottom, const tbrush& brush) {
  const tpixel_rect box = tpixel_rect{left, top, right, bottom}.normalized();
  // An empty box or a brush that does not fill never reaches do_fill_rect.
  if (!box.empty() && brush.fills()) do_fill_rect(box, brush);
}

void Zeichenflaeche::fill_region(const tregion& region, const tbrush& brush) {
  if (brush.fills()) do_fill_region(region, brush);
}

void Zeichenflaeche::set_pixel(int x, int y, tcolour colour) { do_set_pixel(x, y, colour); }

bool Zeichenflaeche::flood_fill(int x, int y, tcolour colour, tflood_mode mode) {
  return do_flood_fill(x, y, colour, mode);
}

void Zeichenflaeche::bit_blt(int x, int y, int w, int h, const QImage& source, int sx, int sy,
                             traster_op op) {
  // Non-positive sizes and a null image are dropped before the back-end sees them.
  if (w > 0 && h > 0 && !source.isNull()) do_bit_blt(x, y, w, h, source, sx, sy, op);
}

void Zeichenflaeche::draw_bitmap(int x, int y, const QImage& source, traster_op op) {
  // The whole image is copied from its origin. A null image is still rejected by bit_blt's check.
  bit_blt(x, y, source.width(), source.height(), source, 0, 0, op);
}

void Zeichenflaeche::text_out(int x, int y, std::string_view text) {
  // Empty text is never forwarded to do_text.
  if (!text.empty()) do_text(x, y, text);
}

}  // namespace sdro
