// Names of asteroids in the element tables: the zero-padded number that
// makes numbered asteroids easy to find, and the order of the tables.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace sdro {

/// Normalises an asteroid's name: blanks trimmed; the number in the first
/// parentheses, or a leading whole number before the first blank, padded
/// with zeros to 5 digits (below 10000) or given one leading "0" (from 5
/// digits on): "Ceres(1) 1997" → "Ceres(00001) 1997", "12345 X" → "012345 X".
/// A name without a readable number is returned as given.
std::string normalize_asteroid_name(std::string_view name);

/// The order of the element tables: case-insensitive, with runs of digits
/// compared by their value, so "(010000)" follows "(09999)". True when a
/// sorts before b.
bool element_name_less(std::string_view a, std::string_view b);

/// The key a name is found by on the command line: lower case, the numbers'
/// leading zeros and all blanks removed ("(00001) Ceres" → "(1)ceres").
std::string element_name_key(std::string_view name);

}  // namespace sdro
