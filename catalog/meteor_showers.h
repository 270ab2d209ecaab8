// Meteor showers: the list `tmeteorliste` read from "meteore.csv" in the
// data directory, one shower per line
//
//   name;day;month;rate;radiant RA;radiant Dec
//
// with the maximum's day and month, the hourly rate at the maximum (0 when
// it is unknown or variable), the radiant in hours and degrees of J2000.0
// and a decimal comma or point. Empty lines and lines beginning with ":" are
// comments. Without the file the list holds one built-in shower (the
// Perseids). A damaged line refuses the whole file with a message naming it.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sdro {

inline constexpr const char* kMeteorFileName = "meteore.csv";
/// The longest name kept, in characters.
inline constexpr std::size_t kMeteorNameLength = 30;

struct tmeteorstrom {
  std::string name;      ///< UTF-8, at most 30 characters
  int day = 0;           ///< day of the maximum
  int month = 0;         ///< month of the maximum
  int rate = 0;          ///< hourly rate at the maximum; 0 = unknown
  double ra_hours = 0.0; ///< radiant, hours, J2000.0
  double dec = 0.0;      ///< radiant, degrees, J2000.0
};

using tmeteorliste = std::vector<tmeteorstrom>;

/// What a line of the file is.
enum class tmeteorline {
  shower,   ///< a shower, written into the record
  comment,  ///< an empty line or one beginning with ":"
  damaged,  ///< fields missing, not numbers, or out of range (day 1..31,
            ///< month 1..12, rate 0..100000, RA 0..24 h, Dec −90..90°)
};

/// ParseMeteorLine: reads one line (UTF-8, or Windows-1252 as the old files
/// are; a line end is dropped). A damaged line leaves `shower` unchanged.
tmeteorline parse_meteor_line(std::string_view line, tmeteorstrom& shower);

/// The one shower of a list without its file, named in the current language.
tmeteorstrom builtin_meteor_shower();

/// Outcome of reading the file.
struct tmeteorload {
  bool ok = false;
  bool file_missing = false;  ///< no file: the list holds the built-in shower
  std::string message;        ///< why the file was refused (current language)
};

/// LoadMeteorShowers: the showers of the file into `list` (replacing it).
/// A missing file gives the built-in shower. An unreadable file, or one
/// with a damaged line or without any shower, is refused: `list` is left as
/// it was and the message names the file and the line.
tmeteorload load_meteor_showers(const std::filesystem::path& file, tmeteorliste& list);

/// The shower a user names: its 1-based number in the list, else the best
/// entry of the list search over the chooser's lines; 0 when none.
int find_meteor_shower(const tmeteorliste& list, std::string_view name_or_number);

/// The chooser's line of a shower: name, ", (", day, ".", month, ".)".
std::string meteor_list_entry(const tmeteorstrom& shower);

}  // namespace sdro
