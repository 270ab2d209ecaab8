// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/element_names.h"

#include <cctype>

namespace sdro {
namespace {

// Accepts only the ASCII digits '0' to '9', whatever the locale.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool all_digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!is_digit(c)) return false;
  return true;
}

// Strips spaces only; tabs and other whitespace stay part of the name.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

/// Below 10000 to five digits, from five digits on with one leading zero.
/// The value's digits are padded, so a padded name stays as it is.
std::string padded_number(std::string_view digits) {
  // Leading zeros are stripped first, so input that is already padded comes out unchanged: "0012"
  // gives "12" and then "00012"; "12345" and "012345" both give "012345"; a run of zeros alone
  // becomes "0" and then "00000".
  const std::size_t z = digits.find_first_not_of('0');
  std::string s(z == std::string_view::npos ? std::string_view("0") : digits.substr(z));
  if (s.size() < 5) return std::string(5 - s.size(), '0') + s;
  return "0" + s;
}

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

// The result is built from the trimmed name, but each early return gives back the untouched input,
// blanks included.
std::string normalize_asteroid_name(std::string_view name) {
  const std::string_view t = trimmed(name);
  if (const std::size_t open = t.find('('); open != std::string_view::npos) {
    const std::size_t close = t.find(')', open);
    // An opening parenthesis without a closing one leaves the name as given rather than looking
    // for a leading number.
    if (close == std::string_view::npos) return std::string(name);
    const std::string_view number = trimmed(t.substr(open + 1, close - open - 1));
    if (!all_digits(number)) return std::string(name);
    // "Ceres(1) 1997": open is 5 and close is 7, so the result is "Ceres(" + "00001" + ") 1997".
    return std::string(t.substr(0, open + 1)) + padded_number(number) + std::string(t.substr(close));
  }
  // Without a blank, `first` is the whole trimmed name, so "433" alone becomes "00433".
  const std::size_t blank = t.find(' ');
  const std::string_view first = t.substr(0, blank);
  if (!all_digits(first)) return std::string(name);
  return padded_number(first) + std::string(blank == std::string_view::npos ? std::string_view() : t.substr(blank));
}

// The two names are walked in step; a digit run in both is compared as a number and anything else
// as one lower-cased character.
bool element_name_less(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (is_digit(a[i]) && is_digit(b[j])) {
      std::size_t ei = i, ej = j;
      while (ei < a.size() && is_digit(a[ei])) ++ei;
      while (ej < b.size() && is_digit(b[ej])) ++ej;
      std::string_view da = a.substr(i, ei - i), db = b.substr(j, ej - j);
      const std::size_t za = da.find_first_not_of('0'), zb = db.find_first_not_of('0');
      da = za == std::string_view::npos ? std::string_view() : da.substr(za);
      db = zb == std::string_view::npos ? std::string_view() : db.substr(zb);
      // With zeros stripped, a longer run is the larger number: "010000" against "09999" compares
      // "10000" (5 digits) with "9999" (4), so the second sorts first.
      if (da.size() != db.size()) return da.size() < db.size();
      if (da != db) return da < db;
      // Runs of equal value but with different zeros, such as "01" and "1", end at different
      // offsets, which is why a and b keep separate indices.
      i = ei;
      j = ej;
      continue;
    }
    const char ca = lower(a[i]), cb = lower(b[j]);
    if (ca != cb) return static_cast<unsigned char>(ca) < static_cast<unsigned char>(cb);
    ++i;
    ++j;
  }
  // The name with less left over sorts first. When both run out together, the raw byte comparison
  // breaks the tie, so names that differ only in case or in leading zeros still get a strict
  // order.
  if ((a.size() - i) != (b.size() - j)) return a.size() - i < b.size() - j;
  return a < b;
}

// "(00001) Ceres": "(" is kept, "00001" becomes "1", ")" is kept, the blank is dropped and the
// letters are lowered, giving "(1)ceres".
std::string element_name_key(std::string_view name) {
  std::string key;
  std::size_t k = 0;
  while (k < name.size()) {
    const char c = name[k];
    if (c == ' ') {
      ++k;
      continue;
    }
    if (is_digit(c)) {
      std::size_t end = k;
      while (end < name.size() && is_digit(name[end])) ++end;
      std::string_view d = name.substr(k, end - k);
      const std::size_t z = d.find_first_not_of('0');
      key += z == std::string_view::npos ? std::string("0") : std::string(d.substr(z));
      k = end;
      continue;
    }
    key += lower(c);
    ++k;
  }
  return key;
}

}  // namespace sdro
