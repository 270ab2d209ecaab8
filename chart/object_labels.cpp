// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/object_labels.h"

#include "state/config_members.h"
#include "astro/text_format.h"
#include "chart/sky_scene.h"
#include "chart/surface/zeichenflaeche.h"

namespace sdro {

// The leading space keeps the magnitude apart from the name when option 2 joins them, so a
// magnitude-only label also begins with a space.
std::string magnitude_text(double magnitude) { return " " + format_fixed_trimmed(1, magnitude) + " mag"; }

// Any value other than 1 or 2, including ones outside 0..2, gives the name alone.
std::string object_label(std::string_view name, double magnitude, int saobeschriftungsart) {
  switch (saobeschriftungsart) {
    case 1:
      return magnitude_text(magnitude);
    case 2:
      return std::string(name) + magnitude_text(magnitude);
    default:
      return std::string(name);
  }
}

void select_object_label_font(Zeichenflaeche& surface, const tconfig_members& k) {
  surface.set_font(chart_font(k, font_objects));
  surface.set_text_colour(chart_font_colour(k, font_objects));
  surface.set_text_align(thalign::left, tvalign::baseline);
  surface.set_background_mode(tbackground_mode::transparent);
}

// With corner.x = 100, symbol_width 8, right_edge 140 and a 50-pixel text, 103 + 50 passes the
// edge, so left = 100 − 8 − 3 − 50 = 39. The text then ends at 89, three pixels before the
// symbol's left side at 92.
int object_label_left(tpixel_point corner, int symbol_width, int right_edge, int text_width) {
  const int right_of_symbol = corner.x + kLabelGap;
  if (right_of_symbol + text_width <= right_edge) return right_of_symbol;
  return corner.x - symbol_width - kLabelGap - text_width;
}

void write_object_label(Zeichenflaeche& surface, tpixel_point corner, int symbol_width, int right_edge,
                        const std::string& text) {
  if (text.empty()) return;
  // The width is measured in the surface's current font, so the label font must be selected before
  // this call for the placement to match what text_out draws.
  const int left = object_label_left(corner, symbol_width, right_edge, surface.text_extent(text).cx);
  surface.text_out(left, corner.y, text);
}

}  // namespace sdro
