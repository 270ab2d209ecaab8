// Text forms shared by the event views: times of the day and angles with a
// decimal comma.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace sdro {

/// The asteroids and comets: loaded elements and those on the chart.
struct tsmall_body_counts {
  long asteroids = 0;
  long comets = 0;
  long shown_asteroids = 0;
  long shown_comets = 0;
};

/// Local clock hours → "05:07", rounded to the nearest minute (an event at
/// 23:59:40 reads "24:00", the end of the day it belongs to).
std::string format_event_time(double hours);

/// "62,2°": one decimal, decimal comma, degree sign.
std::string format_degrees_1(double degrees);

/// "Planetoiden: 7098   Kometen: 952": the loaded elements.
std::string format_small_body_counts(const tsmall_body_counts& counts);

/// The same followed by the objects on the chart,
/// "Planetoiden: 7098 (angezeigt: 3)   Kometen: 952 (angezeigt: 1)".
std::string format_small_body_counts_shown(const tsmall_body_counts& counts);

}  // namespace sdro
