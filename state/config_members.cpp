// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/config_members.h"

namespace sdro {

// Entries are in index order, so a colour's position in this list is what selects it.
tcolour_table default_day_colours() {
  return {
      colour_rgb(255, 0, 0),     colour_rgb(0, 128, 0),     colour_rgb(0, 128, 128),
      colour_rgb(255, 0, 255),   colour_rgb(128, 0, 128),   colour_rgb(128, 128, 128),
      colour_rgb(255, 255, 0),   colour_rgb(128, 128, 128), colour_rgb(255, 255, 255),
      colour_rgb(0, 0, 255),     colour_rgb(128, 128, 128), colour_rgb(255, 0, 255),
      colour_rgb(128, 128, 128), colour_rgb(255, 0, 0),     colour_rgb(0, 0, 255),
      colour_rgb(192, 192, 192), colour_rgb(0, 255, 0),     colour_rgb(128, 128, 0),
      colour_rgb(255, 255, 0),   colour_rgb(128, 128, 128), colour_rgb(128, 128, 128),
      colour_rgb(128, 128, 128), colour_rgb(192, 192, 192), colour_rgb(255, 255, 255),
      colour_rgb(255, 255, 255), colour_rgb(128, 128, 128), colour_rgb(255, 255, 0),
      colour_rgb(192, 192, 192), colour_rgb(128, 255, 255), colour_rgb(255, 0, 0),
      colour_rgb(255, 255, 128), colour_rgb(255, 128, 0),   colour_rgb(0, 255, 128),
      colour_rgb(0, 0, 255),     colour_rgb(64, 0, 128),    colour_rgb(0, 255, 255),
      colour_rgb(255, 0, 128),   colour_rgb(255, 255, 0),   colour_rgb(128, 0, 0),
  };
}

namespace {

/// Character height in pixels of a font of `points` at 96 dpi, as a negative
/// height (the convention for "character height without internal leading").
std::int32_t pixel_height(std::int32_t points) { return -((points * 96 + 36) / 72); }

// The height comes from pixel_height, which rounds to the nearest pixel: 8 pt gives (768+36)/72 =
// 11, stored as -11; 10 pt gives -13, 12 pt gives -16.
tfont font(const char* name, std::int32_t points, tcolour_value colour) {
  return {points, pixel_height(points), name, colour, 0};
}

}  // namespace

std::array<tfont, kFontCount> default_fonts() {
  const tcolour_value grey = colour_rgb(128, 128, 128);
  return {
      font("Arial", 8, grey),
      font("Arial", 8, grey),
      font("Arial", 8, colour_rgb(255, 255, 255)),
      font("Arial", 8, grey),
      font("Arial", 12, grey),
      font("Arial", 10, grey),
      font("Courier New", 10, colour_rgb(255, 255, 0)),
      font("Arial", 8, grey),
      font("Times New Roman", 8, grey),
  };
}

// Every satellite starts as shown, using the same value 1 that select_satellite stores.
std::array<std::uint8_t, kSatellitenauswahlCount> tconfig_members::all_satellites_shown() {
  std::array<std::uint8_t, kSatellitenauswahlCount> a{};
  a.fill(1);
  return a;
}

std::array<double, kHorizontprofilCount> tconfig_members::flat_horizon() {
  std::array<double, kHorizontprofilCount> a{};
  a.fill(1.0);
  return a;
}

const tconfig_members& default_config_members() {
  // The function-local static is built once on the first call, even with concurrent first calls,
  // and every caller shares that one instance.
  static const tconfig_members defaults;
  return defaults;
}

// A negative or too large index reads as not selected, and any nonzero byte counts as selected.
bool satellite_selected(const tconfig_members& k, long index) {
  if (index < 0 || static_cast<std::size_t>(index) >= k.satellitenauswahl.size()) return false;
  return k.satellitenauswahl[static_cast<std::size_t>(index)] != 0;
}

// An index out of range changes nothing, so stored bytes are only ever 0 or 1.
void select_satellite(tconfig_members& k, long index, bool shown) {
  if (index < 0 || static_cast<std::size_t>(index) >= k.satellitenauswahl.size()) return;
  k.satellitenauswahl[static_cast<std::size_t>(index)] = shown ? 1 : 0;
}

}  // namespace sdro
