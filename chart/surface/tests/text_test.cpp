// Text on the raster surface: alignment of the reference point, colour,
// opaque background and extents.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "chart/surface/glyph_cache.h"
#include "chart/surface/qt_convert.h"
#include "chart/surface/raster_surface.h"
#include "chart/surface/tests/surface_test_support.h"

namespace sdro {
namespace {

using test::bounds_of;
using test::count;

// Yellow on black: any blended or antialiased pixel would be neither colour, so counts of the two
// show it.
constexpr tcolour kPaper = farbe::schwarz;
constexpr tcolour kInk = farbe::gelb;

class RasterText : public ::testing::Test {
 protected:
  // The surface is built in the body, after ensure_gui has made the application that text needs,
  // and over the already filled image. The height −16 gives a 16-pixel font, as the size cases
  // below confirm.
  RasterText() {
    test::ensure_gui();
    image = test::filled_image(200, 120, kPaper);
    s = std::make_unique<traster_surface>(image);
    s->set_font(tfont_spec{"DejaVu Sans", 0, -16});
    s->set_text_colour(kInk);
    s->set_background_mode(tbackground_mode::transparent);
  }
  // Clears the page, draws the text at the point with the alignment and returns the bounding box
  // of the ink, which has exclusive right and bottom edges.
  tpixel_rect ink_of(std::string_view text, ttext_align align, tpixel_point at = {100, 60}) {
    image.fill(kPaper.to_rgb32());
    s->set_text_align(align);
    s->text_out(at.x, at.y, text);
    return bounds_of(image, kInk);
  }
  QImage image;
  std::unique_ptr<traster_surface> s;
};

TEST_F(RasterText, ReferencePointFollowsTheAlignment) {
  const tfont_metrics m = s->font_metrics();
  const int w = s->text_extent("HTH").cx;
  ASSERT_GT(w, 10);
  const tpixel_rect base = ink_of("HTH", {thalign::left, tvalign::baseline});
  // Capitals stand on the baseline and start at the reference point.
  EXPECT_EQ(base.bottom, 60);
  EXPECT_GE(base.left, 100);
  EXPECT_LE(base.left, 102);
  // Offsets are relative to the left/baseline ink and follow place_text. Top alignment moves the
  // baseline down by the ascent and bottom alignment moves it up by the descent. Right alignment
  // moves the text left by the full width, and centre by width / 2 with integer division.
  const struct {
    ttext_align align;
    int dx, dy;
  } cases[] = {
      {{thalign::left, tvalign::top}, 0, m.ascent},
      {{thalign::left, tvalign::bottom}, 0, -m.descent},
      {{thalign::right, tvalign::baseline}, -w, 0},
      {{thalign::centre, tvalign::baseline}, -(w / 2), 0},
      {{thalign::centre, tvalign::top}, -(w / 2), m.ascent},
      {{thalign::right, tvalign::bottom}, -w, -m.descent},
  };
  for (const auto& c : cases) {
    const tpixel_rect ink = ink_of("HTH", c.align);
    EXPECT_EQ(ink.left, base.left + c.dx) << static_cast<int>(c.align.h) << static_cast<int>(c.align.v);
    EXPECT_EQ(ink.top, base.top + c.dy) << static_cast<int>(c.align.h) << static_cast<int>(c.align.v);
  }
}

TEST_F(RasterText, GlyphsAreAliasedInTheTextColour) {
  // {} is the default alignment. Mixed letters, digits and an umlaut give enough ink to count.
  ink_of("Sidaro 3.0 Äquator", {});
  const int ink = count(image, kInk);
  EXPECT_GT(ink, 50);
  EXPECT_EQ(ink + count(image, kPaper), 200 * 120);  // no blended pixels
}

TEST_F(RasterText, OpaqueBackgroundFillsTheCell) {
  s->set_background_mode(tbackground_mode::opaque);
  s->set_background_colour(farbe::dunkelblau);
  s->set_text_align(thalign::left, tvalign::top);
  s->text_out(10, 20, "Mars");
  const tpixel_extent e = s->text_extent("Mars");
  // The extent height is the whole cell, ascent plus descent.
  EXPECT_EQ(e.cy, s->font_metrics().height());
  // In opaque mode every pixel of the cell becomes either background or glyph. Together they fill
  // exactly cx × cy pixels, so nothing is drawn outside the cell.
  EXPECT_EQ(count(image, farbe::dunkelblau) + count(image, kInk), e.cx * e.cy);
  QImage marked = image;
  marked.fill(kPaper.to_rgb32());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != kPaper.to_rgb32()) marked.setPixel(x, y, kInk.to_rgb32());
    }
  }
  // With top alignment the cell's top-left corner is the reference point itself.
  EXPECT_EQ(bounds_of(marked, kInk), (tpixel_rect{10, 20, 10 + e.cx, 20 + e.cy}));
}

