// Pens and brushes: small values that the drawing code builds once from the
// colour table and selects into a surface, as a device context selects its
// drawing objects.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/surface/colour.h"

namespace sdro {

enum class tpen_style {
  solid,
  /// One-pixel dots with one-pixel gaps along the line (cosmetic: always one
  /// pixel wide; a dotted pen wider than 1 draws solid, as device contexts do).
  dotted,
  /// Draws nothing: shapes are filled without outline.
  none,
};

struct tpen {
  tpen_style style = tpen_style::solid;
  int width = 1;  ///< logical units; 0 counts as 1
  tcolour colour = farbe::schwarz;

  static constexpr tpen solid(tcolour c, int w = 1) { return {tpen_style::solid, w, c}; }
  static constexpr tpen dotted(tcolour c) { return {tpen_style::dotted, 1, c}; }
  static constexpr tpen none() { return {tpen_style::none, 1, farbe::schwarz}; }
  constexpr bool draws() const { return style != tpen_style::none; }
  friend constexpr bool operator==(const tpen&, const tpen&) = default;
};

/// The dot pattern of dotted pens, in pixels along the line.
inline constexpr int kDotOn = 1;
inline constexpr int kDotOff = 1;

enum class tbrush_style { solid, hatched, none };

/// Hatch patterns on an 8-pixel grid anchored at the surface origin.
enum class thatch {
  horizontal,  ///< ─
  vertical,    ///< │
  fdiagonal,   ///< ╲ (downward left to right)
  bdiagonal,   ///< ╱ (upward left to right)
  cross,       ///< ┼
  diagcross,   ///< ╳
};

struct tbrush {
  tbrush_style style = tbrush_style::solid;
  tcolour colour = farbe::weiss;
  thatch hatch = thatch::cross;  ///< used by hatched brushes only

  static constexpr tbrush solid(tcolour c) { return {tbrush_style::solid, c, thatch::cross}; }
  static constexpr tbrush hatched(thatch h, tcolour c) { return {tbrush_style::hatched, c, h}; }
  static constexpr tbrush none() { return {tbrush_style::none, farbe::schwarz, thatch::cross}; }
  constexpr bool fills() const { return style != tbrush_style::none; }
  friend constexpr bool operator==(const tbrush&, const tbrush&) = default;
};

/// The stock brushes of a device context.
namespace stock {
inline constexpr tbrush black_brush = tbrush::solid(farbe::schwarz);
inline constexpr tbrush white_brush = tbrush::solid(farbe::weiss);
inline constexpr tbrush gray_brush = tbrush::solid(farbe::grau);
inline constexpr tbrush ltgray_brush = tbrush::solid(farbe::hellgrau);
inline constexpr tbrush dkgray_brush = tbrush::solid(farbe::dunkelgrau);
inline constexpr tbrush null_brush = tbrush::none();  ///< hollow
inline constexpr tpen black_pen = tpen::solid(farbe::schwarz);
inline constexpr tpen white_pen = tpen::solid(farbe::weiss);
inline constexpr tpen null_pen = tpen::none();
}  // namespace stock

/// True when the hatch pattern sets the pixel (x, y) of the surface.
constexpr bool hatch_covers(thatch h, int x, int y) {
  switch (h) {
    case thatch::horizontal: return (y & 7) == 0;
    case thatch::vertical: return (x & 7) == 0;
    case thatch::fdiagonal: return ((x - y) & 7) == 0;
    case thatch::bdiagonal: return ((x + y) & 7) == 0;
    case thatch::cross: return (x & 7) == 0 || (y & 7) == 0;
    case thatch::diagcross: return ((x - y) & 7) == 0 || ((x + y) & 7) == 0;
  }
  return false;
}

}  // namespace sdro
