// Completing the instant record from its civil fields or from its MJD, and
// the computer's clock.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "astro/zeitort.h"

namespace sdro {

/// From the civil fields (day, month, year, local time, zone, additional
/// minutes, daylight saving): UT = local time − zone offset, the MJD, the
/// weekday, ΔT when automatic, and T.
void instant_from_civil(tzeitort& z);

/// From the MJD: day, month, year and local time at the zone offset (the
/// time rounded to 1e-8 h; a time that rounds to 24 h is 0 h of the next
/// day), UT, the weekday, ΔT when automatic, and T.
void civil_from_instant(tzeitort& z);

/// T in Julian centuries of dynamical time from J2000.0 for the MJD of UT and
/// ΔT in seconds.
double dynamical_centuries(double mjd, double delta_t_seconds);

/// A date and decimal hours of UT, as the computer's clock gives them.
struct tclock_reading {
  int day = 1;
  int month = 1;
  int year = 2000;
  double hours = 0.0;  ///< hours + minutes/60 + seconds/3600 of UT
};
/// The computer's clock in UT. The system clock counts UTC, so the
/// computer's own time zone plays no part: the civil time of the chart is
/// that of the place's zone (instant_from_clock).
tclock_reading utc_now();

/// The instant of a clock reading (UT) at the place of z: the MJD, then the
/// civil fields at the place's zone offset (zone, additional minutes,
/// daylight-saving hour) as civil_from_instant gives them.
void instant_from_clock(tzeitort& z, const tclock_reading& ut);

}  // namespace sdro
