// The geometry of a solar eclipse at one moment: the Moon's shadow cones
// against the Earth, from Chebyshev fits of the apparent places of the Sun
// and the Moon. Lengths in the Earth's equatorial radius; vectors geocentric,
// true equator and equinox of date.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "astro/vector.h"
#include "ephem/sun_moon.h"

namespace sdro {

/// The type of one moment of the global course.
enum teclipse_type : int {
  eclipse_none = 0,                ///< no eclipse anywhere
  eclipse_partial = 1,             ///< only the penumbra touches the Earth
  eclipse_noncentral_annular = 2,  ///< the axis misses the Earth, the antumbra touches it
  eclipse_noncentral_total = 3,    ///< the axis misses the Earth, the umbra touches it
  eclipse_annular = 4,             ///< the axis meets the Earth, umbral diameter there > 0
  eclipse_total = 5,               ///< the axis meets the Earth, umbral diameter there ≤ 0
};

/// The Sun and the Moon over an interval, and how UT relates to it.
struct teclipse_fits {
  tchebyshevfit moon;  ///< α, δ (degrees), distance (Earth radii)
  tchebyshevfit sun;   ///< α, δ (degrees), distance (AU)
  double delta_t = 0.0;  ///< ΔT, seconds
  /// Equation of the equinoxes, hours, added to the mean sidereal time (0
  /// for the mean sidereal time); constant over the few hours of an eclipse.
  double equation_of_equinoxes = 0.0;
};

/// Fits Moon (degree `moon_degree`) and Sun (`sun_degree`) over [t0, t1]
/// (Julian centuries TT).
teclipse_fits fit_eclipse(const ttheoriewahl& selection, int precision, double t0, double t1,
                          int moon_degree, int sun_degree, double delta_t, bool apparent_sidereal_time);

/// Modified Julian date (UT) of the moment t (centuries TT), and back.
double eclipse_mjd_ut(const teclipse_fits& fits, double t);
double eclipse_t_tt(const teclipse_fits& fits, double mjd_ut);

/// Geocentric rectangular positions (Earth radii) of the Moon and the Sun at t.
struct tsun_moon_vectors {
  tvektor moon;
  tvektor sun;
};
tsun_moon_vectors sun_moon_vectors(const teclipse_fits& fits, double t);

/// Where the shadow axis meets the Earth.
struct tshadow_axis {
  int type = eclipse_none;
  /// Umbral diameter at the surface (types 4, 5) or at the point of the axis
  /// nearest the Earth; negative for the umbra proper (total).
  double umbral_diameter = 0.0;
  /// Penumbral diameter there.
  double penumbral_diameter = 0.0;
  /// Distance of the axis from the Earth's centre (the Earth scaled to a
  /// sphere), in equatorial radii.
  double axis_distance = 0.0;
  /// The axis's direction, from the Sun to the Moon (unit vector, scaled Earth).
  tvektor axis;
  /// Types 4, 5: the point where the axis meets the surface (rectangular,
  /// geocentric, equatorial radii).
  tvektor point;
};
tshadow_axis ShadowAxisPoint(const tsun_moon_vectors& bodies);

/// One moment of the global course: type and, for types 4 and 5, the
/// central-line point (longitude WEST positive in (−180°, 180°], geographic
/// latitude) and the central duration there (minutes).
struct tglobal_moment {
  int type = eclipse_none;
  double longitude = 0.0;
  double latitude = 0.0;
  double duration = 0.0;
  tshadow_axis axis;
};
tglobal_moment GlobalCircumstances(const teclipse_fits& fits, double t);

/// How far the penumbra (mode 0) or the umbra (mode 1) is from the Earth's
/// limb: negative while it touches the Earth (d − 1 − |cone diameter|/2),
/// and the axis's distance less 1 for the central phase (mode 2). Changes
/// sign at the global contacts, for refining them.
double shadow_margin(const teclipse_fits& fits, double t, int mode);

/// Greenwich sidereal time in degrees for the MJD (UT): mean, plus the
/// fits' equation of the equinoxes.
double eclipse_greenwich_sidereal_degrees(const teclipse_fits& fits, double mjd_ut);

/// The fundamental plane at t (perpendicular to the shadow axis, through the
/// Earth's centre) and an observer in it.
struct tfundamental_plane {
  tvektor i, j, e;  ///< the plane's x (east), y (north) and the axis towards the Sun
  double x = 0.0, y = 0.0, z = 0.0;  ///< the Moon on the plane
  double l1 = 0.0, l2 = 0.0;         ///< radii of penumbra and umbra on the plane
  double tan_f1 = 0.0, tan_f2 = 0.0;
};
tfundamental_plane fundamental_plane(const teclipse_fits& fits, double t);

/// The observer on the plane and the shadow radii there.
struct tplane_observer {
  double xi = 0.0, eta = 0.0, zeta = 0.0;
  double big_l1 = 0.0, big_l2 = 0.0;  ///< penumbral and umbral radius at the observer
  double dx = 0.0, dy = 0.0;          ///< x − ξ, y − η
};
/// The observer given by ρ cos φ′, ρ sin φ′ and the longitude (degrees WEST
/// positive), at t.
tplane_observer observer_on_plane(const teclipse_fits& fits, const tfundamental_plane& plane, double t,
                                  double rho_cos_phi, double rho_sin_phi, double longitude);

}  // namespace sdro
