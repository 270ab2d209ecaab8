// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <cctype>
#include <charconv>
#include <algorithm>
#include <cmath>
#include <vector>

#include "astro/calendar.h"
#include "astro/text_format.h"
#include "cli/option_text.h"
#include "events/solar_eclipse_table.h"
#include "engine/animation/track_file.h"
#include "places/date_entry.h"
#include "state/ini_file.h"
#include "state/settings.h"

namespace sdro {
namespace {

/// Reads the value of one option into its member; "" or the message.
using treader = std::string (*)(std::string_view value, tcommand_line& cl);

// One row of the option table. An empty value name marks a switch, which takes no value; the
// reader stores the value into the options and returns "" or the message.
struct toption {
  std::string_view flag;
  std::string_view value;  ///< name of the value; empty for a switch
  tbitext help;
  treader read;
};

std::string text_into(std::string_view value, std::string& member) {
  // Any text is taken as it is. An empty value never reaches this point, because
  // parse_command_line rejects an empty value for an option that needs one.
  member = std::string(value);
  return {};
}

std::string switch_on(bool& member) {
  member = true;
  return {};
}

std::optional<double> number(std::string_view text) {
  // Values that parse but are infinite or NaN are refused as well, so the range checks of the
  // callers always compare finite numbers.
  const treal_text r = parse_real(text);
  if (!r.ok || !std::isfinite(r.value)) return std::nullopt;
  return r.value;
}

template <class T>
bool read_digits(std::string_view& s, std::size_t digits, T& out) {
  // Succeeds only if from_chars consumes exactly the next `digits` characters. Only then are they
  // removed from `s`, so on failure `s` is left unchanged.
  if (s.size() < digits) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + digits, out);
  if (ec != std::errc() || end != s.data() + digits) return false;
  s.remove_prefix(digits);
  return true;
}

bool expect(std::string_view& s, char c) {
  if (s.empty() || s.front() != c) return false;
  s.remove_prefix(1);
  return true;
}

/// [±]YYYY-MM-DD, then THH:MM[:SS][Z|±HH:MM] when a time is written; or a
/// year [±]YYYY alone (its 1 January).
/// The fields' ranges are checked by read_date.
std::optional<tcommand_date> date_form(std::string_view s) {
  tcommand_date d;
  int sign = 1;
  // An optional leading sign applies to the year. "-0500-03-01" gives year −500; the year must
  // still be written with four digits.
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    sign = s.front() == '-' ? -1 : 1;
    s.remove_prefix(1);
  }
  if (!read_digits(s, 4, d.year)) return std::nullopt;
  d.year *= sign;
  // "2024" on its own stops here with year_only set; month and day are not read.
  if (s.empty()) {  // a year alone: its first day
    d.year_only = true;
    return d;
  }
  if (!expect(s, '-') || !read_digits(s, 2, d.month) || !expect(s, '-') || !read_digits(s, 2, d.day)) {
    return std::nullopt;
  }
  if (s.empty()) return d;
  // Either "T" or a blank may separate date and time, so "2024-03-01 12:00" is accepted as well.
  if (!(expect(s, 'T') || expect(s, ' '))) return std::nullopt;
  int hour = 0, minute = 0, second = 0;
  if (!read_digits(s, 2, hour) || !expect(s, ':') || !read_digits(s, 2, minute)) return std::nullopt;
  // Seconds are read only when a colon follows the minutes. "12:00:" therefore fails, because two
  // digits must follow the second colon.
  if (!s.empty() && s.front() == ':' && (!expect(s, ':') || !read_digits(s, 2, second))) return std::nullopt;
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  d.has_time = true;
  // For example, 13:45:30 gives 13 + 45/60 + 30/3600 = 13.758333 hours.
  d.hours = hour + minute / 60.0 + second / 3600.0;
  // With no zone, or with "Z", the zone fields keep their defaults; the help text calls this UT.
  if (s.empty() || s == "Z") return d;
  // Any other text after the time must begin with a sign; without one zone_sign is 0 and the form
  // is refused.
  const int zone_sign = s.front() == '-' ? -1 : s.front() == '+' ? 1 : 0;
  s.remove_prefix(zone_sign ? 1 : 0);
  int zh = 0, zm = 0;
  // The zone must be ±HH:MM with nothing after it, and at most 12:00. "+12:30" is refused, while
  // "-12:00" is accepted.
  if (zone_sign == 0 || !read_digits(s, 2, zh) || !expect(s, ':') || !read_digits(s, 2, zm) || !s.empty() ||
      zh > 12 || zm > 59 || (zh == 12 && zm > 0)) {
    return std::nullopt;
  }
  // Both parts carry the sign, so "-03:30" gives −3 hours and −30 minutes.
  d.zone_hours = zone_sign * zh;
  d.zone_minutes = zone_sign * zm;
  return d;
}

