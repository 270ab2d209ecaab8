// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/event_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/language.h"
#include "astro/text_format.h"

namespace sdro {

std::string format_event_time(double hours) {
  // Non-finite hours read as 0, and the minutes are clamped to 0..1440, so negative times show
  // "00:00" and anything past the day "24:00". For example, 23.9944 h gives 1439.7, which rounds
  // to 1440 minutes.
  const long minutes = std::clamp(std::lround(std::isfinite(hours) ? hours * 60.0 : 0.0), 0L, 1440L);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%02ld:%02ld", minutes / 60, minutes % 60);
  return buffer;
}

std::string format_degrees_1(double degrees) { return point_to_comma(format_fixed_trimmed(1, degrees)) + "°"; }

namespace {

// Both public forms go through here; `shown` appends each on-chart count in parentheses after its
// loaded count.
std::string counts_text(const tsmall_body_counts& n, bool shown) {
  const auto count = [shown](long loaded, long on_chart) {
    std::string text = std::to_string(loaded);
    if (shown) text += std::string(tr(" (angezeigt: ", " (shown: ")) + std::to_string(on_chart) + ")";
    return text;
  };
  // Three blanks separate the asteroid part from the comet part, and `tr` picks the German or
  // English labels.
  return std::string(tr("Planetoiden: ", "Asteroids: ")) + count(n.asteroids, n.shown_asteroids) + "   " +
         std::string(tr("Kometen: ", "Comets: ")) + count(n.comets, n.shown_comets);
}

}  // namespace

std::string format_small_body_counts(const tsmall_body_counts& counts) { return counts_text(counts, false); }

std::string format_small_body_counts_shown(const tsmall_body_counts& counts) { return counts_text(counts, true); }

}  // namespace sdro
