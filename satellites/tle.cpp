// Two-line element sets: checks, conversion and the file reader.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/tle.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "astro/constants.h"
#include "astro/file_io.h"
#include "astro/language.h"

namespace sdro {
namespace {

// Element lines are 69 characters, the last being the check digit; names are kept to 50.
constexpr std::size_t kLineLength = 69;
constexpr std::size_t kNameLength = 50;
// 16 MiB, the largest file read_whole_file is asked to read.
constexpr std::size_t kMaxFileBytes = std::size_t(16) << 20;
/// Minutes per day, and the mean motion factor revolutions/day → rad/min.
constexpr double kMinutesPerDay = 1440.0;
// For example, 15.59550949 rev/day × 2π/1440 ≈ 0.068048 rad/min.
constexpr double kRevPerDayToRadPerMin = kTwoPi / kMinutesPerDay;

/// Columns `first` (1-based) .. first + width − 1 of a line; shorter lines
/// give what they have.
std::string_view columns(std::string_view line, std::size_t first, std::size_t width) {
  // first − 1 is unsigned, so a start past the end gives an empty view; substr clamps the width to
  // what is left.
  if (first - 1 >= line.size()) return {};
  return line.substr(first - 1, width);
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::optional<double> number(std::string_view s) {
  s = trim(s);
  // from_chars takes no leading plus sign, so it is dropped first; a lone "+" then counts as
  // empty.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  double v = 0.0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole field must be consumed, so "1.5x" fails; spelled-out infinities and NaNs are
  // refused.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int> integer(std::string_view s) {
  s = trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

/// A field of the form ±NNNNN±E: the mantissa digits × 10⁻⁵ × 10^E; blanks
/// count as zero.
std::optional<double> exponent_field(std::string_view mantissa, std::string_view exponent) {
  std::string digits;
  // Blanks become zeros, so " 52867" with exponent "-5" gives 52867 × 10⁻⁵ × 10⁻⁵ = 0.52867e-5.
  for (char c : mantissa) digits += c == ' ' ? '0' : c;
  const auto m = integer(digits);
  const auto e = integer(trim(exponent).empty() ? std::string_view("0") : exponent);
  // Exponents beyond ±20 are refused; a blank exponent reads as 0.
  if (!m || !e || *e < -20 || *e > 20) return std::nullopt;
  return *m * 1.0e-5 * std::pow(10.0, *e);
}

/// The catalogue number, also in the Alpha-5 form (a letter, I and O left
/// out, for the ten-thousands from 100000).
std::optional<int> catalogue_number(std::string_view s) {
  s = trim(s);
  if (!s.empty() && s.front() >= 'A' && s.front() <= 'Z' && s.front() != 'I' && s.front() != 'O') {
    int lead = s.front() - 'A' + 10;
    if (s.front() > 'I') --lead;
    if (s.front() > 'O') --lead;
    const auto rest = integer(s.substr(1));
    if (!rest || s.size() != 5) return std::nullopt;
    return lead * 10000 + *rest;
  }
  return integer(s);
}

bool has(std::string_view line, std::size_t column, char c) {
  return column - 1 < line.size() && line[column - 1] == c;
}

/// The line without trailing blanks and carriage return, cut to 69 characters.
std::string_view element_line(std::string_view line) {
  // The line is cut to 69 characters before trailing blanks and CR go. Anything after column 69 is
  // ignored, and a line left shorter than 69 becomes a layout fault in check_tle_set.
  line = line.substr(0, std::min(line.size(), kLineLength));
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

bool starts_element_line(std::string_view line, char digit) {
  // The 60-character minimum makes shorter lines starting with 1 or 2 count as names.
  return line.size() >= 60 && line[0] == digit && line[1] == ' ';
}

}  // namespace

int tle_checksum(std::string_view line) {
  int sum = 0;
  // Column 69 holds the check digit itself, so it is left out. Letters, blanks, dots and plus
  // signs add nothing.
  for (char c : line.substr(0, std::min<std::size_t>(line.size(), 68))) {
    if (c >= '0' && c <= '9') sum += c - '0';
    if (c == '-') sum += 1;
  }
  return sum % 10;
}

double tle_epoch_jd(int yy, double days) {
  // Years 57–99 are 1957–1999 and 00–56 are 2000–2056.
  const int year = yy < 57 ? 2000 + yy : 1900 + yy;
  // Julian date of 0 January of the year (Gregorian).
  const double jan0 = 367.0 * year - std::floor(7.0 * year * 0.25) + 30.0 + 1721013.5;
  return jan0 + days;
}

ttle_elements parse_tle(std::string_view l1, std::string_view l2) {
  ttle_elements r;
  // The catalogue numbers are read first, so later values faults still carry the number.
  const auto n1 = catalogue_number(columns(l1, 3, 5));
  const auto n2 = catalogue_number(columns(l2, 3, 5));
  if (!n1 || !n2) return {ttle_fault::values, {}, 0};
  if (*n1 != *n2) return {ttle_fault::numbers_differ, {}, 0};
  r.catalogue_number = *n1;
  const auto year = integer(columns(l1, 19, 2));
  const auto day = number(columns(l1, 21, 12));
  const auto ndot = number(columns(l1, 34, 10));
  const auto nddot = exponent_field(columns(l1, 45, 6), columns(l1, 51, 2));
  const auto bstar = exponent_field(columns(l1, 54, 6), columns(l1, 60, 2));
  const auto incl = number(columns(l2, 9, 8));
  const auto node = number(columns(l2, 18, 8));
  std::string ecc_digits;
  // The eccentricity has an implied leading point: "0003857" is 3857, and × 10⁻⁷ below gives
  // 0.0003857.
  for (char c : columns(l2, 27, 7)) ecc_digits += c == ' ' ? '0' : c;
  const auto ecc = integer(ecc_digits);
  const auto argp = number(columns(l2, 35, 8));
  const auto mo = number(columns(l2, 44, 8));
  const auto motion = number(columns(l2, 53, 11));
  if (!year || !day || !ndot || !nddot || !bstar || !incl || !node || !ecc || !argp || !mo || !motion)
    return {ttle_fault::values, {}, r.catalogue_number};
  // Day in [1, 367), inclination 0–180°, seven eccentricity digits, mean motion in (0, 20]
  // rev/day; anything else is a values fault without elements.
  if (*year < 0 || *day < 1.0 || *day >= 367.0 || *incl < 0.0 || *incl > 180.0 ||
      *ecc < 0 || *ecc >= 10000000 || *motion <= 0.0 || *motion > 20.0)
    return {ttle_fault::values, {}, r.catalogue_number};

  tsgp4_elements& el = r.el;
  el.epoch_jd = tle_epoch_jd(*year, *day);
  el.ndot = *ndot * kRevPerDayToRadPerMin / kMinutesPerDay;
  el.nddot = *nddot * kRevPerDayToRadPerMin / (kMinutesPerDay * kMinutesPerDay);
  el.bstar = *bstar;
  el.inclo = *incl * kDegToRad;
  el.nodeo = *node * kDegToRad;
  el.ecco = *ecc * 1.0e-7;
  el.argpo = *argp * kDegToRad;
  el.mo = *mo * kDegToRad;
  el.no_kozai = *motion * kRevPerDayToRadPerMin;
  return r;
}

ttle_fault check_tle_set(std::string_view l1, std::string_view l2) {
  l1 = element_line(l1);
  l2 = element_line(l2);
  if (l1.size() < kLineLength || l2.size() < kLineLength) return ttle_fault::layout;
  // A non-digit in column 69 never equals the 0–9 checksum.
  if (l1[68] - '0' != tle_checksum(l1) || l2[68] - '0' != tle_checksum(l2))
    return ttle_fault::checksum;
  // The catalogue fields are compared as text here; parse_tle compares them again as numbers.
  if (columns(l1, 3, 5) != columns(l2, 3, 5)) return ttle_fault::numbers_differ;
  // Decimal points; the element type (column 63) is 0 or left blank.
  const bool points = has(l1, 24, '.') && has(l1, 35, '.') && has(l2, 12, '.') &&
                      has(l2, 21, '.') && has(l2, 38, '.') && has(l2, 47, '.') &&
                      has(l2, 55, '.');
  const bool type = has(l1, 62, ' ') && (has(l1, 63, '0') || has(l1, 63, ' ')) && has(l1, 64, ' ');
  if (!points || !type) return ttle_fault::layout;
  // Only a set past every layout check is converted; range faults come from parse_tle.
  return parse_tle(l1, l2).fault;
}

ttle_read read_tle_text(std::string_view text, std::size_t capacity) {
  ttle_read r;
  std::vector<std::string_view> lines;
  // Because pos may equal the size, text without a final newline keeps its last line, and a final
  // newline adds an empty line that is skipped. Empty text gives one empty line.
  for (std::size_t pos = 0; pos <= text.size();) {
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  std::string_view name;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = element_line(lines[i]);
    if (trim(line).empty()) continue;
    const int number = static_cast<int>(i) + 1;
    if (starts_element_line(line, '2')) {
      r.damaged.push_back({number, ttle_fault::line1_missing});
      name = {};
      continue;
    }
    if (!starts_element_line(line, '1')) {
      name = trim(lines[i]);
      continue;
    }
    const std::string_view next = i + 1 < lines.size() ? element_line(lines[i + 1]) : std::string_view();
    if (!starts_element_line(next, '2')) {
      r.damaged.push_back({number, ttle_fault::line2_missing});
      name = {};
      continue;
    }
    ++i;
    const ttle_fault fault = check_tle_set(line, next);
    if (fault != ttle_fault::none) {
      r.damaged.push_back({number, fault});
    } else if (r.sets.size() >= capacity) {
      r.truncated = true;
    } else {
      // The "0 " of three-line sets is no part of the name.
      if (name.size() > 2 && name[0] == '0' && name[1] == ' ') name = trim(name.substr(2));
      std::string shown(name.empty() ? trim(columns(line, 3, 5)) : name.substr(0, kNameLength));
      r.sets.push_back({std::move(shown), std::string(line), std::string(next)});
    }
    // A name belongs only to the pair right after it.
    name = {};
  }
  return r;
}

ttle_read read_tle_file(const std::filesystem::path& path, std::size_t capacity) {
  const auto text = read_whole_file(path, kMaxFileBytes);
  if (!text) {
    ttle_read r;
    r.opened = false;
    return r;
  }
  return read_tle_text(*text, capacity);
}

std::string tle_read_message(const ttle_read& r, const std::string& file_name) {
  // An unreadable file comes first, then no sets even if damage was found. Otherwise the damage
  // and truncation notes are returned, which is empty when there are neither.
  if (!r.opened)
    return std::string(tr("Die Datei kann nicht gelesen werden: ", "The file cannot be read: ")) +
           file_name;
  if (r.sets.empty())
    return std::string(tr("Das Dateiformat der *.tle-Datei ist vermutlich fehlerhaft",
                          "Probably invalid *.tle-Format"));
  std::string text;
  if (!r.damaged.empty()) {
    text += std::to_string(r.damaged.size());
    text += tr(" beschädigte Elementsätze wurden übergangen, ab den Zeilen ",
               " damaged element sets were skipped, at lines ");
    // At most 20 line numbers are listed, with an ellipsis when there are more.
    const std::size_t shown = std::min<std::size_t>(r.damaged.size(), 20);
    for (std::size_t i = 0; i < shown; ++i) {
      if (i > 0) text += ", ";
      text += std::to_string(r.damaged[i].line);
    }
    if (shown < r.damaged.size()) text += ", …";
    text += ".";
  }
  if (r.truncated) {
    if (!text.empty()) text += "\n";
    text += tr("Nur die ersten 1300 Elementsätze wurden gelesen.",
               "Only the first 1300 element sets were read.");
  }
  return text;
}

}  // namespace sdro
