// Object labels beside their symbols: right of the symbol, or left of it
// where the label would leave the chart.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "chart/object_labels.h"
#include "chart/surface/recording_surface.h"

namespace sdro {
namespace {

// The chart is 540 wide in every case, and the 497 and 498 corners mark the switch: a label that
// ends exactly at the width stays right of the corner, while one pixel more moves it to the left,
// where it ends kLabelGap short of corner.x − symbol.
TEST(ObjectLabels, StayOnTheChartNearItsRightEdge) {
  struct tcase {
    const char* what;
    tpixel_point corner;
    int symbol, text_width;
    int want_left;
  };
  const tcase cases[] = {
      {"room enough", {100, 50}, 6, 40, 100 + kLabelGap},
      {"ends exactly at the edge", {497, 50}, 6, 40, 497 + kLabelGap},
      {"would pass the edge: left of the symbol", {498, 50}, 6, 40, 498 - 6 - kLabelGap - 40},
      {"a star at the very rim", {600, 50}, 10, 30, 600 - 10 - kLabelGap - 30},
  };
  for (const tcase& c : cases) {
    EXPECT_EQ(object_label_left(c.corner, c.symbol, 540, c.text_width), c.want_left) << c.what;
  }
  trecording_surface s;
  const int width = s.text_extent("Betelgeuse").cx;
  // The width given is one pixel short of what a label right of the 8-pixel symbol needs, so the
  // text must move to the left side.
  write_object_label(s, {500, 80}, 8, 500 + kLabelGap + width - 1, "Betelgeuse");
  const auto texts = s.calls_of(tdraw_op::text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->points[0].x, 500 - 8 - kLabelGap - width);
  EXPECT_LE(texts[0]->text_cell.right, 500 + kLabelGap + width - 1);
  write_object_label(s, {10, 10}, 8, 500, "");
  EXPECT_EQ(s.calls_of(tdraw_op::text).size(), 1u) << "an empty label writes nothing";
}

}  // namespace
}  // namespace sdro
