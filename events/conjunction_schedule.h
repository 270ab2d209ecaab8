// The conjunction search dialog's schedule of searches: how far each search
// looks before it counts as a miss, and the checks of its two fields.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace sdro {

/// The span of one search. The first search after "&Suchen" and the first
/// after a hit look 0.3-day steps ahead; a search after a miss takes the
/// user's interval; the Moon always 0.3 days and at least 50 repetitions.
/// (The steps only fix the span: within it the search steps by the bodies'
/// motion and misses nothing.)
struct tconjunction_span {
  double interval = 0.3;  ///< days
  int repetitions = 300;
  double days() const { return interval * repetitions; }
};
tconjunction_span conjunction_span(double h, int n, bool moon, bool first_search);

/// Days after a conjunction at which "&Datum weiterverwenden" leaves the
/// working copy: min(20, 4 · 0.3).
inline constexpr double kConjunctionMoveOn = 1.2;

/// The checks of "&Suchen" and of leaving a field. The interval h in days
/// (decimal comma or point), 0.25 ≤ h ≤ 25; the repetitions N an integer,
/// 150 ≤ N ≤ 100000. Empty when valid, else the message; the value is set
/// only when valid. `closing` gives the English texts of the close button.
std::string check_conjunction_interval(std::string_view text, double& h, bool closing = false);
std::string check_conjunction_repetitions(std::string_view text, int& n, bool closing = false);

}  // namespace sdro
