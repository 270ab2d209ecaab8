// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/drawing_tools.h"

#include <algorithm>

namespace sdro {

// Any index outside 0..kColourCount−1 yields white instead of reading past the table.
tcolour tdrawing_tools::colour(int i) const {
  if (i < 0 || i >= kColourCount) return farbe::weiss;
  return tcolour::from_value(static_cast<std::uint32_t>(farben[i]));
}

tdrawing_tools build_tools(const tcolour_table& farben, const std::array<std::uint8_t, 4>& line_widths,
                              bool night) {
  tdrawing_tools t;
  t.farben = farben;
  t.night = night;
  // Both lambdas read t.farben, which was copied in on the line before, so they must come after
  // that copy.
  const auto pen = [&t](int i) { return tpen::solid(t.colour(i)); };
  const auto brush = [&t](int i) { return tbrush::solid(t.colour(i)); };
  t.figure = pen(0);
  t.zodiac = pen(1);
  t.nebula = brush(2);
  t.galaxy = brush(3);
  t.cluster = brush(4);
  t.unknown = brush(5);
  t.outline_known = pen(6);
  t.outline_unknown = pen(7);
  t.telrad = pen(8);
  t.telrad_dotted = tpen::dotted(t.colour(8));
  t.ecliptic = pen(9);
  t.equator = pen(10);
  t.horizon = pen(11);
  // The Earth grid uses entry 13 as a dotted pen; entry 12 is not used here.
  t.earth_grid = tpen::dotted(t.colour(13));
  t.earth_map = brush(14);
  t.cities = pen(15);
  t.satellite_lit = brush(16);
  t.satellite_shadow = brush(17);
  t.boundary = pen(18);
  t.outline_lines = pen(19);
  for (int i = 0; i < 4; ++i) {
    // A width of 0 in the table still gives a 1-pixel line.
    t.milky_way[i] = tpen::solid(t.colour(20 + i), std::max<int>(1, line_widths[i]));
  }
  t.user_label = brush(24);
  t.local_horizon = pen(25);
  t.local_horizon_brush = brush(25);
  // Star colours ignore the table: red in night dimming, white otherwise.
  t.star_colour = night ? farbe::rot : farbe::weiss;
  t.star_pen = tpen::solid(t.star_colour);
  t.star_brush = tbrush::solid(t.star_colour);
  return t;
}

}  // namespace sdro
