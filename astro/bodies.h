// The numberings of the solar-system bodies, the conversions between them,
// and the bodies' names.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace sdro {

/// Index of the name tables and of the main window's body arrays.
enum tkoerper : int {
  sonne = 0,
  merkur = 1,
  venus = 2,
  mars = 3,
  jupiter = 4,
  saturn = 5,
  uranus = 6,
  neptun = 7,
  pluto = 8,
  mond = 9,
};
inline constexpr int kBodyCount = 10;
/// The bodies in tkoerper order.
inline constexpr std::array<tkoerper, kBodyCount> kBodies{sonne,  merkur, venus,  mars,  jupiter,
                                                         saturn, uranus, neptun, pluto, mond};

/// Heliocentric order of the planetary theories: 1 Mercury … 3 Earth … 9 Pluto.
/// In geocentric work number 3 yields the Sun.
enum tplanetnummer : int {
  pn_merkur = 1,
  pn_venus = 2,
  pn_erde = 3,
  pn_mars = 4,
  pn_jupiter = 5,
  pn_saturn = 6,
  pn_uranus = 7,
  pn_neptun = 8,
  pn_pluto = 9,
};

/// The body slots of the drawing: the bodies by their tkoerper number 0..9,
/// then the asteroids and the comets.
enum tbody_slot : int {
  asteroid_slot = 10,
  comet_slot = 11,
};
inline constexpr int kBodySlotCount = 12;

// The conversions between the numberings, one function for each direction.
// A number from a file or a setting becomes one of these types only through
// them or through an explicit cast where it is read.

/// Whether n is a planet number 1..9.
constexpr bool is_planet_number(int n) { return n >= pn_merkur && n <= pn_pluto; }

/// Planet number of a body: Mercury and Venus keep theirs, Mars … Pluto
/// count one higher, the Sun gives pn_erde (the theories give the geocentric
/// Sun as number 3). The Moon has no planet number and gives 0.
tplanetnummer planet_number_of_body(tkoerper body);
/// Body of a planet number: pn_erde gives the Sun; nothing for numbers
/// outside 1..9.
std::optional<tkoerper> body_of_planet_number(tplanetnummer planetnummer);

/// Zero-based planet slot of a planet number (the index of the theories'
/// tables by planet): n − 1 for 1..9, else 0.
int planet_slot(tplanetnummer planetnummer);

/// Drawing slot of a body (the same number).
constexpr tbody_slot slot_of_body(tkoerper body) { return static_cast<tbody_slot>(body); }
/// Body of a drawing slot; nothing for the asteroid and comet slots.
std::optional<tkoerper> body_of_slot(tbody_slot slot);

/// Body name in the current language ("Sonne" … "Mond" / "Sun" … "Moon").
/// Out-of-range indices give an empty text.
std::string_view body_name(int index);
/// Viewpoint name in heliocentric order from the Sun: "Sonne", "Merkur", …,
/// "Erde", … "Pluto" / "Sun", "Mercury", …, "Earth", … "Pluto".
std::string_view viewpoint_name(int index);

/// The five Saturn satellites of the satellite view and their magnitudes.
struct tsaturn_satellite {
  std::string_view name;
  double magnitude;
};
const tsaturn_satellite& saturn_satellite(int index);  // 0 Tethys … 4 Japetus
inline constexpr int kSaturnSatelliteCount = 5;

/// Finds a body by its German or English name, ignoring case; −1 if none.
int find_body_by_name(std::string_view name);
/// Finds a viewpoint (0 Sun, 1 Mercury … 3 Earth … 9 Pluto) by its German or
/// English name, ignoring case; −1 if none.
int find_viewpoint_by_name(std::string_view name);

}  // namespace sdro
