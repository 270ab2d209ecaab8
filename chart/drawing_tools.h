// The pens and brushes of the sky charts, made from the active colour table,
// the Milky Way line widths and night dimming (buildTools). The chart code
// selects them by name; the indices of the colour table are given with each.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "state/config_members.h"
#include "chart/surface/pen_brush.h"

namespace sdro {

/// The Milky Way levels of the line table, in the order of their colours
/// 20..23 and of `milchstrassebreite`.
enum tmilky_way_level : int { milky_way_coarse = 0, milky_way_medium = 1,
                                 milky_way_fine = 2, milky_way_very_fine = 3 };

struct tdrawing_tools {
  tcolour_table farben{};        ///< the table the tools were made from
  bool night = false;

  tpen figure;                   ///< 0 constellation figures
  tpen zodiac;                   ///< 1 zodiac figures (when highlighted)
  tbrush nebula;                 ///< 2 diffuse and planetary nebulae
  tbrush galaxy;                 ///< 3 galaxies
  tbrush cluster;                ///< 4 open and globular clusters
  tbrush unknown;                ///< 5 deep-sky objects of undetermined type
  tpen outline_known;            ///< 6 deep-sky outlines of known size (zoom chart)
  tpen outline_unknown;          ///< 7 deep-sky outlines of undetermined size (zoom chart)
  tpen telrad;                   ///< 8 Telrad circles and markers
  tpen telrad_dotted;            ///< 8 meteor radiant circles
  tpen ecliptic;                 ///< 9
  tpen equator;                  ///< 10 equatorial grid
  tpen horizon;                  ///< 11 horizon grid
  tpen earth_grid;               ///< 13, dotted (Earth map)
  tbrush earth_map;              ///< 14
  tpen cities;                   ///< 15
  tbrush satellite_lit;          ///< 16
  tbrush satellite_shadow;       ///< 17
  tpen boundary;                 ///< 18 constellation boundaries
  tpen outline_lines;            ///< 19 deep-sky outline lines of the line table
  std::array<tpen, 4> milky_way; ///< 20..23 coarse, medium, fine, very fine; widths from milchstrassebreite
  tbrush user_label;             ///< 24 user-defined label markers
  tpen local_horizon;            ///< 25
  tbrush local_horizon_brush;    ///< 25

  // Fixed tools.
  tpen rim = tpen::solid(tcolour::rgb(160, 160, 160));
  tpen green = tpen::solid(tcolour::rgb(0, 160, 0));
  tpen red = tpen::solid(farbe::rot);
  tpen white = tpen::solid(farbe::weiss);
  tbrush black = tbrush::solid(farbe::schwarz);
  tbrush light_grey = tbrush::solid(farbe::hellgrau);
  tbrush yellow = tbrush::solid(farbe::gelb);
  tbrush dark_blue = tbrush::solid(farbe::dunkelblau);

  // Stars: white by day, red in night dimming.
  tcolour star_colour = farbe::weiss;
  tpen star_pen = tpen::solid(farbe::weiss);
  tbrush star_brush = tbrush::solid(farbe::weiss);

  /// Entry i of the colour table the tools were made from (0..38).
  tcolour colour(int i) const;
};

/// buildTools: the tools for the active colour table (the night table while
/// night dimming is on) and the Milky Way line widths.
tdrawing_tools build_tools(const tcolour_table& farben, const std::array<std::uint8_t, 4>& milchstrassebreite,
                              bool night);

}  // namespace sdro
