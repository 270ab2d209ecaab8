// The SGP4 and SDP4 propagators of the two-line element sets in the form of
// Vallado, Crawford, Hujsak and Kelso, "Revisiting Spacetrack Report #3"
// (AIAA 2006-6753), improved mode, with the WGS-72 constants of
// astro/constants.h and the IAU 1982 sidereal time at the epoch.
//
// Frame: the true equator and mean equinox of date (TEME) of the model.
// Units: positions in km, velocities in km/s, times in minutes since the
// element epoch. Nothing throws; a propagation that leaves the model's
// range reports its error code and NaN coordinates.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace sdro {

/// The mean elements of one set in the units of the model.
struct tsgp4_elements {
  double epoch_jd = 0.0;  ///< Julian date (UT) of the epoch
  double bstar = 0.0;     ///< drag term B*, per Earth radius
  double ndot = 0.0;      ///< first derivative of the mean motion / 2, rad/min²
  double nddot = 0.0;     ///< second derivative / 6, rad/min³
  double ecco = 0.0;      ///< eccentricity
  double argpo = 0.0;     ///< argument of perigee, radians
  double inclo = 0.0;     ///< inclination, radians
  double mo = 0.0;        ///< mean anomaly, radians
  double no_kozai = 0.0;  ///< mean motion, rad/min (Kozai)
  double nodeo = 0.0;     ///< right ascension of the ascending node, radians
};

/// The model's error codes (0 success), as numbered by the 2006 revision.
enum class tsgp4_status {
  ok = 0,
  mean_eccentricity = 1,         ///< mean eccentricity outside 0 ≤ e < 1
  mean_motion = 2,               ///< mean motion not positive
  perturbed_eccentricity = 3,    ///< perturbed eccentricity outside 0 ≤ e ≤ 1
  semilatus_rectum = 4,          ///< semi-latus rectum negative
  decayed = 6,                   ///< orbit radius below one Earth radius
  not_finite = 7,                ///< coordinates not finite (no code of the paper)
};

/// Position and velocity at one instant.
struct tsgp4_state {
  tsgp4_status status = tsgp4_status::ok;
  std::array<double, 3> r{};  ///< km, TEME
  std::array<double, 3> v{};  ///< km/s, TEME
  bool ok() const { return status == tsgp4_status::ok; }
};

/// The coefficients of one perturbing body's long-period terms (dpper) in
/// eccentricity, inclination, mean longitude, argument of perigee and node.
struct tlunisolar_coefficients {
  double e2 = 0, e3 = 0, i2 = 0, i3 = 0, l2 = 0, l3 = 0, l4 = 0;
  double gh2 = 0, gh3 = 0, gh4 = 0, h2 = 0, h3 = 0;
};

/// The lunar-solar terms of SDP4, fixed at initialisation.
struct tdeep_space {
  // periodic terms (dpper)
  tlunisolar_coefficients sun, moon;
  double peo = 0, pgho = 0, pho = 0, pinco = 0, plo = 0;
  double zmol = 0, zmos = 0;  ///< mean anomalies of the Moon and the Sun at the epoch, radians
  // secular and resonance terms (dspace)
  int irez = 0;  ///< 0 none, 1 one-day, 2 half-day resonance
  double d2201 = 0, d2211 = 0, d3210 = 0, d3222 = 0, d4410 = 0, d4422 = 0;
  double d5220 = 0, d5232 = 0, d5421 = 0, d5433 = 0;
  double dedt = 0, didt = 0, dmdt = 0, dnodt = 0, domdt = 0;
  double del1 = 0, del2 = 0, del3 = 0, xfact = 0, xlamo = 0;
};

/// An initialised element set: everything the propagation needs.
struct tsgp4_model {
  tsgp4_status status = tsgp4_status::ok;  ///< from the propagation to the epoch
  tsgp4_elements el;  ///< the mean elements (deep-space sets: as adjusted at initialisation)
  bool deep_space = false;  ///< SDP4 (period ≥ 225 min)
  bool simple = false;      ///< low perigee: the truncated drag terms
  double no_unkozai = 0.0;  ///< Brouwer mean motion, rad/min
  double gsto = 0.0;        ///< Greenwich sidereal angle at the epoch, radians
  double aycof = 0, con41 = 0, cc1 = 0, cc4 = 0, cc5 = 0, d2 = 0, d3 = 0, d4 = 0;
  double delmo = 0, eta = 0, argpdot = 0, omgcof = 0, sinmao = 0;
  double t2cof = 0, t3cof = 0, t4cof = 0, t5cof = 0, x1mth2 = 0, x7thm1 = 0;
  double mdot = 0, nodedot = 0, xlcof = 0, xmcof = 0, nodecf = 0;
  double sinio = 0, cosio = 1;  ///< of the inclination at the epoch
  double ao = 0;  ///< (xke / no_unkozai)^(2/3), Earth radii
  tdeep_space ds;
};

/// The period in minutes from which the deep-space model is used.
inline constexpr double kDeepSpacePeriodMinutes = 225.0;

/// Initialises the model for one element set (SGP4 or SDP4 by its period)
/// and checks it by a propagation to the epoch.
tsgp4_model sgp4_init(const tsgp4_elements& el);

/// Position and velocity `minutes` after the epoch.
tsgp4_state sgp4_propagate(const tsgp4_model& m, double minutes);

/// Greenwich mean sidereal angle in radians of the IAU 1982 expression at a
/// Julian date of UT1, 0..2π.
double gmst_iau82(double jd_ut);

}  // namespace sdro
