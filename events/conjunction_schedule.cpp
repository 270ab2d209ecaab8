// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/conjunction_schedule.h"

#include <algorithm>
#include <cmath>

#include "astro/language.h"
#include "astro/text_format.h"

namespace sdro {
namespace {

constexpr double kFirstInterval = 0.3;
constexpr int kMoonRepetitions = 50;

}  // namespace

// The Moon and a first search use 0.3-day steps. For example, h = 5, n = 300 spans 1500 days for a
// later non-Moon search, while the Moon spans 0.3 · 300 = 90 days.
tconjunction_span conjunction_span(double h, int n, bool moon, bool first_search) {
  tconjunction_span s;
  s.interval = moon || first_search ? kFirstInterval : h;
  s.repetitions = moon ? std::max(n, kMoonRepetitions) : n;
  return s;
}

std::string check_conjunction_interval(std::string_view text, double& h, bool closing) {
  // A decimal comma is accepted, the bounds are inclusive, and h stays untouched on failure.
  const treal_text r = parse_real(comma_to_point(text));
  if (r.ok && r.value >= 0.25 && r.value <= 25.0) {
    h = r.value;
    return {};
  }
  return std::string(tr("Der Abstand für die Interpolationen muß zwischen 0,25 und 25 Tagen liegen!",
                        closing ? "The Distance between Interpolations must be >= 0,25 and <= 25 Tagen"
                                : "The Distance between Interpolations must be >= 0,25 and <= 25 Days!"));
}

std::string check_conjunction_repetitions(std::string_view text, int& n, bool closing) {
  const treal_text r = parse_real(text);
  // The value must be integral, so 150.5 is refused; n is set only when valid.
  if (r.ok && r.value == std::floor(r.value) && r.value >= 150.0 && r.value <= 100000.0) {
    n = static_cast<int>(r.value);
    return {};
  }
  return std::string(tr("Die Anzahl der Wiederholungen muß zwischen 150 und 100000 liegen!",
                        closing ? "The Number of Iterations must be >= 150 and <=100000 liegen!"
                                : "The Number of Iterations must be >=150 and <=100000!"));
}

}  // namespace sdro
