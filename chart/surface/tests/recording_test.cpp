// The recording surface: what it keeps of each call, fixed text metrics,
// and saving and restoring the settings.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "chart/surface/recording_surface.h"
#include "chart/surface/symbols.h"

namespace sdro {
namespace {

// Each call is stored with a snapshot of the settings in force when it was made. Setting calls
// such as set_pen and move_to leave no entry of their own, so the six drawing steps below produce
// five calls.
TEST(Recording, KeepsCallsWithTheirSettings) {
  trecording_surface r;
  r.set_pen(tpen::dotted(farbe::rot));
  r.set_brush(stock::null_brush);
  r.ellipse(12, 12, -12, -12);  // normalised before recording
  r.set_pen(tpen::solid(farbe::gelb, 2));
  r.move_to(1, 2);
  r.line_to(3, 4);
  const tpixel_point track[] = {{0, 0}, {5, 5}, {9, 1}};
  r.polyline(track);
  r.draw_bitmap(20, 30, symbol_bitmap(233), traster_op::bit_or);
  r.fill_region(tregion::ellipse(0, 0, 10, 10) - tregion::rectangle(5, 0, 10, 10),
                stock::gray_brush);

  // The five calls are the ellipse, one line for the move_to and line_to pair, the polyline, the
  // bitmap copy and the region fill, in that order.
  ASSERT_EQ(r.calls().size(), 5u);
  EXPECT_EQ(describe(r.calls()[0]), "ellipse -12 -12 12 12");
  EXPECT_EQ(r.calls()[0].state.pen, tpen::dotted(farbe::rot));
  EXPECT_EQ(describe(r.calls()[1]), "line 1 2 3 4");
  // The width-2 pen was set after the ellipse, so this shows that call 1 kept the newer pen and
  // call 0 kept the dotted one.
  EXPECT_EQ(r.calls()[1].state.pen.width, 2);
  EXPECT_EQ(describe(r.calls()[2]), "polyline 0 0 5 5 9 1");
  const tdraw_call& blit = r.calls()[3];
  EXPECT_EQ(describe(blit), "bit_blt 20 30 7 7 0 0");
  EXPECT_EQ(blit.raster_op, traster_op::bit_or);
  // The stored image can be traced back to its symbol number, so the bitmap copy names which
  // symbol it drew.
  EXPECT_EQ(symbol_id_of(blit.image), 233);
  const tdraw_call& fill = r.calls()[4];
  EXPECT_EQ(fill.brush, stock::gray_brush);
  ASSERT_TRUE(fill.region.has_value());
  // The disc minus the rectangle from x 5 keeps only its left part, and its exclusive right edge
  // is therefore 5.
  EXPECT_EQ(fill.region->spans({0, 0, 10, 10}).bounds().right, 5);
  EXPECT_EQ(r.calls_of(tdraw_op::line).size(), 1u);
}

TEST(Recording, TextCellsUseFixedMetrics) {
  trecording_surface r;
  tfont_spec f;
  f.height = -10;  // p = 10: ascent 8, descent 2, characters 5 wide
  r.set_font(f);
  r.set_text_colour(farbe::grau);
  // Each cell follows place_text with "Mars" 4 × 5 = 20 wide. Left/top at (100, 50) gives baseline
  // 58 and cell 100..120 by 50..60. Centre/baseline starts at 100 − 10 = 90 and runs from 50 − 8
  // to 50 + 2. Right/bottom puts the baseline at 50 − 2 = 48, giving 80..100 by 40..50.
  const struct {
    ttext_align align;
    tpixel_rect cell;
  } cases[] = {
      {{thalign::left, tvalign::top}, {100, 50, 120, 60}},
      {{thalign::centre, tvalign::baseline}, {90, 42, 110, 52}},
      {{thalign::right, tvalign::bottom}, {80, 40, 100, 50}},
  };
  for (const auto& c : cases) {
    r.clear();
    r.set_text_align(c.align);
    r.text_out(100, 50, "Mars");
    ASSERT_EQ(r.calls().size(), 1u);
    EXPECT_EQ(r.calls()[0].text_cell, c.cell);
    EXPECT_EQ(r.calls()[0].colour, farbe::grau);
  }
  // "Südl." has five characters, so it is 25 wide. Counting its six UTF-8 bytes would give 30.
  EXPECT_EQ(r.text_extent("Südl.").cx, 25);  // characters, not bytes
  r.clear();
  // Empty text records no call at all.
  r.text_out(0, 0, "");
  EXPECT_TRUE(r.calls().empty());
}

TEST(Recording, StateGuardRestoresEverySetting) {
  trecording_surface r;
  r.set_pen(tpen::solid(farbe::rot));
  r.set_text_align(thalign::centre, tvalign::bottom);
  {
    // The guard saves all settings when it is made and puts them back when it leaves scope. Every
    // change inside the block, including the clip and the pen position, is therefore undone.
    tstate_guard g(r);
    r.set_pen(stock::null_pen);
    r.set_text_align(thalign::right, tvalign::top);
    r.set_background_mode(tbackground_mode::transparent);
    r.set_clip(tregion::rectangle(0, 0, 4, 4));
    r.move_to(7, 7);
  }
  EXPECT_EQ(r.pen(), tpen::solid(farbe::rot));
  EXPECT_EQ(r.state().text_align, (ttext_align{thalign::centre, tvalign::bottom}));
  // The background mode was never set before the guard, so it returns to the default, opaque.
  EXPECT_EQ(r.state().background_mode, tbackground_mode::opaque);
  EXPECT_FALSE(r.state().clip.has_value());
  EXPECT_EQ(r.state().position, (tpixel_point{0, 0}));
  r.restore_state();  // unmatched: harmless
  EXPECT_EQ(r.pen(), tpen::solid(farbe::rot));
}

}  // namespace
}  // namespace sdro
