// Flood fill and bit-block copies on the raster surface.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>

#include "chart/surface/flood_fill.h"
#include "chart/surface/raster_clip.h"
#include "chart/surface/raster_surface.h"

namespace sdro {

namespace {

// Flood fill finds the area reachable from a seed point within the clip, through pixels that match
// the given colour (surface mode) or differ from it (any other mode), and paints that area with
// the current brush. Bit-block copies read a source image row by row and merge each pixel into the
// image through for_visible with a raster operation. Both compare and write only the 24 colour
// bits: kRgbMask drops the top byte, and copied pixels get 0xff written into it.
constexpr std::uint32_t kRgbMask = 0x00ffffffu;

// Works on whole 32-bit words; the caller masks the result, so the top byte that inverted_copy
// flips is discarded.
std::uint32_t combine(std::uint32_t dst, std::uint32_t src, traster_op op) {
  switch (op) {
    case traster_op::copy: return src;
    case traster_op::bit_or: return dst | src;
    case traster_op::bit_and: return dst & src;
    case traster_op::bit_xor: return dst ^ src;
    case traster_op::inverted_copy: return ~src;
  }
  return src;
}

}  // namespace

bool traster_surface::do_flood_fill(int x, int y, tcolour colour, tflood_mode mode) {
  begin_pixels();
  // Masked so that whatever a stored pixel holds in its top byte never affects the comparison.
  const std::uint32_t target = colour.to_rgb32() & kRgbMask;
  const tspan_set* clip = clip_spans();
  const auto fillable = [&](int px, int py) {
    if (clip != nullptr && !clip->contains(px, py)) return false;
    const bool same = (row(py)[px] & kRgbMask) == target;
    return mode == tflood_mode::surface ? same : !same;
  };
  const tspan_set area = flood_area(width_, height_, x, y, fillable, flood_mask_);
  // An empty area, such as a seed that fails the test, paints nothing and reports false.
  if (area.empty()) return false;
  paint_spans(area, state().brush);
  return true;
}

void traster_surface::do_bit_blt(int x, int y, int w, int h, const QImage& source_in, int sx,
                               int sy, traster_op op) {
  begin_pixels();
  // Other formats are converted so that each scan line can be read as 32-bit words.
  const QImage source = source_in.format() == QImage::Format_RGB32 ||
                                source_in.format() == QImage::Format_ARGB32
                            ? source_in
                            : source_in.convertToFormat(QImage::Format_RGB32);
  // Limit to the source image.
  if (sx < 0) {
    // A negative source origin moves the destination by the same amount and shrinks the width: sx
    // = −3, x = 10, w = 20 gives x = 13, w = 17, sx = 0.
    x -= sx;
    w += sx;
    sx = 0;
  }
  if (sy < 0) {
    y -= sy;
    h += sy;
    sy = 0;
  }
  // Clamp to the source's right and bottom edges; a width or height of zero or less copies
  // nothing.
  w = std::min(w, source.width() - sx);
  h = std::min(h, source.height() - sy);
  for (int r = 0; r < h; ++r) {
    const int dy = y + r;
    const auto* src = reinterpret_cast<const std::uint32_t*>(source.constScanLine(sy + r));
    for_visible(dy, x, x + w, [&](int a, int b) {
      std::uint32_t* dst = row(dy);
      for (int dx = a; dx < b; ++dx) {
        // sx + dx − x maps the destination column back to its source column.
        dst[dx] = 0xff000000u | (combine(dst[dx], src[sx + dx - x], op) & kRgbMask);
      }
    });
  }
}

}  // namespace sdro
