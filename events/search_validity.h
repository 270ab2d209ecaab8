// The limits every search of events and conjunctions stops at: the end of the
// program's time range, and the years Pluto's series cover.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "astro/constants.h"
#include "ephem/planet_theory.h"

namespace sdro {

/// The program's time range ends at this MJD (UT); a search stops there.
inline constexpr double kLastSearchMjd = 2973483.9583;
/// Pluto's series cover the MJDs (UT) strictly between these two
/// (11367.0 and 88069.5).
inline constexpr double kPlutoFirstMjd = kJ2000 + kPlutoSeriesFirstT * kDaysPerCentury - kMjdOffset;
inline constexpr double kPlutoLastMjd = kJ2000 + kPlutoSeriesLastT * kDaysPerCentury - kMjdOffset;
static_assert(kPlutoFirstMjd == 11367.0 && kPlutoLastMjd == 88069.5);

/// The same limits as Julian Dates (UT).
inline constexpr double kSearchEndJd = kLastSearchMjd + kMjdOffset;
inline constexpr double kPlutoFirstJd = kPlutoFirstMjd + kMjdOffset;
inline constexpr double kPlutoLastJd = kPlutoLastMjd + kMjdOffset;

/// Whether jd_ut (Julian Date UT) lies past the end of the program's time range.
constexpr bool past_search_end(double jd_ut) { return jd_ut > kSearchEndJd; }

/// Whether Pluto can be computed at jd_ut (Julian Date UT).
constexpr bool pluto_computable(double jd_ut) { return jd_ut > kPlutoFirstJd && jd_ut < kPlutoLastJd; }

}  // namespace sdro
