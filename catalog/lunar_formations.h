// The lunar formations of the Moon map: craters ("sdk.dat"), the outline
// points of the maria ("sdkm.dat") and the names of maria and mountains
// ("sdkmn.dat"), all in the data directory.
//
// Every longitude this code hands on is selenographic longitude counted
// positive to the EAST (IAU convention: Mare Crisium +59°, Copernicus −20°),
// for craters and maria alike. The files differ: "sdk.dat" stores crater
// longitudes positive to the WEST, the other two positive to the east; the
// readers here are the one place that knows it.
//
// File layouts (little-endian):
//   sdk.dat    32 bytes: f32 longitude (west +), f32 latitude, f32 diameter km,
//              20 bytes name (NUL-terminated when shorter)
//   sdkm.dat   12 bytes: f32 longitude (east +), f32 latitude, u8 pen flag
//              (non-zero starts a new outline), 3 reserved bytes
//   sdkmn.dat  32 bytes: f32 longitude (east +), f32 latitude, name of up to
//              23 characters, length-prefixed (24 bytes)
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sdro {

inline constexpr std::size_t kCraterRecordSize = 32;
inline constexpr std::size_t kMarePointSize = 12;
inline constexpr std::size_t kMareNameSize = 32;

/// A crater.
struct tcrater {
  float longitude = 0.0f;  ///< selenographic, degrees, east positive
  float latitude = 0.0f;   ///< degrees, north positive
  float diameter = 0.0f;   ///< km
  std::string name;        ///< UTF-8
};

/// A point of a mare outline.
struct tmare_point {
  float longitude = 0.0f;  ///< east positive
  float latitude = 0.0f;
  bool starts_outline = false;
};

/// The name of a mare or a mountain range at its place.
struct tmare_name {
  float longitude = 0.0f;  ///< east positive
  float latitude = 0.0f;
  std::string name;        ///< UTF-8
};

/// What a reader kept of a file: the records and how many it left out
/// (positions or sizes out of range, bytes after the last whole record).
template <class Record>
struct tlunar_file {
  std::vector<Record> records;
  std::size_t rejected = 0;
  std::size_t trailing_bytes = 0;
};

/// The craters, largest first (equal diameters by name), whatever the file's
/// order.
tlunar_file<tcrater> read_craters(std::string_view bytes);
/// The outline points in file order (the order draws the outlines).
tlunar_file<tmare_point> read_mare_outlines(std::string_view bytes);
/// The names of maria and mountains in file order.
tlunar_file<tmare_name> read_mare_names(std::string_view bytes);

}  // namespace sdro