/// A date or instant in the program's calendar; `time_required` for --date.
std::string read_date(std::string_view flag, std::string_view text, bool time_required,
                      std::optional<tcommand_date>& member) {
  std::optional<tcommand_date> d = date_form(text);
  // The form fixes only the syntax and the time ranges. Here the year must lie in −4712..9999 and
  // the month in 1..12, and --date (time_required) also needs a written time.
  if (d && d->year >= -4712 && d->year <= 9999 && d->month >= 1 && d->month <= 12 &&
      (d->has_time || !time_required)) {
    // date_exists decides whether the day exists in the program's mixed calendar. The ten days
    // dropped in October 1582 get a message of their own.
    if (!date_exists(d->day, d->month, d->year)) {
      if (d->year == 1582 && d->month == 10 && d->day >= 5 && d->day <= 14) {
        return bad_value(flag, text,
                         tr("diesen Tag gibt es nicht: auf den 4. Oktober 1582 (julianisch) folgte der 15. "
                            "Oktober 1582 (gregorianisch)",
                            "this day does not exist: 4 October 1582 (Julian) was followed by 15 October 1582 "
                            "(Gregorian)"));
      }
      return bad_value(flag, text,
                       tr("diesen Tag gibt es nicht (julianischer Kalender vor 1582-10-15, gregorianischer ab "
                          "da)",
                          "this day does not exist (Julian calendar before 1582-10-15, Gregorian from then)"));
    }
    // The original text is kept with the parsed date.
    d->text = std::string(text);
    member = d;
    return {};
  }
  // A form that fails, or a year or month out of range, gets the message for its flag: --date
  // shows only the form with a time.
  return bad_value(flag, text,
                   time_required
                       ? tr("erwartet YYYY-MM-DDTHH:MM[:SS], wahlweise mit einer Zone Z oder ±HH:MM (höchstens "
                            "±12:00; ohne Zone: UT), Jahre −4712..9999",
                            "expected YYYY-MM-DDTHH:MM[:SS] with an optional zone Z or ±HH:MM (at most ±12:00; "
                            "no zone: UT), years −4712..9999")
                       : tr("erwartet YYYY-MM-DD oder YYYY-MM-DDTHH:MM[:SS], wahlweise mit einer Zone Z oder "
                            "±HH:MM (ohne Zone: UT), Jahre −4712..9999",
                            "expected YYYY-MM-DD or YYYY-MM-DDTHH:MM[:SS] with an optional zone Z or ±HH:MM "
                            "(no zone: UT), years −4712..9999"));
}

std::string read_place(std::string_view text, std::optional<tcommand_place>& member) {
  std::vector<std::string_view> parts;
  // Splits at every comma and keeps empty parts. "52.5,13.4" gives two parts; "52.5,13.4,34,1"
  // gives four and is refused by the size check below.
  for (std::string_view s = text;;) {
    const std::size_t comma = s.find(',');
    parts.push_back(s.substr(0, comma));
    if (comma == std::string_view::npos) break;
    s.remove_prefix(comma + 1);
  }
  const auto lat = parts.size() >= 2 ? number(parts[0]) : std::nullopt;
  const auto lon = parts.size() >= 2 ? number(parts[1]) : std::nullopt;
  // With exactly two parts the height is 0. With one part, or more than three, latitude and
  // longitude are already empty, so the default height does not matter.
  const auto height = parts.size() == 3 ? number(parts[2]) : std::optional<double>(0.0);
  if (parts.size() <= 3 && lat && lon && height && std::abs(*lat) <= 90 && std::abs(*lon) <= 180 &&
      *height >= -1000 && *height <= 10000) {
    // The only place where the command line's east longitude turns into the program's west longitude.
    member = tcommand_place{*lat, -*lon, static_cast<int>(std::lround(*height)), std::string(text)};
    return {};
  }
  return bad_value("--place", text,
                   tr("erwartet LAT,LON[,HEIGHT]: Breite |LAT| ≤ 90, Länge |LON| ≤ 180 (Ost positiv) und eine "
                      "Höhe von −1000..10000 Metern",
                      "expected LAT,LON[,HEIGHT] with |LAT| ≤ 90, |LON| ≤ 180 (east positive) and a height of "
                      "−1000..10000 metres"));
}

std::string read_size(std::string_view text, std::optional<int>& member) {
  int v = 0;
  // The whole text must be one integer within 100..2750. "1200px" or "1200.0" is refused because
  // from_chars stops before the end.
  const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec == std::errc() && p == text.data() + text.size() && v >= 100 && v <= 2750) {
    member = v;
    return {};
  }
  return bad_value("--size", text, tr("erwartet einen Kartendurchmesser von 100..2750 Pixeln",
                                      "expected a chart diameter of 100..2750 pixels"));
}

std::string read_riseset(std::string_view text, std::optional<triseset_subject>& member) {
  // The subject names are checked by riseset_subject; the message lists the names it knows.
  if (const auto subject = riseset_subject(text)) {
    member = subject;
    return {};
  }
  return bad_value("--riseset", text, std::string(tr("erwartet eines von ", "expected one of ")) + riseset_subject_names());
}

std::string read_eclipse_filter(std::string_view text, std::optional<int>& member) {
  if (const auto filter = solar_eclipse_filter(text)) {
    member = filter;
    return {};
  }
  return bad_value("--filter", text, tr("erwartet all, visible, central oder total",
                                        "expected all, visible, central or total"));
}

std::string read_zone(std::string_view text, std::optional<double>& member) {
  const auto z = number(text);
  // Fractional hours are allowed, so 5.5 stands for +05:30. The range runs to +14 but only down to
  // −12.
  if (z && *z >= -12.0 && *z <= 14.0) {
    member = z;
    return {};
  }
  return bad_value("--zone", text, tr("erwartet die Stunden östlich von Greenwich, -12..14 (5.5 für +05:30)",
                                      "expected the hours east of Greenwich, -12..14 (5.5 for +05:30)"));
}

/// Larger steps than this (days: beyond the calendar's range; seconds: over
/// a hundred days) are no request for rows but a slip.
constexpr double kLargestStep = 1.0e7;

