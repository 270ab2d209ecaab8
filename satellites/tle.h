// Two-line element sets: the checks of one set, the conversion of its two
// lines into the mean elements of the model, and the reader of element
// files (name lines optional).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "satellites/sgp4.h"

namespace sdro {

/// One element set as read: the name and the two lines exactly as in the file.
struct ttle_set {
  std::string name;   ///< at most 50 characters; the catalogue number when the file has no name line
  std::string line1;  ///< at most 69 characters
  std::string line2;
};

/// Why a set was rejected.
enum class ttle_fault {
  none,
  line2_missing,  ///< a line 1 without its line 2
  line1_missing,  ///< a line 2 without a line 1 before it
  checksum,       ///< a column-69 digit that does not match
  numbers_differ, ///< the catalogue numbers of the two lines differ
  layout,         ///< a decimal point or the element type out of its column
  values,         ///< a field that is not a number, or outside its range
};

/// The checksum of a line: the digits of columns 1..68 and 1 per "-", modulo 10.
int tle_checksum(std::string_view line);

/// Checks one set as the reader does: checksums, catalogue numbers,
/// columns, field values.
ttle_fault check_tle_set(std::string_view line1, std::string_view line2);

/// The epoch's Julian date from the two-digit year (YY < 57: 20YY) and the
/// day of the year (1.0 = 1 January 0 h UT).
double tle_epoch_jd(int two_digit_year, double day_of_year);

/// The conversion of two lines into mean elements.
struct ttle_elements {
  ttle_fault fault = ttle_fault::none;
  tsgp4_elements el;
  int catalogue_number = 0;
  bool ok() const { return fault == ttle_fault::none; }
};

/// Reads the fields of both lines by their columns and converts them into
/// the units of the model. Checks the field values, not the checksums.
ttle_elements parse_tle(std::string_view line1, std::string_view line2);

/// A set that the reader could not take, by the number of its first line.
struct ttle_damage {
  int line = 0;  ///< 1-based line number in the file
  ttle_fault fault = ttle_fault::none;
};

/// The sets and the damaged sets of one element text.
struct ttle_read {
  bool opened = true;  ///< false when the file could not be read
  std::vector<ttle_set> sets;
  std::vector<ttle_damage> damaged;
  bool truncated = false;  ///< more sets than `capacity`; the first were kept
};

/// Reads an element text. Resynchronises on every "1 " line followed by a
/// "2 " line; any other non-empty line before them is the name. Keeps at most
/// `capacity` sets.
ttle_read read_tle_text(std::string_view text, std::size_t capacity);

/// Reads an element file (at most 16 MB).
ttle_read read_tle_file(const std::filesystem::path& path, std::size_t capacity);

/// The message for a file that gave no set, or for its damaged sets, in the
/// current language; empty when everything was read.
std::string tle_read_message(const ttle_read& r, const std::string& file_name);

}  // namespace sdro
