// The file formats of the asteroid element table. Every reader works on the
// whole content of a file and returns records only when the load succeeds;
// a damaged line is skipped (the text formats) or refuses the file (the
// column formats), with a notice naming the file and the line. `file` is
// the name used in the notices.
//
//  0  semicolon format with the kind line ":BAHNELEMENTE PLANETOIDEN KYREL!"
//  1  binary records of 136 bytes (element_records.h)
//  2  ASTORB (fixed columns, one asteroid a line) or MPCORB (the Minor Planet
//     Center's layout, also its critical list MPCORBCR.DAT)
//  3  comma format "HomePlanet 3.0"
//  4  SkyMap
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "elements/element_records.h"
#include "elements/element_text.h"

namespace sdro {

inline constexpr std::string_view kAsteroidKindLine = ":BAHNELEMENTE PLANETOIDEN KYREL";
inline constexpr std::string_view kHomePlanetAsteroidHeader =
    "Name,Magnitude H,Magnitude G,Mean anomaly,Arg. perihelion,Long. node,Inclination,"
    "Eccentricity,Semimajor axis,Epoch (MJD)";

using tasteroid_read = tread_result<tasteroid_elements>;

/// One line of format 0 (name;a;e;i;Ω;ω;M;n;equinox;epoch;H[;G]); nothing
/// when it does not parse or its elements are impossible.
std::optional<tasteroid_elements> parse_kyrel_asteroid_line(std::string_view line);

tasteroid_read read_kyrel_asteroids(std::string_view content, const std::string& file);
tasteroid_read read_homeplanet_asteroids(std::string_view content, const std::string& file);
tasteroid_read read_binary_asteroids(std::string_view content, const std::string& file);
tasteroid_read read_astorb(std::string_view content, const std::string& file);
tasteroid_read read_mpcorb(std::string_view content, const std::string& file);
tasteroid_read read_skymap_asteroids(std::string_view content, const std::string& file);

/// True when the text has the MPCORB column header (a line beginning with
/// "Des'n" followed by a line of dashes), whatever the file is called.
bool has_mpcorb_header(std::string_view content);

/// The packed epoch of the Minor Planet Center ("K023 2" style, 5
/// characters: century letter I/J/K/L, two digits of the year, month and day
/// as 1–9, A–V) → JD of 0 h TT; nothing when it cannot be read.
std::optional<double> packed_epoch_jd(std::string_view packed);

/// The writers; every file begins anew and holds the records in list order.
std::string write_kyrel_asteroids(const std::vector<tasteroid_elements>& list);
std::string write_homeplanet_asteroids(const std::vector<tasteroid_elements>& list);
std::string write_binary_asteroids(const std::vector<tasteroid_elements>& list);
std::string write_skymap_asteroids(const std::vector<tasteroid_elements>& list);
std::string write_mpcorb(const std::vector<tasteroid_elements>& list);

}  // namespace sdro
