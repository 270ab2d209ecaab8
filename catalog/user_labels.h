// The user label database: texts the user pins to sky positions (J2000.0),
// kept in one binary file, "lables.sdl" by default.
//
// File layout: a 31-byte header (length byte 30 and "sdro User Defined Labels
// 0.002") followed by records of 280 bytes, little-endian:
//
//   0  f64   right ascension, degrees, equinox J2000.0
//   8  f64   declination, degrees, equinox J2000.0
//  16  1+255 label text, length-prefixed, Windows-1252
// 272  u8    marker flag: 1 = a marker square is drawn at the position
// 273  7     reserved (kept as read; zero in new records)
//
// An empty file is an empty database; so is a file holding only the header.
// Anything else is checked whole before the list changes: a file that is too
// short, has a foreign header, ends inside a record or holds a position out of
// range is rejected and the list keeps what it had.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sdro {

inline constexpr std::size_t kLabelRecordSize = 280;
inline constexpr std::size_t kLabelTextCapacity = 255;
/// The header of a label file: length byte and 30 characters.
inline constexpr std::string_view kLabelFileHeader{"\x1e" "sdro User Defined Labels 0.002", 31};

/// One user label.
struct tlabel {
  double ra = 0.0;   ///< right ascension, degrees, J2000.0
  double dec = 0.0;  ///< declination, degrees, J2000.0
  std::string text;  ///< UTF-8, at most kLabelTextCapacity characters
  bool marker = true;
  std::array<std::uint8_t, 7> reserved{};

  bool operator==(const tlabel&) const = default;
};

/// tlabellist: the labels in file order and the file of their database (empty
/// while no database is open).
struct tlabellist {
  std::vector<tlabel> labels;
  std::filesystem::path file;
};

/// How a label file was read.
enum class tlabel_file_status {
  ok,
  missing,     ///< no such file
  unreadable,  ///< it exists but cannot be read
  too_short,   ///< shorter than a record and not just the header
  bad_header,  ///< not a label database
  truncated,   ///< ends inside a record
  bad_record,  ///< a position out of range
};

struct tlabel_file_result {
  tlabel_file_status status = tlabel_file_status::ok;
  std::vector<tlabel> labels;
  std::size_t record = 0;  ///< the 1-based record at fault (truncated, bad_record)
};

/// Checks and decodes the bytes of a label file.
tlabel_file_result parse_label_file(std::string_view bytes);
/// The bytes of a label file holding `labels` (empty for none).
std::string encode_label_file(const std::vector<tlabel>& labels);

/// LoadLabels: reads the list's file. Only a file that reads whole replaces
/// the labels; otherwise the list is left as it is.
tlabel_file_result load_labels(tlabellist& list);
/// SaveLabels: writes the list to its file atomically; false when it has no
/// file or the file cannot be written (then the file is unchanged).
bool save_labels(const tlabellist& list);

/// The explanation of a failed read, German or English by the current
/// language, naming the file (and the record where one is at fault).
std::string label_file_problem(const std::filesystem::path& file, const tlabel_file_result& result);

}  // namespace sdro
