// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/text_split.h"

#include <sstream>

namespace sdro::testing {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  // getline drops each '\n' but keeps any '\r': "a\n\nb\n" gives "a", "", "b".
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::vector<std::string> fields_of(const std::string& line, char separator) {
  std::vector<std::string> out;
  std::istringstream in(line);
  // getline loses a trailing empty field, and the next line restores it: "a,,b," gives "a", "",
  // "b", "". An empty line gives no fields.
  for (std::string field; std::getline(in, field, separator);) out.push_back(field);
  if (!line.empty() && line.back() == separator) out.emplace_back();
  return out;
}

}  // namespace sdro::testing
