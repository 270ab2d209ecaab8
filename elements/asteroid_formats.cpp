// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/asteroid_formats.h"

#include <array>
#include <cmath>
#include <functional>

#include "astro/calendar.h"
#include "astro/cp1252.h"
#include "astro/orbits.h"
#include "astro/text_format.h"
#include "astro/language.h"
#include "elements/element_names.h"

namespace sdro {
namespace {

// Every writer ends each line with CR LF.
constexpr std::string_view kCrLf = "\r\n";
// MJD 0 is JD 2400000.5. HomePlanet files hold the epoch in MJD: it is added here on reading and
// subtracted again in write_homeplanet_asteroids.
constexpr double kMjdToJd = 2400000.5;


// Shared by all the parsers, so each line with impossible elements is refused the same way as one
// that does not parse.
std::optional<tasteroid_elements> checked(tasteroid_elements r) {
  if (!asteroid_fault(r).empty()) return std::nullopt;
  return r;
}

// Ten comma fields in the order of kHomePlanetAsteroidHeader: the name, then H, G, M, ω, Ω, i, e,
// a and the epoch in MJD. Fields beyond the tenth are ignored.
std::optional<tasteroid_elements> parse_homeplanet_line(std::string_view line) {
  const auto f = split_fields(line, ',');
  if (f.size() < 10) return std::nullopt;
  tasteroid_elements e;
  double mjd = 0.0;
  if (!read_numbers(f, 1, {&e.h, &e.g, &e.mean_anomaly, &e.perihelion, &e.node, &e.i, &e.e, &e.a, &mjd}))
    return std::nullopt;
  e.name = normalize_asteroid_name(element_name(f[0]));
  e.equinox = 2000.0;
  // The format holds no daily motion, so 0 is stored; write_mpcorb then derives the motion from a.
  e.daily_motion = 0.0;
  e.epoch = mjd + kMjdToJd;
  return checked(std::move(e));
}

/// The Minor Planet Center's columns (0-based): packed designation 0,7; H 8,5;
/// G 14,5; epoch 20,5; M 26,9; ω 37,9; Ω 48,9; i 59,9; e 70,9; n 80,11;
/// a 92,11; readable designation 166,28.
std::optional<tasteroid_elements> parse_mpcorb_line(std::string_view line) {
  tasteroid_elements e;
  // A bad packed epoch refuses the line before any number is read.
  const auto epoch = packed_epoch_jd(trim_blanks(column(line, 20, 5)));
  if (!epoch) return std::nullopt;
  e.epoch = *epoch;
  // cols and targets pair by index. G comes last, so when it is blank the loop can stop early
  // without skipping any other field.
  const std::array<std::pair<std::size_t, std::size_t>, 9> cols{
      {{8, 5}, {26, 9}, {37, 9}, {48, 9}, {59, 9}, {70, 9}, {80, 11}, {92, 11}, {14, 5}}};
  const std::array<double*, 9> targets{&e.h, &e.mean_anomaly, &e.perihelion, &e.node, &e.i, &e.e,
                                       &e.daily_motion, &e.a, &e.g};
  for (std::size_t k = 0; k < cols.size(); ++k) {
    const std::string_view text = column(line, cols[k].first, cols[k].second);
    if (k == 8 && trim_blanks(text).empty()) break;  // G may be blank: 0.15
    const auto v = element_number(text);
    if (!v) return std::nullopt;
    *targets[k] = *v;
  }
  e.equinox = 2000.0;
  std::string_view name = trim_blanks(column(line, 166, 28));
  // When the readable designation at column 166 is blank, the packed designation becomes the name.
  if (name.empty()) name = trim_blanks(column(line, 0, 7));
  if (name.empty()) return std::nullopt;
  e.name = normalize_asteroid_name(element_name(name));
  return checked(std::move(e));
}

/// One ASTORB line: name 0,25; H 42,5; G 48,5; from column 94 on the arc
/// length and number of observations, then the epoch (yyyymmdd), M, ω, Ω,
/// i, e, a.
std::optional<tasteroid_elements> parse_astorb_line(std::string_view line) {
  tasteroid_elements e;
  const auto h = element_number(column(line, 42, 5));
  const auto g = element_number(column(line, 48, 5));
  const auto tail = words(column(line, 94, std::string_view::npos));
  std::size_t at = 0;
  while (at < tail.size() && !(tail[at].size() == 8 && element_integer(tail[at]))) ++at;
  if (!h || !g || at + 6 >= tail.size()) return std::nullopt;
  // For example, 20080920 splits into year 2008, month 9 and day 20.
  const long ymd = *element_integer(tail[at]);
  const int year = static_cast<int>(ymd / 10000), month = static_cast<int>(ymd / 100 % 100),
            day = static_cast<int>(ymd % 100);
  if (month < 1 || month > 12 || day < 1 || day > 31 ||
      !read_numbers(tail, at + 1, {&e.mean_anomaly, &e.perihelion, &e.node, &e.i, &e.e, &e.a}))
    return std::nullopt;
  // The epoch is 0 h of that date.
  e.epoch = calendar_to_jd(day, month, year, 0.0);
  e.h = *h;
  e.g = *g;
  e.equinox = 2000.0;
  e.daily_motion = 0.0;
  e.name = normalize_asteroid_name(element_name(trim_blanks(column(line, 0, 25))));
  if (e.name.empty()) return std::nullopt;
  return checked(std::move(e));
}

/// One SkyMap line: name, year, month, day with fraction, M, a, e, ω, Ω, i, H, G.
std::optional<tasteroid_elements> parse_skymap_line(std::string_view line) {
  tasteroid_elements e;
  double year = 0.0, month = 0.0, day = 0.0;
  // skymap_fields returns the name and fills the numbers. Here a comes before e, unlike MPCORB.
  const auto name = skymap_fields(line, {&year, &month, &day, &e.mean_anomaly, &e.a, &e.e, &e.perihelion, &e.node,
                                         &e.i, &e.h, &e.g});
  // The year and month must be whole. The day may carry a fraction, which jd_of_day adds to the
  // date.
  if (!name || !(month >= 1 && month <= 12) || year != std::floor(year) || month != std::floor(month))
    return std::nullopt;
  e.name = normalize_asteroid_name(element_name(*name));
  if (e.name.empty()) return std::nullopt;
  e.equinox = 2000.0;
  e.daily_motion = 0.0;
  e.epoch = jd_of_day(static_cast<int>(year), static_cast<int>(month), day);
  return checked(std::move(e));
}

/// Packed number of the Minor Planet Center: 5 digits, or a letter for the
/// ten-thousands from 100000 on (A = 10 … Z = 35, a = 36 … z = 61).
std::string packed_number(long number) {
  // Below 100000 the number is five zero-padded digits, e.g. 433 gives "00433".
  if (number < 100000) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%05ld", number);
    return buf;
  }
  // For example, 123456 has head 12, which gives letter 'C' and "C3456". A head above 61 (620000
  // and up) gives an empty string, and write_mpcorb then leaves the designation blank.
  const long head = number / 10000;
  if (head > 61) return {};
  const char letter = static_cast<char>(head < 36 ? 'A' + (head - 10) : 'a' + (head - 36));
  char buf[8];
  std::snprintf(buf, sizeof buf, "%c%04ld", letter, number % 10000);
  return buf;
}

// Values 0–9 map to digits and 10 upward to letters from 'A', so month 10 is 'A' and day 31 is
// 'V'.
char packed_digit(int v) {
  return static_cast<char>(v < 10 ? '0' + v : 'A' + (v - 10));
}

/// The number in a name's parentheses or its leading number; −1 without one.
long asteroid_number(std::string_view name) {
  // "(433) Eros" and "433 Eros" both give 433. Without parentheses, the text before the first
  // blank is taken. A result that is zero or negative becomes -1.
  std::string_view digits;
  if (const std::size_t open = name.find('('); open != std::string_view::npos) {
    const std::size_t close = name.find(')', open);
    if (close != std::string_view::npos) digits = trim_blanks(name.substr(open + 1, close - open - 1));
  } else {
    digits = name.substr(0, name.find(' '));
  }
  const auto n = element_integer(digits);
  return n && *n > 0 ? *n : -1;
}

}  // namespace

