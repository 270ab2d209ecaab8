// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/bodies/orbit_track.h"

#include <QString>

#include <cmath>

#include "astro/calendar.h"

namespace sdro {
namespace {

/// "9h05m": whole hours and minutes of the local time, rounded to the minute.
std::string clock_text(int minutes_of_day) {
  const int h = minutes_of_day / 60;
  const int m = minutes_of_day % 60;
  std::string s = h < 10 ? " " : "";
  s += std::to_string(h) + "h" + (m < 10 ? "0" : "") + std::to_string(m) + "m";
  return s;
}

std::string upper(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUpper().toStdString();
}

}  // namespace

std::string_view trimmed_right(std::string_view name) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

void add_track_point(ttrack_list& track, tplanetenbahnsatz point) {
  std::string name = point.name;
  track.add(std::move(name), std::make_unique<tplanetenbahnsatz>(std::move(point)));
}

std::string track_label(std::string_view name, bool first_instant, const ttrack_file_settings& o, double jd,
                        double zone_offset) {
  std::string label;
  if (o.name_immer) label += std::string(trimmed_right(name)) + " ";
  // Local date and time, rounded to the whole minute first so that the
  // minutes never read 60 and the date follows a time rounded past midnight.
  const double minutes = std::round((mjd_from_jd(jd) + zone_offset / 24.0) * 1440.0);
  const double day_start = std::floor(minutes / 1440.0);
  const tcalendar_date date = mjd_to_calendar(day_start);
  const int minute_of_day = static_cast<int>(minutes - day_start * 1440.0);
  if (o.datum) {
    label += std::to_string(date.day) + "." + std::to_string(date.month) + ".";
    if (o.jahr) {
      const bool full = o.jahr_vierstellig || date.year <= 0;
      label += std::to_string(full ? date.year : date.year % 100);
    }
    if (o.uhrzeit) label += " " + clock_text(minute_of_day);
  }
  if (o.name_einmal && first_instant) label += " " + upper(trimmed_right(name));
  return label;
}

bool tlabel_spacing::take(const tpixel_rect& box) {
  for (const tpixel_rect& t : taken_) {
    if (box.left < t.right && t.left < box.right && box.top < t.bottom && t.top < box.bottom) return false;
  }
  taken_.push_back(box);
  return true;
}

}  // namespace sdro
