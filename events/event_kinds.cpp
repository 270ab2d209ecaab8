// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/event_kinds.h"

#include <array>
#include <cstdint>

#include "astro/language.h"

namespace sdro {
namespace {

/// Bit b set: body code b allows the kind.
constexpr std::uint32_t bodies(std::initializer_list<int> codes) {
  // Sets bit c for each listed code, so bodies({1, 2}) gives 0b110 = 6. Each code must be below 32
  // for the shift to stay inside the word.
  std::uint32_t m = 0;
  for (int c : codes) m |= 1u << c;
  return m;
}
// Sets every bit from first to last inclusive, so range(1, 8) gives 0x1FE. An empty mask results
// when first > last.
constexpr std::uint32_t range(int first, int last) {
  std::uint32_t m = 0;
  for (int c = first; c <= last; ++c) m |= 1u << c;
  return m;
}

// One kind's table row: its search goal, the mask of body codes that allow it, the German and
// English caption and name, and the language-independent keyword.
struct tkind_row {
  tevent_goal goal;
  std::uint32_t bodies;
  std::string_view caption_de, caption_en;
  std::string_view name_de, name_en;
  std::string_view keyword;
};

using enum tevent_goal;
// Bits 1–8, 10 and 11: the Sun (0) and the Moon (9) are left out.
constexpr std::uint32_t kPlanetsSmall = range(1, 8) | bodies({10, 11});  // planets, asteroid, comet
// Bits 3–8 and 10: codes 0–2, 9 and 11 are left out of opposition and conjunction.
constexpr std::uint32_t kOuter = range(3, 8) | bodies({10});

// Row k describes kind k, since row() indexes by the enum value, so the rows must stay in
// tereignis order. Each keyword must be distinct: event_of_keyword returns the first match.
const std::array<tkind_row, kEventKindCount> kKinds{{
    {minimum, kPlanetsSmall, "P&erihel", "P&erihelion", "Perihel", "Perihelion", "perihelion"},
    {maximum, kPlanetsSmall, "Aphel", "Aphelion", "Aphel", "Aphelion", "aphelion"},
    {minimum, range(0, 11), "Erdnähe", "Perigaeum", "Perigäum", "Perigee", "perigee"},
    {maximum, range(0, 11), "Erd&ferne", "Apogaeum", "Apogäum", "Apogee", "apogee"},
    {minimum, kPlanetsSmall, "Ma&ximalhelligkeit", "Ma&ximum of Magnitude", "Größte Helligkeit",
     "Brightness maximum", "brightest"},
    {maximum, kPlanetsSmall, "M&inimalhelligkeit", "M&inimum of Magnitude", "Kleinste Helligkeit",
     "Brightness minimum", "faintest"},
    {zero, kOuter, "Opposition", "Opposition", "Opposition", "Opposition", "opposition"},
    {zero, kOuter, "Konjunktion", "Conjunction", "Konjunktion", "Conjunction", "conjunction"},
    {maximum, bodies({1, 2}), "Gr. &östl. Elongation", "Gr. &east. Elongation", "Größte östliche Elongation",
     "Greatest elongation east", "greatest_elongation_east"},
    {minimum, bodies({1, 2}), "Gr. w&estl. Elongation", "Gr. w&est. Elongation", "Größte westliche Elongation",
     "Greatest elongation west", "greatest_elongation_west"},
    {maximum, range(1, 8) | bodies({10}), "Stationär, r&ückläufig", "Retrograde Motion",
     "Stationär, dann rückläufig", "Retrograde motion", "station_retrograde"},
    {minimum, range(1, 8) | bodies({10}), "Station&är, rechtläufig", "Prograde Motion",
     "Stationär, dann rechtläufig", "Prograde motion", "station_prograde"},
    {zero, bodies({1, 2}), "Untere Konjunktion", "Inferior Conjunction", "Untere Konjunktion",
     "Inferior conjunction", "inferior_conjunction"},
    {zero, bodies({1, 2}), "Obere Konjunktion", "Superior Conjunction", "Obere Konjunktion",
     "Superior conjunction", "superior_conjunction"},
    {minimum, range(1, 11), "Größte/kleinste Breite", "Extremum of Latitude", "Extremum der heliozentr. Breite",
     "Extremum of hel. latitude", "latitude_extremum"},
    {maximum, range(1, 11), "Knotendurchgang", "Passage through Node", "Knotendurchgang", "Passage through Node",
     "node"},
    {maximum, kPlanetsSmall, "Phasenwinkel maximal", "Phase-Angle maximal", "Phasenwinkel maximal",
     "Maximum of Phase Angle", "phase_angle_max"},
    {minimum, kPlanetsSmall, "Phasenwinkel minimal", "Phase-Angle minimal", "Phasenwinkel minimal",
     "Minimum of Phase Angle", "phase_angle_min"},
    {minimum, range(0, 9), "Extremum Breite Erde", "Extremum Lat. Earth", "Extremum Breite Erde",
     "Extremum Lat. Earth", "earth_latitude_extremum"},
    {maximum, range(0, 9), "Nulldurchgang Breite Erde", "Lat. Earth Zero", "Nulldurchgang Breite Erde",
     "Lat. Earth Zero", "earth_latitude_zero"},
    {minimum, range(1, 9), "Extremum Breite Sonne", "Extremum Latitude Sun", "Extremum Breite Sonne",
     "Extremum Lat. Sun", "sun_latitude_extremum"},
    {maximum, range(1, 9), "Nulldurchgang Breite Sonne", "Latitude Sun Zero", "Nulldurchgang Breite Sonne",
     "Latitude Sun Zero", "sun_latitude_zero"},
    {maximum, bodies({0, 9}), "Zentralmeridian 0", "Central Meridian 0", "Zentralmeridian 0",
     "Central Meridian 0", "central_meridian_zero"},
    {maximum, bodies({9}), "Libration maximal", "Maximal Libration", "Libration maximal", "Maximal Libration",
     "libration_max"},
}};

// No bounds check: only event_allowed tests the range, so every other caller must pass a kind in
// [0, kEventKindCount).
const tkind_row& row(tereignis kind) { return kKinds[static_cast<std::size_t>(kind)]; }

}  // namespace

tevent_goal event_goal(tereignis kind) { return row(kind).goal; }

// Exactly four rows have the zero goal: opposition, conjunction, inferior and superior
// conjunction.
bool is_conjunction_kind(tereignis kind) { return row(kind).goal == tevent_goal::zero; }

bool event_allowed(tereignis kind, int body) {
  // The range test comes before the shift, so an out-of-range kind never indexes the table. The
  // star code 12 equals kSearchBodyCount, so it is rejected for every kind.
  if (kind < 0 || kind >= kEventKindCount || body < 0 || body >= kSearchBodyCount) return false;
  // Example: greatest elongation east has mask 6; for body 2, (6 >> 2) & 1 = 1 gives true, and for
  // body 3 it gives 0.
  return (row(kind).bodies >> body) & 1u;
}

// For the Sun (code 0) this yields kinds 2, 3, 18, 19 and 22, the only rows whose masks include
// bit 0.
std::vector<tereignis> allowed_events(int body) {
  std::vector<tereignis> kinds;
  for (int k = 0; k < kEventKindCount; ++k) {
    if (event_allowed(static_cast<tereignis>(k), body)) kinds.push_back(static_cast<tereignis>(k));
  }
  return kinds;
}

// tr chooses between the German and English caption; the & marks the accelerator letter.
std::string_view event_caption(tereignis kind) { return tr(row(kind).caption_de, row(kind).caption_en); }

std::string_view event_name(tereignis kind) { return tr(row(kind).name_de, row(kind).name_en); }

std::string_view event_keyword(tereignis kind) { return row(kind).keyword; }

// Linear, exact and case-sensitive comparison over all 24 rows.
std::optional<tereignis> event_of_keyword(std::string_view keyword) {
  for (int k = 0; k < kEventKindCount; ++k) {
    if (kKinds[static_cast<std::size_t>(k)].keyword == keyword) return static_cast<tereignis>(k);
  }
  return std::nullopt;
}

}  // namespace sdro
