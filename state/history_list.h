// The recently used orbit-track files (`THistoryList`): the names, most
// recent first, at most a maximum count ("nLastfiles", 0..100), kept in the
// settings file (section "Files", keys "History0", "History1", …) and shown
// at the end of the file menu as "&1 name", "&2 name", ….
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/ini_file.h"

namespace sdro {

class THistoryList {
 public:
  static constexpr int kDefaultMaximum = 10;
  static constexpr int kLargestMaximum = 100;

  const std::vector<std::string>& names() const { return names_; }
  int maximum() const { return maximum_; }

  /// Reads the keys "History0" … up to the maximum; empty values are skipped.
  void load(const tinifile& ini, std::string_view section);
  /// Writes one key per name and removes the keys of names no longer listed.
  void save(tinifile& ini, std::string_view section) const;
  /// A name moves to the top (or enters there); the last one beyond the maximum goes.
  void add(const std::string& name);
  /// Ignored outside 0..100; names beyond the new maximum go.
  void set_maximum(int n);

  /// The menu caption of entry i (from 0): "&1 name", an "&" of the name doubled.
  std::string caption(std::size_t i) const;

 private:
  std::vector<std::string> names_;
  int maximum_ = kDefaultMaximum;
};

}  // namespace sdro
