// The lunar-solar terms of SDP4 (Vallado et al. 2006): the common terms at
// the epoch (dscom), the secular and resonance set-up (dsinit), their
// integration to a time (dspace) and the long-period periodics (dpper).
// Internal to the propagator.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

#include "satellites/sgp4.h"
#include "satellites/sincos.h"

namespace sdro::sgp4_detail {

/// √(GM / R³) of WGS-72 in radians per minute: the model's unit of mean
/// motion (60 / √(6378.135³ / 398600.8)).
inline constexpr double kXke = 0.07436691613317342;

/// x modulo 2π with the sign of x, as std::fmod(x, 2π) gives it (exact for
/// |x| < 2π), at a fraction of its cost.
inline double fmod_two_pi(double x) {
  constexpr double two_pi = 6.283185307179586476925287;
  return x - two_pi * std::trunc(x * (1.0 / two_pi));
}

/// The mean elements the deep-space terms work on and change.
struct tmean {
  double em = 0, argpm = 0, inclm = 0, mm = 0, nm = 0, nodem = 0;
};

/// Quantities of dscom that dsinit takes.
struct tdscom_out {
  double sinim = 0, cosim = 0, emsq = 0;
  double s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0;
  double ss1 = 0, ss2 = 0, ss3 = 0, ss4 = 0, ss5 = 0;
  double sz1 = 0, sz3 = 0, sz11 = 0, sz13 = 0, sz21 = 0, sz23 = 0, sz31 = 0, sz33 = 0;
  double z1 = 0, z3 = 0, z11 = 0, z13 = 0, z21 = 0, z23 = 0, z31 = 0, z33 = 0;
};

/// Sets the periodic coefficients of `ds` for the epoch (days since
/// 1950 January 0) and returns the terms dsinit needs.
tdscom_out dscom(double epoch, double ep, double argpp, double tc, double inclp,
                 double nodep, double np, tdeep_space& ds);

/// Sets the secular and resonance terms of `ds`; applies the secular rates
/// for time t to `mean` (at initialisation t = 0).
void dsinit(const tsgp4_model& m, const tdscom_out& c, double t, double tc,
            double xpidot, double eccsq, tmean& mean, tdeep_space& ds);

/// Applies the secular terms and the integrated resonance terms for time t
/// (minutes since the epoch) to `mean`.
void dspace(const tsgp4_model& m, double t, tmean& mean);

/// Adds the long-period lunar-solar periodics at time t; `init` at the
/// epoch itself, when the offsets are being taken. Returns sin and cos of
/// the perturbed inclination.
tsincos dpper(const tdeep_space& ds, double t, bool init, double& ep, double& inclp,
           double& nodep, double& argpp, double& mp);

}  // namespace sdro::sgp4_detail
