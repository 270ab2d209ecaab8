// The selected drawing objects and text settings of a surface. The defaults
// are those of a fresh device context: black one-pixel pen, white brush,
// black text on an opaque white background, left/top alignment, no clip.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "chart/surface/colour.h"
#include "chart/surface/font_spec.h"
#include "chart/surface/geometry.h"
#include "chart/surface/pen_brush.h"
#include "chart/surface/region.h"

namespace sdro {

struct tdraw_state {
  tpen pen = stock::black_pen;
  tbrush brush = stock::white_brush;
  tfont_spec font;
  tcolour text_colour = farbe::schwarz;
  tcolour background_colour = farbe::weiss;
  tbackground_mode background_mode = tbackground_mode::opaque;
  ttext_align text_align;
  tpixel_point position;          ///< current position for move_to / line_to
  std::optional<tregion> clip;   ///< drawing is limited to this region when set
};

}  // namespace sdro