std::string read_step(std::string_view text, std::optional<double>& member) {
  const auto step = number(text);
  // The step must be above zero and at most kLargestStep. The unit, days or seconds, depends on
  // the mode and is not checked here.
  if (step && *step > 0.0 && *step <= kLargestStep) {
    member = step;
    return {};
  }
  return bad_value("--step", text,
                   tr("erwartet eine positive Zahl von Tagen bei --ephemeris und --moons, von Sekunden bei "
                      "--satellite, höchstens 10000000",
                      "expected a positive number of days for --ephemeris and --moons, of seconds for --satellite, "
                      "at most 10000000"));
}

std::string read_since_epoch(std::string_view text, std::optional<tsince_epoch>& member) {
  std::vector<std::optional<double>> parts;
  // Splits at commas the same way as read_place. A trailing comma adds a fourth part, so
  // "0,1440,10," is refused by the size check.
  for (std::size_t pos = 0; pos <= text.size();) {
    const std::size_t comma = std::min(text.find(',', pos), text.size());
    parts.push_back(number(text.substr(pos, comma - pos)));
    pos = comma + 1;
  }
  // For example, "0,1440,10" gives instants every 10 minutes over the first day after the epoch. A
  // stop before the start, a step of zero, or a bound beyond 1e8 minutes is refused.
  if (parts.size() == 3 && parts[0] && parts[1] && parts[2] && *parts[2] > 0.0 && *parts[1] >= *parts[0] &&
      std::abs(*parts[0]) <= 1.0e8 && std::abs(*parts[1]) <= 1.0e8) {
    member = tsince_epoch{*parts[0], *parts[1], *parts[2]};
    return {};
  }
  return bad_value("--since-epoch", text,
                   tr("erwartet START,STOP,STEP in Minuten nach der Epoche der Bahnelemente, STOP ≥ START, "
                      "STEP > 0",
                      "expected START,STOP,STEP in minutes after the element epoch, STOP ≥ START, STEP > 0"));
}

std::string read_theory(std::string_view text, std::optional<tplanet_theory_option>& member) {
  // The match is exact and case-sensitive, unlike --moons: "VSOP87D" is refused.
  if (text == "own") member = tplanet_theory_option::own;
  else if (text == "vsop87d") member = tplanet_theory_option::vsop87d;
  else if (text == "vsop87c") member = tplanet_theory_option::vsop87c;
  else return bad_value("--theory", text, tr("erwartet own, vsop87d oder vsop87c", "expected own, vsop87d or vsop87c"));
  return {};
}

std::string read_eclipses(std::string_view text, std::string& member) {
  if (text != "lunar" && text != "solar") {
    return bad_value("--eclipses", text, tr("erwartet lunar oder solar", "expected lunar or solar"));
  }
  // The word itself is stored; mode() picks eclipses when this text is not empty.
  member = std::string(text);
  return {};
}

std::string read_moon(std::string_view text, std::optional<tlunar_theory_option>& member) {
  // Only the two lower-case words are accepted, and each maps to its theory value.
  if (text == "brown") member = tlunar_theory_option::brown;
  else if (text == "elp") member = tlunar_theory_option::elp;
  else return bad_value("--moon", text, tr("erwartet brown oder elp", "expected brown or elp"));
  return {};
}

std::string read_conjunction_coordinate(std::string_view text, std::optional<bool>& member) {
  // The stored flag means "ecliptic longitude": "ra" stores false and "lon" stores true.
  if (text == "ra") member = false;
  else if (text == "lon") member = true;
  else return bad_value("--in", text, tr("erwartet ra oder lon", "expected ra or lon"));
  return {};
}

std::string read_moons(std::string_view text, std::optional<tmoons_planet>& member) {
  std::string lower(text);
  // The name is lower-cased first, so "Jupiter" and "SATURN" are accepted.
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (lower == "jupiter") member = tmoons_planet::jupiter;
  else if (lower == "saturn") member = tmoons_planet::saturn;
  else return bad_value("--moons", text, tr("erwartet jupiter oder saturn", "expected jupiter or saturn"));
  return {};
}

std::string read_record(std::string_view text, std::optional<ttrack_recording>& member) {
  const std::size_t comma = text.find(',');
  ttrack_recording r;
  // Without a comma nothing is stored and the message follows.
  if (comma != std::string_view::npos) {
    const char* end = text.data() + text.size();
    const auto a = std::from_chars(text.data(), text.data() + comma, r.steps);
    const auto b = std::from_chars(text.data() + comma + 1, end, r.days);
    // Both halves must be consumed completely, so "100,2,5" fails: the days part stops at the
    // second comma. Steps and days must lie within the track-file bounds
    // kMinRecordSteps..kMaxRecordSteps and up to kMaxRecordDays.
    if (a.ec == std::errc() && a.ptr == text.data() + comma && b.ec == std::errc() && b.ptr == end &&
        r.steps >= kMinRecordSteps && r.steps <= kMaxRecordSteps && r.days > 0.0 && r.days <= kMaxRecordDays) {
      member = r;
      return {};
    }
  }
  return bad_value("--record", text,
                   tr("erwartet STEPS,DAYS: 2..30000 Schritte von mehr als 0 und höchstens 36525 Tagen",
                      "expected STEPS,DAYS: 2..30000 steps of more than 0 and at most 36525 days"));
}

/// A track file is text (.orb) or binary (.sor) by its extension; any other
/// name is refused before anything is done.
std::string read_track(std::string_view text, std::string& member) {
  // The format is decided by the name alone; the file is not opened here.
  if (track_format_of(text) == ttrack_format::none) {
    return bad_value("--track", text,
                     tr("erwartet einen Dateinamen mit der Endung .orb (Text) oder .sor (binär)",
                        "expected a file name ending in .orb (text) or .sor (binary)"));
  }
  member = std::string(text);
  return {};
}

