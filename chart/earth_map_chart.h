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
/// drawSubpoints: the points below the Sun and the Moon as discs.
void draw_subpoints(Zeichenflaeche& s, const tearth_map_scene& scene);

/// The map under every Earth chart: the sea, the base map (`base`, built
/// by draw_base_map; empty while none is loaded), the night side, the grid of
/// `erdkartengradnetz` (time zones with names when `zone_names`).
void draw_earth_background(Zeichenflaeche& s, const tearth_map_scene& scene, const QImage& base, bool zone_names);

/// drawEarthMap: the whole chart kind 220 (the satellites' points are drawn
/// by their own layer between the grid and the sub-points).
void draw_earth_map(Zeichenflaeche& s, const tearth_map_scene& scene, const QImage& base);

}  // namespace sdro