TEST_F(RasterText, FontSizesAndExtents) {
  EXPECT_LT(s->text_extent("M").cx, s->text_extent("MMMM").cx);
  EXPECT_EQ(s->text_extent("").cx, 0);
  s->set_font(tfont_spec{"DejaVu Sans", 0, 30});  // a cell height
  EXPECT_NEAR(s->font_metrics().height(), 30, 1);
  s->set_font(tfont_spec{"DejaVu Sans", 12, 0});  // points at 96 dots per inch
  // Twelve points at 96 dots per inch is 12 × 96 / 72 = 16 pixels. The cell is about 1.2 times
  // that, near 19.
  EXPECT_NEAR(s->font_metrics().height(), 19, 2);
  const int regular = s->text_extent("Jupiter").cx;
  tfont_spec bold{"DejaVu Sans", 12, 0};
  bold.bold = true;
  s->set_font(bold);
  EXPECT_GT(s->text_extent("Jupiter").cx, regular);
}

TEST_F(RasterText, FontSizesAreBoundedToWhatALabelCanUse) {
  // Two inches at 96 dots per inch; the font blocks admit far more.
  constexpr double kLargest = 192.0;
  // Two inches at 96 dots per inch is 2 × 96 = 192 pixels.
  EXPECT_DOUBLE_EQ(largest_font_pixel_size(96.0), kLargest);
  const struct {
    tfont_spec spec;
    // The bound applies in every form. Heights of −1000 and +1000 are both cut to 192. So are 500
    // points, which would be about 667 pixels, and with neither size given the result is 1 pixel.
    double pixels;
  } cases[] = {
      {{"DejaVu Sans", 0, -16}, 16.0},      {{"DejaVu Sans", 0, -192}, kLargest},
      {{"DejaVu Sans", 0, -1000}, kLargest}, {{"DejaVu Sans", 0, 1000}, kLargest},
      {{"DejaVu Sans", 500, 0}, kLargest},  {{"DejaVu Sans", 0, 0}, 1.0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(font_pixel_size(c.spec, 96.0), c.pixels) << c.spec.height << " " << c.spec.size_points;
  }
  // The surface draws with the bounded size: a cell of about 1.2 × 192.
  s->set_font(tfont_spec{"DejaVu Sans", 0, -1000});
  EXPECT_LT(s->font_metrics().height(), 260);
  EXPECT_GT(s->font_metrics().height(), 190);
}

TEST_F(RasterText, TextIsMeasuredAndDrawnByCharacters) {
  // Extents add up by characters, multi-byte ones included.
  EXPECT_EQ(s->text_extent("Ä").cx + s->text_extent("quator 15°").cx,
            s->text_extent("Äquator 15°").cx);
  const struct {
    std::string_view utf8;
    std::u32string chars;
  } cases[] = {{"Süd", U"Süd"}, {"15°", U"15°"}, {"\xE2\x82\xAC", U"€"},
               {"a\xFF" "b", U"a\uFFFDb"}, {"\xC3", U"\uFFFD"}};
  // Each byte string must decode to the listed characters. Malformed or cut-off sequences give
  // U+FFFD in their place.
  for (const auto& c : cases) EXPECT_EQ(code_points(c.utf8), c.chars) << c.utf8;
  // Text obeys the clip like every other drawing.
  s->set_clip(tregion::rectangle(0, 0, 100, 120));
  ink_of("MMMMMMMMMM", {thalign::centre, tvalign::baseline});
  EXPECT_LE(bounds_of(image, kInk).right, 100);
  EXPECT_GT(count(image, kInk), 0);
}

}  // namespace
}  // namespace sdro
