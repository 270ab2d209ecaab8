// Geocentric apparent places of asteroids and comets from their elements by
// two-body motion about the Sun: the elements precessed from their equinox
// to the date, the heliocentric position and velocity in the mean ecliptic
// of date, the geocentric vector less the body's motion during the light
// time and (with aberration) less the observer's motion and bent by the
// Sun's gravity, then the equator of date, with nutation together with the aberration. The chart, the
// information window and the command line all use this one path.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "astro/vector.h"
#include "elements/element_records.h"

namespace sdro {

/// The geocentric Sun at the instant, mean ecliptic and equinox of date
/// (the values the planets' reduction uses).
struct tsun_reference {
  tvektor position;  ///< AU
  double l = 0.0;    ///< longitude, degrees
  double b = 0.0;    ///< latitude, degrees
  double r = 0.0;    ///< distance, AU
};

struct tsmall_body_place {
  bool valid = false;          ///< false for impossible elements (nothing else is set)
  double ra = 0.0, dec = 0.0;  ///< degrees, equator of date (true with aberration and nutation)
  double lambda = 0.0, beta = 0.0;  ///< geocentric apparent ecliptic of date, degrees
  double distance = 0.0;       ///< Δ, AU, light-time corrected
  double sun_distance = 0.0;   ///< r, heliocentric, AU
  double phase_angle = 0.0;    ///< Sun–body–Earth, degrees
  tvektor heliocentric;        ///< AU, mean ecliptic of date
};

/// Places at t (Julian centuries of TT from J2000.0). `sun` is the
/// geocentric Sun at t; `with_aberration` is the setting useaberrat.
tsmall_body_place asteroid_apparent(const tasteroid_elements& e, double t, const tsun_reference& sun,
                                    bool with_aberration);
tsmall_body_place comet_apparent(const tcomet_elements& c, double t, const tsun_reference& sun,
                                 bool with_aberration);

}  // namespace sdro
