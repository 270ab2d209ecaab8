// Apparent places of the Sun and the planets seen from another body of the
// solar system (the Sun or a planet): heliocentric places by the selected
// theory, then light time and aberration from the approximate rates, with
// the observer moving as the viewpoint itself moves.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "astro/vector.h"
#include "ephem/ephemeris_row.h"
#include "ephem/approximate_rates.h"
#include "ephem/planet_theory.h"
#include "ephem/theory_selection.h"

namespace sdro {

/// Bodies of the view from another planet, in heliocentric order: 0 the
/// Sun, 1 Mercury … 3 the Earth … 9 Pluto (the order of viewpoint_name and
/// of tplanetnummer). The Moon is not part of this view.
inline constexpr int kViewBodyCount = 10;

/// The Sun's magnitude in every view, in hundredths of a magnitude.
inline constexpr int kSunMagnitudeCenti = -2686;

/// One body as seen from the viewpoint. Vectors in AU, mean ecliptic and
/// equinox of date; angles in degrees.
struct tviewrecord {
  bool valid = false;           ///< computed for the instant (Pluto only while −1.1 < T < 1)
  double l = 0.0, b = 0.0, r = 0.0;  ///< heliocentric L, B (degrees), R (AU); zero for the Sun
  tvektor heliocentric;         ///< heliocentric rectangular
  tvektor viewpoint_sun;        ///< the Sun seen from the viewpoint
  tvektor apparent;             ///< from the viewpoint, light time and the viewpoint's motion
  tvektor light_time;           ///< from the viewpoint, light time only
  double distance = 0.0;        ///< Δ from the viewpoint, AU (geometric)
  double ra = 0.0, dec = 0.0;   ///< apparent α, δ of the true equator of date
  double apparent_distance = 0.0;  ///< length of the apparent vector, AU
  double lon = 0.0, lat = 0.0;  ///< apparent λ, β of the true ecliptic of date
  int magnitude_centi = 0;      ///< set for the Sun only
};

using tviewrecords = std::array<tviewrecord, kViewBodyCount>;

enum class tviewstatus {
  ok,
  viewpoint_unknown,        ///< not 0..9
  viewpoint_out_of_range,   ///< Pluto as viewpoint outside −1.1 < T < 1
};

/// Heliocentric L, B, R and x, y, z of body v (0..9) at t (Julian centuries
/// TT from J2000.0): the planets by planet_heliocentric with `precision`,
/// the Earth from the geocentric Sun `sun` (L + 180°, −B), zeros for the Sun
/// and for indices out of range.
tplanetposition body_heliocentric(const tplanetposition& sun, const ttheoriewahl& selection, int v,
                                  int precision, double t);

/// The Sun seen from viewpoint w: body_heliocentric of w with L + 180° and
/// B negated; zeros for w ≤ 0.
tplanetposition viewpoint_sun(const tplanetposition& sun, const ttheoriewahl& selection, int w, int precision,
                              double t);

/// Rates of the Sun seen from viewpoint w (units of approximate_rates): the
/// viewpoint's own rates with Ḃ negated (the Sun's direction is opposite to
/// the viewpoint's); zeros for the Sun itself.
trates viewpoint_sun_rates(int w, double t);

/// The planetocentric vectors of one target.
struct tplanetocentric {
  tvektor viewpoint_sun;  ///< S: the Sun from the viewpoint
  tvektor heliocentric;   ///< P: the target from the Sun
  tvektor light_time;     ///< G less the target's motion over the light time
  tvektor apparent;       ///< also less the viewpoint's motion (aberration)
  double distance = 0.0;  ///< Δ = |P + S|
};

/// Target v seen from viewpoint w at t. `sun_from_viewpoint` is
/// viewpoint_sun(w), `target` body_heliocentric(v). With light_time false
/// both corrected vectors equal the geometric one. The target that is the
/// viewpoint gives zero vectors and distance.
tplanetocentric planetocentric_reduction(int w, int v, bool light_time, const tplanetposition& sun_from_viewpoint,
                                         const tplanetposition& target, double t);

/// Fills records[0..9] with the bodies seen from viewpoint w at t (Julian
/// centuries TT): `sun` is the geocentric Sun of the instant
/// (sun_geocentric), computed with full precision. Pluto's record is valid
/// only while −1.1 < T < 1; the viewpoint's own record is valid with zero
/// vectors and distance. On a status other than ok every record is invalid.
tviewstatus view_from_planet(const tplanetposition& sun, const ttheoriewahl& selection, int w, double t,
                             tviewrecords& records);

/// The command-line row of body v seen from viewpoint w at jd_ut (Julian
/// Date of UT) with ΔT in seconds: α, δ, λ, β apparent as in the records,
/// the distance that of the light-time vector; no place columns. A body or
/// viewpoint outside 0..9 gives body_unknown, Pluto (as either) outside
/// −1.1 < T < 1 pluto_out_of_range; such a row carries no numbers.
tephemerisrow view_from_row(int v, int w, const ttheoriewahl& selection, double jd_ut, double delta_t_seconds);

}  // namespace sdro
