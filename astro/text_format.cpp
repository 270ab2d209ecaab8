// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/text_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include "astro/angles.h"

namespace sdro {
namespace {

// Replaces the decimal point by `first`, then inserts each of `marks` after two
// further digits each; `tail` is appended. A text without a point is returned
// with the tail only.
std::string insert_units(std::string_view packed_text, std::string_view first,
                         std::initializer_list<std::string_view> marks, std::string_view tail) {
  // Worked example for format_deg_seconds("12.3456"): the point at 2 becomes "°", which takes two
  // bytes in UTF-8, so pos moves to 4. Two digits further, at 6, "'" is inserted, and the tail
  // "''" gives "12°34'56''".
  std::string s(packed_text);
  std::size_t pos = s.find('.');
  if (pos == std::string::npos) return s + std::string(tail);
  s.replace(pos, 1, first);
  pos += first.size();
  for (std::string_view mark : marks) {
    pos += 2;
    // When fewer than two digits remain, the remaining marks are dropped. A pos equal to the size
    // still inserts at the end, so format_ra_minutes("5.30") reads "5h30m".
    if (pos > s.size()) break;
    s.insert(pos, mark);
    pos += mark.size();
  }
  return s + std::string(tail);
}

// Only spaces and tabs are removed; other whitespace stays and makes parse_real fail.
std::string trim_blanks(std::string_view s) {
  std::size_t a = 0;
  std::size_t b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
  return std::string(s.substr(a, b - a));
}

// An empty text counts as not digits, so parse_clock_text refuses "12:" with its empty minutes.
bool all_digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// Guards g_short_date_format, which set_short_date_format writes and format_calendar_date copies
// before reading.
std::mutex g_date_mutex;
std::string g_short_date_format = "dd.MM.yyyy";

// With "%02d", 7 reads "07"; values of two or more digits are written whole.
std::string two_digits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

}  // namespace

std::string format_ra_tenths(std::string_view t) { return insert_units(t, "h", {"m", ","}, "s"); }
std::string format_ra(std::string_view t) { return insert_units(t, "h", {"m"}, "s"); }
std::string format_ra_minutes(std::string_view t) { return insert_units(t, "h", {"m"}, ""); }
std::string format_deg_minutes(std::string_view t) { return insert_units(t, "°", {"'"}, ""); }
std::string format_deg_seconds(std::string_view t) { return insert_units(t, "°", {"'"}, "''"); }
std::string format_arcmin_seconds(std::string_view t) { return insert_units(t, "'", {}, "''"); }

std::string format_ra_decimal_minutes(double hours) {
  // Adding half a tenth of a minute and truncating rounds to the tenth; the
  // reduction into [0, 24) makes 23h59.97m read 0h00.0m.
  const double v = normalize_hours(hours + 1.0 / 1200.0);
  // Example: 5.5035 h plus 1/1200 h (0.05 min) is 5.504333. The fraction times 600 is 302.6,
  // truncated to 302, which prints "5h30.2m".
  int h = static_cast<int>(std::trunc(v));
  int tenths = static_cast<int>(std::trunc((v - h) * 600.0));
  // A fraction just below 1 can still reach 600 tenths after the product rounds. The excess is
  // carried into the hour, wrapped modulo 24.
  if (tenths >= 600) {
    tenths -= 600;
    h = (h + 1) % 24;
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%dh%02d.%dm", h, tenths / 10, tenths % 10);
  return buf;
}

std::string format_clock(std::string_view t) {
  std::string s = insert_units(t, ":", {":"}, "");
  // Only the first character is checked, because the leading blank of a one-digit hour survives
  // insert_units as " 5:30:12".
  if (!s.empty() && s[0] == ' ') s[0] = '0';
  return s;
}

std::string format_clock_minutes(std::string_view t) {
  std::string s;
  for (char c : t) {
    if (c != ' ') s += c;
  }
  const std::size_t pos = s.find('.');
  if (pos == std::string::npos) return s;
  s[pos] = ':';
  std::size_t colon = pos;
  // A point at index 1 means a one-digit hour. " 5.3012" loses its blank, becomes "5:3012", then
  // "05:3012", and is cut at colon + 3 to "05:30".
  if (pos == 1) {
    s.insert(0, "0");
    ++colon;
  }
  return s.substr(0, std::min(s.size(), colon + 3));
}

tangle_text parse_angle_text(std::string_view text) {
  std::string s(text);
  tangle_text r;
  const std::size_t deg = s.find("°");
  const bool has_deg = deg != std::string::npos;
  const bool has_apostrophe = s.find('\'') != std::string::npos ||
                              s.find("′") != std::string::npos || s.find("″") != std::string::npos;
  if (has_deg) {
    // "12°34'56''" becomes "12.34'56''" here, and after the apostrophes are dropped it becomes the
    // packed 12.3456.
    s.replace(deg, std::string_view("°").size(), ".");
  } else {
    // Only the first "." or "," is turned into the point; any further comma stays and makes
    // parse_real fail.
    const std::size_t p = s.find_first_of(".,");
    if (p != std::string::npos) s[p] = '.';
  }
  std::string cleaned;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\'') continue;
    // "′" and "″" are three bytes each in UTF-8; i += 2 together with the loop's ++i skips the
    // whole sign.
    if (s.compare(i, 3, "′") == 0 || s.compare(i, 3, "″") == 0) {
      i += 2;
      continue;
    }
    cleaned += s[i];
  }
  cleaned = trim_blanks(cleaned);
  // "12°" reads as "12." and is read as 12.0.
  if (!cleaned.empty() && cleaned.back() == '.') cleaned += '0';
  const treal_text v = parse_real(cleaned);
  r.value = v.value;
  r.ok = v.ok;
  r.decimal = !(has_deg || has_apostrophe);
  return r;
}

