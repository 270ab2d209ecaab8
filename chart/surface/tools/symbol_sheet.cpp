// Writes a sheet of every star image and body symbol: enlarged with their
// numbers, and at true size OR-copied onto black and onto a sky colour.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <string>

#include "chart/surface/raster_surface.h"
#include "chart/surface/symbols.h"

// Writes the sheet to the path in argv[1]. It returns 2 without a path and 1 when the image cannot
// be saved.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: surface_symbol_sheet <out.png>\n");
    return 2;
  }
  // The platform must be chosen before QGuiApplication is built. A platform already set in the
  // environment is kept; otherwise offscreen is used, so no display is needed.
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                  : qgetenv("QT_QPA_PLATFORM"));
  QGuiApplication app(argc, argv);
  using namespace sdro;
  constexpr int kZoom = 10;
  // Each cell is 140 pixels, enough for a 14-pixel symbol at tenfold size.
  constexpr int kCell = 14 * kZoom;
  const auto ids = symbol_ids();
  const int columns = 8;
  // This is a ceiling division: 17 symbols would need 3 rows. The extra 80 pixels below hold the
  // true-size strip.
  const int rows = (static_cast<int>(ids.size()) + columns - 1) / columns;
  QImage sheet(columns * kCell, rows * kCell + 80, QImage::Format_RGB32);
  traster_surface s(sheet);
  s.fill_rect(0, 0, sheet.width(), sheet.height(), tbrush::solid(tcolour::rgb(40, 40, 40)));
  s.set_background_mode(tbackground_mode::transparent);
  s.set_text_colour(tcolour::rgb(230, 230, 230));
  s.set_font(tfont_spec{"DejaVu Sans", 10, 0});
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const int id = ids[i];
    const QImage& img = symbol_bitmap(id);
    const int cx = static_cast<int>(i % columns) * kCell;
    const int cy = static_cast<int>(i / columns) * kCell;
    const int size = img.width();
    // Centres the enlarged symbol in its cell, below a 20-pixel band kept for the label.
    const int ox = cx + (kCell - size * kZoom) / 2;
    const int oy = cy + 20 + (kCell - 20 - size * kZoom) / 2;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const tcolour c = tcolour::from_rgb32(img.pixel(x, y));
        // Rectangles exclude their right and bottom edges, so each enlarged pixel is 9 × 9. A
        // one-pixel seam of sheet colour separates neighbouring pixels.
        s.fill_rect(ox + x * kZoom, oy + y * kZoom, ox + (x + 1) * kZoom - 1,
                    oy + (y + 1) * kZoom - 1, tbrush::solid(c));
      }
    }
    s.text_out(cx + 4, cy + 2, std::to_string(id) + " (" + std::to_string(size) + ")");
  }
  // True size: on black and on the twilight sky colour.
  const int y0 = rows * kCell + 10;
  // The left half of the strip is black and the right half is the sky colour. Each symbol is
  // OR-copied at the same offset in both halves.
  s.fill_rect(0, y0, sheet.width() / 2, y0 + 60, stock::black_brush);
  s.fill_rect(sheet.width() / 2, y0, sheet.width(), y0 + 60,
              tbrush::solid(tcolour::rgb(58, 48, 80)));
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // Symbols are spaced 22 pixels apart along the strip.
    const int x = 10 + static_cast<int>(i) * 22;
    s.draw_bitmap(x, y0 + 20, symbol_bitmap(ids[i]), traster_op::bit_or);
    s.draw_bitmap(sheet.width() / 2 + x, y0 + 20, symbol_bitmap(ids[i]), traster_op::bit_or);
  }
  if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
