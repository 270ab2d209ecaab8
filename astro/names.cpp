// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/names.h"

#include <cctype>
#include <span>
#include <string>

#include "astro/bodies.h"
#include "astro/names_tables.h"

namespace sdro {
namespace {

std::string_view pick(std::span<const tbitext> table, int index) {
  // An index outside the table gives an empty view instead of an error.
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return {};
  return table[static_cast<std::size_t>(index)].text();
}

std::string lower_ascii(std::string_view s) {
  std::string r(s);
  // The cast to unsigned char keeps bytes above 0x7F from reaching tolower as negative values.
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

/// Index of the entry whose German or English text is `name` (any case); −1 if none.
int find_in(std::span<const tbitext> table, std::string_view name) {
  const std::string wanted = lower_ascii(name);
  for (std::size_t i = 0; i < table.size(); ++i) {
    // The first entry in table order that matches in either language wins, so duplicate names
    // resolve to the lower index.
    if (lower_ascii(table[i].de) == wanted || lower_ascii(table[i].en) == wanted) return static_cast<int>(i);
  }
  return -1;
}

// saturn_satellite reads this table, with the index bounded by kSaturnSatelliteCount.
constexpr tsaturn_satellite kSaturnSatellites[] = {
    {"Tethys", 10.3}, {"Dione", 10.2}, {"Rhea", 9.8}, {"Titan", 8.4}, {"Japetus", 11.2},
};

}  // namespace

std::string_view body_name(int index) { return pick(names_tables::kBodies, index); }
std::string_view viewpoint_name(int index) { return pick(names_tables::kViewpoints, index); }

const tsaturn_satellite& saturn_satellite(int index) {
  // An index out of range falls back to entry 0, so a reference is always returned.
  return kSaturnSatellites[index >= 0 && index < kSaturnSatelliteCount ? index : 0];
}

int find_body_by_name(std::string_view name) {
  // Only the first kBodyCount rows are searched, so rows beyond them have names through body_name
  // but are never found by name.
  return find_in(std::span(names_tables::kBodies).first(kBodyCount), name);
}

int find_viewpoint_by_name(std::string_view name) { return find_in(names_tables::kViewpoints, name); }

std::string_view weekday_name(int index) { return pick(names_tables::kWeekdays, index); }
std::string_view season_name(int index) { return pick(names_tables::kSeasons, index); }
std::string_view moon_phase_name(int index) { return pick(names_tables::kMoonPhases, index); }
std::string_view compass_point(int index) { return pick(names_tables::kCompass, index); }
// Zones from −12 upwards map to table rows from 0: zone −12 is row 0 and zone 0 is row 12. A zone
// beyond the table gives an empty view.
std::string_view time_zone_name(int zone) { return pick(names_tables::kTimeZones, zone + 12); }
std::string_view drawing_element_name(int index) {
  return pick(names_tables::kDrawingElements, index);
}

}  // namespace sdro
