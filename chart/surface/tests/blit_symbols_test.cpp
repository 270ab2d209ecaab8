// Bit-block copies and the program's star and body bitmaps.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "chart/surface/raster_surface.h"
#include "chart/surface/symbols.h"
#include "chart/surface/tests/surface_test_support.h"

namespace sdro {
namespace {

using test::at;
using test::count;

TEST(BitBlt, OrShowsTheFigureOnBlackAndBrightensColour) {
  QImage src = test::filled_image(3, 3, farbe::schwarz);
  // Source pixel (1, 1) is blue and (0, 0) white. Drawn at (4, 4), they land on (5, 5) and (4, 4).
  src.setPixel(1, 1, tcolour::rgb(0, 0, 200).to_rgb32());
  src.setPixel(0, 0, tcolour::rgb(255, 255, 255).to_rgb32());

  QImage black = test::filled_image(10, 10, farbe::schwarz);
  traster_surface b(black);
  b.draw_bitmap(4, 4, src, traster_op::bit_or);
  EXPECT_EQ(at(black, 5, 5), tcolour::rgb(0, 0, 200));
  EXPECT_EQ(at(black, 4, 4), farbe::weiss);
  // On black, bit-or shows only the two lit source pixels, leaving 98 of the 100 pixels black.
  EXPECT_EQ(count(black, farbe::schwarz), 98);

  const tcolour sky = tcolour::rgb(58, 48, 80);
  QImage coloured = test::filled_image(10, 10, sky);
  traster_surface c(coloured);
  c.draw_bitmap(4, 4, src, traster_op::bit_or);
  // On a coloured sky, each channel is or-ed, so blue becomes 80 | 200 while red and green keep
  // the sky's values.
  EXPECT_EQ(at(coloured, 5, 5), tcolour::rgb(58, 48, 80 | 200));
  EXPECT_EQ(at(coloured, 6, 6), sky);  // black source pixels leave the sky
  EXPECT_EQ(at(coloured, 4, 4), farbe::weiss);

  // A plain copy writes the source's black pixel (2, 2) over the sky.
  c.draw_bitmap(0, 0, src, traster_op::copy);
  EXPECT_EQ(at(coloured, 2, 2), farbe::schwarz);
  c.draw_bitmap(0, 0, src, traster_op::inverted_copy);
  // Inverted copy turns the black source pixel white and the white one black.
  EXPECT_EQ(at(coloured, 2, 2), farbe::weiss);
  EXPECT_EQ(at(coloured, 0, 0), farbe::schwarz);
}

TEST(BitBlt, CopiesArePartOfTheSourceAndCutAtTheEdges) {
  QImage src = test::filled_image(4, 4, farbe::rot);
  QImage dst = test::filled_image(10, 10, farbe::schwarz);
  traster_surface s(dst);
  // Only destination pixels 0 to 1 on each axis are inside the image, so 4 are written.
  s.bit_blt(-2, -2, 4, 4, src, 0, 0, traster_op::copy);  // only 2 × 2 inside
  EXPECT_EQ(count(dst, farbe::rot), 4);
  // The 9 × 9 request is cut to the source's 4 × 4 and then to the 2 × 2 left at the image's
  // corner, making 8 in total.
  s.bit_blt(8, 8, 9, 9, src, 0, 0, traster_op::copy);  // larger than the source
  EXPECT_EQ(count(dst, farbe::rot), 8);
  // Starting at source column 3 leaves one column, so 1 × 3 pixels are written, giving 11.
  s.bit_blt(4, 4, 2, 3, src, 3, 0, traster_op::copy);  // source cut at its right edge
  EXPECT_EQ(count(dst, farbe::rot), 11);
  s.set_clip(tregion::rectangle(0, 0, 5, 10));
  s.bit_blt(3, 0, 4, 1, src, 0, 0, traster_op::copy);
  // The clip keeps only x < 5 of the four pixels x = 3 to 6, adding 2.
  EXPECT_EQ(count(dst, farbe::rot), 13);
}

TEST(Symbols, StarsAndBodiesHaveTheirSizesAndAreLightOnBlack) {
  const int star_sizes[] = {9, 9, 7, 7, 7, 5, 5, 3, 3, 3, 1, 1, 1};
  for (int k = 0; k < 13; ++k) {
    EXPECT_EQ(symbol_size(194 + k), star_sizes[k]) << 194 + k;
    // The half size is integer division, so 9 gives 4 and 1 gives 0.
    EXPECT_EQ(symbol_half_size(194 + k), star_sizes[k] / 2);
  }
  const struct {
    int id, size;
  } bodies[] = {{231, 5}, {232, 7}, {233, 7}, {234, 7}, {235, 9},
                {236, 7}, {237, 7}, {238, 5}, {240, 5}, {241, 13}};
  for (const auto& b : bodies) EXPECT_EQ(symbol_size(b.id), b.size) << b.id;
  // These are the numbers just outside the star range, the Sun and the Moon, and the number after
  // the comet.
  for (int none : {193, 207, 230, 239, 242}) {
    EXPECT_TRUE(symbol_bitmap(none).isNull()) << none;
    EXPECT_EQ(symbol_id_of(symbol_bitmap(none)), 0);
  }
  for (int id : symbol_ids()) {
    const QImage& img = symbol_bitmap(id);
    ASSERT_EQ(img.width(), img.height());
    int lit = 0;
    int brightest = 0;
    for (int y = 0; y < img.height(); ++y) {
      for (int x = 0; x < img.width(); ++x) {
        const tcolour c = at(img, x, y);
        lit += c == farbe::schwarz ? 0 : 1;
        brightest = std::max(brightest, std::max({c.red(), c.green(), c.blue()}));
      }
    }
    EXPECT_GT(lit, 0) << id;
    EXPECT_GE(brightest, 150) << id;
    // Only images of 5 pixels or more must keep some black; the 1- and 3-pixel stars may be fully
    // lit.
    if (img.width() >= 5) {
      EXPECT_LT(lit, img.width() * img.height()) << id << " has no black background";
    }
    // Each bitmap is found again by its own shared image.
    EXPECT_EQ(symbol_id_of(img), id);
  }
  // Brighter classes are not smaller or darker than fainter ones.
  EXPECT_GE(qGray(symbol_bitmap(204).pixel(0, 0)), qGray(symbol_bitmap(206).pixel(0, 0)));
}

}  // namespace
}  // namespace sdro
