// The equinoxes and solstices (Meeus, Astronomical Algorithms, chapter 27):
// the mean instant from a polynomial in the year, then corrected on the
// Sun's apparent longitude of the selected theory until it reaches the
// event's multiple of 90°. Times are JDE (dynamical time).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "ephem/theory_selection.h"

namespace sdro {

/// Event index: 0 March equinox, 1 June solstice, 2 September equinox,
/// 3 December solstice (the season that begins is named after it).
enum tseason : int { maerzaequinoktium = 0, junisolstitium = 1, septemberaequinoktium = 2, dezembersolstitium = 3 };

/// The mean instant of event i of year Y: for −1000 ≤ Y ≤ 1000 the
/// polynomials in Y/1000, otherwise those in (Y − 2000)/1000.
double season_mean_jde(int event, int year);

/// The Sun's apparent ecliptic longitude of date (degrees, [0, 360)) at jde:
/// the light time's aberration and the nutation in longitude applied.
double sun_apparent_longitude(const ttheoriewahl& selection, double jde);

/// The JDE of the four events of year Y: from the mean instant, steps of
/// 58·sin(i·90° − λ) days until they fall below a millisecond (at most
/// eight; three suffice).
std::array<double, 4> SeasonTimes(const ttheoriewahl& selection, int year);

/// The names of the command line: "march_equinox", "june_solstice",
/// "september_equinox", "december_solstice".
const char* season_event_name(int event);

}  // namespace sdro
