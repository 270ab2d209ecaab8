// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/sidereal.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/obliquity.h"

namespace sdro {

namespace {

// Local mean sidereal time in hours [0, 24).
double local_mean_sidereal_time(double longitude, double mjd) {
  // The longitude is subtracted, so it counts positive to the west: at 15° the local time is one
  // hour behind Greenwich.
  return normalize_hours(greenwich_mean_sidereal_time(mjd) - longitude / 15.0);
}

}  // namespace

double greenwich_mean_sidereal_time(double mjd) {
  const double mjd0 = std::floor(mjd);
  const double ut = (mjd - mjd0) * 24.0;
  // t0 counts Julian centuries from J2000 to 0 h UT of the day, while ut carries the hours since
  // that midnight.
  const double t0 = (mjd0 - mjd_from_jd(kJ2000)) / kDaysPerCentury;
  const double gmst = 6.697374558 + kSiderealRate * ut +
                      (8640184.812866 + (0.093104 - 6.2e-6 * t0) * t0) * t0 / 3600.0;
  return 24.0 * frac_positive(gmst / 24.0);
}

// dpsi is turned from radians into degrees, and deps is added to the obliquity after its
// conversion to radians; dividing by 15 turns degrees into hours.
double equation_of_equinoxes(const tnutation& n, double mean_obliquity_deg) {
  return n.dpsi * kRadToDeg * std::cos(mean_obliquity_deg * kDegToRad + n.deps) / 15.0;
}

double local_sidereal_time(bool apparent, double longitude, double mjd) {
  const double mean = local_mean_sidereal_time(longitude, mjd);
  if (!apparent) return mean;
  const double t = centuries_from_j2000(jd_from_mjd(mjd));
  return normalize_hours(mean + equation_of_equinoxes(nutation(t), mean_obliquity(t)));
}

}  // namespace sdro
