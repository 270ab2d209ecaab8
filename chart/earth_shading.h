// Where the Sun stands over the Earth, and the night side and the twilight
// zones as areas of the equirectangular Earth map.
//
// Map degrees: x = east longitude + 180 (0 at the left edge, 360 at the
// right), y = 90 − latitude (0 at the top, 180 at the bottom); a map of k
// pixels per degree draws (x, y) at (rnd(x·k), rnd(y·k)).
//
// The night side (the Sun below the mathematical horizon) is the spherical
// cap of radius 90° around the antisolar point; the part of it where the Sun
// is more than h below the horizon is the cap of radius 90° − h. A cap is
// computed meridian by meridian: on every meridian it covers one interval of
// latitude (a ≤ 90° cap is convex along the meridian), so its area on the
// map is bounded by an upper and a lower curve. A cap that holds a pole runs
// over all longitudes and its area is closed along that edge of the map; a
// cap that crosses the 180° meridian is cut there into two areas. Nothing
// depends on the map's size, so a small map is cut where a large one is.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "astro/zeitort.h"
#include "places/earth_map.h"

namespace sdro {

/// A point in map degrees (see above).
struct tmap_xy {
  double x = 0.0;
  double y = 0.0;
};

/// A spherical cap drawn on the map.
struct tmap_cap {
  /// Closed polygons of the covered area (the last point joins the first).
  std::vector<std::vector<tmap_xy>> areas;
  /// The cap's edge as open polylines, without the stretches along the map's border.
  std::vector<std::vector<tmap_xy>> outlines;
};

/// The cap of angular radius `radius` (degrees, 0 < radius ≤ 90) around a
/// place, sampled at `samples` + 1 meridians.
tmap_cap map_cap(const tmap_point& centre, double radius, int samples = 2048);

/// The point below a body: latitude δ, east longitude −H with the Greenwich
/// hour angle H = (15·θ − α + L) brought into (−180°, 180°] (θ the local
/// sidereal time of the instant in hours, L its longitude, west positive).
tmap_point subpoint(const tzeitort& z, double ra_degrees, double dec_degrees);

/// Map degrees of a place.
tmap_xy map_xy(const tmap_point& p);

/// Twilight depths of the zones drawn beyond the terminator, degrees below the
/// horizon: civil, nautical and astronomical twilight.
inline constexpr double kTwilightDepths[] = {6.0, 12.0, 18.0};

/// The night side for the Sun's subpoint: depth 0 gives the terminator, the
/// depths of kTwilightDepths the ends of the twilight zones.
tmap_cap night_cap(const tmap_point& subsolar, double depth = 0.0);

/// Whether the Sun is below the mathematical horizon at a place.
bool in_night(const tmap_point& subsolar, const tmap_point& place);

/// The place under the mouse on an Earth map of chart diameter d (k = d/360
/// pixels per degree), (x, y) in bitmap pixels; nothing off the map.
std::optional<tmap_point> earth_map_place_at(double x, double y, int d);
/// The text of the coordinates panel for that place: "Lg: " with the
/// longitude (west positive, −180..180) and "Br: " / "Alt: " with the
/// latitude, one decimal each; empty off the map.
std::string earth_map_pointer_text(double x, double y, int d);

}  // namespace sdro
