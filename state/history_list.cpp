// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/history_list.h"

#include <algorithm>

namespace sdro {
namespace {

// Keys count from zero, so index 0 gives "History0".
std::string key_of(std::size_t i) { return "History" + std::to_string(i); }

}  // namespace

// Only the first maximum_ keys are read, so with maximum 10 a stored "History10" is ignored. Empty
// values and exact duplicates are skipped, so names_ has no gaps or repeats.
void THistoryList::load(const tinifile& ini, std::string_view section) {
  names_.clear();
  for (int i = 0; i < maximum_; ++i) {
    const std::string name = ini.read_string(section, key_of(static_cast<std::size_t>(i)), "");
    if (!name.empty() && std::find(names_.begin(), names_.end(), name) == names_.end()) names_.push_back(name);
  }
}

void THistoryList::save(tinifile& ini, std::string_view section) const {
  // Runs to kLargestMaximum rather than the current maximum, so keys left from an earlier, larger
  // maximum are erased as well.
  for (std::size_t i = 0; i < static_cast<std::size_t>(kLargestMaximum); ++i) {
    if (i < names_.size()) {
      ini.write_string(section, key_of(i), names_[i]);
    } else {
      ini.erase_key(section, key_of(i));
    }
  }
}

void THistoryList::add(const std::string& name) {
  if (name.empty()) return;
  // Removing an existing copy first means the name appears only once after it is put at the front.
  std::erase(names_, name);
  names_.insert(names_.begin(), name);
  if (names_.size() > static_cast<std::size_t>(maximum_)) names_.resize(static_cast<std::size_t>(maximum_));
}

void THistoryList::set_maximum(int n) {
  if (n < 0 || n > kLargestMaximum) return;
  maximum_ = n;
  if (names_.size() > static_cast<std::size_t>(n)) names_.resize(static_cast<std::size_t>(n));
}

std::string THistoryList::caption(std::size_t i) const {
  if (i >= names_.size()) return {};
  // For example, the name "A&B" at i 0 gives "&1 A&&B". Doubling keeps the name's own "&" from
  // being read as the menu's mnemonic mark.
  std::string s = "&" + std::to_string(i + 1) + " ";
  for (const char c : names_[i]) s += c == '&' ? std::string("&&") : std::string(1, c);
  return s;
}

}  // namespace sdro
