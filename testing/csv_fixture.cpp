// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/csv_fixture.h"

#include <fstream>
#include <stdexcept>

#include "testing/text_split.h"

namespace sdro::testing {

// Reads the file line by line: the first line that is neither blank nor a '#' comment fills index_
// from column name to position, and each later one becomes a row. A name that appears twice in the
// header keeps its last position.
Fixture::Fixture(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("fixture not found: " + file.string());
  std::string line;
  bool have_header = false;
  while (std::getline(in, line)) {
    // Drops a trailing '\r' so a file with CRLF line ends gives the same cells as one with LF
    // ends; otherwise the last column name and the last cell would end in '\r'.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    auto cells = fields_of(line);
    if (!have_header) {
      for (std::size_t i = 0; i < cells.size(); ++i) index_[cells[i]] = i;
      have_header = true;
    } else {
      rows_.push_back(std::move(cells));
    }
  }
  // A file with a header but no rows fails here too.
  if (rows_.empty()) throw std::runtime_error("fixture without rows: " + file.string());
}

const std::string& Fixture::text(std::size_t row, const std::string& column) const {
  const auto it = index_.find(column);
  if (it == index_.end()) throw std::runtime_error("no column " + column);
  // at() throws std::out_of_range for a row at or past size(), and for a row that has fewer cells
  // than the header.
  return rows_.at(row).at(it->second);
}

double Fixture::num(std::size_t row, const std::string& column) const {
  // std::stod throws on a cell that does not start with a number, and reads only the leading part
  // of one such as "1.5x", giving 1.5.
  return std::stod(text(row, column));
}

}  // namespace sdro::testing