std::string add_text(std::string_view text, std::vector<std::string>& member) {
  // Each repetition of the option adds one more file, in command-line order.
  member.emplace_back(text);
  return {};
}

/// The image file of --render: a PNG, named so.
std::string read_render(std::string_view text, std::string& member) {
  // Only the last four characters are compared, after lower-casing, so "sky.PNG" is accepted. A
  // text of four characters or fewer, such as ".png" alone, is refused.
  std::string ending(text.substr(text.size() >= 4 ? text.size() - 4 : 0));
  std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ending != ".png" || text.size() <= 4) {
    return bad_value("--render", text,
                     tr("erwartet einen Dateinamen mit der Endung .png", "expected a file name ending in .png"));
  }
  member = std::string(text);
  return {};
}

std::string read_names(std::string_view text, std::vector<std::string>& member) {
  std::size_t start = 0;
  // `start <= size` lets the text after the last comma form a name as well. The loop ends when
  // start moves past the end.
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    std::string_view name = text.substr(start, comma - start);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    // Blanks around each name are dropped. Any name left empty, from an empty text, ",," or a
    // trailing comma, fails the whole option.
    if (name.empty())
      return bad_value("--show", text, tr("erwartet Namen, durch Kommas getrennt", "expected names separated by commas"));
    // Names are appended, so repeated --show options add to one list.
    member.emplace_back(name);
    start = comma + 1;
  }
  return {};
}

/// The planets --perturbers names, by slot (English and German).
constexpr std::array<std::array<std::string_view, 2>, 9> kPerturberNames = {{{"mercury", "merkur"},
                                                                             {"venus", "venus"},
                                                                             {"earth", "erde"},
                                                                             {"mars", "mars"},
                                                                             {"jupiter", "jupiter"},
                                                                             {"saturn", "saturn"},
                                                                             {"uranus", "uranus"},
                                                                             {"neptune", "neptun"},
                                                                             {"pluto", "pluto"}}};

std::string read_perturbers(std::string_view text, std::optional<tperturber_option>& member) {
  tperturber_option p{};
  const auto refused = [&] {
    return bad_value("--perturbers", text,
                     tr("erwartet all, none oder Planeten durch Kommas getrennt (mercury, venus, earth, mars, "
                        "jupiter, saturn, uranus, neptune, pluto; auch deutsch)",
                        "expected all, none or planets separated by commas (mercury, venus, earth, mars, jupiter, "
                        "saturn, uranus, neptune, pluto; German names too)"));
  };
  // "all" and "none" must be written exactly like that. They set all nine slots to true or false.
  if (text == "all" || text == "none") {
    p.fill(text == "all");
    member = p;
    return {};
  }
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    // The list is read like read_names, but without trimming blanks: " venus" matches no name and
    // is refused.
    std::string name(text.substr(start, comma - start));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto found = std::find_if(kPerturberNames.begin(), kPerturberNames.end(),
                                    [&](const auto& n) { return n[0] == name || n[1] == name; });
    if (found == kPerturberNames.end()) return refused();
    // The slot is the row of kPerturberNames. "Jupiter,saturn" sets slots 4 and 5 and leaves the
    // others false; a repeated name is harmless.
    p[static_cast<std::size_t>(found - kPerturberNames.begin())] = true;
    start = comma + 1;
  }
  member = p;
  return {};
}

std::string read_accuracy(std::string_view text, std::optional<int>& member) {
  // Exactly one digit, 0, 1 or 2, is accepted; it is stored as the integer.
  if (text == "0" || text == "1" || text == "2") {
    member = text[0] - '0';
    return {};
  }
  return bad_value("--accuracy", text,
                   tr("erwartet 0 (eigene Reihen), 1 (gewählte Theorie, verringerte Genauigkeit) oder 2 (volle "
                      "Genauigkeit)",
                      "expected 0 (own series), 1 (selected theory, reduced precision) or 2 (full precision)"));
}

std::string read_positive(std::string_view flag, std::string_view text, std::optional<double>& member) {
  const auto v = number(text);
  // Any finite value above zero is accepted; no other bound is applied here.
  if (v && *v > 0.0) {
    member = v;
    return {};
  }
  return bad_value(flag, text, tr("erwartet eine positive Zahl", "expected a positive number"));
}

std::string read_count(std::string_view flag, std::string_view text, std::optional<int>& member) {
  const auto v = number(text);
  // The value must be a whole number in 1..1e9, so "300" and "3e2" both give 300, while "2.5" is
  // refused. The bound keeps the cast to int in range.
  if (v && *v >= 1.0 && *v <= 1.0e9 && *v == std::floor(*v)) {
    member = static_cast<int>(*v);
    return {};
  }
  return bad_value(flag, text, tr("erwartet eine positive ganze Zahl", "expected a positive whole number"));
}

