// The horizon editor's edits of a profile: ranges across south, selected
// azimuths, the step buttons and the typed altitudes it accepts.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/horizon_profile.h"

#include <gtest/gtest.h>

#include <vector>

namespace sdro {
namespace {

// Fills all 361 entries, entry 360 included, with one altitude.
thorizon_profile flat(double h) {
  thorizon_profile p{};
  p.fill(h);
  return p;
}

// Lists the indices whose altitude differs from the flat 1.0 base that every test here starts
// from.
std::vector<int> raised(const thorizon_profile& p) {
  std::vector<int> out;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] != 1.0) out.push_back(static_cast<int>(i));
  }
  return out;
}

TEST(HorizonProfile, RangesWrapThroughSouth) {
  struct tcase {
    int from, to;
    std::size_t count;  // raised entries, entry 360 included
    bool last_raised;
  };
  // Counts: for 350 to 10 there are 10 entries from 350 to 359, 11 from 0 to 10, and entry 360,
  // which gives 22. For 355 to 360 the value 360 means 0, so 355 to 359, 0 and entry 360 give 7.
  const tcase cases[] = {
      {350, 10, 22, true},   // 350 … 359, 0 … 10 and entry 360
      {10, 20, 11, false},
      {90, 90, 1, false},    // only that azimuth
      {0, 0, 2, true},       // azimuth 0 and entry 360
      {355, 360, 7, true},   // 360 stands for 0
      {0, 359, 361, true},
  };
  for (const tcase& c : cases) {
    thorizon_profile p = flat(1.0);
    set_horizon_range(p, c.from, c.to, 12.0);
    EXPECT_EQ(raised(p).size(), c.count) << c.from << ".." << c.to;
    EXPECT_EQ(p[360] == 12.0, c.last_raised) << c.from << ".." << c.to;
    EXPECT_EQ(p[360], p[0]);
  }
  thorizon_profile p = flat(1.0);
  set_horizon_range(p, 350, 10, 12.0);
  EXPECT_EQ(p[349], 1.0);
  EXPECT_EQ(p[11], 1.0);
  EXPECT_EQ(p[355], 12.0);
}

TEST(HorizonProfile, SelectedEntries) {
  thorizon_profile p = flat(1.0);
  // 400 and -3 lie outside 0 to 360 and are skipped. Picking 360 also raises entry 0, and raising
  // 0 also raises 360.
  const int picked[] = {5, 360, 400, -3, 180};
  set_horizon_entries(p, picked, 30.0);
  EXPECT_EQ(raised(p), (std::vector<int>{0, 5, 180, 360}));
}

TEST(HorizonProfile, StepButtons) {
  // The cases fit a step of 10°. Next starts at the old end, and 355 + 10 wraps to 5. Previous
  // ends at the old start, and 5 − 10 wraps to 355.
  EXPECT_EQ(next_horizon_range({0, 10}).from, 10);
  EXPECT_EQ(next_horizon_range({0, 10}).to, 20);
  EXPECT_EQ(next_horizon_range({340, 355}).to, 5);
  EXPECT_EQ(previous_horizon_range({20, 30}).from, 10);
  EXPECT_EQ(previous_horizon_range({20, 30}).to, 20);
  EXPECT_EQ(previous_horizon_range({5, 15}).from, 355);
}

TEST(HorizonProfile, TypedAltitudes) {
  struct tcase {
    const char* text;
    std::optional<double> value;
  };
  // A decimal comma or point is accepted and surrounding blanks are ignored. Only values from 0 to
  // 88 inclusive are taken, so NaN and the overflowing 1e400 are refused.
  const tcase cases[] = {{"12,5", 12.5}, {"12.5", 12.5}, {"0", 0.0}, {"88", 88.0}, {" 7 ", 7.0},
                         {"88,01", std::nullopt}, {"-1", std::nullopt}, {"", std::nullopt},
                         {"abc", std::nullopt}, {"nan", std::nullopt}, {"1e400", std::nullopt}};
  for (const tcase& c : cases) EXPECT_EQ(horizon_altitude_entry(c.text), c.value) << c.text;
}

TEST(HorizonProfile, ListLines) {
  // The azimuth is right-aligned in four characters and the altitude has two decimals.
  EXPECT_EQ(horizon_list_line(0, 1.0), "   0: 1.00");
  EXPECT_EQ(horizon_list_line(90, 12.345), "  90: 12.35");
  EXPECT_EQ(horizon_list_line(360, 88.0), " 360: 88.00");
}

}  // namespace
}  // namespace sdro
