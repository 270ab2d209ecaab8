// The geometry of the Moon map and the lists of the lunar formations it
// places: the crater list (`tKraterobjekt`) and the mare list
// (`tmareobjekt`) with the pixel positions of the last layout, which the
// lunar formation search and the hit test of the map use.
//
// moonMapPoint for selenographic longitude λ (east positive) and latitude β
// on a disc of radius R centred on (x0, y0), with the libration l, b and the
// turn angle A (chart rotation v − axis angle P):
//   X = R cos β sin λ,  Y = −R sin β,  Z = R cos β cos λ
//   Z1 = Z cos l + X sin l,  X1 = X cos l − Z sin l        (about the axis by l)
//   Y1 = Y cos b + Z1 sin b, Z2 = Z1 cos b − Y sin b       (tilt by b)
//   visible when Z2 > 0, ρ = √(X1² + Y1²)
//   X2 = X1 cos A − Y1 sin A, Y2 = X1 sin A + Y1 cos A,  pixel (rnd(X2 + x0), rnd(Y2 + y0))
// so with l = b = A = 0 north is up and the east (Mare Crisium) on the right,
// as the Moon stands in the sky of a northern observer.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/lunar_formations.h"
#include "chart/surface/geometry.h"

namespace sdro {

struct tmoon_map_geometry {
  double radius = 100.0;  ///< R, pixels
  double x0 = 101.0;      ///< disc centre, pixels
  double y0 = 102.0;
  double libration_longitude = 0.0;  ///< l, degrees
  double libration_latitude = 0.0;   ///< b, degrees
  double turn = 0.0;                 ///< A, degrees
};

/// The Moon map's disc for a chart diameter d and the Moon's distance Δ in
/// Earth radii: R = rnd(d / 2 · 0.9292 · 60.268 / Δ), so the disc is 0.93 of
/// the half chart at the mean distance and grows as the Moon comes nearer;
/// centre (R + 1, R + 2).
tmoon_map_geometry moon_map_geometry(int diameter, double distance_earth_radii, double libration_longitude,
                                     double libration_latitude, double rotation, double axis_angle);

struct tmoon_map_point {
  bool visible = false;  ///< on the face turned to the Earth
  double rho = 0.0;      ///< distance from the disc centre, pixels
  double x1 = 0.0;       ///< before the turn by A
  double y1 = 0.0;
  tpixel_point pixel;
};

/// moonMapPoint of a place (degrees, longitude east positive).
tmoon_map_point moon_map_point(const tmoon_map_geometry& g, double longitude, double latitude);

/// A crater placed on the map.
struct tKraterobjekt {
  tcrater crater;
  std::int32_t x = 0;
  std::int32_t y = 0;
};

/// A mare or mountain name placed on the map.
struct tmareobjekt {
  float longitude = 0.0f;  ///< east positive
  float latitude = 0.0f;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::string name;
};

struct tlunar_formation_lists {
  std::vector<tKraterobjekt> craters;
  std::vector<tmareobjekt> maria;
};

/// The layout of the lists: every crater of at least the fourth value of
/// `krater` in km, in the order given, and every mare name, each when it lies on the visible face
/// less than the first value of `krater` in per cent of the radius from the
/// centre; the mare list only with `mare` on.
tlunar_formation_lists layout_lunar_formations(const tmoon_map_geometry& g, const std::vector<tcrater>& craters,
                                               const std::vector<tmare_name>& names,
                                               const std::array<std::int32_t, 4>& krater, bool mare);

}  // namespace sdro