tclock_text parse_clock_text(std::string_view text) {
  const std::string s = trim_blanks(text);
  tclock_text r;
  // n counts the colons, so parts[n] collects the text after the n-th colon. A third colon returns
  // r with ok false.
  std::string parts[3];
  int n = 0;
  for (char c : s) {
    if (c == ':') {
      if (++n > 2) return r;
    } else {
      parts[n] += c;
    }
  }
  if (!all_digits(parts[0])) return r;
  for (int i = 1; i <= n; ++i) {
    // The hours part may have any number of digits; minutes and seconds have one or two digits and
    // must stay below 60.
    if (!all_digits(parts[i]) || parts[i].size() > 2) return r;
    if (parts[i].size() == 1) parts[i] = "0" + parts[i];
    if (std::atoi(parts[i].c_str()) >= 60) return r;
  }
  // "12:5:30" gives parts "12", "05", "30" and the packed text "12.0530"; "12:05" gives "12.05",
  // and "12" alone stays "12".
  const std::string packed = parts[0] + (n >= 1 ? "." + parts[1] + (n == 2 ? parts[2] : "") : "");
  const treal_text v = parse_real(packed);
  r.value = v.value;
  r.ok = v.ok;
  return r;
}

std::string format_date(int day, int month, int year) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%2d.%2d.%d", day, month, year);
  return buf;
}

std::string format_fixed(int w, int d, double x) {
  char buf[128];
  // The width counts the integer part, the point and the d decimals: format_fixed(3, 2, 5.5) is "
  // 5.50". Negative arguments are clamped to 0.
  std::snprintf(buf, sizeof buf, "%*.*f", std::max(0, w + d + 1), std::max(0, d), x);
  return buf;
}

// The width is always 12 characters before trimming, whatever d is.
std::string format_fixed_trimmed(int d, double x) { return trim_blanks(format_fixed(12 - d - 1, d, x)); }

