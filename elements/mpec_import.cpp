// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/mpec_import.h"

#include <cmath>
#include <optional>
#include <vector>

#include "astro/language.h"
#include "elements/element_text.h"

namespace sdro {
namespace {

// While reading unconverted text, read_mpec treats any line longer than this, met before "Orbital
// elements:", as a sign that the text still needs conversion, and returns needs_conversion with
// the question.
constexpr std::size_t kLongLine = 400;

/// HTML as plain text: tags removed, the common entities decoded.
std::string plain_text(std::string_view html) {
  std::string out;
  out.reserve(html.size());
  // While in_tag is true, every character up to and including the next '>' is dropped, and a '<'
  // inside a tag does not nest.
  bool in_tag = false;
  for (std::size_t k = 0; k < html.size(); ++k) {
    const char c = html[k];
    if (in_tag) {
      if (c == '>') in_tag = false;
      continue;
    }
    if (c == '<') {
      // <br> and <p> end a line.
      const std::string_view rest = html.substr(k + 1, 3);
      if (rest.substr(0, 2) == "br" || rest.substr(0, 2) == "BR" || rest.substr(0, 1) == "p" || rest.substr(0, 1) == "P")
        out += '\n';
      in_tag = true;
      continue;
    }
    if (c == '&') {
      // Only these five entities are decoded; any other '&' is copied as it stands.
      static constexpr std::pair<std::string_view, char> kEntities[] = {
          {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&nbsp;", ' '}};
      bool done = false;
      for (const auto& [name, ch] : kEntities) {
        if (html.substr(k, name.size()) == name) {
          out += ch;
          // Skips the rest of the entity, less one because the loop's ++k steps over its last
          // character. For "&amp;" at k = 10, k becomes 14 and the loop resumes at 15.
          k += name.size() - 1;
          done = true;
          break;
        }
      }
      if (done) continue;
    }
    out += c;
  }
  return out;
}

// Compares the four characters that follow the year in the date line and returns 1 to 12. The May
// slot is empty and never matches, so "May " and any unknown text give 5; "Sept" gives 9.
int month_of(std::string_view four) {
  static constexpr std::string_view kMonths[] = {"Jan.", "Feb.", "Mar.", "Apr.", "", "June",
                                                 "July", "Aug.", "Sept", "Oct.", "Nov.", "Dec."};
  for (int m = 0; m < 12; ++m)
    if (!kMonths[m].empty() && four == kMonths[m]) return m + 1;
  return 5;  // May, and anything else
}

/// The text without its first n characters.
std::string_view drop(std::string_view s, std::size_t n) { return n < s.size() ? s.substr(n) : std::string_view(); }

/// The value after a keyword at 0-based `pos`: the keyword and the blanks
/// after it (7 characters from the keyword on) removed, then 12 characters.
std::optional<double> value_after(std::string_view line, std::size_t pos) {
  // If keyword "Node" is at 30, the value is read from characters 37 to 48. If pos + 7 is past the
  // end, drop gives an empty view.
  return element_number(drop(line, pos + 7).substr(0, 12));
}

std::string invalid_text() {
  return std::string(tr("Das MPE-Zirkular hat ein unbekanntes oder ungültiges Format.",
                        "MPE-Cirkular has an unknown or invalid Format."));
}

// The comet and asteroid members stay default; callers return this as soon as any field of the
// block is missing or impossible.
tmpec_result invalid() {
  tmpec_result r;
  r.status = tmpec_status::invalid_format;
  r.message = invalid_text();
  return r;
}

/// The Julian date of the date line (without its "T" or "Epoch").
std::optional<double> date_of(std::string_view rest) {
  // A "JD" form wins: the 17 characters that start 3 after "JD" are read as the Julian date. If
  // they do not parse, the calendar form is tried.
  if (const std::size_t jd = rest.find("JD"); jd != std::string_view::npos) {
    if (auto v = element_number(drop(rest, jd + 3).substr(0, 17))) return *v;
  }
  // For " 2023 Sept 13.0 TT" the year field is " 2023", the month field "Sept" (9), and the day
  // field is "13.0 " once it is cut at "TT".
  const auto year = element_number(rest.substr(0, 5));
  rest = drop(rest, 5);
  const int month = month_of(rest.substr(1, 4));
  rest = drop(rest, 6);
  std::string_view day_text = rest.substr(0, 12);
  day_text = day_text.substr(0, day_text.find("TT"));
  const auto day = element_number(day_text);
  // A fractional year is refused. The month needs no check because month_of always returns 1 to
  // 12.
  if (!year || !day || *year != std::floor(*year)) return std::nullopt;
  return jd_of_day(static_cast<int>(*year), month, *day);
}

}  // namespace

std::string mpec_conversion_question() {
  return std::string(tr("Die htm(l)-Datei besitzt vermutlich ein ungültiges Format. Soll Sidaro 3.0 die Datei "
                        "konvertieren?",
                        "The htm(l)-File has probably an invalid format. Shall Sidaro 3.0 convert this file?"));
}

tmpec_result read_mpec(std::string_view text, bool convert) {
  // converted is declared at function scope, so the text that lines is built from stays alive for
  // the whole call.
  const std::string converted = convert ? plain_text(text) : std::string();
  const auto lines = text_lines(convert ? std::string_view(converted) : text);
  tmpec_result r;
  std::size_t k = 0;
  for (; k < lines.size(); ++k) {
    if (lines[k].substr(0, 17) == "Orbital elements:") break;
    if (!convert && lines[k].size() > kLongLine) {
      r.status = tmpec_status::needs_conversion;
      r.message = mpec_conversion_question();
      return r;
    }
  }
  // No marker was found: the status stays not_mpec, the default, and only the message is set.
  if (k == lines.size()) {
    r.message = std::string(tr("Dies ist kein MPE-Zirkular mit Bahnelementen.",
                               "This is no MPE-Cirkular with orbital Elements."));
    return r;
  }
  // From here on, running out of lines returns incomplete with no message.
  r.status = tmpec_status::incomplete;
  if (++k >= lines.size()) return r;
  const std::string name = element_name(trim_blanks(lines[k]));
  // The date line: "T …" for a comet, "Epoch …" for an asteroid.
  for (++k; k < lines.size(); ++k) {
    if (lines[k].substr(0, 2) == "T " || lines[k].substr(0, 5) == "Epoch") break;
  }
  // A comet's block may give its epoch before the perihelion time.
  std::optional<double> comet_epoch;
  if (k + 1 < lines.size() && lines[k].substr(0, 5) == "Epoch" && lines[k + 1].substr(0, 2) == "T ") {
    comet_epoch = date_of(drop(lines[k], 5));
    ++k;
  }
  // The date line must be followed by the four element lines k + 1 to k + 4.
  if (k + 4 >= lines.size()) return r;
  const bool comet = lines[k].substr(0, 2) == "T ";
  // Dropping 1 after "T" and 5 after "Epoch" leaves the same leading blank before the year, which
  // date_of's field positions expect.
  const auto date = date_of(drop(lines[k], comet ? 1 : 5));
  if (!date) return invalid();
  // q or M, and the equinox.
  std::string_view line = drop(lines[k + 1], 2);
  const auto first = element_number(line.substr(0, 14));
  const std::size_t paren = line.find('(');
  std::optional<double> equinox;
  if (paren != std::string_view::npos) equinox = element_number(drop(line, paren + 1).substr(0, 6));
  // n and ω.
  line = drop(lines[k + 2], 2);
  std::size_t key = line.find("Peri");
  if (key == std::string_view::npos) key = line.find("Arg.");
  if (key == std::string_view::npos) return invalid();
  // key - 1 leaves out the blank before the keyword. With key < 2 the motion is absent, which only
  // an asteroid refuses, at the check further down.
  const auto motion = key >= 2 ? element_number(line.substr(0, key - 1)) : std::nullopt;
  key = line.find("Peri");
  if (key == std::string_view::npos) key = line.find(".lat.");
  if (key == std::string_view::npos) return invalid();
  const auto peri = value_after(line, key);
  // a and Ω.
  line = drop(lines[k + 3], 2);
  key = line.find("Node");
  if (key == std::string_view::npos) return invalid();
  const auto axis = element_number(line.substr(0, key));
  const auto node = value_after(line, key);
  // e and i.
  line = drop(lines[k + 4], 2);
  key = line.find("Incl");
  if (key == std::string_view::npos) return invalid();
  const auto e = element_number(line.substr(0, key));
  const auto incl = value_after(line, key);
  if (!first || !equinox || !peri || !node || !e || !incl) return invalid();
  if (comet) {
    tcomet_elements& c = r.comet;
    c.q = *first, c.e = *e, c.i = *incl, c.node = *node, c.perihelion = *peri, c.equinox = *equinox;
    // A circular gives no magnitudes, so m0 and n are 0, and the epoch falls back to T when no
    // Epoch line came first.
    c.perihelion_time = *date, c.epoch = comet_epoch.value_or(*date), c.m0 = 0.0, c.n = 0.0, c.name = name;
    if (!comet_fault(c).empty()) return invalid();
    r.status = tmpec_status::comet;
    return r;
  }
  if (!motion || !axis) return invalid();
  tasteroid_elements& a = r.asteroid;
  a.a = *axis, a.e = *e, a.i = *incl, a.node = *node, a.perihelion = *peri, a.mean_anomaly = *first;
  a.daily_motion = *motion, a.equinox = *equinox, a.epoch = *date, a.name = name;
  // H starts at 0 and G at kDefaultSlope, so that a block without an H/G line still forms a
  // record.
  a.h = 0.0, a.g = kDefaultSlope;
  if (k + 5 < lines.size()) {
    const std::string_view hg = lines[k + 5];
    // H is the 10 characters that start 5 after the match of " H ". G is searched only from 16
    // characters after that match. Unlike the default set above, a G that does not parse becomes
    // 0.
    if (const std::size_t p = hg.find(" H "); p != std::string_view::npos) {
      a.h = element_number(drop(hg, p + 5).substr(0, 10)).value_or(0.0);
      const std::string_view rest = drop(hg, p + 16);
      if (const std::size_t q = rest.find(" G "); q != std::string_view::npos)
        a.g = element_number(drop(rest, q + 5).substr(0, 10)).value_or(0.0);
    }
  }
  if (!asteroid_fault(a).empty()) return invalid();
  r.status = tmpec_status::asteroid;
  return r;
}

}  // namespace sdro
