// What the computations of the satellites of Jupiter and Saturn share: the
// offset record of one satellite, its eclipse, occultation and transit flags
// from the offsets, and the planet's place and physical ephemeris at the
// instant.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "astro/bodies.h"
#include "ephem/body_positions.h"
#include "ephem/physical_ephemeris.h"
#include "ephem/planet_theory.h"
#include "ephem/theory_selection.h"

namespace sdro {

enum class tsatellitestatus {
  ok,
  invalid_instant,  ///< the Julian Date or ΔT is not a finite number
};

/// One satellite's offsets from the planet's centre (planet equatorial radii).
struct tsatelliteoffset {
  double x = 0.0, y = 0.0, z = 0.0;              ///< seen from the Earth
  double x_sun = 0.0, y_sun = 0.0, z_sun = 0.0;  ///< seen from the Sun
  bool in_shadow = false;      ///< behind the planet as the Sun sees it: eclipsed
  bool behind_planet = false;  ///< behind the planet's disk as the Earth sees it: occulted
  bool in_transit = false;     ///< in front of the disk as the Earth sees it
  bool shadow_on_disk = false; ///< its shadow falls on the planet (in front of the disk as the Sun sees it)
};

/// Whether the point (x, y) (equatorial radii) lies inside the outline of
/// a planet whose polar radius is `ratio` times the equatorial one.
bool inside_planet_outline(double x, double y, double ratio);

/// Sets the four flags of m from its offsets, for a planet whose polar
/// radius is `ratio` times the equatorial one.
void set_satellite_flags(tsatelliteoffset& m, double ratio);

/// The planet at an instant, as both computations start from it.
struct tplanetinstant {
  double jde = 0.0;    ///< Julian Date of dynamical time
  double big_t = 0.0;  ///< Julian centuries TT from J2000.0
  tplanetposition sun;  ///< geometric geocentric Sun (sun_geocentric)
  tbodyposition place;  ///< the planet's apparent place (body_apparent)
  tphysephem physical;  ///< its physical ephemeris
};

/// The planet (jupiter or saturn) at jd_ut with ΔT in seconds, full
/// precision; nothing when the instant is not a finite number.
std::optional<tplanetinstant> planet_instant(tkoerper planet, const ttheoriewahl& selection, double jd_ut,
                                             double delta_t_seconds);

}  // namespace sdro
