// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/event_search_settings.h"

#include <cmath>

#include "astro/language.h"

namespace sdro {

// Accepts only finite values from 0.25 to 25 days, both ends included, so NaN and the infinities
// fail. An empty view means valid, and callers test it with empty().
std::string_view search_interval_error(double days) {
  if (std::isfinite(days) && days >= kSearchIntervalMin && days <= kSearchIntervalMax) return {};
  return tr("Der Abstand für die Interpolationen muß zwischen 0,25 und 25 Tagen liegen!",
            "The distance between two interpolations must be >=0,25 and <=25 days!");
}

std::string_view search_repetitions_error(double repetitions) {
  if (std::isfinite(repetitions) && repetitions == std::floor(repetitions) &&
      repetitions >= kSearchRepetitionsMin && repetitions <= kSearchRepetitionsMax) {
    return {};
  }
  return tr("Die Anzahl der Wiederholungen muß zwischen 150 und 100000 liegen!",
            "The number of iterations must be >= 150 and <100000!");
}

// For example, a stored abstand 0 and wiederholungen 0 become 15 and 300, koerper 12 becomes 0 and
// ereignis 24 becomes 2. The reserved bytes are copied unchanged.
tereignissuche usable_event_search(const tereignissuche& stored) {
  tereignissuche s = stored;
  if (!search_interval_error(s.abstand).empty()) s.abstand = kDefaultSearchInterval;
  if (!search_repetitions_error(s.wiederholungen).empty()) s.wiederholungen = kDefaultSearchRepetitions;
  if (s.koerper > 11) s.koerper = 0;
  if (s.ereignis > 23) s.ereignis = 2;
  return s;
}

}  // namespace sdro