// The options of every mode. Add a row for a new flag.
const toption kOptions[] = {
    {"--render", "OUT.png",
     {"die Karte ohne Fenster zeichnen und als PNG schreiben", "draw the chart without a window and write it as PNG"},
     [](std::string_view v, tcommand_line& c) { return read_render(v, c.render); }},
    {"--config", "FILE.kcf",
     {"Konfigurationsdatei, nach dem Start angewandt", "configuration file applied after the start"},
     [](std::string_view v, tcommand_line& c) { return text_into(v, c.config); }},
    {"--date", "YYYY-MM-DDTHH:MM[:SS][Z|+HH:MM]",
     {"Zeitpunkt der Karte (ohne Zone: UT)", "instant of the chart (no zone: UT)"}, [](std::string_view v, tcommand_line& c) { return read_date("--date", v, true, c.date); }},
    {"--place", "LAT,LON[,HEIGHT]",
     {"Beobachtungsort, Grad Nord und Ost, Meter", "observing place, degrees north and east, metres"},
     [](std::string_view v, tcommand_line& c) { return read_place(v, c.place); }},
    {"--size", "PIXELS", {"Kartendurchmesser (100..2750)", "chart diameter (100..2750)"}, [](std::string_view v, tcommand_line& c) { return read_size(v, c.size); }},
    {"--chart", "200|204|205|206|207|214|220|300",
     {"Karte: Horizont, Ausschnitt, Übersicht, Nord-, Südhimmel, Sonnenfinsternis, Erdkarte; 300 Gradnetz eines Körpers",
      "chart: horizon, zoom, overview, northern, southern sky, solar eclipse, Earth map; 300 grid of a body"},
     [](std::string_view v, tcommand_line& c) { return read_chart_kind(v, c.chart); }},
    {"--equatorial", "",
     {"die äquatoriale Übersicht (Unterart von --chart 200)", "the equatorial overview (sub-kind of --chart 200)"},
     [](std::string_view, tcommand_line& c) { return switch_on(c.chart.equatorial); }},
    {"--zoom", "RA,DEC,RADIUS",
     {"Mitte und Radius der Ausschnittskarte, Grad (Radius 0.5..60)",
      "zoom chart centre and radius, degrees (radius 0.5..60)"},
     [](std::string_view v, tcommand_line& c) { return read_zoom(v, c.chart); }},
    {"--view", "S|E|N|W|DEGREES",
     {"Blickrichtung: der Horizontpunkt unten, oder eine Drehung",
      "view direction: the horizon point at the bottom, or a rotation"},
     [](std::string_view v, tcommand_line& c) { return read_view(v, c.chart); }},
    {"--mirror", "", {"die Karte Ost-West gespiegelt", "the chart mirrored east-west"}, [](std::string_view, tcommand_line& c) { return switch_on(c.chart.mirror); }},
    {"--constellations", "on|off|all|zodiac", {"Sternbildfiguren", "constellation figures"},
     [](std::string_view v, tcommand_line& c) { return read_constellations(v, c.chart); }},
    {"--names", "on|off", {"Sternbildnamen", "constellation names"}, [](std::string_view v, tcommand_line& c) { return read_on_off("--names", v, c.chart.names); }},
    {"--boundaries", "on|off", {"Sternbildgrenzen", "constellation boundaries"}, [](std::string_view v, tcommand_line& c) { return read_on_off("--boundaries", v, c.chart.boundaries); }},
    {"--milky-way", "0..4",
     {"Milchstraße: keine, Umriss, mittel, fein, sehr fein", "Milky Way: none, outline, medium, fine, very fine"},
     [](std::string_view v, tcommand_line& c) { return read_milky_way(v, c.chart); }},
    {"--outlines", "on|off", {"Umrisse der Deep-Sky-Objekte", "deep-sky outlines"}, [](std::string_view v, tcommand_line& c) { return read_on_off("--outlines", v, c.chart.outlines); }},
    {"--grids", "none|horizon,equator,ecliptic", {"Koordinatennetze", "coordinate grids"}, [](std::string_view v, tcommand_line& c) { return read_grids(v, c.chart); }},
    {"--limit", "MAG", {"Grenzgröße der Sterne", "limiting magnitude of the stars"}, [](std::string_view v, tcommand_line& c) { return read_limit(v, c.chart); }},
    {"--horizon", "FILE.hor",
     {"lokalen Horizont aus dieser Horizontbeschreibung zeichnen", "draw the local horizon of this horizon definition"},
     [](std::string_view v, tcommand_line& c) { return text_into(v, c.chart.horizon); }},
    {"--grid-for", "BODY",
     {"planetographisches Gradnetz der Sonne oder eines Planeten (Karte 300)",
      "planetographic grid of the Sun or a planet (chart 300)"},
     [](std::string_view v, tcommand_line& c) { return read_grid_body(v, c.chart); }},
    {"--night", "", {"Nachtabdunkelung (rot auf schwarz)", "night dimming (red on black)"}, [](std::string_view, tcommand_line& c) { return switch_on(c.chart.night); }},
    {"--datadir", "DIR",
     {"Datenverzeichnis (statt dem der Einstellungsdatei)", "data directory (instead of the settings file's)"},
     [](std::string_view v, tcommand_line& c) { return text_into(v, c.datadir); }},
    {"--ini", "FILE", {"Einstellungsdatei (statt sdro32.ini)", "settings file (instead of sdro32.ini)"},
     [](std::string_view v, tcommand_line& c) { return text_into(v, c.ini); }},
    {"--riseset", "BODY|twilight",
     {"Tabelle der Auf- und Untergänge und Kulminationen (CSV) mit --from, --to, --place",
      "table of rise, transit and set (CSV) with --from, --to, --place"},
     [](std::string_view v, tcommand_line& c) { return read_riseset(v, c.riseset); }},
    {"--from", "DATE",
     {"erster Tag von --riseset (YYYY-MM-DD), erster Zeitpunkt von --ephemeris",
      "first day of --riseset (YYYY-MM-DD), first instant of --ephemeris"},
     [](std::string_view v, tcommand_line& c) { return read_date("--from", v, false, c.from); }},
    {"--to", "DATE",
     {"letzter Tag von --riseset (YYYY-MM-DD), letzter Zeitpunkt von --ephemeris, Ziel von --integrate",
      "last day of --riseset (YYYY-MM-DD), last instant of --ephemeris, target of --integrate"},
     [](std::string_view v, tcommand_line& c) { return read_date("--to", v, false, c.to); }},
    {"--zone", "HOURS",
     {"Zone der Tage und Ortszeiten von --riseset (Vorgabe 0: UT)",
      "zone of the --riseset days and local times (default 0: UT)"},
     [](std::string_view v, tcommand_line& c) { return read_zone(v, c.zone); }},
    {"--ephemeris", "BODY",
     {"scheinbare Örter (CSV) von --from bis --to [--step, --place]; Daten wie bei --date",
      "apparent places (CSV) from --from to --to [--step, --place]; dates as --date"},
     [](std::string_view v, tcommand_line& c) { return text_into(v, c.ephemeris); }},
    {"--from-body", "SUN|PLANET",
     {"--ephemeris von der Sonne oder einem anderen Planeten aus gesehen (nur Sonne und Planeten)",
      "--ephemeris seen from the Sun or another planet (the Sun and the planets only)"},
     [](std::string_view v, tcommand_line& c) { return text_into(v, c.from_body); }},
    {"--step", "DAYS|SECONDS",
     {"Abstand der Zeilen: Tage bei --ephemeris und --moons (Vorgabe 1), Sekunden bei --satellite",
      "interval of the rows: days for --ephemeris and --moons (default 1), seconds for --satellite"},
     [](std::string_view v, tcommand_line& c) { return read_step(v, c.step); }},
    {"--theory", "own|vsop87d|vsop87c",
     {"Planetentheorie von --ephemeris (Vorgabe: wie beim Start)",
      "planetary theory of --ephemeris (default: as at the start)"},
     [](std::string_view v, tcommand_line& c) { return read_theory(v, c.theory); }},
    {"--moon", "brown|elp",
     {"Mondtheorie von --ephemeris (Vorgabe brown)", "lunar theory of --ephemeris (default brown)"},
     [](std::string_view v, tcommand_line& c) { return read_moon(v, c.moon); }},
    {"--elements", "FILE",
     {"Datei mit Bahnelementen von Planetoiden oder Kometen für diesen Aufruf (mehrfach möglich)",
      "file of asteroid or comet elements for this run (may be repeated)"},
     [](std::string_view v, tcommand_line& c) { return add_text(v, c.elements); }},
    {"--show", "NAME[,NAME...]",
     {"die Planetoiden und Kometen, die --render zeichnet", "the asteroids and comets --render draws"},
     [](std::string_view v, tcommand_line& c) { return read_names(v, c.show); }},
    {"--integrate", "NAME",
     {"die Bahn eines Planetoiden oder Kometen numerisch bis --to integrieren; alte und neue Elemente (CSV) "
      "[--elements, --perturbers, --accuracy]",
      "integrate the orbit of an asteroid or comet numerically to --to; old and new elements (CSV) "
      "[--elements, --perturbers, --accuracy]"},
     [](std::string_view v, tcommand_line& c) { return text_into(v, c.integrate); }},
    {"--perturbers", "all|none|LIST",
     {"die störenden Planeten von --integrate (Vorgabe: die der Einstellungen)",
      "the perturbing planets of --integrate (default: those of the settings)"},
     [](std::string_view v, tcommand_line& c) { return read_perturbers(v, c.perturbers); }},
    {"--accuracy", "0|1|2",
     {"Rechengenauigkeit von --integrate: 0 eigene Reihen, 1 verringert, 2 volle VSOP-Theorie (Vorgabe: "
      "Einstellungen)",
      "accuracy of --integrate: 0 own series, 1 reduced, 2 full VSOP theory (default: the settings)"},
     [](std::string_view v, tcommand_line& c) { return read_accuracy(v, c.accuracy); }},
    {"--satellite", "NAME|NUMBER",
     {"Bahn und Anblick eines Erdsatelliten (CSV) von --from bis --to alle --step Sekunden oder mit --since-epoch "
      "[--tle, --place]",
      "orbit and view of an Earth satellite (CSV) from --from to --to every --step seconds or by --since-epoch "
      "[--tle, --place]"},
     [](std::string_view v, tcommand_line& c) { return text_into(v, c.satellite); }},
    {"--passes", "NAME|NUMBER|all",
     {"sichtbare Überflüge (CSV) von --from bis --to über --place [--tle]",
      "visible passes (CSV) from --from to --to over --place [--tle]"},
     [](std::string_view v, tcommand_line& c) { return text_into(v, c.passes); }},
    {"--conjunctions", "BODY1,BODY2",
     {"Konjunktionen zweier Körper (CSV) von --from bis --to [--in, --place]; BODY1 auch ein Stern",
      "conjunctions of two bodies (CSV) from --from to --to [--in, --place]; BODY1 may be a star"},
     [](std::string_view v, tcommand_line& c) { return text_into(v, c.conjunctions); }},
    {"--in", "ra|lon",
     {"Konjunktionen von --conjunctions in Rektaszension (Vorgabe) oder ekliptikaler Länge",
      "conjunctions of --conjunctions in right ascension (default) or ecliptic longitude"},
     [](std::string_view v, tcommand_line& c) { return read_conjunction_coordinate(v, c.in_longitude); }},
    {"--tle", "FILE",
     {"Datei der Bahnelemente von --satellite und --passes (Vorgabe: die der Konfiguration)",
      "element file of --satellite and --passes (default: the configuration's)"},
     [](std::string_view v, tcommand_line& c) { return text_into(v, c.tle); }},
    {"--since-epoch", "START,STOP,STEP",
     {"Zeitpunkte von --satellite in Minuten nach der Epoche der Bahnelemente",
      "instants of --satellite in minutes after the element epoch"},
     [](std::string_view v, tcommand_line& c) { return read_since_epoch(v, c.since_epoch); }},
    {"--record", "STEPS,DAYS",
     {"die Bahnspuren der Körper an STEPS Zeitpunkten im Abstand von DAYS Tagen ab --date aufzeichnen",
      "record the bodies' orbit tracks at STEPS instants DAYS apart from --date"},
     [](std::string_view v, tcommand_line& c) { return read_record(v, c.tracks.record); }},
    {"--track", "FILE.orb|FILE.sor",
     {"Bahnspurdatei, auf der Karte gezeichnet (mit --record: geschrieben)",
      "orbit-track file drawn on the chart (with --record: written)"},
     [](std::string_view v, tcommand_line& c) { return read_track(v, c.tracks.track); }},
    {"--eclipses", "lunar|solar",
     {"Finsternisse von --from bis --to als CSV [solar: --filter, --place]",
      "eclipses from --from to --to as CSV [solar: --filter, --place]"},
     [](std::string_view v, tcommand_line& c) { return read_eclipses(v, c.eclipses); }},
    {"--filter", "all|visible|central|total",
     {"welche Finsternisse --eclipses listet: alle, am Ort --place sichtbare, ringförmige oder totale, nur totale",
      "which eclipses --eclipses lists: all, visible at --place, annular or total, total only"},
     [](std::string_view v, tcommand_line& c) { return read_eclipse_filter(v, c.eclipse_filter); }},
    {"--events", "BODY",
     {"die Ereignisse eines Körpers, Planetoiden oder Kometen (CSV) von --from bis --to mit --event "
      "[--interval, --repetitions, --elements]",
      "the events of a body, asteroid or comet (CSV) from --from to --to with --event "
      "[--interval, --repetitions, --elements]"},
     [](std::string_view v, tcommand_line& c) { return text_into(v, c.events); }},
    {"--event", "KIND",
     {"die Art des Ereignisses von --events (perihelion, opposition, greatest_elongation_east …)",
      "the kind of event of --events (perihelion, opposition, greatest_elongation_east …)"},
     [](std::string_view v, tcommand_line& c) { return text_into(v, c.event); }},
    {"--interval", "DAYS",
     {"Abstand der Stützstellen von --events, 0.25..25 (Vorgabe: 15 mit den Ausnahmen des Dialogs)",
      "sampling interval of --events, 0.25..25 (default: 15 with the dialog's exceptions)"},
     [](std::string_view v, tcommand_line& c) { return read_positive("--interval", v, c.interval); }},
    {"--repetitions", "N",
     {"höchstens so viele Schritte je Suche von --events, 150..100000 (Vorgabe 300)",
      "at most this many steps per search of --events, 150..100000 (default 300)"},
     [](std::string_view v, tcommand_line& c) { return read_count("--repetitions", v, c.repetitions); }},
    {"--moons", "jupiter|saturn",
     {"Örter der hellen Monde von Jupiter oder Saturn (CSV) von --from bis --to alle --step Tage [--theory]",
      "places of the bright satellites of Jupiter or Saturn (CSV) from --from to --to every --step days "
      "[--theory]"},
     [](std::string_view v, tcommand_line& c) { return read_moons(v, c.moons); }},
    {"--meteor", "NAME|NUMBER",
     {"den Radianten dieses Meteorstroms (Name oder Nummer in meteore.csv) auf der Karte von --render zeichnen",
      "draw the radiant of this meteor shower (name or number in meteore.csv) on the chart of --render"},
     [](std::string_view v, tcommand_line& c) { return text_into(v, c.meteor); }},
    {"--help", "", {"dieser Text", "this text"}, [](std::string_view, tcommand_line& c) { return switch_on(c.help); }},
    {"--phases", "",
     {"Mondphasen von --from bis --to als CSV", "moon phases from --from to --to as CSV"},
     [](std::string_view, tcommand_line& c) { return switch_on(c.phases); }},
    {"--seasons", "",
     {"Tagundnachtgleichen und Sonnenwenden der Jahre --from bis --to als CSV",
      "equinoxes and solstices of the years --from to --to as CSV"},
     [](std::string_view, tcommand_line& c) { return switch_on(c.seasons); }},
};

