// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/colour_tables.h"

#include <algorithm>

#include "astro/language.h"

namespace sdro {
namespace {

constexpr tcolour rgb(int r, int g, int b) { return tcolour::rgb(r, g, b); }
constexpr tcolour kBlack = farbe::schwarz;

// Sky colours per mode, in the order of tsky_state.
constexpr tsky_palette kPalettes[] = {
    {kBlack, kBlack, kBlack, kBlack, kBlack, kBlack},                          // always black
    {rgb(0, 0, 128), rgb(0, 0, 128), kBlack, kBlack, kBlack, kBlack},          // blue/black
    {rgb(0, 0, 255), rgb(0, 0, 255), rgb(0, 0, 128), rgb(0, 0, 128), kBlack,   // 16 colours
     rgb(128, 128, 128)},
    {rgb(64, 0, 128), rgb(0, 0, 128), rgb(32, 0, 64), rgb(32, 0, 64), rgb(0, 0, 32),  // 256
     rgb(32, 32, 32)},
    {rgb(90, 90, 180), rgb(80, 80, 130), rgb(75, 65, 105), rgb(58, 48, 80), rgb(10, 0, 56),  // high
     rgb(52, 65, 65)},
};

constexpr tbitext kModeNames[] = {
    {"Immer schwarzen Hintergrund verwenden", "Use always black Background"},
    {"Zweifarbige Darstellung (blau/schwarz)", "Two Colors (blue/black)"},
    {"16 Farben", "16 Colors"},
    {"256 Farben", "256 Colors"},
    {"High Color", "High Color"},
    {"Automatisch an Windowseinstellungen anpassen", "Use Windows Settings automatically"},
};

}  // namespace

// Modes from black to high colour are kept as they are; any other value is resolved by colour
// depth: above 15 bits gives high colour, 8 to 15 bits gives 256 colours, and fewer than 8 gives
// 16 colours.
int effective_colour_mode(int colour_mode, int colour_depth) {
  if (colour_mode >= colour_mode_black && colour_mode <= colour_mode_high_colour) return colour_mode;
  if (colour_depth > 15) return colour_mode_high_colour;
  if (colour_depth >= 8) return colour_mode_256;
  return colour_mode_16;
}

std::string_view colour_mode_name(int mode) {
  // An out-of-range mode yields an empty view instead of indexing past the table.
  if (mode < 0 || mode >= kColourModeCount) return {};
  return kModeNames[mode].text();
}

tcolour_table night_colour_table() {
  // Every entry starts bright red; the listed indices are dimmed to dark red, and entry 17 is
  // grey.
  tcolour_table t;
  t.fill(colour_rgb(255, 0, 0));
  for (const int i : {0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 14, 15, 18, 19, 20, 21, 22, 23, 25, 38}) {
    t[i] = colour_rgb(128, 0, 0);
  }
  t[17] = colour_rgb(128, 128, 128);
  return t;
}

tsky_palette sky_palette(int colour_mode, int colour_depth, bool night) {
  // Night mode ignores the colour mode and depth and uses the all-black palette.
  if (night) return kPalettes[colour_mode_black];
  return kPalettes[effective_colour_mode(colour_mode, colour_depth)];
}

bool moonlight(const tconfig_members& k, const tsky_light& light) {
  // For example, a fraction of 0.5 against a threshold of 50 percent qualifies, as the comparison
  // is inclusive.
  return k.mondlicht && light.moon_altitude > k.mondlichthoehe &&
         light.moon_fraction * 100.0 >= k.mondlichtprozent;
}

tsky_background sky_background(const tsky_palette& palette, const tsky_light& light,
                               bool moonlit, bool night) {
  const double h = light.sun_altitude;
  tsky_background b;
  if (h > -50.0 / 60.0) {
    b.state = sky_day;
  } else if (h > -6.0) {
    b.state = sky_civil_twilight;
  } else if (h > -10.0) {
    b.state = sky_below_10;
  } else if (h > -14.0) {
    b.state = sky_below_14;
  } else if (h > -18.0 || night) {
    b.state = moonlit ? sky_moonlight : sky_deep_twilight;
    b.window_black = moonlit;
  } else {
    // Below -18° without moonlight, the sky is plain black whatever the palette; for example, h =
    // -20 gives black with window_black set.
    b.state = moonlit ? sky_moonlight : sky_deep_twilight;
    b.window_black = true;
    b.sky = moonlit ? palette[sky_moonlight] : kBlack;
    return b;
  }
  b.sky = palette[b.state];
  return b;
}

double limiting_magnitude(double grenzgroesseauge, double teleskopzusatz, double sun_altitude) {
  // The limit falls linearly from dusk to day: with an eye limit of 6 and the Sun at -6°, m = 6 -
  // 7 + 3.5 = 2.5; at or above 0°, m = -1.
  double m = 26.0;
  if (sun_altitude >= 0.0) {
    m = grenzgroesseauge - 7.0;
  } else if (sun_altitude >= -12.0) {
    m = grenzgroesseauge - 7.0 - sun_altitude * 7.0 / 12.0;
  }
  return m + teleskopzusatz;
}

}  // namespace sdro
