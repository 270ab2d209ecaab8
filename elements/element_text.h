// Pieces shared by the readers and writers of the element files: lines,
// numbers with a decimal point or comma, fixed columns, free-format
// tokens, and the notices a load reports.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdro {

/// An element table holds at most this many entries.
inline constexpr std::size_t kMaxElementEntries = 32000;

/// A message of a load, built in the current language; shown only when the
/// user opened the file.
struct telement_notice {
  std::string text;
  std::string caption;
  bool error = false;  ///< error icon (else information)
};

/// What a reader produced. Nothing is applied unless `ok`.
template <class R>
struct tread_result {
  bool ok = false;
  bool wrong_kind = false;  ///< the first line is not this format's (the caller may try another)
  std::vector<R> records;
  std::vector<telement_notice> notices;
  std::string error;  ///< why the load failed (empty: the generic invalid-format text)
};

/// The lines of a text (CR LF, LF or CR), without their line ends; a last
/// empty line after the final line end is not counted.
std::vector<std::string_view> text_lines(std::string_view text);

/// Blanks removed, the first "," read as the decimal point: the number, or
/// nothing for any other text.
std::optional<double> element_number(std::string_view text);
/// The same for a whole number.
std::optional<long> element_integer(std::string_view text);

/// The characters [from, from + length) of a line (0-based; short lines give less).
std::string_view column(std::string_view line, std::size_t from, std::size_t length);

/// The fields of a line between separators (an empty line gives one empty field).
std::vector<std::string_view> split_fields(std::string_view line, char separator);
/// element_number of fields[first], fields[first + 1] … into the targets;
/// false when a field is missing or not a number.
bool read_numbers(const std::vector<std::string_view>& fields, std::size_t first,
                  std::initializer_list<double*> targets);

/// Whitespace-separated words.
std::vector<std::string_view> words(std::string_view text);

/// Blanks trimmed on both sides.
std::string_view trim_blanks(std::string_view text);

/// Fixed-point text with d decimals and no blanks; `comma` writes the
/// decimal point as ",".
std::string fixed_text(int decimals, double x, bool comma);
/// Fixed-point text right-aligned in a field of `width` characters.
std::string fixed_field(int width, int decimals, double x);
/// Text left-aligned (padded with blanks) in a field of `width` characters.
std::string left_field(std::string_view text, std::size_t width);

/// The notice for lines a reader skipped: the file and the first line numbers.
telement_notice skipped_lines_notice(const std::string& file, const std::vector<std::size_t>& lines);
/// "Es wurden nur die ersten 32000 Datensätze eingelesen!" with caption
/// "Datei zu groß!"; `database` gives the ASTORB/MPCORB wording and caption.
telement_notice too_many_notice(bool database);
/// "Die Datei FILE hat vermutlich ein ungültiges Format."
std::string invalid_format_text(const std::string& file);
/// The file and 1-based line number of a fault, followed by the reason.
std::string line_fault_text(const std::string& file, std::size_t line, std::string_view why);

/// The German or English text by the current language.
std::string current_language_text(std::string_view de, std::string_view en);

/// Calendar date with the day's fraction → JD ("1997 4 1.5" → 2450540.0).
double jd_of_day(int year, int month, double day_with_fraction);
/// JD → year, month and day with fraction.
void day_of_jd(double jd, int& year, int& month, double& day);

/// How a reader goes through the lines of a file.
struct tline_rules {
  std::size_t first = 0;  ///< the first line that may hold an entry
  /// Lines passed over without a word (besides empty ones).
  std::function<bool(std::string_view)> ignore = {};
  /// A damaged line refuses the whole file (else it is skipped and listed).
  bool refuse_damaged = false;
  std::string_view damaged_de, damaged_en;  ///< what a refused line is not ("keine SkyMap-Zeile")
  bool database = false;  ///< the wording of the 32000 notice for ASTORB and MPCORB
};

/// Reads the entries of `lines` by `rules`: at most 32000, damaged lines
/// skipped and listed in one notice, or the first one refusing the file
/// (no records, the error naming file and line). Sets `ok` unless refused.
template <class R>
void read_entries(const std::vector<std::string_view>& lines, const std::string& file, const tline_rules& rules,
                  const std::function<std::optional<R>(std::string_view)>& parse, tread_result<R>& r) {
  std::vector<std::size_t> skipped;
  for (std::size_t k = rules.first; k < lines.size(); ++k) {
    const std::string_view line = lines[k];
    if (trim_blanks(line).empty() || (rules.ignore && rules.ignore(line))) continue;
    if (r.records.size() >= kMaxElementEntries) {
      r.notices.push_back(too_many_notice(rules.database));
      break;
    }
    if (auto e = parse(line)) {
      r.records.push_back(std::move(*e));
    } else if (rules.refuse_damaged) {
      r.records.clear();
      r.notices.clear();
      r.error = line_fault_text(file, k + 1, current_language_text(rules.damaged_de, rules.damaged_en));
      return;
    } else {
      skipped.push_back(k + 1);
    }
  }
  if (!skipped.empty()) r.notices.push_back(skipped_lines_notice(file, skipped));
  r.ok = true;
}

/// The text formats with a first line of their own (formats 0 and 3): every
/// other line that is neither empty nor begins with ":" is one entry.
template <class R>
tread_result<R> read_text_lines(std::string_view content, const std::string& file,
                                const std::function<bool(std::string_view)>& first_line_ok,
                                const std::function<std::optional<R>(std::string_view)>& parse) {
  tread_result<R> r;
  const auto lines = text_lines(content);
  if (lines.empty() || !first_line_ok(lines[0])) {
    r.wrong_kind = true;
    return r;
  }
  if (lines.size() < 2) return r;
  tline_rules rules;
  rules.first = 1;
  rules.ignore = [](std::string_view line) { return line.front() == ':'; };
  read_entries(lines, file, rules, parse, r);
  return r;
}

/// A SkyMap file: not SkyMap when its first line has 161 characters or
/// more; a damaged line refuses the file; an empty file fails.
template <class R>
tread_result<R> read_skymap(std::string_view content, const std::string& file,
                            const std::function<std::optional<R>(std::string_view)>& parse) {
  tread_result<R> r;
  const auto lines = text_lines(content);
  if (lines.empty() || lines[0].size() >= 161) {
    r.wrong_kind = true;
    return r;
  }
  tline_rules rules;
  rules.refuse_damaged = true;
  rules.damaged_de = "keine SkyMap-Zeile";
  rules.damaged_en = "not a SkyMap line";
  read_entries(lines, file, rules, parse, r);
  r.ok = r.ok && !r.records.empty();
  return r;
}

/// A line of a SkyMap file: the last `count` words are numbers read into
/// the targets, the name is what stands before them (the writers leave 46
/// characters for it, older files 35 or 45 and two blanks). Nothing when
/// a number is missing or unreadable.
std::optional<std::string> skymap_fields(std::string_view line, std::initializer_list<double*> targets);

}  // namespace sdro
