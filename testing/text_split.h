// Splitting the text a test reads: into lines, and a line into its fields.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace sdro::testing {

/// The lines of a text, without their ends; a last line end makes no empty line.
std::vector<std::string> lines_of(const std::string& text);

/// The fields of a line between the separators; a separator at the end makes
/// an empty last field.
std::vector<std::string> fields_of(const std::string& line, char separator = ',');

}  // namespace sdro::testing
