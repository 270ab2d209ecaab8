// Regions: span arithmetic, coverage equal to the drawn figures, the
// half-lit disc of the phase figures, and clipping.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chart/surface/raster_surface.h"
#include "chart/surface/region.h"
#include "chart/surface/tests/surface_test_support.h"

namespace sdro {
namespace {

using test::count;

// Copies one row's spans into a vector, so that whole rows compare with EXPECT_EQ and print on
// failure.
std::vector<tspan> row_of(const tspan_set& s, int y) { return {s.row(y).begin(), s.row(y).end()}; }

// Row 1 shows that half-open spans [0,5) and [5,8) merge when united but share nothing when
// intersected. Row 2 exists only in b, so a counts as empty there: subtract gives nothing, while
// unite and exclusive give b's span.
TEST(tspan_set, RowsCombineByEachOperation) {
  tspan_set a(0);
  a.append_row({tspan{0, 10}});
  a.append_row({tspan{0, 5}});
  tspan_set b(0);
  b.append_row({tspan{5, 15}});
  b.append_row({tspan{5, 8}});
  b.append_row({tspan{1, 2}});
  const struct {
    tregion_op op;
    std::vector<tspan> row0, row1, row2;
  } cases[] = {
      {tregion_op::unite, {{0, 15}}, {{0, 8}}, {{1, 2}}},  // touching spans merge
      {tregion_op::intersect, {{5, 10}}, {}, {}},
      {tregion_op::subtract, {{0, 5}}, {{0, 5}}, {}},
      {tregion_op::exclusive, {{0, 5}, {10, 15}}, {{0, 8}}, {{1, 2}}},
  };
  for (const auto& c : cases) {
    const tspan_set r = combine(a, b, c.op);
    EXPECT_EQ(row_of(r, 0), c.row0) << static_cast<int>(c.op);
    EXPECT_EQ(row_of(r, 1), c.row1) << static_cast<int>(c.op);
    EXPECT_EQ(row_of(r, 2), c.row2) << static_cast<int>(c.op);
  }
}

// This is the reference truth for one pixel, against which the span arithmetic is checked. The
// final return is reached only for a value outside the four operations.
bool apply(tregion_op op, bool a, bool b) {
  switch (op) {
    case tregion_op::unite: return a || b;
    case tregion_op::intersect: return a && b;
    case tregion_op::subtract: return a && !b;
    case tregion_op::exclusive: return a != b;
  }
  return false;
}

TEST(tregion, CombinationsHoldPixelByPixel) {
  const tpixel_rect area{0, 0, 64, 64};
  std::vector<tpixel_point> profile;  // a wavy closed line like a local horizon
  // This gives 72 points, one every 5 degrees, around (32, 32). The radius swings between 14 and
  // 26 six times per turn, so the outline has concave parts and still stays inside the 64 × 64
  // area.
  for (int i = 0; i < 360; i += 5) {
    const double r = 20 + 6 * std::sin(i * 3.14159265 / 30);
    profile.push_back({32 + static_cast<int>(r * std::sin(i * 3.14159265 / 180)),
                       32 + static_cast<int>(r * std::cos(i * 3.14159265 / 180))});
  }
  // The rectangle reaches past the area at the top and right, so the spans must be cut to the
  // area. The thin ellipse crosses the other shapes.
  const tregion shapes[] = {tregion::ellipse(1, 1, 63, 63), tregion::polygon(profile),
                           tregion::rectangle(20, -5, 70, 40), tregion::ellipse(10, 20, 50, 30)};
  // All 4 × 4 × 4 = 64 combinations are tried, including each shape with itself, where subtract
  // and exclusive must come out empty.
  for (const tregion& a : shapes) {
    for (const tregion& b : shapes) {
      for (tregion_op op : {tregion_op::unite, tregion_op::intersect, tregion_op::subtract,
                          tregion_op::exclusive}) {
        const tspan_set sa = a.spans(area);
        const tspan_set sb = b.spans(area);
        const tspan_set r = a.combined(b, op).spans(area);
        for (int y = 0; y < 64; ++y) {
          for (int x = 0; x < 64; ++x) {
            ASSERT_EQ(r.contains(x, y), apply(op, sa.contains(x, y), sb.contains(x, y)))
                << "op " << static_cast<int>(op) << " at " << x << "," << y;
          }
        }
      }
    }
  }
}

TEST(tregion, EllipticRegionCoversThePixelsOfTheDrawnEllipse) {
  // Both images start equal. One draws a pen-less ellipse and the other fills the same box as a
  // region, so identical images mean the region covers exactly the pixels the brush paints. The
  // 1-pixel-wide box checks the thinnest case.
  QImage drawn = test::filled_image(40, 40, farbe::schwarz);
  QImage filled = drawn;
  traster_surface a(drawn);
  a.set_pen(stock::null_pen);
  a.set_brush(stock::white_brush);
  traster_surface b(filled);
  for (const tpixel_rect box : {tpixel_rect{3, 4, 31, 25}, tpixel_rect{0, 0, 7, 7}, tpixel_rect{5, 5, 6, 20}}) {
    drawn.fill(0);
    filled.fill(0);
    a.ellipse(box.left, box.top, box.right, box.bottom);
    b.fill_region(tregion::ellipse(box.left, box.top, box.right, box.bottom), stock::white_brush);
    EXPECT_EQ(drawn, filled);
  }
}

TEST(tregion, HalfLitDiscHasHalfThePixels) {
  // Disc minus one half, the removed half of the phase figure.
  const tpixel_rect all{0, 0, 100, 100};
  // The left part is the disc minus the right half and the right part is the disc within it, so
  // together they must partition the disc. Exact halves are expected only for even d. For d = 11
  // the cut at 5 gives columns 0..4 to the left and 5..10 to the right.
  for (int d : {10, 11, 30, 57}) {
    const tregion disc = tregion::ellipse(0, 0, d, d);
    const long long whole = disc.spans(all).area();
    const tregion left = disc - tregion::rectangle(d / 2, 0, d, d);
    const tregion right = disc & tregion::rectangle(d / 2, 0, d, d);
    if (d % 2 == 0) {
      EXPECT_EQ(2 * left.spans(all).area(), whole) << d;
    }
    EXPECT_EQ(left.spans(all).area() + right.spans(all).area(), whole) << d;
    EXPECT_EQ(combine(left.spans(all), right.spans(all), tregion_op::intersect).area(), 0);
  }
  // Crescent: the lit part of a disc minus the terminator ellipse on one side.
  const tregion disc = tregion::ellipse(0, 0, 40, 40);
  // The terminator is centred on the disc like it, 16 wide. After the right half is also removed,
  // only a crescent from the left rim to about x 12 stays lit.
  const tregion terminator = tregion::ellipse(12, 0, 28, 40);
  const tregion lit = (disc - terminator) - tregion::rectangle(20, 0, 40, 40);
  const tspan_set s = lit.spans(all);
  EXPECT_TRUE(s.contains(2, 20));
  EXPECT_FALSE(s.contains(15, 20));  // inside the terminator
  EXPECT_FALSE(s.contains(35, 20));  // the removed half
  // An empty terminator (width 0) removes nothing.
  EXPECT_EQ((disc - tregion::rectangle(20, 0, 20, 40)).spans(all).area(), disc.spans(all).area());
}

TEST(tregion, ClipLimitsEveryPrimitiveAndIsRestored) {
  QImage img = test::filled_image(40, 40, farbe::schwarz);
  traster_surface s(img);
  const tregion clip = tregion::ellipse(10, 10, 30, 30);
  const long long clip_area = clip.spans({0, 0, 40, 40}).area();
  {
    // The guard is made before set_clip, so the closing brace removes the clip again.
    tstate_guard guard(s);
    s.set_clip(clip);
    s.fill_rect(0, 0, 40, 40, stock::white_brush);
    EXPECT_EQ(count(img, farbe::weiss), clip_area);
    s.set_pen(tpen::solid(farbe::rot));
    s.move_to(0, 20);
    s.line_to(40, 20);
    // The line from x 0 to 40 would set 40 pixels, since its last point is left out. The disc
    // spanning x 10..30 on row 20 leaves 20 of them.
    EXPECT_EQ(count(img, farbe::rot), 20);
    s.set_pixel(1, 1, farbe::rot);
    // The point (1, 1) lies outside the clip, so the count stays at 20.
    EXPECT_EQ(count(img, farbe::rot), 20);
  }
  EXPECT_FALSE(s.state().clip.has_value());
  s.fill_rect(0, 0, 40, 40, stock::white_brush);
  // With the clip gone, the fill reaches all 40 × 40 pixels.
  EXPECT_EQ(count(img, farbe::weiss), 1600);
}

}  // namespace
}  // namespace sdro
