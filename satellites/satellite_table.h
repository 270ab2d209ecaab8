// The satellite table: the element sets of the loaded file (at most 1300),
// their models, the file name, and the built-in set used when no file
// gives a satellite.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "satellites/sgp4.h"
#include "satellites/tle.h"

namespace sdro {

/// The capacity of the table.
inline constexpr std::size_t kSatelliteCapacity = 1300;

/// One satellite of the table.
struct tsatellite_entry {
  ttle_set set;
  int catalogue_number = 0;
  tsgp4_model model;  ///< initialised once when the set is taken
};

class tsatellite_table {
 public:
  /// Starts with the built-in set.
  tsatellite_table();

  /// Reads an element file. When it gives at least one set the table takes
  /// them and the file name; otherwise the table stays as it was. The read
  /// result tells what was found and skipped.
  ttle_read load(const std::filesystem::path& file);
  /// Takes the sets of an element text (as `load`).
  ttle_read take(std::string_view text, const std::string& file_name);
  /// Back to the built-in set "Mir"; the file name becomes `file_name`.
  void use_builtin(const std::string& file_name);

  std::size_t size() const { return entries_.size(); }
  const tsatellite_entry& operator[](std::size_t i) const { return entries_[i]; }
  const std::vector<tsatellite_entry>& entries() const { return entries_; }
  const std::string& file_name() const { return file_name_; }
  bool builtin() const { return builtin_; }

  /// The satellite named by text: its catalogue number, else a name (case
  /// ignored; an exact name before the first that contains the text).
  std::optional<std::size_t> find(std::string_view name_or_number) const;

  /// Whether any set's epoch lies within `days` of the Julian date.
  bool any_within(double jd_ut, double days) const;

 private:
  void take_sets(const std::vector<ttle_set>& sets);
  std::vector<tsatellite_entry> entries_;
  std::string file_name_;
  bool builtin_ = true;
};

/// The built-in element set ("Mir", 1997).
ttle_set builtin_satellite();

}  // namespace sdro
