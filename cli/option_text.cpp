// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/option_text.h"

namespace sdro {

std::string echoed(std::string_view value) {
  if (value.size() <= kEchoedValueLength) return std::string(value);
  std::size_t cut = kEchoedValueLength;
  while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
  return std::string(value.substr(0, cut)) + "…";
}

std::string bad_value(std::string_view flag, std::string_view value, std::string_view expectation) {
  return std::string(flag) + " " + echoed(value) + ": " + std::string(expectation);
}

}  // namespace sdro
