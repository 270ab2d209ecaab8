// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/lunar_formation_layout.h"

#include "astro/file_io.h"
#include "chart/bodies/body_ephemeris.h"
#include "engine/components/bodies_component.h"
#include "engine/engine.h"

namespace sdro {

namespace {

/// Far larger than any formation file (sdk.dat of every named crater is 0.3 MB).
constexpr std::size_t kLargestFormationFile = std::size_t(64) << 20;

// A missing or unreadable file yields an empty string, so the readers get empty input.
std::string file_bytes(const tengine& engine, std::string_view name) {
  return read_whole_file(engine.data_file(name), kLargestFormationFile).value_or(std::string{});
}

}  // namespace

tmoon_map_geometry moon_map_geometry(const tengine& engine) {
  const tconfig_members& k = engine.config();
  const tbodies_component* bodies = bodies_component(engine);
  // Reuses the Moon the bodies component holds when it is valid. Otherwise it computes the bodies
  // afresh for the current instant, theory and aberration setting.
  const tbody_drawing_data moon = bodies && bodies->bodies()[mond].valid
                                      ? bodies->bodies()[mond]
                                      : compute_bodies(engine.zeitort(), k.theorie, k.useaberrat)[mond];
  return moon_map_geometry(k.kartengroesse, moon.distance, moon.phys.libration_longitude,
                           moon.phys.libration_latitude, k.drehwinkel, moon.phys.axis_angle);
}

tlunar_formation_lists lunar_formation_layout(const tengine& engine) {
  const tconfig_members& k = engine.config();
  const auto craters = read_craters(file_bytes(engine, "sdk.dat"));
  // Mare names are read only while mare display is on; otherwise the list stays empty.
  const auto names = k.mare ? read_mare_names(file_bytes(engine, "sdkmn.dat")) : tlunar_file<tmare_name>{};
  return layout_lunar_formations(moon_map_geometry(engine), craters.records, names.records, k.krater, k.mare);
}

}  // namespace sdro
