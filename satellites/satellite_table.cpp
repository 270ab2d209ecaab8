// The satellite table.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/satellite_table.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace sdro {
namespace {

// Lowercases byte by byte; the cast to unsigned char keeps bytes above 127, which are negative as
// char, inside the range std::tolower accepts.
std::string lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// Strips only the space character, not tabs or other white space, from both ends; an all-space
// text becomes empty.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

ttle_set builtin_satellite() {
  return {"Mir", "1 16609U 86017A   97199.76757194 -.00000087  00000-0  52867-5 0  4696",
          "2 16609  51.6551 287.2197 0003857 276.2210  83.8366 15.59550949651958"};
}

// The table is never empty: it starts with the built-in set and an empty file name.
tsatellite_table::tsatellite_table() { use_builtin(""); }

// Replaces every entry, keeping the order of the sets, so the indices from find follow the file;
// each model is initialised here once and reused by every later propagation.
void tsatellite_table::take_sets(const std::vector<ttle_set>& sets) {
  entries_.clear();
  entries_.reserve(sets.size());
  for (const ttle_set& s : sets) {
    const ttle_elements el = parse_tle(s.line1, s.line2);
    entries_.push_back({s, el.catalogue_number, sgp4_init(el.el)});
  }
}

void tsatellite_table::use_builtin(const std::string& file_name) {
  take_sets({builtin_satellite()});
  file_name_ = file_name;
  builtin_ = true;
}

// An empty read leaves the entries, the file name and the built-in flag as they were, but its
// result is still returned so the caller can report what was skipped.
ttle_read tsatellite_table::take(std::string_view text, const std::string& file_name) {
  ttle_read r = read_tle_text(text, kSatelliteCapacity);
  if (!r.sets.empty()) {
    take_sets(r.sets);
    file_name_ = file_name;
    builtin_ = false;
  }
  return r;
}

ttle_read tsatellite_table::load(const std::filesystem::path& file) {
  ttle_read r = read_tle_file(file, kSatelliteCapacity);
  if (!r.sets.empty()) {
    take_sets(r.sets);
    file_name_ = file.string();
    builtin_ = false;
  }
  return r;
}

// A query that from_chars reads completely as an int is tried as a catalogue number first; when no
// entry has it, the search falls through to the names, so a digit-only name can still match. An
// exact name wins even when it comes after an earlier partial match.
std::optional<std::size_t> tsatellite_table::find(std::string_view text) const {
  const std::string_view query = trimmed(text);
  if (query.empty()) return std::nullopt;
  int number = 0;
  const auto [end, ec] = std::from_chars(query.data(), query.data() + query.size(), number);
  if (ec == std::errc() && end == query.data() + query.size()) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].catalogue_number == number) return i;
  }
  const std::string q = lower(query);
  std::optional<std::size_t> partial;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const std::string name = lower(trimmed(entries_[i].set.name));
    if (name == q) return i;
    if (!partial && name.find(q) != std::string::npos) partial = i;
  }
  return partial;
}

// Stops at the first epoch within range; an empty table gives false.
bool tsatellite_table::any_within(double jd_ut, double days) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const tsatellite_entry& e) {
    return std::fabs(jd_ut - e.model.el.epoch_jd) <= days;
  });
}

}  // namespace sdro
