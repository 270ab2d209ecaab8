// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/element_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "astro/calendar.h"
#include "astro/language.h"
#include "astro/text_format.h"

namespace sdro {

// A CR directly followed by LF counts as one line end, while a lone CR or LF ends a line on its
// own, so "a\r\nb\n" gives {"a", "b"}. Empty lines in between are kept; the loop stops once start
// reaches the end, so no empty line follows the final line end.
std::vector<std::string_view> text_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

// Blanks and tabs anywhere are dropped and only the first comma becomes a point, so "1 234,5"
// reads as 1234.5; a second comma goes to parse_real as it stands. Text parse_real rejects, or a
// value that is not finite, gives nothing.
std::optional<double> element_number(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  bool comma_done = false;
  for (char c : text) {
    if (c == ' ' || c == '\t') continue;
    if (c == ',' && !comma_done) {
      s += '.';
      comma_done = true;
      continue;
    }
    s += c;
  }
  if (s.empty()) return std::nullopt;
  const treal_text v = parse_real(s);
  if (!v.ok || !std::isfinite(v.value)) return std::nullopt;
  return v.value;
}

std::optional<long> element_integer(std::string_view text) {
  const std::string_view t = trim_blanks(text);
  // Nine characters at most after trimming keep the value within 999999999, which fits even a
  // 32-bit long; a sign alone fails at the next check.
  if (t.empty() || t.size() > 9) return std::nullopt;
  long v = 0;
  std::size_t k = 0;
  const bool negative = t[0] == '-';
  if (t[0] == '-' || t[0] == '+') k = 1;
  if (k == t.size()) return std::nullopt;
  for (; k < t.size(); ++k) {
    if (t[k] < '0' || t[k] > '9') return std::nullopt;
    v = v * 10 + (t[k] - '0');
  }
  return negative ? -v : v;
}

// A start beyond the line gives an empty view; otherwise substr cuts the length short at the
// line's end.
std::string_view column(std::string_view line, std::size_t from, std::size_t length) {
  if (from >= line.size()) return {};
  return line.substr(from, length);
}

// "a;;b" gives {"a", "", "b"}, and a trailing separator adds a last empty field.
std::vector<std::string_view> split_fields(std::string_view line, char separator) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = line.find(separator, start);
    fields.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return fields;
}

bool read_numbers(const std::vector<std::string_view>& fields, std::size_t first,
                  std::initializer_list<double*> targets) {
  std::size_t k = first;
  for (double* t : targets) {
    // Targets before a missing or unreadable field have already been written when false comes
    // back.
    if (k >= fields.size()) return false;
    const auto v = element_number(fields[k++]);
    if (!v) return false;
    *t = *v;
  }
  return true;
}

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t k = 0;
  while (k < text.size()) {
    while (k < text.size() && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
    const std::size_t start = k;
    while (k < text.size() && !std::isspace(static_cast<unsigned char>(text[k]))) ++k;
    if (k > start) out.push_back(text.substr(start, k - start));
  }
  return out;
}

std::string_view trim_blanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::string fixed_text(int decimals, double x, bool comma) {
  std::string s = format_fixed_trimmed(decimals, x);
  return comma ? point_to_comma(s) : s;
}

std::string fixed_field(int width, int decimals, double x) {
  char buf[64];
  // A value wider than width is not cut, and buf holds at most 63 characters.
  std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, x);
  return buf;
}

std::string left_field(std::string_view text, std::size_t width) {
  std::string s(text);
  // Longer text is kept whole, so the field then runs past width.
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

telement_notice skipped_lines_notice(const std::string& file, const std::vector<std::size_t>& lines) {
  std::string list;
  // At most ten line numbers are listed, followed by "…", while the count is the total: twelve
  // skipped lines report 12 and show the first ten numbers.
  const std::size_t shown = std::min<std::size_t>(lines.size(), 10);
  for (std::size_t k = 0; k < shown; ++k) list += (k ? ", " : "") + std::to_string(lines[k]);
  if (lines.size() > shown) list += ", …";
  return {std::string(tr("Die Datei ", "The File ")) + file + ": " + std::to_string(lines.size()) +
              std::string(tr(" beschädigte Zeilen wurden übersprungen (Zeile ",
                             " damaged lines were skipped (line ")) +
              list + ").",
          std::string(tr("Hinweis", "Note")), false};
}

telement_notice too_many_notice(bool database) {
  const std::string n = std::to_string(kMaxElementEntries);
  if (database)
    return {std::string(tr("Es wurden nur die ersten ", "Only the first ")) + n +
                std::string(tr(" Datensätze aus der Astorb-Datenbank wurden eingelesen!", " Datasets were loaded!")),
            std::string(tr("Datenbank zu groß", "Database too large")), false};
  return {std::string(tr("Es wurden nur die ersten ", "Only the first ")) + n +
              std::string(tr(" Datensätze eingelesen!", " Datasets were loaded!")),
          std::string(tr("Datei zu groß!", "File too large!")), false};
}

std::string invalid_format_text(const std::string& file) {
  return std::string(tr("Die Datei ", "The File ")) + file +
         std::string(tr(" hat vermutlich ein ungültiges Format.", " has probalby an invalid Format."));
}

std::string line_fault_text(const std::string& file, std::size_t line, std::string_view why) {
  return std::string(tr("Die Datei ", "The File ")) + file + std::string(tr(", Zeile ", ", line ")) +
         std::to_string(line) + ": " + std::string(why);
}

std::string current_language_text(std::string_view de, std::string_view en) { return std::string(tr(de, en)); }

std::optional<std::string> skymap_fields(std::string_view line, std::initializer_list<double*> targets) {
  const auto w = words(line);
  // At least one word must stand before the numbers, or there is no name.
  if (w.size() <= targets.size()) return std::nullopt;
  const std::size_t first = w.size() - targets.size();
  if (!read_numbers(w, first, targets)) return std::nullopt;
  // The words are views into line, so the first number's offset in line marks where the name ends;
  // blanks inside the name are kept, and only its ends are trimmed.
  const std::size_t name_end = static_cast<std::size_t>(w[first].data() - line.data());
  return std::string(trim_blanks(line.substr(0, name_end)));
}

double jd_of_day(int year, int month, double day_with_fraction) {
  // calendar_to_jd takes day, month, year and hour, so the fraction goes over as hours: day 1.5
  // becomes day 1 at 12 h.
  const double whole = std::floor(day_with_fraction);
  return calendar_to_jd(static_cast<int>(whole), month, year, (day_with_fraction - whole) * 24.0);
}

void day_of_jd(double jd, int& year, int& month, double& day) {
  const tcalendar_date d = jd_to_calendar(jd);
  year = d.year;
  month = d.month;
  // The hour is folded back into the day's fraction, the reverse of jd_of_day.
  day = d.day + d.hour / 24.0;
}

}  // namespace sdro
