// The solar-eclipse map (chart kind 214): the Earth map's background (time
// zones without names), the central line of the eclipse found, the edge of
// the Moon's shadow at the chart's instant while it touches the Earth, the
// key events of the global course and the local circumstances at the place;
// and the hit test that finds a point of the central line under the mouse.
//
// Only moments of a central phase (types 4 and 5) have a point on the
// central line: the line, the maximum's place and the hit test use those
// alone, every one computed, none replaced.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "chart/earth_map_chart.h"
#include "events/solar_eclipse.h"

namespace sdro {

/// Name of a moment's type (0 "----" … 5 "total"), current language.
std::string eclipse_type_name(int type);

/// The central line as polylines in map degrees: the central moments in
/// track order, a new line where the line leaves the map at its left or
/// right edge.
std::vector<std::vector<tmap_xy>> central_line(const std::vector<tfinsternisergebnis>& track);

/// The hit test of the central line: the first central moment in track order
/// whose point lies inside the smallest of the open boxes of half-width 3, 6
/// and 12 pixels around (x, y) that holds one, on a map of k pixels per
/// degree; −1 when none does.
int central_line_hit(const std::vector<tfinsternisergebnis>& track, double k, int x, int y);

/// The texts of the dialog "Punkt auf der Zentrallinie" for one moment.
struct tcentral_point_text {
  std::string latitude;   ///< "51,3°"
  std::string longitude;  ///< "-9,5°" (west positive, as the track holds it)
  std::string time;       ///< local time "18:17 Uhr" / "18:17"
  std::string zone;       ///< "  1 MEZ", "  5+30min …"
  std::string duration;   ///< "4,5 min"
};
tcentral_point_text central_point_text(const tfinsternisergebnis& r, const tzeitort& z);

/// What the eclipse map shows besides the background.
struct teclipse_map_content {
  const tsolar_eclipse* eclipse = nullptr;  ///< nothing found: the background alone
  const LocalEclipse* local = nullptr;
};

/// The whole chart kind 214.
void draw_eclipse_map(Zeichenflaeche& s, const tearth_map_scene& scene, const QImage& base,
                      const teclipse_map_content& content);

}  // namespace sdro
