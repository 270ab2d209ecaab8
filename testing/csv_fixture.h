// A reference table of a test suite: comma-separated, '#' starts a comment
// line, the first other line names the columns, every further line is a row.
// Cells are read by row and column name, as text or as a number.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sdro::testing {

class Fixture {
 public:
  /// Loads the file; a missing file, one without rows, an unknown column or
  /// a cell that is not a number fails the test that reads it.
  explicit Fixture(const std::filesystem::path& file);
  std::size_t size() const { return rows_.size(); }
  bool has(const std::string& column) const { return index_.count(column) > 0; }
  const std::string& text(std::size_t row, const std::string& column) const;
  double num(std::size_t row, const std::string& column) const;

 private:
  std::map<std::string, std::size_t> index_;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace sdro::testing
