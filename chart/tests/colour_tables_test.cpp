// Colours: the night table, the sky colours of each mode, the background by
// the Sun's altitude with moonlight, the limiting magnitude by the Sun, and
// the tools made from a table.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "state/config_members.h"
#include "chart/colour_tables.h"
#include "chart/drawing_tools.h"

namespace sdro {
namespace {

// Shorthand so the expected colours below read as plain triples.
constexpr tcolour rgb(int r, int g, int b) { return tcolour::rgb(r, g, b); }

// Only the Sun's altitude is set; all other light fields keep their defaults.
tsky_light sun_at(double h) {
  tsky_light l;
  l.sun_altitude = h;
  return l;
}

// Index 17 is tested first, so it is grey even though it falls in no dark range. For example, i =
// 6 expects bright red and i = 9 expects dark red.
TEST(ColourTables, NightTableIsRedWithDarkRedAndOneGrey) {
  const tcolour_table t = night_colour_table();
  for (int i = 0; i < kColourCount; ++i) {
    const bool dark = (i <= 5) || (i >= 9 && i <= 12) || i == 14 || i == 15 || (i >= 18 && i <= 23) ||
                      i == 25 || i == 38;
    const tcolour_value expected = i == 17 ? colour_rgb(128, 128, 128) : dark ? colour_rgb(128, 0, 0) : colour_rgb(255, 0, 0);
    EXPECT_EQ(t[i], expected) << i;
  }
}

// Mode 5, like the unknown mode 17, chooses by colour depth: 24 gives mode 4's palette, 15 and 8
// give mode 3's, and 4 gives mode 2's. Mode 0, or a true third argument, makes every entry black.
TEST(ColourTables, SkyColoursOfEveryModeAndDepth) {
  EXPECT_EQ(sky_palette(4, 8, false)[sky_day], rgb(90, 90, 180));
  EXPECT_EQ(sky_palette(4, 8, false)[sky_moonlight], rgb(52, 65, 65));
  EXPECT_EQ(sky_palette(3, 32, false)[sky_deep_twilight], rgb(0, 0, 32));
  EXPECT_EQ(sky_palette(2, 32, false)[sky_below_10], rgb(0, 0, 128));
  // Automatic by colour depth.
  EXPECT_EQ(sky_palette(5, 24, false), sky_palette(4, 0, false));
  EXPECT_EQ(sky_palette(5, 15, false), sky_palette(3, 0, false));
  EXPECT_EQ(sky_palette(5, 8, false), sky_palette(3, 0, false));
  EXPECT_EQ(sky_palette(5, 4, false), sky_palette(2, 0, false));
  EXPECT_EQ(sky_palette(17, 4, false), sky_palette(2, 0, false));  // unknown mode: automatic
  for (const tcolour c : sky_palette(4, 32, true)) EXPECT_EQ(c, farbe::schwarz);
  for (const tcolour c : sky_palette(0, 32, false)) EXPECT_EQ(c, farbe::schwarz);
}

// In two-colour mode the sky stays blue at 10° and −3° and turns black by −7°. Moonlight at −30°
// does not bring the blue back.
TEST(ColourTables, TwoColourModeIsBlueUntilCivilTwilightEnds) {
  const tsky_palette p = sky_palette(colour_mode_two_colour, 32, false);
  EXPECT_EQ(sky_background(p, sun_at(10.0), false, false).sky, rgb(0, 0, 128));
  EXPECT_EQ(sky_background(p, sun_at(-3.0), false, false).sky, rgb(0, 0, 128));
  EXPECT_EQ(sky_background(p, sun_at(-7.0), false, false).sky, farbe::schwarz);
  EXPECT_EQ(sky_background(p, sun_at(-30.0), true, false).sky, farbe::schwarz);
}

// The day colour ends between −0.8° and −0.9°. At −20° the sky is black with a black window unless
// the Moon lights it, or the night flag keeps deep twilight without a black window.
TEST(ColourTables, BackgroundFollowsTheSunAndTheMoon) {
  const tsky_palette p = sky_palette(colour_mode_high_colour, 32, false);
  const struct {
    double h;
    bool moonlit, night;
    tcolour sky;
    bool window_black;
  } table[] = {
      {-0.8, false, false, p[sky_day], false},
      {-0.9, false, false, p[sky_civil_twilight], false},
      {-6.0, false, false, p[sky_below_10], false},
      {-12.0, false, false, p[sky_below_14], false},
      {-15.0, false, false, p[sky_deep_twilight], false},
      {-15.0, true, false, p[sky_moonlight], true},
      {-20.0, false, false, farbe::schwarz, true},
      {-20.0, true, false, p[sky_moonlight], true},
      {-20.0, false, true, p[sky_deep_twilight], false},
  };
  for (const auto& row : table) {
    const tsky_background b = sky_background(p, sun_at(row.h), row.moonlit, row.night);
    EXPECT_EQ(b.sky, row.sky) << row.h << " " << row.moonlit << " " << row.night;
    EXPECT_EQ(b.window_black, row.window_black) << row.h << " " << row.moonlit << " " << row.night;
  }
}

// The Moon must stand strictly above mondlichthoehe (5.5 passes, 5.0 fails). It must be lit at
// least mondlichtprozent percent (0.10 passes at 10, 0.09 fails), and mondlicht must be on.
TEST(ColourTables, MoonlightNeedsAHighEnoughAndFullEnoughMoon) {
  tconfig_members k;
  k.mondlicht = true;
  k.mondlichthoehe = 5;
  k.mondlichtprozent = 10;
  tsky_light l;
  l.moon_altitude = 5.5;
  l.moon_fraction = 0.10;
  EXPECT_TRUE(moonlight(k, l));
  l.moon_fraction = 0.09;
  EXPECT_FALSE(moonlight(k, l));
  l.moon_fraction = 0.5;
  l.moon_altitude = 5.0;
  EXPECT_FALSE(moonlight(k, l));
  l.moon_altitude = 40.0;
  k.mondlicht = false;
  EXPECT_FALSE(moonlight(k, l));
}

// At −12° the result equals the first argument, 5.0, while at −12.5° it jumps to 26. The second
// argument raises the −6° value by its own amount: 2.0 lifts 1.5 to 3.5.
TEST(ColourTables, LimitingMagnitudeBySunAltitude) {
  EXPECT_DOUBLE_EQ(limiting_magnitude(5.0, 0.0, -6.0), 1.5);
  EXPECT_DOUBLE_EQ(limiting_magnitude(5.0, 0.0, 10.0), -2.0);
  EXPECT_DOUBLE_EQ(limiting_magnitude(5.0, 0.0, -12.0), 5.0);
  EXPECT_DOUBLE_EQ(limiting_magnitude(5.0, 0.0, -12.5), 26.0);
  EXPECT_DOUBLE_EQ(limiting_magnitude(5.0, 2.0, -6.0), 3.5);
}

// Milky Way pen widths follow the given list, with 0 raised to 1. With the night table and a true
// flag, stars become red and pens take the night table's reds.
TEST(ColourTables, ToolsFollowTheTableAndTheMilkyWayWidths) {
  const tcolour_table day = default_day_colours();
  const tdrawing_tools t = build_tools(day, {3, 2, 1, 0}, false);
  EXPECT_EQ(t.figure.colour, tcolour::rgb(255, 0, 0));
  EXPECT_EQ(t.zodiac.colour, tcolour::rgb(0, 128, 0));
  EXPECT_EQ(t.boundary.colour, tcolour::rgb(255, 255, 0));
  EXPECT_EQ(t.telrad_dotted.style, tpen_style::dotted);
  EXPECT_EQ(t.milky_way[0].width, 3);
  EXPECT_EQ(t.milky_way[2].width, 1);
  EXPECT_EQ(t.milky_way[3].width, 1);  // a width of 0 draws one pixel wide
  EXPECT_EQ(t.star_colour, farbe::weiss);
  const tdrawing_tools n = build_tools(night_colour_table(), {3, 2, 1, 1}, true);
  EXPECT_EQ(n.star_colour, farbe::rot);
  EXPECT_EQ(n.figure.colour, tcolour::rgb(128, 0, 0));
  EXPECT_EQ(n.telrad.colour, tcolour::rgb(255, 0, 0));
}

}  // namespace
}  // namespace sdro