std::string needs_value(const toption& o) {
  // The message names the flag and the value form from the table, for example "--date needs a
  // value: YYYY-MM-DDTHH:MM[:SS][Z|+HH:MM]".
  return std::string(o.flag) + std::string(tr(" braucht einen Wert: ", " needs a value: ")) + std::string(o.value);
}

const toption* find_option(std::string_view flag) {
  // Looks the flag up by a linear search over kOptions and returns the first row whose flag
  // matches exactly.
  for (const auto& o : kOptions) {
    if (o.flag == flag) return &o;
  }
  return nullptr;
}

/// The arguments split into options with their values and plain words,
/// without reading a value: the language must be known before any message.
struct tword {
  const toption* option = nullptr;  ///< null for a plain argument
  // For a switch this stays empty; for an option it is the text after "=" or the next argument.
  std::string_view value;
};
struct twords {
  std::vector<tword> words;
  std::optional<std::string_view> unknown;  ///< the first flag the table does not know
  const toption* missing_value = nullptr;   ///< an option at the end without its value
};

twords words_of(const std::vector<std::string_view>& args) {
  twords w;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    // Anything that does not begin with "--" is a plain word, such as a .kcf file or a text with a
    // single dash.
    if (a.size() < 2 || a.substr(0, 2) != "--") {
      w.words.push_back({nullptr, a});
      continue;
    }
    const std::size_t eq = a.find('=');
    // "--flag=value" is split at the first "=". The flag part alone is looked up, so
    // "--date=2024-03-01T12:00" finds --date.
    const toption* option = find_option(a.substr(0, eq));
    if (!option) {
      // Only the first unknown flag is remembered and scanning goes on. An argument following it,
      // which it might have meant as its value, therefore counts as a plain word.
      if (!w.unknown) w.unknown = a.substr(0, eq);
      continue;
    }
    if (option->value.empty()) {
      // A switch ignores any "=..." it carries: "--night=yes" is read as --night.
      w.words.push_back({option, {}});
    } else if (eq != std::string_view::npos) {
      w.words.push_back({option, a.substr(eq + 1)});
    } else if (i + 1 < args.size()) {
      // The next argument is taken as the value even if it begins with "--". "--date --place"
      // gives --date the text "--place", which its reader then refuses.
      w.words.push_back({option, args[++i]});
    } else {
      w.missing_value = option;
      // Scanning stops here; the option is reported after the other words have been read.
      return w;
    }
  }
  return w;
}

}  // namespace