std::string format_readable(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-Inf" : "Inf";
  if (x == 0.0) return "0";  // also -0
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", x);
  return buf;
}

void append_fixed(std::string& out, double x, int d) {
  char buf[352];  // the longest double in fixed form, 17 decimals and a sign
  const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, std::clamp(d, 0, 17));
  // If the text does not fit or the conversion fails, nothing is appended.
  if (r.ec == std::errc{}) out.append(buf, r.ptr);
}

std::string point_to_comma(std::string_view text) {
  std::string s(text);
  const std::size_t p = s.find('.');
  if (p != std::string::npos) s[p] = ',';
  return s;
}

std::string comma_to_point(std::string_view text) {
  std::string s(text);
  const std::size_t p = s.find(',');
  if (p != std::string::npos) s[p] = '.';
  return s;
}

treal_text parse_real(std::string_view text) {
  const std::string s = trim_blanks(text);
  treal_text r;
  if (s.empty()) return r;
  // Only the characters of a plain decimal number: no "inf", "nan" or hex.
  for (char c : s) {
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.' ||
          c == 'e' || c == 'E')) {
      return r;
    }
  }
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // Text left over, as the second point of "1.2.3", is refused, and so is an overflow such as
  // "1e999", which reads as infinite.
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return r;
  r.value = v;
  r.ok = true;
  return r;
}

void set_short_date_format(std::string_view pattern) {
  std::lock_guard lock(g_date_mutex);
  // An empty pattern restores the default.
  g_short_date_format = pattern.empty() ? "dd.MM.yyyy" : std::string(pattern);
}

std::string format_calendar_date(int day, int month, int year, char separator) {
  const bool gregorian = year > 1582 || (year == 1582 && (month > 10 || (month == 10 && day >= 15)));
  if (!gregorian) {
    // Earlier dates are unpadded: 4, 10, 1582 with '.' reads "4.10.1582".
    return std::to_string(day) + separator + std::to_string(month) + separator + std::to_string(year);
  }
  std::string pattern;
  {
    std::lock_guard lock(g_date_mutex);
    pattern = g_short_date_format;
  }
  std::string out;
  // The pattern is read in runs of one repeated character: "dd.MM.yyyy" gives the runs dd, ., MM,
  // ., yyyy.
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    if (c == 'd') {
      out += run >= 2 ? two_digits(day) : std::to_string(day);
    } else if (c == 'M') {
      out += run >= 2 ? two_digits(month) : std::to_string(month);
    } else if (c == 'y') {
      // A run of one or two y gives the year modulo 100, kept non-negative: year −5 gives 95.
      out += run >= 3 ? std::to_string(year) : two_digits(((year % 100) + 100) % 100);
    } else {
      // Any other character, including letters that are not tokens, is copied as often as it
      // repeats.
      out.append(run, c);
    }
    i += run;
  }
  return out;
}

int decode_packed_day(char c) {
  if (c >= '1' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'V') return c - 'A' + 10;
  return 0;
}

std::string pad_minor_planet_number(std::string_view designation) {
  const std::string s(designation);
  const bool bracketed = !s.empty() && s[0] == '(';
  const std::size_t start = bracketed ? 1 : 0;
  const std::size_t end = bracketed ? s.find(')') : s.find(' ');
  // A bracket without ")" leaves the text unchanged; a plain number may run to the end of the
  // text.
  const std::size_t stop = end == std::string::npos ? (bracketed ? std::string::npos : s.size()) : end;
  if (stop == std::string::npos) return s;
  const std::string number = s.substr(start, stop - start);
  if (!all_digits(number)) return s;
  std::string padded = number;
  // Numbers of five or more digits keep their length.
  if (padded.size() < 5) padded.insert(0, 5 - padded.size(), '0');
  // "(1) Ceres" has start 1 and stop 2, so it reads "(" + "00001" + ") Ceres".
  return s.substr(0, start) + padded + s.substr(stop);
}

}  // namespace sdro
