// Zeichenflaeche: the one drawing interface of all charts.
//
// It works like a device context: the chart code selects a pen, a brush, a
// font, text colour, alignment and background mode, then draws; every
// primitive uses what is selected. This keeps the chart code as short as the
// drawing descriptions it follows ("with the ecliptic pen and no fill", "the
// selected sky brush"): a figure such as the phase drawing can use the brush
// its caller selected, and a block of labels shares one set of text settings.
// save_state()/restore_state() (or a tstate_guard) bring everything back.
//
// Geometry follows device-context drawing: rectangle and ellipse boxes have
// exclusive right and bottom edges; line_to and polyline leave out the last
// pixel of the line; coordinates are logical units (pixels on the raster
// surface). The public functions normalise their arguments and forward to
// the back-end, so every back-end sees the same calls.
//
// Back-ends: traster_surface (QImage, pixel exact, no antialiasing),
// tpaint_device_surface (any QPaintDevice: printer, PDF writer; vector output)
// and trecording_surface (records the calls for tests). Only the raster
// surface reads pixels: pixel() gives no value and flood_fill() does
// nothing and returns false on a page; the recording surface records the
// flood fill and returns true.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "chart/surface/draw_state.h"

class QImage;

namespace sdro {

/// How a bit-block copy combines source and destination pixels.
enum class traster_op {
  copy,           ///< destination = source
  bit_or,         ///< destination |= source (symbols light on black)
  bit_and,        ///< destination &= source
  bit_xor,        ///< destination ^= source
  inverted_copy,  ///< destination = ~source
};

/// Flood fill: the area of one colour (surface) or everything up to a border colour.
enum class tflood_mode { surface, border };

class Zeichenflaeche {
 public:
  Zeichenflaeche() = default;
  virtual ~Zeichenflaeche() = default;
  Zeichenflaeche(const Zeichenflaeche&) = delete;
  Zeichenflaeche& operator=(const Zeichenflaeche&) = delete;

  // --- selected objects and settings -------------------------------------
  void set_pen(const tpen& pen);
  void set_brush(const tbrush& brush) { state_.brush = brush; }
  void set_font(const tfont_spec& font) { state_.font = font; }
  void set_text_colour(tcolour colour) { state_.text_colour = colour; }
  void set_background_colour(tcolour colour) { state_.background_colour = colour; }
  void set_background_mode(tbackground_mode mode) { state_.background_mode = mode; }
  void set_text_align(ttext_align align) { state_.text_align = align; }
  void set_text_align(thalign h, tvalign v) { state_.text_align = {h, v}; }
  /// Limits every later drawing to the region (select a clip region).
  void set_clip(const tregion& region) { state_.clip = region; }
  void clear_clip() { state_.clip.reset(); }

  const tdraw_state& state() const { return state_; }
  const tpen& pen() const { return state_.pen; }
  const tbrush& brush() const { return state_.brush; }
  const tfont_spec& font() const { return state_.font; }

  /// Pushes all settings (objects, text settings, clip, position).
  void save_state() { saved_.push_back(state_); }
  /// Pops the settings of the matching save_state(); no-op without one.
  void restore_state();

  /// Size of the drawing area in logical units.
  virtual tpixel_extent size() const = 0;

  // --- lines ---------------------------------------------------------------
  void move_to(int x, int y);
  /// A line with the pen from the current position to (x, y), without the
  /// pixel at (x, y); (x, y) becomes the current position. Dotted pens
  /// continue their pattern over consecutive line_to calls.
  void line_to(int x, int y);
  /// Lines through the points with the pen; the last point is not drawn.
  /// The current position is neither used nor changed.
  void polyline(std::span<const tpixel_point> points);

  // --- filled shapes (outline with the pen, inside with the brush) ---------
  void rectangle(int left, int top, int right, int bottom);
  void ellipse(int left, int top, int right, int bottom);
  /// The closed polygon through the points.
  void polygon(std::span<const tpixel_point> points, tfill_mode mode = tfill_mode::alternate);
  /// The rectangle filled with `brush`, no outline.
  void fill_rect(int left, int top, int right, int bottom, const tbrush& brush);
  /// The region filled with `brush` (or with the selected brush).
  void fill_region(const tregion& region, const tbrush& brush);
  void fill_region(const tregion& region) { fill_region(region, state_.brush); }

  // --- pixels ----------------------------------------------------------------
  void set_pixel(int x, int y, tcolour colour);
  /// The colour of a pixel, or nothing outside the surface or on back-ends
  /// without pixels.
  virtual std::optional<tcolour> pixel(int x, int y) const = 0;
  /// Fills with the selected brush, starting at (x, y): in surface mode the
  /// connected area of `colour`, in border mode the connected area up to
  /// pixels of `colour`. False when nothing could be filled (seed outside,
  /// seed of the wrong colour, back-end without pixels).
  bool flood_fill(int x, int y, tcolour colour, tflood_mode mode);

  // --- bitmaps ---------------------------------------------------------------
  /// Copies w × h pixels from (sx, sy) of `source` to (x, y).
  void bit_blt(int x, int y, int w, int h, const QImage& source, int sx, int sy, traster_op op);
  /// The whole image at (x, y).
  void draw_bitmap(int x, int y, const QImage& source, traster_op op);

  // --- text ------------------------------------------------------------------
  /// Writes UTF-8 text with the font, text colour, alignment and background mode.
  void text_out(int x, int y, std::string_view text);
  /// Width and cell height of the text in the selected font.
  virtual tpixel_extent text_extent(std::string_view text) const = 0;
  virtual tfont_metrics font_metrics() const = 0;

 protected:
  tdraw_state& mutable_state() { return state_; }

  virtual void do_line(tpixel_point from, tpixel_point to, int& pattern_phase) = 0;
  virtual void do_polyline(std::span<const tpixel_point> points) = 0;
  virtual void do_rectangle(const tpixel_rect& box) = 0;
  virtual void do_ellipse(const tpixel_rect& box) = 0;
  virtual void do_polygon(std::span<const tpixel_point> points, tfill_mode mode) = 0;
  virtual void do_fill_rect(const tpixel_rect& box, const tbrush& brush) = 0;
  virtual void do_fill_region(const tregion& region, const tbrush& brush) = 0;
  virtual void do_set_pixel(int x, int y, tcolour colour) = 0;
  virtual bool do_flood_fill(int x, int y, tcolour colour, tflood_mode mode) = 0;
  virtual void do_bit_blt(int x, int y, int w, int h, const QImage& source, int sx, int sy,
                          traster_op op) = 0;
  virtual void do_text(int x, int y, std::string_view text) = 0;

 private:
  tdraw_state state_;
  std::vector<tdraw_state> saved_;
  int line_phase_ = 0;
};

/// Saves the settings of a surface and restores them at the end of the scope.
class tstate_guard {
 public:
  explicit tstate_guard(Zeichenflaeche& surface) : surface_(surface) { surface_.save_state(); }
  ~tstate_guard() { surface_.restore_state(); }
  tstate_guard(const tstate_guard&) = delete;
  tstate_guard& operator=(const tstate_guard&) = delete;

 private:
  Zeichenflaeche& surface_;
};

}  // namespace sdro