tparsed_command_line parse_command_line(const std::vector<std::string_view>& args,
                                        const std::filesystem::path& program) {
  const twords w = words_of(args);
  std::string_view ini;
  // The --ini values are looked at before any value is read. When the flag is repeated, the last
  // one wins, because the loop does not stop at the first.
  for (const tword& word : w.words) {
    if (word.option && word.option->flag == "--ini") ini = word.value;
  }
  const std::filesystem::path file = ini.empty() ? settings_file_path(program) : std::filesystem::path(ini);
  // The language of the settings file is set before any tr() call, so every message below, and the
  // usage text, is in that language.
  set_current_language(read_language(tinifile::load(file)));

  tparsed_command_line r;
  for (const tword& word : w.words) {
    if (!word.option) {
      // Each plain word is collected as a file, in order.
      r.options.files.emplace_back(word.value);
      continue;
    }
    // Reached by "--flag=" with nothing after the "=". The usage text is shown with this message.
    if (!word.option->value.empty() && word.value.empty()) {
      r.error = needs_value(*word.option);
      r.show_usage = true;
      return r;
    }
    // Values are read in command-line order. The first refusal ends the parse without the usage
    // text, and options after it are not read.
    r.error = word.option->read(word.value, r.options);
    if (!r.error.empty()) return r;
  }
  // An unknown flag, or a value missing at the end, is reported only when every known value was
  // accepted, so a refused value takes precedence.
  if (w.unknown) {
    r.error = std::string(tr("unbekannte Option ", "unknown option ")) + echoed(*w.unknown);
    r.show_usage = true;
  } else if (w.missing_value) {
    r.error = needs_value(*w.missing_value);
    r.show_usage = true;
  }
  return r;
}

