// The Earth map (chart kind 220): coastlines and cities, the night side with
// its twilight zones, the grid of meridians and parallels or of the time
// zones, the points below the Sun and the Moon. Its background (everything
// but the zone names) also carries the solar-eclipse map (chart kind 214).
//
// Scale k = d / 360 pixels per degree; the map is 360k wide and 180k high.
// Night and twilight are polygons computed from the Sun's place
// (chart/earth_shading.h) and never flood-filled, so a page shows what the
// screen shows.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <functional>
#include <string>
#include <vector>

#include "catalog/body_records.h"
#include "chart/drawing_tools.h"
#include "chart/earth_shading.h"
#include "places/earth_map.h"
#include "state/config_members.h"

namespace sdro {

class Zeichenflaeche;

/// The colour of the night side: (64, 0, 0).
tcolour night_colour();

/// What one drawing of the map needs.
struct tearth_map_scene {
  int d = 720;                  ///< chart diameter; k = d / 360
  const tconfig_members* k = nullptr;
  const tdrawing_tools* tools = nullptr;
  const tearth_map* map = nullptr;  ///< nothing while the files are not loaded
  tmap_point sun;               ///< the points below the Sun and the Moon
  tmap_point moon;
  bool moon_valid = true;
  /// The shown satellites at the instant (invalid records are not drawn) and their names.
  const std::vector<tsatellite_record>* satellites = nullptr;
  std::function<std::string(std::size_t)> satellite_name;

  double scale() const { return d / 360.0; }
};

/// drawBaseMap: the sea, the coastlines and (with `orte`) the cities onto a
/// surface of at least 360k + 1 by 180k + 1 pixels.
void draw_base_map(Zeichenflaeche& s, const tearth_map& map, double k, const tdrawing_tools& tools, bool cities);
/// The coastlines and cities alone (drawn again over a filled night side).
void draw_coastlines(Zeichenflaeche& s, const tearth_map& map, double k, const tdrawing_tools& tools, bool cities);

/// The night side in the style `tagnacht`: dots every 2° (`grob`) or 1°
/// (`fein`); the terminator with a cross-hatched (`crosshair`) or solid
/// (`solid`) night side and the twilight zones, or the terminator line alone
/// (`line`). Coastlines lying under a filled night side are drawn again.
void draw_night_side(Zeichenflaeche& s, const tearth_map_scene& scene);

/// drawEarthGrid: meridians and parallels every 10° with their labels.
void draw_earth_grid(Zeichenflaeche& s, const tearth_map_scene& scene);
/// drawTimeZones: the zone boundaries, the zone offsets and the clock time of
/// each zone; the zone names only when `with_names` (the Earth map).
void draw_time_zones(Zeichenflaeche& s, const tearth_map_scene& scene, bool with_names);
/// drawSatellitePoints: the sub-satellite points, their size by height
/// (above 12000 km 1 pixel, 550 km 2, 350 km 3, else 4), sunlit ones in
/// colour 16 and eclipsed ones in colour 17, named when the label setting
/// `satellitenbeschriftung` (mapped 0, 1, 1, 2, 3, 4) is smaller than the radius.
void draw_satellite_points(Zeichenflaeche& s, const tearth_map_scene& scene);
/// drawSubpoints: the points below the Sun and the Moon as discs.
void draw_subpoints(Zeichenflaeche& s, const tearth_map_scene& scene);

/// What lies under the mouse on the Earth map: the first match of the
/// satellites' points within 3 pixels (while any is shown), the Sun's and
/// the Moon's points within 3, the satellites within 6, then the Sun's and
/// the Moon's within 5 (open boxes, the Sun before the Moon).
struct tearth_map_hit {
  enum class tkind { none, sun, moon, satellite } kind = tkind::none;
  std::size_t satellite = 0;  ///< index of the satellite record
};
tearth_map_hit earth_map_hit(const tearth_map_scene& scene, int x, int y);

/// The map under every Earth chart: the sea, the base map (`base`, built
/// by draw_base_map; empty while none is loaded), the night side, the grid of
/// `erdkartengradnetz` (time zones with names when `zone_names`).
void draw_earth_background(Zeichenflaeche& s, const tearth_map_scene& scene, const QImage& base, bool zone_names);

/// drawEarthMap: the whole chart kind 220.
void draw_earth_map(Zeichenflaeche& s, const tearth_map_scene& scene, const QImage& base);

}  // namespace sdro