std::optional<tasteroid_elements> parse_kyrel_asteroid_line(std::string_view line) {
  const auto f = split_fields(line, ';');
  if (f.size() < 11) return std::nullopt;
  tasteroid_elements e;
  // Ten numbers from field 1 on, in the order a, e, i, Ω, ω, M, n, equinox, epoch, H.
  if (!read_numbers(f, 1, {&e.a, &e.e, &e.i, &e.node, &e.perihelion, &e.mean_anomaly, &e.daily_motion,
                           &e.equinox, &e.epoch, &e.h}))
    return std::nullopt;
  e.g = kDefaultSlope;
  // G is an optional twelfth field. When it is missing or blank, kDefaultSlope stays; text that is
  // not a number refuses the line.
  if (f.size() > 11 && !trim_blanks(f[11]).empty()) {
    const auto g = element_number(f[11]);
    if (!g) return std::nullopt;
    e.g = *g;
  }
  e.name = normalize_asteroid_name(element_name(f[0]));
  // A name that is only blanks refuses the line.
  if (trim_blanks(e.name).empty()) return std::nullopt;
  return checked(std::move(e));
}

tasteroid_read read_kyrel_asteroids(std::string_view content, const std::string& file) {
  return read_text_lines<tasteroid_elements>(
      content, file, [](std::string_view first) { return first.substr(0, kAsteroidKindLine.size()) == kAsteroidKindLine; },
      parse_kyrel_asteroid_line);
}

