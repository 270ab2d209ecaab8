// The colours of the sky charts: the night colour table, the six sky
// background colours of each colour mode, and the background chosen by the
// Sun's altitude and the moonlight.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "state/config_members.h"
#include "chart/surface/colour.h"

namespace sdro {

/// The colour modes of the colour dialog (setting "ColorMode").
enum tcolour_mode : int {
  colour_mode_black = 0,      ///< "Immer schwarzen Hintergrund verwenden"
  colour_mode_two_colour = 1,   ///< "Zweifarbige Darstellung (blau/schwarz)"
  colour_mode_16 = 2,           ///< "16 Farben"
  colour_mode_256 = 3,          ///< "256 Farben"
  colour_mode_high_colour = 4,    ///< "High Color"
  colour_mode_automatic = 5,  ///< "Automatisch an Windowseinstellungen anpassen"
};
inline constexpr int kColourModeCount = 6;

/// The caption of a colour mode in the current language ("" outside 0..5).
std::string_view colour_mode_name(int mode);

/// The colour table active while night dimming is on: every entry red
/// (255, 0, 0), entries 0..5, 9..12, 14, 15, 18..23, 25 and 38 dark red
/// (128, 0, 0), entry 17 grey.
tcolour_table night_colour_table();

/// The six sky colours: the Sun above −50′, above −6°, above −10°, above
/// −14°, deep twilight, moonlight.
enum tsky_state : int {
  sky_day = 0,
  sky_civil_twilight = 1,
  sky_below_10 = 2,
  sky_below_14 = 3,
  sky_deep_twilight = 4,
  sky_moonlight = 5,
};
using tsky_palette = std::array<tcolour, 6>;

/// setSkyColours: the sky colours of a colour mode (a mode outside 0..5
/// counts as automatic) for the display's colour depth in bits per pixel;
/// all black with night dimming.
tsky_palette sky_palette(int colour_mode, int colour_depth, bool night);
/// The mode an automatic choice takes for a colour depth (others unchanged).
int effective_colour_mode(int colour_mode, int colour_depth);

/// What lights the sky at the instant.
struct tsky_light {
  double sun_altitude = -90.0;  ///< degrees, geometric
  double moon_altitude = -90.0; ///< degrees, geometric
  double moon_fraction = 0.0;   ///< illuminated fraction 0..1
};

/// The background of a chart: the brush colour and the colour of the window
/// behind the chart.
struct tsky_background {
  tcolour sky = farbe::schwarz;
  bool window_black = false;  ///< the window behind the chart is black
  tsky_state state = sky_day;
};

/// The moonlight condition: moonlight on, the Moon higher than
/// `mondlichthoehe` and its illuminated fraction × 100 at least `mondlichtprozent`.
bool moonlight(const tconfig_members& k, const tsky_light& light);

/// The background brush by the Sun's altitude (and the moonlight).
tsky_background sky_background(const tsky_palette& palette, const tsky_light& light,
                               bool moonlit, bool night);

/// The current limiting magnitude m_lim for the Sun's altitude h:
/// auge − 7 for h ≥ 0, auge − 7 − h · 7/12 for −12 ≤ h < 0, 26 below −12;
/// the telescope's gain is added in every case.
double limiting_magnitude(double grenzgroesseauge, double teleskopzusatz, double sun_altitude);

}  // namespace sdro
