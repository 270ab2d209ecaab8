// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/konfiguration.h"

namespace sdro {

// Returns the fixed default colour table in slot order; each entry is built by farbe_rgb from red,
// green and blue values in 0..255.
tfarbtabelle default_day_colours() {
  return {
      farbe_rgb(255, 0, 0),     farbe_rgb(0, 128, 0),     farbe_rgb(0, 128, 128),
      farbe_rgb(255, 0, 255),   farbe_rgb(128, 0, 128),   farbe_rgb(128, 128, 128),
      farbe_rgb(255, 255, 0),   farbe_rgb(128, 128, 128), farbe_rgb(255, 255, 255),
      farbe_rgb(0, 0, 255),     farbe_rgb(128, 128, 128), farbe_rgb(255, 0, 255),
      farbe_rgb(128, 128, 128), farbe_rgb(255, 0, 0),     farbe_rgb(0, 0, 255),
      farbe_rgb(192, 192, 192), farbe_rgb(0, 255, 0),     farbe_rgb(128, 128, 0),
      farbe_rgb(255, 255, 0),   farbe_rgb(128, 128, 128), farbe_rgb(128, 128, 128),
      farbe_rgb(128, 128, 128), farbe_rgb(192, 192, 192), farbe_rgb(255, 255, 255),
      farbe_rgb(255, 255, 255), farbe_rgb(128, 128, 128), farbe_rgb(255, 255, 0),
      farbe_rgb(192, 192, 192), farbe_rgb(128, 255, 255), farbe_rgb(255, 0, 0),
      farbe_rgb(255, 255, 128), farbe_rgb(255, 128, 0),   farbe_rgb(0, 255, 128),
      farbe_rgb(0, 0, 255),     farbe_rgb(64, 0, 128),    farbe_rgb(0, 255, 255),
      farbe_rgb(255, 0, 128),   farbe_rgb(255, 255, 0),   farbe_rgb(128, 0, 0),
  };
}

namespace {

/// Character height in pixels of a font of `points` at 96 dpi, as a negative
/// height (the convention for "character height without internal leading").
std::int32_t pixel_height(std::int32_t points) { return -((points * 96 + 36) / 72); }

// Fills tschrift in field order: points, pixel height, face name, colour, 0. Adding 36 (half of
// 72) rounds to the nearest pixel: 8 points gives −(804/72) = −11, 10 points gives −13 and 12
// points gives −16.
tschrift font(const char* name, std::int32_t points, tfarbwert colour) {
  return {points, pixel_height(points), name, colour, 0};
}

}  // namespace

// Entries follow the order of the font slots: slot 2 is white, slot 6 is yellow Courier New at 10
// points, slot 4 is 12 points, and the rest are grey.
std::array<tschrift, kSchriftenCount> default_fonts() {
  const tfarbwert grey = farbe_rgb(128, 128, 128);
  return {
      font("Arial", 8, grey),
      font("Arial", 8, grey),
      font("Arial", 8, farbe_rgb(255, 255, 255)),
      font("Arial", 8, grey),
      font("Arial", 12, grey),
      font("Arial", 10, grey),
      font("Courier New", 10, farbe_rgb(255, 255, 0)),
      font("Arial", 8, grey),
      font("Times New Roman", 8, grey),
  };
}

// Every satellite starts out shown, with each selection byte set to 1.
std::array<std::uint8_t, kSatellitenauswahlCount> tkonfiguration::all_satellites_shown() {
  std::array<std::uint8_t, kSatellitenauswahlCount> a{};
  a.fill(1);
  return a;
}

// The flat horizon sets every entry, 360 included, to 1 degree, so entry 360 already equals entry
// 0.
std::array<double, kHorizontprofilCount> tkonfiguration::flat_horizon() {
  std::array<double, kHorizontprofilCount> a{};
  a.fill(1.0);
  return a;
}

// A function-local static is built once on the first call, and C++ makes that first initialisation
// thread-safe. The reference stays valid for the rest of the program.
const tkonfiguration& default_konfiguration() {
  static const tkonfiguration defaults;
  return defaults;
}

// An index outside the selection array reads as not selected instead of failing, and any nonzero
// byte counts as shown.
bool satellite_selected(const tkonfiguration& k, long index) {
  if (index < 0 || static_cast<std::size_t>(index) >= k.satellitenauswahl.size()) return false;
  return k.satellitenauswahl[static_cast<std::size_t>(index)] != 0;
}

// An index out of range is ignored; only 1 or 0 is ever stored.
void select_satellite(tkonfiguration& k, long index, bool shown) {
  if (index < 0 || static_cast<std::size_t>(index) >= k.satellitenauswahl.size()) return;
  k.satellitenauswahl[static_cast<std::size_t>(index)] = shown ? 1 : 0;
}

}  // namespace sdro
