// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/comet_formats.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "astro/cp1252.h"
#include "astro/language.h"

namespace sdro {
namespace {

// Every writer ends each line with CR LF.
constexpr std::string_view kCrLf = "\r\n";
// The two header lines of write_vds_comets. read_vds_comets looks for "Name und Bezeichnung" in
// the first line, and ignores the dashes line because its name field begins with "-".
constexpr std::string_view kVdsHeader1 =
    "Name und Bezeichnung                    Equ.       T           q          e          w       "
    "node        i      M0v    nv   M0n  nn";
constexpr std::string_view kVdsHeader2 =
    "---------------------------------------+----+--------------+----------+---------+---------+"
    "---------+---------+-----+-----+----+----|";

// A record also fails when its name is empty, so every parser below refuses a nameless comet.
std::optional<tcomet_elements> checked(tcomet_elements r) {
  if (!comet_fault(r).empty() || r.name.empty()) return std::nullopt;
  return r;
}

bool whole_month(double month) { return month >= 1.0 && month <= 12.0 && month == std::floor(month); }

/// Year, month and day with fraction as read from a file → JD, or nothing.
std::optional<double> perihelion_jd(double year, double month, double day) {
  // The year must be whole, and the day must lie in [0, 33). The negated test also refuses a NaN
  // day.
  if (!whole_month(month) || year != std::floor(year) || !(day >= 0.0 && day < 33.0)) return std::nullopt;
  return jd_of_day(static_cast<int>(year), static_cast<int>(month), day);
}

/// The date of a JD as "yyyy-m-d.ddd" (the day whole when the time is 0 h).
std::string homeplanet_date(double jd) {
  int year, month;
  double day;
  day_of_jd(jd, year, month, day);
  char buf[48];
  // For example, 0 h of 2008 September 20 gives "2008-9-20", and noon gives "2008-9-20.500".
  if (day == std::floor(day)) {
    std::snprintf(buf, sizeof buf, "%d-%d-%d", year, month, static_cast<int>(day));
  } else {
    std::snprintf(buf, sizeof buf, "%d-%d-%.3f", year, month, day);
  }
  return buf;
}

std::optional<tcomet_elements> parse_homeplanet_line(std::string_view line) {
  const auto f = split_fields(line, ',');
  // The name, the date, q, e, ω, Ω and i come first. write_homeplanet_comets adds two empty fields
  // after them.
  if (f.size() < 7) return std::nullopt;
  tcomet_elements c;
  if (!read_numbers(f, 2, {&c.q, &c.e, &c.perihelion, &c.node, &c.i})) return std::nullopt;
  // yyyy-m-d.ddd, split at the first two "-" (a leading "-" is the year's sign).
  const std::string_view date = trim_blanks(f[1]);
  // The search starts at index 1, so "-44-3-15.5" reads as year −44, month 3, day 15.5.
  const std::size_t d1 = date.find('-', 1);
  const std::size_t d2 = d1 == std::string_view::npos ? d1 : date.find('-', d1 + 1);
  if (d2 == std::string_view::npos) return std::nullopt;
  const auto y = element_number(date.substr(0, d1));
  const auto m = element_number(date.substr(d1 + 1, d2 - d1 - 1));
  const auto d = element_number(date.substr(d2 + 1));
  if (!y || !m || !d) return std::nullopt;
  const auto t = perihelion_jd(*y, *m, *d);
  if (!t) return std::nullopt;
  c.perihelion_time = *t;
  // The format holds no separate epoch, so the perihelion time serves as one.
  c.epoch = *t;
  c.equinox = 2000.0;
  c.name = element_name(trim_blanks(f[0]));
  return checked(std::move(c));
}

/// Reads the tokens of a line after its name: the numbers into the targets.
bool read_words(std::string_view rest, std::initializer_list<double*> targets) {
  return read_numbers(words(rest), 0, targets);
}

/// The name field: the first `width` characters, trimmed.
std::string name_field(std::string_view line, std::size_t width) {
  return element_name(trim_blanks(line.substr(0, std::min(width, line.size()))));
}

/// One SkyMap line: name, year, month, day with fraction, q, e, ω, Ω, i, M0, n.
std::optional<tcomet_elements> parse_skymap_line(std::string_view line) {
  tcomet_elements c;
  double year = 0.0, month = 0.0, day = 0.0;
  // The order here is q, e, ω, Ω, i, M0 and n, the same as write_skymap_comets writes.
  const auto name =
      skymap_fields(line, {&year, &month, &day, &c.q, &c.e, &c.perihelion, &c.node, &c.i, &c.m0, &c.n});
  if (!name) return std::nullopt;
  const auto t = perihelion_jd(year, month, day);
  if (!t) return std::nullopt;
  c.name = element_name(*name);
  c.perihelion_time = *t;
  c.epoch = *t;
  c.equinox = 2000.0;
  return checked(std::move(c));
}

/// One VDS line: the name in 40 characters, the equinox, the perihelion date
/// yyyymmdd.dddd, q, e, ω, Ω, i and optionally M0 and n (0 when missing).
std::optional<tcomet_elements> parse_vds_line(std::string_view line) {
  // The first 40 characters are the name. Everything after them is split into blank-separated
  // tokens.
  const auto w = words(line.size() > 40 ? line.substr(40) : std::string_view());
  tcomet_elements c;
  double date = 0.0;
  if (!read_numbers(w, 0, {&c.equinox, &date, &c.q, &c.e, &c.perihelion, &c.node, &c.i})) return std::nullopt;
  // M0 and n are optional, and one that is not a number also becomes 0.
  if (w.size() > 7) c.m0 = element_number(w[7]).value_or(0.0);
  if (w.size() > 8) c.n = element_number(w[8]).value_or(0.0);
  // For example, 20080920.5 gives year 2008, month 9 and day 20.5.
  const double year = std::floor(date / 10000.0);
  const double month = std::floor((date - year * 10000.0) / 100.0);
  const auto t = perihelion_jd(year, month, date - year * 10000.0 - month * 100.0);
  if (!t) return std::nullopt;
  c.name = name_field(line, 40);
  c.perihelion_time = *t;
  c.epoch = *t;
  return checked(std::move(c));
}

}  // namespace

std::optional<tcomet_elements> parse_kyrel_comet_line(std::string_view line) {
  const auto f = split_fields(line, ';');
  tcomet_elements c;
  std::array<double*, 10> targets{&c.q, &c.e, &c.i, &c.node, &c.perihelion, &c.equinox,
                                  &c.perihelion_time, &c.m0, &c.n, &c.epoch};
  // present tracks which fields the line gave, so a field written as 0 differs from a missing one
  // for the equinox and the epoch.
  std::array<bool, 10> present{};
  // The targets in order: q, e, i, Ω, ω, equinox, T, M0, n, epoch, from field 1 on. Text that is
  // not a number refuses the whole line.
  for (std::size_t k = 0; k < targets.size(); ++k) {
    *targets[k] = 0.0;
    if (k + 1 >= f.size() || trim_blanks(f[k + 1]).empty()) continue;  // a missing field reads as 0
    const auto v = element_number(f[k + 1]);
    if (!v) return std::nullopt;
    *targets[k] = *v;
    present[k] = true;
  }
  // Without an equinox the angles are of J2000, without an epoch it is T.
  if (!present[5]) c.equinox = 2000.0;
  if (!present[9]) c.epoch = c.perihelion_time;
  c.name = element_name(trim_blanks(f[0]));
  return checked(std::move(c));
}

tcomet_read read_kyrel_comets(std::string_view content, const std::string& file) {
  return read_text_lines<tcomet_elements>(
      content, file, [](std::string_view first) { return first.substr(0, kCometKindLine.size()) == kCometKindLine; },
      parse_kyrel_comet_line);
}

tcomet_read read_homeplanet_comets(std::string_view content, const std::string& file) {
  return read_text_lines<tcomet_elements>(
      content, file,
      [](std::string_view first) {
        // kHomePlanetCometHeader is expected to contain "Perihelion time", so the header from
        // write_homeplanet_comets is recognised.
        return first.substr(0, 4) == "Name" && first.find("Perihelion time") != std::string_view::npos;
      },
      parse_homeplanet_line);
}

tcomet_read read_binary_comets(std::string_view content, const std::string& file) {
  tcomet_read r;
  std::vector<std::size_t> skipped;
  // Only whole records are read, and at most kMaxElementEntries of them.
  const std::size_t count = content.size() / kCometRecordSize;
  for (std::size_t k = 0; k < count; ++k) {
    if (r.records.size() >= kMaxElementEntries) {
      r.notices.push_back(too_many_notice(false));
      break;
    }
    auto c = decode_comet_record(content.substr(k * kCometRecordSize, kCometRecordSize));
    // checked also refuses records without a name. Skipped records are numbered from 1.
    if (!c || !checked(*c)) {
      skipped.push_back(k + 1);
      continue;
    }
    c->displayed = false;
    r.records.push_back(std::move(*c));
  }
  if (!skipped.empty()) r.notices.push_back(skipped_lines_notice(file, skipped));
  // An empty file loads as an empty table. A non-empty file must yield at least one record.
  r.ok = !r.records.empty() || content.empty();
  if (content.size() % kCometRecordSize != 0 && r.records.empty()) r.ok = false;
  return r;
}

tcomet_read read_guide_comets(std::string_view content, const std::string& file) {
  tcomet_read r;
  const auto lines = text_lines(content);
  // The first line must hold a count. Without one, or with a negative one, the file is marked as
  // another kind rather than as damaged.
  const auto count = lines.empty() ? std::nullopt : element_integer(lines[0]);
  if (!count || *count < 0) {
    r.wrong_kind = true;
    return r;
  }
  std::size_t wanted = static_cast<std::size_t>(*count);
  // A count above the cap is lowered, with a notice.
  if (wanted > kMaxElementEntries) {
    wanted = kMaxElementEntries;
    r.notices.push_back(too_many_notice(false));
  }
  bool asteroids = false;
  std::vector<std::size_t> skipped;
  // The count is a promise only: the reading also ends with the file.
  for (std::size_t k = 1; k <= wanted && k < lines.size(); ++k) {
    const std::string_view line = lines[k];
    if (trim_blanks(line).empty()) continue;
    tcomet_elements c;
    double day = 0.0, month = 0.0, year = 0.0, kind = 0.0;
    // The name takes 40 columns. The numbers after it are day, month, year, kind, q, e, i, ω, Ω,
    // equinox, M0 and n.
    const std::string_view rest = line.size() > 40 ? line.substr(40) : std::string_view();
    if (!read_words(rest, {&day, &month, &year, &kind, &c.q, &c.e, &c.i, &c.perihelion, &c.node,
                           &c.equinox, &c.m0, &c.n})) {
      // k is 0-based and counts the count line, so k + 1 is the line number in the file.
      skipped.push_back(k + 1);
      continue;
    }
    // A nonzero kind marks an asteroid row. It is left out silently and reported once by the note
    // below.
    if (kind != 0.0) {
      asteroids = true;
      continue;
    }
    const auto t = perihelion_jd(year, month, day);
    c.name = name_field(line, 40);
    if (!t) {
      skipped.push_back(k + 1);
      continue;
    }
    c.perihelion_time = *t;
    c.epoch = *t;
    if (auto ok = checked(std::move(c))) {
      r.records.push_back(std::move(*ok));
    } else {
      skipped.push_back(k + 1);
    }
  }
  if (asteroids)
    r.notices.push_back({std::string(tr("In der Datei befinden sich auch Bahnelemente für Asteroiden. Diese wurden "
                                        "nicht eingelesen.",
                                        "In the file are orbital Elements for Asteroids. They were not loaded.")),
                         std::string(tr("Hinweis", "Note")), false});
  if (!skipped.empty()) r.notices.push_back(skipped_lines_notice(file, skipped));
  // Unlike the binary reader, this one succeeds even without records.
  r.ok = true;
  return r;
}

tcomet_read read_skymap_comets(std::string_view content, const std::string& file) {
  return read_skymap<tcomet_elements>(content, file, parse_skymap_line);
}

tcomet_read read_vds_comets(std::string_view content, const std::string& file) {
  tcomet_read r;
  const auto lines = text_lines(content);
  if (lines.empty() || lines[0].find("Name und Bezeichnung") == std::string_view::npos) {
    r.wrong_kind = true;
    return r;
  }
  tline_rules rules;
  // Reading starts after the name header line.
  rules.first = 1;
  // Skips the dashes line of kVdsHeader2, whose trimmed name field starts with "-".
  rules.ignore = [](std::string_view line) {
    return trim_blanks(line.substr(0, std::min<std::size_t>(40, line.size()))).substr(0, 1) == "-";
  };
  read_entries<tcomet_elements>(lines, file, rules, parse_vds_line, r);
  return r;
}

// The Minor Planet Center's comet line (0-based columns): perihelion year
// 14,4, month 19,2, day 22,7; q 30,9; e 41,8; ω 51,8; Ω 61,8; i 71,8; epoch
// yyyymmdd 81,8 (may be blank); H 91,4; G 96,4; name 102,56.
std::optional<tcomet_elements> parse_mpc_comet_line(std::string_view line) {
  tcomet_elements c;
  double year = 0.0, month = 0.0, day = 0.0;
  const std::array<std::pair<std::size_t, std::size_t>, 8> cols{
      {{14, 4}, {19, 2}, {22, 7}, {30, 9}, {41, 8}, {51, 8}, {61, 8}, {71, 8}}};
  const std::array<double*, 8> targets{&year, &month, &day, &c.q, &c.e, &c.perihelion, &c.node, &c.i};
  // Every one of these eight columns must hold a number, or the line is refused.
  for (std::size_t k = 0; k < cols.size(); ++k) {
    const auto v = element_number(column(line, cols[k].first, cols[k].second));
    if (!v) return std::nullopt;
    *targets[k] = *v;
  }
  const auto t = perihelion_jd(year, month, day);
  if (!t) return std::nullopt;
  c.perihelion_time = *t;
  c.epoch = *t;
  // A blank or zero epoch keeps the perihelion time. Otherwise yyyymmdd is split, e.g. 20080920
  // gives 2008 September 20.
  if (const auto ymd = element_integer(column(line, 81, 8)); ymd && *ymd > 0) {
    const auto ep = perihelion_jd(static_cast<double>(*ymd / 10000), static_cast<double>(*ymd / 100 % 100),
                                  static_cast<double>(*ymd % 100));
    if (!ep) return std::nullopt;
    c.epoch = *ep;
  }
  // Columns 91 and 96 are stored in m0 and n, defaulting to 0; write_mpc_comets writes m0 and n
  // back to the same columns.
  c.m0 = element_number(column(line, 91, 4)).value_or(0.0);
  c.n = element_number(column(line, 96, 4)).value_or(0.0);
  c.equinox = 2000.0;
  c.name = element_name(trim_blanks(column(line, 102, 56)));
  return checked(std::move(c));
}

tcomet_read read_mpc_comets(std::string_view content, const std::string& file) {
  tcomet_read r;
  const auto lines = text_lines(content);
  // The first line must itself parse as a comet, or the file is marked as another kind.
  if (lines.empty() || !parse_mpc_comet_line(lines[0])) {
    r.wrong_kind = true;
    return r;
  }
  // Default rules: every line is read, from the first one on.
  read_entries<tcomet_elements>(lines, file, tline_rules{}, parse_mpc_comet_line, r);
  return r;
}

std::string write_kyrel_comets(const std::vector<tcomet_elements>& list) {
  std::string out = std::string(kCometKindLine) + "!" + std::string(kCrLf);
  for (const auto& c : list) {
    out += utf8_to_cp1252(c.name);
    // The order matches parse_kyrel_comet_line, so every written field reads back into the same
    // member.
    const std::array<std::pair<double, int>, 10> v{{{c.q, 8}, {c.e, 8}, {c.i, 6}, {c.node, 6},
                                                    {c.perihelion, 6}, {c.equinox, 2},
                                                    {c.perihelion_time, 5}, {c.m0, 2}, {c.n, 2},
                                                    {c.epoch, 5}}};
    for (const auto& [x, d] : v) out += ";" + fixed_text(d, x, true);
    out += kCrLf;
  }
  return out;
}

std::string write_homeplanet_comets(const std::vector<tcomet_elements>& list) {
  std::string out = std::string(kHomePlanetCometHeader) + std::string(kCrLf);
  for (const auto& c : list) {
    // Seven fields in the order parse_homeplanet_line reads, then two empty ones.
    out += utf8_to_cp1252(c.name) + "," + homeplanet_date(c.perihelion_time) + "," + fixed_text(8, c.q, false) +
           "," + fixed_text(8, c.e, false) + "," + fixed_text(6, c.perihelion, false) + "," +
           fixed_text(6, c.node, false) + "," + fixed_text(6, c.i, false) + ",," + std::string(kCrLf);
  }
  return out;
}

std::string write_binary_comets(const std::vector<tcomet_elements>& list) {
  std::string out;
  out.reserve(list.size() * kCometRecordSize);
  for (const auto& c : list) out += encode_comet_record(c);
  return out;
}

std::string write_guide_comets(const std::vector<tcomet_elements>& list) {
  // The first line is the count that read_guide_comets reads.
  std::string out = std::to_string(list.size()) + std::string(kCrLf);
  for (const auto& c : list) {
    int year, month;
    double day;
    day_of_jd(c.perihelion_time, year, month, day);
    char head[32];
    // Month and year follow the day, then 0.0 as the kind, so read_guide_comets takes each row as
    // a comet.
    std::snprintf(head, sizeof head, " %3d%5d   0.0", month, year);
    // The name is padded to 43 columns. A name of up to 40 characters leaves blanks before the
    // day, since the reader splits tokens after column 40.
    out += left_field(utf8_to_cp1252(c.name), 43) + fixed_field(7, 4, day) + head + fixed_field(18, 7, c.q) +
           fixed_field(12, 7, c.e) + fixed_field(12, 7, c.i) + fixed_field(12, 7, c.perihelion) +
           fixed_field(12, 7, c.node) + fixed_field(7, 1, c.equinox) + "   " + fixed_field(4, 1, c.m0) +
           fixed_field(5, 1, c.n) + "   " + std::string(kCrLf);
  }
  return out;
}

std::string write_skymap_comets(const std::vector<tcomet_elements>& list) {
  std::string out;
  for (const auto& c : list) {
    int year, month;
    double day;
    day_of_jd(c.perihelion_time, year, month, day);
    char head[32];
    std::snprintf(head, sizeof head, "%5d %02d", year, month);
    // The name is padded to 46 columns, as in the asteroid writer. The numbers follow the order
    // parse_skymap_line reads.
    out += left_field(utf8_to_cp1252(c.name), 46) + head + fixed_field(7, 3, day) + fixed_field(9, 6, c.q) +
           fixed_field(9, 6, c.e) + fixed_field(8, 3, c.perihelion) + fixed_field(8, 3, c.node) +
           fixed_field(8, 3, c.i) + fixed_field(5, 1, c.m0) + fixed_field(5, 1, c.n) + "   " + std::string(kCrLf);
  }
  return out;
}

std::string write_vds_comets(const std::vector<tcomet_elements>& list) {
  std::string out = std::string(kVdsHeader1) + std::string(kCrLf) + std::string(kVdsHeader2) + std::string(kCrLf);
  for (const auto& c : list) {
    int year, month;
    double day;
    day_of_jd(c.perihelion_time, year, month, day);
    char date[48];
    // For example, equinox 2000 and 2008 September 20.5 give "2000 20080920.5000". The "0" keeps
    // two digits for days below 10, so parse_vds_line still sees yyyymmdd.dddd. The equinox is
    // truncated to a whole year.
    std::snprintf(date, sizeof date, "%4d %4d%02d%s%.4f", static_cast<int>(std::trunc(c.equinox)), year, month,
                  day < 10.0 ? "0" : "", day);
    // Padding to 40 columns puts the equinox after the name field, where parse_vds_line starts its
    // tokens.
    out += left_field(utf8_to_cp1252(c.name), 40) + date + fixed_field(11, 6, c.q) + fixed_field(10, 6, c.e) +
           fixed_field(10, 4, c.perihelion) + fixed_field(10, 4, c.node) + fixed_field(10, 4, c.i) +
           fixed_field(8, 3, c.m0) + fixed_field(6, 3, c.n) + "   " + std::string(kCrLf);
  }
  return out;
}

std::string write_mpc_comets(const std::vector<tcomet_elements>& list) {
  std::string out;
  for (const auto& c : list) {
    int year, month, ey, em;
    double day, eday;
    day_of_jd(c.perihelion_time, year, month, day);
    day_of_jd(c.epoch, ey, em, eday);
    char buf[160];
    // 14 blanks put the year at column 14, the month at 19, the day at 22, q at 30, e at 41, ω at
    // 51, Ω at 61, i at 71, the epoch at 81, m0 at 91, n at 96 and the name at 102, as
    // parse_mpc_comet_line reads them.
    std::snprintf(buf, sizeof buf, "%-14s%4d %02d %7.4f %9.6f  %8.6f  %8.4f  %8.4f  %8.4f  %04d%02d%02d  %4.1f %4.1f  ",
                  "", year, month, day, c.q, c.e, c.perihelion, c.node, c.i, ey, em,
                  static_cast<int>(std::floor(eday)), c.m0, c.n);
    out += std::string(buf) + utf8_to_cp1252(c.name) + std::string(kCrLf);
  }
  return out;
}

}  // namespace sdro