tasteroid_read read_homeplanet_asteroids(std::string_view content, const std::string& file) {
  return read_text_lines<tasteroid_elements>(
      content, file,
      [](std::string_view first) { return first.substr(0, 4) == "Name" && first.find("anom", 1) != std::string_view::npos; },
      parse_homeplanet_line);
}

tasteroid_read read_binary_asteroids(std::string_view content, const std::string& file) {
  tasteroid_read r;
  std::vector<std::size_t> skipped;
  // Only whole records are read; a trailing partial record is left out of the count.
  const std::size_t count = content.size() / kAsteroidRecordSize;
  for (std::size_t k = 0; k < count; ++k) {
    // Reading stops at kMaxElementEntries, with a notice instead of an error.
    if (r.records.size() >= kMaxElementEntries) {
      r.notices.push_back(too_many_notice(false));
      break;
    }
    auto e = decode_asteroid_record(content.substr(k * kAsteroidRecordSize, kAsteroidRecordSize));
    if (!e || !asteroid_fault(*e).empty() || e->name.empty()) {
      // Skipped records are reported with 1-based numbers, as lines would be.
      skipped.push_back(k + 1);
      continue;
    }
    e->name = normalize_asteroid_name(e->name);
    // Loaded records start out not displayed.
    e->displayed = false;
    r.records.push_back(std::move(*e));
  }
  if (!skipped.empty()) {
    telement_notice n = skipped_lines_notice(file, skipped);
    r.notices.push_back(n);
  }
  // An empty file loads as an empty table. A non-empty file must yield at least one record to
  // succeed.
  r.ok = !r.records.empty() || content.empty();
  if (content.size() % kAsteroidRecordSize != 0 && r.records.empty()) r.ok = false;
  return r;
}

tasteroid_read read_astorb(std::string_view content, const std::string& file) {
  tasteroid_read r;
  tline_rules rules;
  rules.refuse_damaged = true;
  rules.damaged_de = "keine ASTORB-Zeile";
  rules.damaged_en = "not an ASTORB line";
  rules.database = true;
  read_entries<tasteroid_elements>(text_lines(content), file, rules, parse_astorb_line, r);
  // Even when read_entries reports success, a file without a single record fails.
  r.ok = r.ok && !r.records.empty();
  return r;
}

