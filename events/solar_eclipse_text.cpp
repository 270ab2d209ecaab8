// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/solar_eclipse_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "astro/calendar.h"
#include "astro/cp1252.h"
#include "astro/language.h"
#include "astro/text_format.h"
#include "events/riseset_table.h"

namespace sdro {
namespace {

// Formats with `decimals` places and a decimal comma, for example 0.891 gives "0,891" as in the
// headline.
std::string with_comma(double x, int decimals) { return point_to_comma(format_fixed_trimmed(decimals, x)); }

// std::lround rounds to the nearest whole degree, with halves away from zero.
std::string whole_degrees(double x) { return std::to_string(std::lround(x)); }

// The texts end in a blank so that "M: " can follow them. Every type other than annular or total,
// partial included, gets the partial text.
std::string_view type_text(int type) {
  switch (type) {
    case local_annular:
      return tr("Ringförmige Finsternis ", "Annular Eclipse ");
    case local_total:
      return tr("Totale Finsternis ", "Total Eclipse ");
    default:
      return tr("Partielle Finsternis ", "Partial Eclipse ");
  }
}

}  // namespace

// Takes the date fields out of the ISO text. The first '-' is searched from index 1, so the sign
// of a negative year is not taken for the year-month dash. For example, in
// "2023-02-25T19:11:30+01:00", t is 10 and month_dash is 4. This gives year 2023, month "02" and
// day "25" (at index 8), and the time substr(11, 8) is "19:11:30".
tlocal_instant_text local_instant_text(double mjd_ut, const tzeitort& z) {
  // The ISO form rounds to the second across midnight: "YYYY-MM-DDThh:mm:ss±hh:mm".
  const std::string iso = iso_instant(jd_from_mjd(mjd_ut), zone_offset(z));
  const std::size_t t = iso.find('T');
  const std::string date = iso.substr(0, t);
  const std::size_t month_dash = date.find('-', 1);
  const int year = std::atoi(date.substr(0, month_dash).c_str());
  const int month = std::atoi(date.substr(month_dash + 1, 2).c_str());
  const int day = std::atoi(date.substr(month_dash + 4, 2).c_str());
  return {format_calendar_date(day, month, year, '.'), iso.substr(t + 1, 8)};
}

tlocal_block local_circumstances_block(const LocalEclipse& l, const tzeitort& z) {
  tlocal_block b;
  b.headline = std::string(tr("Lokale Umstände: ", "Local Circumstances: "));
  // An invisible eclipse gets only the headline, and `visible` stays false.
  if (l.type == local_none) {
    b.headline += std::string(tr("Unsichtbar in ", "Invisible in ")) + z.place_name;
    return b;
  }
  b.visible = true;
  // The magnitude is shown to three decimals and the obscuration to two, in parentheses.
  b.headline += std::string(type_text(l.type)) + "M: " + with_comma(l.magnitude, 3) + " (" +
                with_comma(l.obscuration, 2) + ")";
  b.column_heads = {"P (°)", "V (°)", std::string(tr("Sonnenhöhe (°)", "Sun Altitude (°)"))};
  b.maximum = std::string(tr("Maximum um ", "Maximum at ")) + local_instant_text(local_eclipse_mjd(l.maximum), z).time;
  for (int i = 0; i < 4; ++i) {
    // Skips any contact stored as 0 (none). For a partial eclipse it also skips C2 and C3, so only
    // C1 and C4 are listed.
    if (l.contact[i] == 0.0 || (l.type == local_partial && (i == 1 || i == 2))) continue;
    const tlocal_instant_text when = local_instant_text(local_eclipse_mjd(l.contact[i]), z);
    b.rows.push_back({std::to_string(i + 1) + std::string(tr(". Kontakt: ", ". Contact: ")), when.date, when.time,
                      whole_degrees(l.p[i]), whole_degrees(l.v[i]), whole_degrees(l.sun_altitude[i])});
  }
  return b;
}

std::vector<std::string> local_block_lines(const tlocal_block& b) {
  std::vector<std::string> lines{b.headline};
  if (!b.visible) return lines;
  lines.push_back(b.maximum);
  // Columns: the contact with its date and time, then P, V and the altitude
  // right-aligned under their heads.
  std::size_t first = 0;
  // Each angle column is as wide as its longest entry, counted in UTF-8 characters so that "°"
  // counts as one. The first column is the widest "label date time".
  std::array<std::size_t, 3> width{};
  for (int i = 0; i < 3; ++i) width[i] = utf8_length(b.column_heads[i]);
  for (const tlocal_block_row& r : b.rows) {
    first = std::max(first, utf8_length(r.label + r.date + " " + r.time));
    for (int i = 0; i < 3; ++i) width[i] = std::max(width[i], utf8_length(i == 0 ? r.p : i == 1 ? r.v : r.altitude));
  }
  // Right-aligns text in w + 2 characters, leaving at least two blanks before each value. Because
  // w is a maximum from the loop above, w + 2 is never less than the text length.
  auto cell = [](const std::string& text, std::size_t w) { return std::string(w + 2 - utf8_length(text), ' ') + text; };
  // The heads line starts with blanks as wide as the first column, so the heads stand over their
  // values.
  std::string heads(first, ' ');
  for (int i = 0; i < 3; ++i) heads += cell(b.column_heads[i], width[i]);
  lines.push_back(heads);
  for (const tlocal_block_row& r : b.rows) {
    const std::string when = r.label + r.date + " " + r.time;
    // Pads each contact text to the common first width before the right-aligned P, V and altitude
    // cells.
    lines.push_back(when + std::string(first - utf8_length(when), ' ') + cell(r.p, width[0]) + cell(r.v, width[1]) +
                    cell(r.altitude, width[2]));
  }
  return lines;
}

}  // namespace sdro
