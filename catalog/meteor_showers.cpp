// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/meteor_showers.h"

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

#include "astro/cp1252.h"
#include "astro/language.h"
#include "astro/list_search.h"
#include "astro/text_format.h"

namespace sdro {
namespace {

// The number of fields in a shower line.
constexpr std::size_t kFieldCount = 6;
/// A longer file is no list of meteor showers.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;
// The highest hourly rate accepted.
constexpr int kMaxRate = 100000;

/// The six fields: five cut at ";", the sixth the rest of the line.
bool split_fields(std::string_view line, std::array<std::string_view, kFieldCount>& fields) {
  // Cuts five times at ";". A line with fewer than five semicolons is refused. Any extra
  // semicolons stay in the sixth field, which then fails to parse as a number.
  for (std::size_t i = 0; i + 1 < kFieldCount; ++i) {
    const std::size_t semicolon = line.find(';');
    if (semicolon == std::string_view::npos) return false;
    fields[i] = line.substr(0, semicolon);
    line.remove_prefix(semicolon + 1);
  }
  fields[kFieldCount - 1] = line;
  return true;
}

/// A number field (first "," read as "."), within [low, high].
bool number_in(std::string_view field, double low, double high, double& value) {
  const treal_text r = parse_real(comma_to_point(field));
  // NaN has to be tested explicitly because every comparison with it is false. For example,
  // "3,0667" is read as 3.0667.
  if (!r.ok || !std::isfinite(r.value) || r.value < low || r.value > high) return false;
  value = r.value;
  return true;
}

bool whole_in(std::string_view field, int low, int high, int& value) {
  double v = 0.0;
  // The bounds are checked as doubles, so "12.0" is accepted as 12 and "12.5" is refused.
  if (!number_in(field, low, high, v) || v != std::floor(v)) return false;
  value = static_cast<int>(v);
  return true;
}

// Strips only spaces and tabs.
std::string trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

tmeteorline parse_meteor_line(std::string_view line, tmeteorstrom& shower) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  // A line of only blanks is not empty and has no ";", so it counts as damaged, not as a comment.
  if (line.empty() || line.front() == ':') return tmeteorline::comment;
  std::array<std::string_view, kFieldCount> f;
  if (!split_fields(line, f)) return tmeteorline::damaged;
  // Parsed into a local record so that `shower` is assigned only when every field is valid.
  tmeteorstrom s;
  // The name is converted to UTF-8, trimmed and cut to 30 characters. A name that is blank after
  // trimming makes the line damaged.
  s.name = utf8_prefix(trimmed(text_to_utf8(f[0])), kMeteorNameLength);
  if (s.name.empty()) return tmeteorline::damaged;
  if (!whole_in(f[1], 1, 31, s.day) || !whole_in(f[2], 1, 12, s.month) || !whole_in(f[3], 0, kMaxRate, s.rate) ||
      !number_in(f[4], 0.0, 24.0, s.ra_hours) || !number_in(f[5], -90.0, 90.0, s.dec))
    return tmeteorline::damaged;
  shower = s;
  return tmeteorline::shower;
}

tmeteorstrom builtin_meteor_shower() {
  // The Perseids: maximum on 12 August, rate 200, radiant at 3.0667 h and +58°.
  return {std::string(tr("Perseiden", "Perseids")), 12, 8, 200, 3.066666667, 58.0};
}

tmeteorload load_meteor_showers(const std::filesystem::path& file, tmeteorliste& list) {
  tmeteorload result;
  std::error_code ec;
  // Only a clean "does not exist" gives the built-in shower. If `exists` itself fails, the code
  // goes on and the size and open checks below decide.
  if (!std::filesystem::exists(file, ec) && !ec) {
    list = {builtin_meteor_shower()};
    result.ok = true;
    result.file_missing = true;
    return result;
  }
  const std::string name = file.filename().string();
  const auto size = std::filesystem::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  if (ec || !in) {
    result.message = name + std::string(tr(" kann nicht gelesen werden", " cannot be read"));
    return result;
  }
  // 1 << 20 bytes, which is 1,048,576.
  if (size > kMaxFileBytes) {
    result.message = name + std::string(tr(" ist zu groß für eine Liste von Meteorströmen (über 1 MB)",
                                           " is too large for a list of meteor showers (over 1 MB)"));
    return result;
  }
  // Showers are collected here so that `list` stays untouched on every refusal below.
  tmeteorliste read;
  std::string line;
  // Counts every line, comments included, so the number in a message matches the line in the file.
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    tmeteorstrom s;
    switch (parse_meteor_line(line, s)) {
      case tmeteorline::comment: break;
      case tmeteorline::shower: read.push_back(std::move(s)); break;
      // The first damaged line stops reading, and nothing is kept.
      case tmeteorline::damaged:
        result.message = name + std::string(tr(", Zeile ", ", line ")) + std::to_string(number) +
                         std::string(tr(": erwartet Name;Tag;Monat;Rate;Rektaszension (h);Deklination (°) mit "
                                        "Tag 1..31, Monat 1..12, Rate ab 0, RA 0..24, Dekl. -90..90",
                                        ": expected name;day;month;rate;right ascension (h);declination (°) "
                                        "with day 1..31, month 1..12, rate from 0, RA 0..24, Dec -90..90"));
        return result;
    }
  }
  // Tells a read error apart from the normal end of the file, both of which end the loop.
  if (in.bad()) {
    result.message = name + std::string(tr(" kann nicht gelesen werden", " cannot be read"));
    return result;
  }
  if (read.empty()) {
    result.message = name + std::string(tr(" enthält keinen Meteorstrom", " holds no meteor shower"));
    return result;
  }
  list = std::move(read);
  result.ok = true;
  return result;
}

int find_meteor_shower(const tmeteorliste& list, std::string_view text) {
  // Any text that parses as a number is taken only as a number. For example, "3" gives 3 when the
  // list has at least three showers, but "0", "2.5" or a number past the end give 0, with no name
  // search.
  const treal_text number = parse_real(text);
  if (number.ok) {
    const double n = number.value;
    return n >= 1.0 && n <= static_cast<double>(list.size()) && n == std::floor(n) ? static_cast<int>(n) : 0;
  }
  std::vector<std::string> entries;
  for (const tmeteorstrom& s : list) entries.push_back(meteor_list_entry(s));
  // Searches the same lines the chooser shows and turns the 0-based index into a 1-based number.
  const tlist_search_result r = list_search(entries, text);
  return r.status == tlist_search_status::found ? static_cast<int>(r.index) + 1 : 0;
}

std::string meteor_list_entry(const tmeteorstrom& s) {
  // For example, the built-in shower gives "Perseiden, (12.8.)" in German.
  return s.name + ", (" + std::to_string(s.day) + "." + std::to_string(s.month) + ".)";
}

}  // namespace sdro
