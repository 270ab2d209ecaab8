// Conversions between the surface's values and Qt's.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <string_view>

#include "chart/surface/colour.h"
#include "chart/surface/font_spec.h"
#include "chart/surface/pen_brush.h"

namespace sdro {

inline QColor to_qcolor(tcolour c) { return QColor(c.red(), c.green(), c.blue()); }
inline tcolour from_qcolor(const QColor& c) { return tcolour::rgb(c.red(), c.green(), c.blue()); }

inline QString to_qstring(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

Qt::BrushStyle to_qt_hatch(thatch h);

/// The font with the family and style of the font description and the given pixel size
/// (logical units); `aliased` switches glyph antialiasing off.
QFont make_qfont(const tfont_spec& spec, double pixel_size, bool aliased);

/// The tallest characters any text is drawn with: two inches (192 pixels on the
/// screen). A font block may ask for far more (heights up to ±1000, 500 points), which
/// no label needs and which would cost a glyph image of that size per character.
inline constexpr double kLargestFontInches = 2.0;
double largest_font_pixel_size(double dots_per_inch);

/// The pixel size of a font description: |height| for a character height, the size that
/// gives that cell height for a positive height, else points at `dots_per_inch`; at least
/// 1, at most largest_font_pixel_size.
double font_pixel_size(const tfont_spec& spec, double dots_per_inch);

}  // namespace sdro
