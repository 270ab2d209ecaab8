// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/surface/qt_convert.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cstdlib>

namespace sdro {

Qt::BrushStyle to_qt_hatch(thatch h) {
  switch (h) {
    case thatch::horizontal: return Qt::HorPattern;
    case thatch::vertical: return Qt::VerPattern;
    case thatch::fdiagonal: return Qt::FDiagPattern;
    case thatch::bdiagonal: return Qt::BDiagPattern;
    case thatch::cross: return Qt::CrossPattern;
    case thatch::diagcross: return Qt::DiagCrossPattern;
  }
  // Reached only for a value outside the enumeration.
  return Qt::CrossPattern;
}

// The pixel size is rounded to the nearest integer and is at least 1. Kerning is off so that glyph
// advances add up to the text width. `aliased` turns antialiasing off, which the glyph masks rely
// on.
QFont make_qfont(const tfont_spec& spec, double pixel_size, bool aliased) {
  QFont f(QString::fromStdString(spec.face));
  f.setPixelSize(std::max(1, static_cast<int>(pixel_size + 0.5)));
  f.setBold(spec.bold);
  f.setItalic(spec.italic);
  f.setUnderline(spec.underline);
  f.setStrikeOut(spec.strikeout);
  f.setKerning(false);
  if (aliased) f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

namespace {

double unbounded_pixel_size(const tfont_spec& spec, double dots_per_inch) {
  if (spec.height < 0) return -static_cast<double>(spec.height);
  if (spec.height > 0) {
    // Scale a reference size to the wanted cell height.
    constexpr int kReference = 100;
    // Measures the cell at 100 pixels and scales linearly. Example: a cell of 115 at 100 pixels
    // and height 23 give 20 pixels.
    const QFontMetricsF m(make_qfont(spec, kReference, false));
    const double cell = m.ascent() + m.descent();
    return cell > 0 ? spec.height * kReference / cell : spec.height;
  }
  return spec.size_points * dots_per_inch / 72.0;
}

}  // namespace

double largest_font_pixel_size(double dots_per_inch) { return kLargestFontInches * dots_per_inch; }

double font_pixel_size(const tfont_spec& spec, double dots_per_inch) {
  // Always at least 1 pixel and at most kLargestFontInches inches at the given resolution.
  return std::clamp(unbounded_pixel_size(spec, dots_per_inch), 1.0, largest_font_pixel_size(dots_per_inch));
}

}  // namespace sdro
