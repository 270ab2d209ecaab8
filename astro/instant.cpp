// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/instant.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "astro/calendar.h"
#include "astro/delta_t.h"

namespace sdro {

namespace {

// ΔT is recomputed only when automatic; otherwise the value the user set stays. It is taken at the
// JD of z.mjd, so the MJD must be current before this call.
void refresh_delta_t(tzeitort& z) {
  if (z.automatic_delta_t) z.delta_t = delta_t(jd_from_mjd(z.mjd));
}

}  // namespace

void instant_from_civil(tzeitort& z) {
  // The order matters: UT from local time and offset, then the MJD from UT, then the weekday and
  // ΔT from that MJD, and T last because it needs ΔT.
  const double offset = zone_offset(z);
  z.ut = ut_from_local(offset, z.local_time);
  z.mjd = calendar_to_mjd(z.day, z.month, z.year, z.ut);
  z.weekday = weekday_of(jd_from_mjd(z.mjd), offset);
  refresh_delta_t(z);
  z.t = dynamical_centuries(z.mjd, z.delta_t);
}

void civil_from_instant(tzeitort& z) {
  const double offset = zone_offset(z);
  // The offset is in hours, so /24 turns it into days: an offset of +2 h adds 0.0833 d before the
  // calendar date is taken.
  const double local_mjd = z.mjd + offset / 24.0;
  tcalendar_date date = mjd_to_calendar(local_mjd);
  // Rounding to 1e-8 h can reach 24: 23.999999996 h becomes 24.0 and takes the branch below.
  double hour = std::floor(date.hour * 1e8 + 0.5) / 1e8;
  if (hour >= 24.0) {
    // A moment within 1e-8 h of midnight belongs to the next day at 0 h.
    date = mjd_to_calendar(std::round(local_mjd));
    hour = 0.0;
  }
  z.day = date.day;
  z.month = date.month;
  z.year = date.year;
  z.local_time = hour;
  // UT comes from the rounded local hour, while z.mjd keeps its unrounded value.
  z.ut = ut_from_local(offset, hour);
  z.weekday = weekday_of(jd_from_mjd(z.mjd), offset);
  refresh_delta_t(z);
  z.t = dynamical_centuries(z.mjd, z.delta_t);
}

void instant_from_clock(tzeitort& z, const tclock_reading& ut) {
  // The reading is already UT, so the MJD takes no zone offset.
  z.mjd = calendar_to_mjd(ut.day, ut.month, ut.year, ut.hours);
  civil_from_instant(z);
}

double dynamical_centuries(double mjd, double delta_t_seconds) {
  // ΔT in seconds becomes days before it is added to the JD: 69 s adds 69/86400 ≈ 0.0008 d.
  return centuries_from_j2000(jd_from_mjd(mjd) + delta_t_seconds / kSecondsPerDay);
}

tclock_reading utc_now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // to_time_t keeps whole seconds; converting back and subtracting leaves the sub-second part,
  // which is added to the seconds below.
  const auto fraction = now - std::chrono::system_clock::from_time_t(seconds);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  tclock_reading r;
  r.day = utc.tm_mday;
  // tm_mon counts from 0 and tm_year from 1900.
  r.month = utc.tm_mon + 1;
  r.year = utc.tm_year + 1900;
  r.hours = utc.tm_hour + utc.tm_min / 60.0 +
            (utc.tm_sec + std::chrono::duration<double>(fraction).count()) / 3600.0;
  return r;
}

}  // namespace sdro