std::string usage_text() {
  std::string s(tr("Aufruf: sdro [FILE.kcf] [Optionen]\n", "usage: sdro [FILE.kcf] [options]\n"));
  for (const auto& o : kOptions) {
    std::string line = "  " + std::string(o.flag);
    if (!o.value.empty()) line += " " + std::string(o.value);
    // Flag and value form are padded to 44 columns so the help texts line up; a longer entry is
    // followed by a single blank.
    if (line.size() < 44) line.resize(44, ' ');
    s += line + " " + o.help.str() + "\n";
  }
  return s;
}

tcommand_line::tmode tcommand_line::mode() const {
  // The first mode whose option is set wins, in this order. --help beats everything, and --render
  // given with --ephemeris gives the render mode. Without any mode option the window opens.
  if (help) return tmode::help;
  if (!render.empty()) return tmode::render;
  if (riseset) return tmode::riseset;
  if (!ephemeris.empty()) return tmode::ephemeris;
  if (!satellite.empty()) return tmode::satellite;
  if (!passes.empty()) return tmode::passes;
  if (!integrate.empty()) return tmode::integrate;
  if (!eclipses.empty()) return tmode::eclipses;
  if (phases) return tmode::phases;
  if (seasons) return tmode::seasons;
  if (!events.empty()) return tmode::events;
  if (!conjunctions.empty()) return tmode::conjunctions;
  if (moons) return tmode::moons;
  return tmode::window;
}

// The written local time is turned into UT with the date's zone before the Julian Date is formed,
// so "12:00+02:00" gives 10:00 UT of that day.
double tcommand_date::jd_ut() const { return calendar_to_jd(day, month, year, ut_from_local(zone(), hours)); }

std::string tcommand_place::name() const {
  // Each angle is written with up to three decimals by format_fixed_trimmed.
  std::string s = format_fixed_trimmed(3, std::abs(latitude));
  s += latitude >= 0 ? tr("° N, ", "° N, ") : tr("° S, ", "° S, ");
  s += format_fixed_trimmed(3, std::abs(west_longitude));
  // A west longitude of zero or less is east. The place "-33.9,18.4" is stored with west_longitude
  // −18.4 and gives "33.9° S, 18.4° E" ("° O" in German).
  s += west_longitude <= 0 ? tr("° O", "° E") : tr("° W", "° W");
  return s;
}

}  // namespace sdro