bool has_mpcorb_header(std::string_view content) {
  bool column_header = false;
  std::size_t start = 0;
  // The header is within the first few hundred lines.
  for (int n = 0; n < 400 && start < content.size(); ++n) {
    std::size_t end = content.find('\n', start);
    const std::string_view line = content.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (line.substr(0, 5) == "Des'n") column_header = true;
    if (line.substr(0, 6) == "------") return column_header;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return false;
}

std::optional<double> packed_epoch_jd(std::string_view p) {
  if (p.size() != 5) return std::nullopt;
  int century;
  switch (p[0]) {
    case 'I': century = 1800; break;
    case 'J': century = 1900; break;
    case 'K': century = 2000; break;
    case 'L': century = 2100; break;
    default: return std::nullopt;
  }
  // The two characters after the century letter are the year within the century, e.g. 'K' and "08"
  // give 2008.
  if (p[1] < '0' || p[1] > '9' || p[2] < '0' || p[2] > '9') return std::nullopt;
  const int year = century + (p[1] - '0') * 10 + (p[2] - '0');
  // packed_digit writes 20 as 'K', so "K089K" reads as 2008 September 20.
  const int month = decode_packed_day(p[3]), day = decode_packed_day(p[4]);
  if (month < 1 || month > 12 || day < 1) return std::nullopt;
  // The epoch is 0 h of that date.
  return calendar_to_jd(day, month, year, 0.0);
}

tasteroid_read read_mpcorb(std::string_view content, const std::string& file) {
  tasteroid_read r;
  const auto lines = text_lines(content);
  std::size_t k = 0;
  while (k < lines.size() && lines[k].substr(0, 6) != "------") ++k;
  if (k == lines.size()) {
    r.error = invalid_format_text(file);
    return r;
  }
  tline_rules rules;
  // Records start on the line after the dashes.
  rules.first = k + 1;
  rules.database = true;
  read_entries<tasteroid_elements>(lines, file, rules, parse_mpcorb_line, r);
  return r;
}

tasteroid_read read_skymap_asteroids(std::string_view content, const std::string& file) {
  return read_skymap<tasteroid_elements>(content, file, parse_skymap_line);
}

std::string write_kyrel_asteroids(const std::vector<tasteroid_elements>& list) {
  // The kind line plus "!", which read_kyrel_asteroids accepts by its prefix.
  std::string out = std::string(kAsteroidKindLine) + "!" + std::string(kCrLf);
  for (const auto& e : list) {
    out += utf8_to_cp1252(e.name);
    // The order matches parse_kyrel_asteroid_line, including G in the twelfth field. Each number
    // is the count of decimals given to fixed_text.
    const std::array<std::pair<double, int>, 11> v{{{e.a, 8}, {e.e, 8}, {e.i, 6}, {e.node, 6},
                                                    {e.perihelion, 6}, {e.mean_anomaly, 6},
                                                    {e.daily_motion, 6}, {e.equinox, 2}, {e.epoch, 5},
                                                    {e.h, 2}, {e.g, 2}}};
    for (const auto& [x, d] : v) out += ";" + fixed_text(d, x, true);
    out += kCrLf;
  }
  return out;
}

std::string write_homeplanet_asteroids(const std::vector<tasteroid_elements>& list) {
  std::string out = std::string(kHomePlanetAsteroidHeader) + std::string(kCrLf);
  for (const auto& e : list) {
    out += utf8_to_cp1252(e.name);
    const std::array<std::pair<double, int>, 9> v{{{e.h, 2}, {e.g, 2}, {e.mean_anomaly, 6},
                                                   {e.perihelion, 6}, {e.node, 6}, {e.i, 6}, {e.e, 8},
                                                   {e.a, 8}, {e.epoch - kMjdToJd, 5}}};
    for (const auto& [x, d] : v) out += "," + fixed_text(d, x, false);
    out += kCrLf;
  }
  return out;
}

std::string write_binary_asteroids(const std::vector<tasteroid_elements>& list) {
  std::string out;
  out.reserve(list.size() * kAsteroidRecordSize);
  // Records are written back to back with no header; a reader finds the count from the size.
  for (const auto& e : list) out += encode_asteroid_record(e);
  return out;
}

std::string write_skymap_asteroids(const std::vector<tasteroid_elements>& list) {
  std::string out;
  for (const auto& e : list) {
    int year, month;
    double day;
    day_of_jd(e.epoch, year, month, day);
    char head[32];
    std::snprintf(head, sizeof head, "%5d %02d", year, month);
    // The name is padded to 46 columns, followed by the year, month and the day with a fraction.
    out += left_field(utf8_to_cp1252(e.name), 46) + head + fixed_field(7, 3, day) +
           fixed_field(8, 3, e.mean_anomaly) + fixed_field(9, 6, e.a) + fixed_field(9, 6, e.e) +
           fixed_field(8, 3, e.perihelion) + fixed_field(8, 3, e.node) + fixed_field(8, 3, e.i) +
           fixed_field(6, 2, e.h) + fixed_field(6, 2, e.g) + "   " + std::string(kCrLf);
  }
  return out;
}

std::string write_mpcorb(const std::vector<tasteroid_elements>& list) {
  // A column header and a line of 160 dashes, so that has_mpcorb_header and read_mpcorb recognise
  // the file.
  std::string out =
      "Des'n     H     G   Epoch     M        Peri.      Node       Incl.       e            n  "
      "         a        Reference #Obs #Opp    Arc    rms  Perts   Computer\r\n" +
      std::string(160, '-') + std::string(kCrLf);
  for (const auto& e : list) {
    const long number = asteroid_number(e.name);
    // An unnumbered name gets a blank designation; the full name still goes to column 166, which
    // parse_mpcorb_line prefers.
    const std::string designation = number > 0 ? packed_number(number) : std::string();
    int year, month;
    double day;
    day_of_jd(e.epoch, year, month, day);
    const int whole_day = static_cast<int>(std::floor(day));
    std::string epoch = "     ";
    if (year >= 1800 && year < 2200) {
      // For example, 2008 gives 'I'+2 = 'K', then '0' and '8'.
      epoch = {static_cast<char>('I' + (year / 100 - 18)), static_cast<char>('0' + year / 10 % 10),
               static_cast<char>('0' + year % 10), packed_digit(month), packed_digit(whole_day)};
    }
    // The layout holds whole days: the mean anomaly is carried back to 0 h.
    const double n = e.daily_motion != 0.0 ? e.daily_motion : mean_daily_motion(e.a);
    // For example, day 20.75 with n = 0.25°/day and M = 100° gives 100 − 0.1875 = 99.8125°. Adding
    // 360 keeps fmod positive when the shift exceeds M.
    const double mean_anomaly = std::fmod(e.mean_anomaly - n * (day - whole_day) + 360.0, 360.0);
    std::string line = left_field(designation, 7) + " " + fixed_field(5, 2, e.h) + " " +
                       fixed_field(5, 2, e.g) + " " + epoch + " " + fixed_field(9, 5, mean_anomaly) + "  " +
                       fixed_field(9, 5, e.perihelion) + "  " + fixed_field(9, 5, e.node) + "  " +
                       fixed_field(9, 5, e.i) + "  " + fixed_field(9, 7, e.e) + " " +
                       fixed_field(11, 8, n) + " " + fixed_field(11, 7, e.a);
    // Padding to column 166 puts the readable name where parse_mpcorb_line reads it.
    line = left_field(line, 166) + utf8_to_cp1252(e.name);
    out += line + std::string(kCrLf);
  }
  return out;
}

}  // namespace sdro
