// The lunar-solar terms of SDP4, after Vallado, Crawford, Hujsak and Kelso
// (2006), improved mode. Names of the intermediate terms follow the paper.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/sgp4_deep_space.h"

#include <cmath>

#include "astro/constants.h"

namespace sdro::sgp4_detail {
namespace {

// Only the Sun and Moon eccentricities and mean motions are shared here. periodic takes kZes and
// kZel, lunisolar_coefficients does too, and dpper advances zmos and zmol at kZns·t and kZnl·t;
// dsinit also uses kZns and kZnl as the scales of the secular rates.
constexpr double kZes = 0.01675;      // solar eccentricity
constexpr double kZel = 0.05490;      // lunar eccentricity
constexpr double kZns = 1.19459e-5;   // solar mean motion, rad/min
constexpr double kZnl = 1.5835218e-4; // lunar mean motion, rad/min
// dsinit and dspace both form the sidereal angle as gsto + t·kRptim. dsinit also subtracts kRptim
// (or twice it) in xfact, so the resonance longitude turns at its rate relative to the rotating
// Earth.
constexpr double kRptim = 4.37526908801129966e-3;  // Earth rotation, rad/min
// In dsinit, inclinations below this or above π minus it set the node-rate terms shs and shll to
// zero. This keeps them from being divided by a sin i close to zero.
constexpr double kLowInclination = 5.2359877e-2;   // 3°

// The z and s terms of one perturbing body (dscom's loop over Sun and Moon).
struct tbody_terms {
  double s1, s2, s3, s4, s5, s6, s7;
  double z1, z2, z3, z11, z12, z13, z21, z22, z23, z31, z32, z33;
};

// dscom calls this twice, once with the Sun's fixed orientation and once with the Moon's, passing
// the same satellite inputs each time. The a terms take the body's orbit (g, i, h) through the
// satellite's inclination, and the x terms take them through its argument of perigee. rtemsq must
// be nonzero, since s2 divides by it.
tbody_terms body_terms(double zcosg, double zsing, double zcosi, double zsini, double zcosh,
                       double zsinh, double cc, double xnoi, double em, double emsq,
                       double rtemsq, double cosim, double sinim, double cosomm,
                       double sinomm) {
  const double betasq = 1.0 - emsq;
  const double a1 = zcosg * zcosh + zsing * zcosi * zsinh;
  const double a3 = -zsing * zcosh + zcosg * zcosi * zsinh;
  const double a7 = -zcosg * zsinh + zsing * zcosi * zcosh;
  const double a8 = zsing * zsini;
  const double a9 = zsing * zsinh + zcosg * zcosi * zcosh;
  const double a10 = zcosg * zsini;
  const double a2 = cosim * a7 + sinim * a8;
  const double a4 = cosim * a9 + sinim * a10;
  const double a5 = -sinim * a7 + cosim * a8;
  const double a6 = -sinim * a9 + cosim * a10;
  const double x1 = a1 * cosomm + a2 * sinomm;
  const double x2 = a3 * cosomm + a4 * sinomm;
  const double x3 = -a1 * sinomm + a2 * cosomm;
  const double x4 = -a3 * sinomm + a4 * cosomm;
  const double x5 = a5 * sinomm;
  const double x6 = a6 * sinomm;
  const double x7 = a5 * cosomm;
  const double x8 = a6 * cosomm;
  tbody_terms b{};
  b.z31 = 12.0 * x1 * x1 - 3.0 * x3 * x3;
  b.z32 = 24.0 * x1 * x2 - 6.0 * x3 * x4;
  b.z33 = 12.0 * x2 * x2 - 3.0 * x4 * x4;
  // Both the doubling of z1–z3 and the addition of betasq·z31–z33 further down read these first
  // values, so they must stay after this step.
  b.z1 = 3.0 * (a1 * a1 + a2 * a2) + b.z31 * emsq;
  b.z2 = 6.0 * (a1 * a3 + a2 * a4) + b.z32 * emsq;
  b.z3 = 3.0 * (a3 * a3 + a4 * a4) + b.z33 * emsq;
  b.z11 = -6.0 * a1 * a5 + emsq * (-24.0 * x1 * x7 - 6.0 * x3 * x5);
  b.z12 = -6.0 * (a1 * a6 + a3 * a5) +
          emsq * (-24.0 * (x2 * x7 + x1 * x8) - 6.0 * (x3 * x6 + x4 * x5));
  b.z13 = -6.0 * a3 * a6 + emsq * (-24.0 * x2 * x8 - 6.0 * x4 * x6);
  b.z21 = 6.0 * a2 * a5 + emsq * (24.0 * x1 * x5 - 6.0 * x3 * x7);
  b.z22 = 6.0 * (a4 * a5 + a2 * a6) +
          emsq * (24.0 * (x2 * x5 + x1 * x6) - 6.0 * (x4 * x7 + x3 * x8));
  b.z23 = 6.0 * a4 * a6 + emsq * (24.0 * x2 * x6 - 6.0 * x4 * x8);
  b.z1 = b.z1 + b.z1 + betasq * b.z31;
  b.z2 = b.z2 + b.z2 + betasq * b.z32;
  b.z3 = b.z3 + b.z3 + betasq * b.z33;
  // s3 is the body's coefficient cc over the mean motion, and s2, s4 and s1 scale it by √(1−e²)
  // and e. For example, e = 0 gives s4 = s3 and s1 = 0. That body's secular eccentricity rate in
  // dsinit and its e2 and e3 coefficients are then zero.
  b.s3 = cc * xnoi;
  b.s2 = -0.5 * b.s3 / rtemsq;
  b.s4 = b.s3 * rtemsq;
  b.s1 = -15.0 * em * b.s4;
  // dsinit takes s5 into the secular eccentricity rate. s6 and s7 reach only the periodic
  // coefficients e2 and e3 in lunisolar_coefficients.
  b.s5 = x1 * x3 + x2 * x4;
  b.s6 = x2 * x3 + x1 * x4;
  b.s7 = x2 * x4 - x1 * x3;
  return b;
}

// The phases of the resonance terms: 2 × 2.8843198 and 3 × 0.37448087 for
// the one-day terms, the g of each half-day term.
const tsincos kFasx2 = sincos_of(0.13130908), kFasx4 = sincos_of(2.0 * 2.8843198);
const tsincos kFasx6 = sincos_of(3.0 * 0.37448087);
// dspace subtracts these fixed phases from sums of λ and ω by difference in each step. Their sines
// and cosines are therefore taken once, at static initialisation.
const tsincos kG22 = sincos_of(5.7686396), kG32 = sincos_of(0.95240898);
const tsincos kG44 = sincos_of(1.8014998), kG52 = sincos_of(1.0508330);
const tsincos kG54 = sincos_of(4.4108898);

// One body's periodic offsets (f2, f3 of its mean anomaly at time t).
struct tperiodic {
  // Offsets in eccentricity, inclination, mean longitude, perigee-plus-node and node, in the order
  // dpper adds them.
  double e, i, l, gh, h;
};

// One body's long-period coefficients from its terms; ecc is the body's
// orbital eccentricity (zes for the Sun, zel for the Moon).
tlunisolar_coefficients lunisolar_coefficients(const tbody_terms& b, double emsq, double ecc) {
  // Each coefficient is twice a product of an s term with a z term or a difference of z terms.
  // Only l4 and gh4 carry the body's eccentricity ecc, and periodic multiplies them by sin f
  // alone.
  tlunisolar_coefficients c;
  c.e2 = 2.0 * b.s1 * b.s6;
  c.e3 = 2.0 * b.s1 * b.s7;
  c.i2 = 2.0 * b.s2 * b.z12;
  c.i3 = 2.0 * b.s2 * (b.z13 - b.z11);
  c.l2 = -2.0 * b.s3 * b.z2;
  c.l3 = -2.0 * b.s3 * (b.z3 - b.z1);
  c.l4 = -2.0 * b.s3 * (-21.0 - 9.0 * emsq) * ecc;
  c.gh2 = 2.0 * b.s4 * b.z32;
  c.gh3 = 2.0 * b.s4 * (b.z33 - b.z31);
  c.gh4 = -18.0 * b.s4 * ecc;
  c.h2 = -2.0 * b.s2 * b.z22;
  c.h3 = -2.0 * b.s2 * (b.z23 - b.z21);
  return c;
}

// One body's long-period perturbations at its mean anomaly zm.
tperiodic periodic(double zm, double ecc, const tlunisolar_coefficients& c) {
  // zf stands for the angle M + 2e·sin M. It is built from the sine and cosine of M, as f2 and f3
  // read it, rather than by a second sin and cos.
  const tsincos m = sincos_of(zm);
  const tsincos zf = rotated(m, 2.0 * ecc * m.s);
  const double sinzf = zf.s;
  // With f = 0, f2 = −0.25 and f3 = 0. Only the e2, i2, l2, gh2 and h2 coefficients then
  // contribute.
  const double f2 = 0.5 * sinzf * sinzf - 0.25;
  const double f3 = -0.5 * sinzf * zf.c;
  return {c.e2 * f2 + c.e3 * f3, c.i2 * f2 + c.i3 * f3, c.l2 * f2 + c.l3 * f3 + c.l4 * sinzf,
          c.gh2 * f2 + c.gh3 * f3 + c.gh4 * sinzf, c.h2 * f2 + c.h3 * f3};
}

}  // namespace

// Works out the Moon's orbit orientation for the day from the epoch and tc. It then builds the Sun
// and Moon terms and stores their mean anomalies and periodic coefficients in ds. The quantities
// dsinit needs are returned rather than kept in ds.
tdscom_out dscom(double epoch, double ep, double argpp, double tc, double inclp,
                 double nodep, double np, tdeep_space& ds) {
  // The Sun's orientation is fixed here, while the Moon's is recomputed below from day.
  constexpr double c1ss = 2.9864797e-6, c1l = 4.7968065e-7;
  constexpr double zsinis = 0.39785416, zcosis = 0.91744867;
  constexpr double zcosgs = 0.1945905, zsings = -0.98088458;

  tdscom_out o;
  const double nm = np, em = ep;
  const double snodm = std::sin(nodep), cnodm = std::cos(nodep);
  const double sinomm = std::sin(argpp), cosomm = std::cos(argpp);
  o.sinim = std::sin(inclp);
  o.cosim = std::cos(inclp);
  o.emsq = em * em;
  // When e = 1 this is zero, and the division in body_terms gives an infinity.
  const double rtemsq = std::sqrt(1.0 - o.emsq);

  // The periodic offsets are reset to zero with each call.
  ds.peo = ds.pinco = ds.plo = ds.pgho = ds.pho = 0.0;
  // day is the epoch moved by a fixed offset plus tc converted from minutes at 1440 per day. The
  // lunar node, gam and the mean anomalies below are all linear in day.
  const double day = epoch + 18261.5 + tc / 1440.0;
  // std::fmod keeps the sign of its argument, so xnodce may be negative; only its sine and cosine
  // are used.
  const double xnodce = std::fmod(4.5236020 - 9.2422029e-4 * day, kTwoPi);
  const double stem = std::sin(xnodce), ctem = std::cos(xnodce);
  // The cosine of the lunar inclination varies with the lunar node. zsinil must be nonzero,
  // because zsinhl and zx divide by it.
  const double zcosil = 0.91375164 - 0.03568096 * ctem;
  const double zsinil = std::sqrt(1.0 - zcosil * zcosil);
  const double zsinhl = 0.089683511 * stem / zsinil;
  const double zcoshl = std::sqrt(1.0 - zsinhl * zsinhl);
  const double gam = 5.8351514 + 0.0019443680 * day;
  double zx = 0.39785416 * stem / zsinil;
  const double zy = zcoshl * ctem + 0.91744867 * zsinhl * stem;
  // zx now holds gam plus the atan2 angle less the lunar node. The Moon's body_terms call takes
  // its cosine and sine as zcosgl and zsingl.
  zx = gam + std::atan2(zx, zy) - xnodce;
  const double zcosgl = std::cos(zx), zsingl = std::sin(zx);
  // Requires a nonzero mean motion np.
  const double xnoi = 1.0 / nm;

  const tbody_terms sun = body_terms(zcosgs, zsings, zcosis, zsinis, cnodm, snodm, c1ss, xnoi,
                                     em, o.emsq, rtemsq, o.cosim, o.sinim, cosomm, sinomm);
  // The satellite's node enters relative to the Moon's node on the equator. The arguments are cos
  // and sin of (nodep − h), built by the angle-difference rule from both sines and cosines.
  const tbody_terms moon = body_terms(zcosgl, zsingl, zcosil, zsinil,
                                      zcoshl * cnodm + zsinhl * snodm,
                                      snodm * zcoshl - cnodm * zsinhl, c1l, xnoi, em, o.emsq,
                                      rtemsq, o.cosim, o.sinim, cosomm, sinomm);

  // The lunar mean anomaly subtracts gam. dpper advances both anomalies from these epoch values.
  ds.zmol = std::fmod(4.7199672 + 0.22997150 * day - gam, kTwoPi);
  ds.zmos = std::fmod(6.2565837 + 0.017201977 * day, kTwoPi);

  ds.sun = lunisolar_coefficients(sun, o.emsq, kZes);
  ds.moon = lunisolar_coefficients(moon, o.emsq, kZel);

  // Only what dsinit reads is copied out. s6, s7, z2, z12, z22 and z32 reach dpper solely through
  // the coefficients already stored in ds.
  o.s1 = moon.s1; o.s2 = moon.s2; o.s3 = moon.s3; o.s4 = moon.s4; o.s5 = moon.s5;
  o.ss1 = sun.s1; o.ss2 = sun.s2; o.ss3 = sun.s3; o.ss4 = sun.s4; o.ss5 = sun.s5;
  o.sz1 = sun.z1; o.sz3 = sun.z3; o.sz11 = sun.z11; o.sz13 = sun.z13;
  o.sz21 = sun.z21; o.sz23 = sun.z23; o.sz31 = sun.z31; o.sz33 = sun.z33;
  o.z1 = moon.z1; o.z3 = moon.z3; o.z11 = moon.z11; o.z13 = moon.z13;
  o.z21 = moon.z21; o.z23 = moon.z23; o.z31 = moon.z31; o.z33 = moon.z33;
  return o;
}

namespace {

// The half-day resonance coefficients (irez 2) of dsinit.
void half_day_resonance(double nm, double aonv, double em, double emsq, double cosim,
                        double sinim, tdeep_space& ds) {
  constexpr double root22 = 1.7891679e-6, root32 = 3.7393792e-7, root44 = 7.3636953e-9;
  constexpr double root52 = 1.1428639e-7, root54 = 2.1765803e-9;
  const double cosisq = cosim * cosim;
  const double eoc = em * emsq;
  // g201 is linear in e; the others are polynomials whose branch depends on e. Most split at 0.65,
  // g520 at 0.715, and g533, g521 and g532 at 0.7. For example, e = 0.7 takes the upper branch for
  // g211–g422, the quadratic for g520 and the upper branch for g533, g521 and g532.
  const double g201 = -0.306 - (em - 0.64) * 0.440;
  double g211, g310, g322, g410, g422, g520, g521, g532, g533;
  if (em <= 0.65) {
    g211 = 3.616 - 13.2470 * em + 16.2900 * emsq;
    g310 = -19.302 + 117.3900 * em - 228.4190 * emsq + 156.5910 * eoc;
    g322 = -18.9068 + 109.7927 * em - 214.6334 * emsq + 146.5816 * eoc;
    g410 = -41.122 + 242.6940 * em - 471.0940 * emsq + 313.9530 * eoc;
    g422 = -146.407 + 841.8800 * em - 1629.014 * emsq + 1083.4350 * eoc;
    g520 = -532.114 + 3017.977 * em - 5740.032 * emsq + 3708.2760 * eoc;
  } else {
    g211 = -72.099 + 331.819 * em - 508.738 * emsq + 266.724 * eoc;
    g310 = -346.844 + 1582.851 * em - 2415.925 * emsq + 1246.113 * eoc;
    g322 = -342.585 + 1554.908 * em - 2366.899 * emsq + 1215.972 * eoc;
    g410 = -1052.797 + 4758.686 * em - 7193.992 * emsq + 3651.957 * eoc;
    g422 = -3581.690 + 16178.110 * em - 24462.770 * emsq + 12422.520 * eoc;
    g520 = em > 0.715 ? -5149.66 + 29936.92 * em - 54087.36 * emsq + 31324.56 * eoc
                      : 1464.74 - 4664.75 * em + 3763.64 * emsq;
  }
  if (em < 0.7) {
    g533 = -919.22770 + 4988.6100 * em - 9064.7700 * emsq + 5542.21 * eoc;
    g521 = -822.71072 + 4568.6173 * em - 8491.4146 * emsq + 5337.524 * eoc;
    g532 = -853.66600 + 4690.2500 * em - 8624.7700 * emsq + 5341.4 * eoc;
  } else {
    g533 = -37995.780 + 161616.52 * em - 229838.20 * emsq + 109377.94 * eoc;
    g521 = -51752.104 + 218913.95 * em - 309468.16 * emsq + 146349.42 * eoc;
    g532 = -40023.880 + 170470.89 * em - 242699.48 * emsq + 115605.82 * eoc;
  }
  const double sini2 = sinim * sinim;
  const double f220 = 0.75 * (1.0 + 2.0 * cosim + cosisq);
  const double f221 = 1.5 * sini2;
  const double f321 = 1.875 * sinim * (1.0 - 2.0 * cosim - 3.0 * cosisq);
  const double f322 = -1.875 * sinim * (1.0 + 2.0 * cosim - 3.0 * cosisq);
  const double f441 = 35.0 * sini2 * f220;
  const double f442 = 39.3750 * sini2 * sini2;
  const double f522 = 9.84375 * sinim *
                      (sini2 * (1.0 - 2.0 * cosim - 5.0 * cosisq) +
                       0.33333333 * (-2.0 + 4.0 * cosim + 6.0 * cosisq));
  const double f523 = sinim * (4.92187512 * sini2 * (-2.0 - 4.0 * cosim + 10.0 * cosisq) +
                               6.56250012 * (1.0 + 2.0 * cosim - 3.0 * cosisq));
  const double f542 = 29.53125 * sinim *
                      (2.0 - 8.0 * cosim + cosisq * (-12.0 + 8.0 * cosim + 10.0 * cosisq));
  const double f543 = 29.53125 * sinim *
                      (-2.0 - 8.0 * cosim + cosisq * (12.0 + 8.0 * cosim - 10.0 * cosisq));
  // temp1 starts as 3n²·aonv² and gains one factor aonv per degree, reaching aonv⁵ for the
  // degree-5 terms. The degree-4 pair and the d5421 and d5433 pair take an extra factor 2.
  const double xno2 = nm * nm;
  const double ainv2 = aonv * aonv;
  double temp1 = 3.0 * xno2 * ainv2;
  double temp = temp1 * root22;
  ds.d2201 = temp * f220 * g201;
  ds.d2211 = temp * f221 * g211;
  temp1 = temp1 * aonv;
  temp = temp1 * root32;
  ds.d3210 = temp * f321 * g310;
  ds.d3222 = temp * f322 * g322;
  temp1 = temp1 * aonv;
  temp = 2.0 * temp1 * root44;
  ds.d4410 = temp * f441 * g410;
  ds.d4422 = temp * f442 * g422;
  temp1 = temp1 * aonv;
  temp = temp1 * root52;
  ds.d5220 = temp * f522 * g520;
  ds.d5232 = temp * f523 * g532;
  temp = 2.0 * temp1 * root54;
  ds.d5421 = temp * f542 * g521;
  ds.d5433 = temp * f543 * g533;
}

// The one-day resonance coefficients (irez 1) of dsinit.
void one_day_resonance(double nm, double aonv, double emsq, double cosim, double sinim,
                       tdeep_space& ds) {
  constexpr double q22 = 1.7891679e-6, q31 = 2.1460748e-6, q33 = 2.2123015e-7;
  const double g200 = 1.0 + emsq * (-2.5 + 0.8125 * emsq);
  const double g310 = 1.0 + 2.0 * emsq;
  const double g300 = 1.0 + emsq * (-6.0 + 6.60937 * emsq);
  const double f220 = 0.75 * (1.0 + cosim) * (1.0 + cosim);
  const double f311 = 0.9375 * sinim * sinim * (1.0 + 3.0 * cosim) - 0.75 * (1.0 + cosim);
  double f330 = 1.0 + cosim;
  f330 = 1.875 * f330 * f330 * f330;
  // The local del1 is the shared factor 3n²·aonv². del3 and ds.del1 carry one more aonv, while
  // del2 has none.
  const double del1 = 3.0 * nm * nm * aonv * aonv;
  ds.del2 = 2.0 * del1 * f220 * g200 * q22;
  ds.del3 = 3.0 * del1 * f330 * g300 * q33 * aonv;
  ds.del1 = del1 * f311 * g310 * q31 * aonv;
}

}  // namespace

// irez is 1 for mean motions strictly between the two first bounds. It is 2 for the closed range
// [8.26e-3, 9.24e-3] together with e ≥ 0.5. These ranges do not overlap, so the second test never
// overrides the first.
void dsinit(const tsgp4_model& m, const tdscom_out& c, double t, double tc, double xpidot,
            double eccsq, tmean& mean, tdeep_space& ds) {
  ds.irez = 0;
  if (mean.nm > 0.0034906585 && mean.nm < 0.0052359877) ds.irez = 1;
  if (mean.nm >= 8.26e-3 && mean.nm <= 9.24e-3 && mean.em >= 0.5) ds.irez = 2;

  const bool low = mean.inclm < kLowInclination || mean.inclm > kPi - kLowInclination;
  const double ses = c.ss1 * kZns * c.ss5;
  const double sis = c.ss2 * kZns * (c.sz11 + c.sz13);
  const double sls = -kZns * c.ss3 * (c.sz1 + c.sz3 - 14.0 - 6.0 * c.emsq);
  const double sghs = c.ss4 * kZns * (c.sz31 + c.sz33 - 6.0);
  double shs = low ? 0.0 : -kZns * c.ss2 * (c.sz21 + c.sz23);
  // Near-equatorial sets already have shs = 0. When sin i is exactly zero, shs and shll are left
  // undivided.
  if (c.sinim != 0.0) shs /= c.sinim;
  const double sgs = sghs - c.cosim * shs;

  ds.dedt = ses + c.s1 * kZnl * c.s5;
  ds.didt = sis + c.s2 * kZnl * (c.z11 + c.z13);
  ds.dmdt = sls - kZnl * c.s3 * (c.z1 + c.z3 - 14.0 - 6.0 * c.emsq);
  const double sghl = c.s4 * kZnl * (c.z31 + c.z33 - 6.0);
  const double shll = low ? 0.0 : -kZnl * c.s2 * (c.z21 + c.z23);
  ds.domdt = sgs + sghl;
  ds.dnodt = shs;
  if (c.sinim != 0.0) {
    ds.domdt -= c.cosim / c.sinim * shll;
    ds.dnodt += shll / c.sinim;
  }

  // std::fmod gives the same value as fmod_two_pi, which dspace uses.
  const double theta = std::fmod(m.gsto + tc * kRptim, kTwoPi);
  // The secular rates scale with t, so t = 0 at initialisation leaves the mean elements unchanged.
  mean.em += ds.dedt * t;
  mean.inclm += ds.didt * t;
  mean.argpm += ds.domdt * t;
  mean.nodem += ds.dnodt * t;
  mean.mm += ds.dmdt * t;

  if (ds.irez == 0) return;
  // aonv is (n/xke)^(2/3), the reciprocal of the ao form, taken with the current mean.nm.
  const double aonv = std::pow(mean.nm / kXke, 2.0 / 3.0);
  if (ds.irez == 2) {
    // The half-day coefficients use the epoch eccentricity m.el.ecco and eccsq, not mean.em.
    half_day_resonance(mean.nm, aonv, m.el.ecco, eccsq, c.cosim, c.sinim, ds);
    // xlamo is M + 2Ω − 2θ for half-day sets and M + Ω + ω − θ for one-day sets. xfact is that
    // angle's rate less the Brouwer mean motion, so dspace recovers the full rate as xni + xfact.
    ds.xlamo = std::fmod(m.el.mo + m.el.nodeo + m.el.nodeo - theta - theta, kTwoPi);
    ds.xfact = m.mdot + ds.dmdt + 2.0 * (m.nodedot + ds.dnodt - kRptim) - m.no_unkozai;
  } else {
    one_day_resonance(mean.nm, aonv, c.emsq, c.cosim, c.sinim, ds);
    ds.xlamo = std::fmod(m.el.mo + m.el.nodeo + m.el.argpo - theta, kTwoPi);
    ds.xfact = m.mdot + xpidot - kRptim + ds.dmdt + ds.domdt + ds.dnodt - m.no_unkozai;
  }
  // Only resonant sets reach this line; non-resonant sets returned earlier with their mean.nm as
  // it was.
  mean.nm = m.no_unkozai;
}

__attribute__((target_clones("arch=x86-64-v3", "default")))
void dspace(const tsgp4_model& m, double t, tmean& mean) {
  // step2 is 720²/2. It serves as delt²/2 for either sign of delt.
  constexpr double stepp = 720.0, stepn = -720.0, step2 = 259200.0;
  const tdeep_space& ds = m.ds;

  const double theta = fmod_two_pi(m.gsto + t * kRptim);
  mean.em += ds.dedt * t;
  mean.inclm += ds.didt * t;
  mean.argpm += ds.domdt * t;
  mean.nodem += ds.dnodt * t;
  mean.mm += ds.dmdt * t;
  if (ds.irez == 0) return;

  // Integrate the resonance from the epoch in steps of 720 minutes; the
  // number of steps is bounded by |t| / 720.
  double atime = 0.0, xni = m.no_unkozai, xli = ds.xlamo;
  // When t = 0 the step is negative, but the loop breaks on its first pass because |t − atime| <
  // 720.
  const double delt = t > 0.0 ? stepp : stepn;
  double xndt = 0.0, xldot = 0.0, xnddt = 0.0, ft = 0.0;
  // Each pass takes the rates at the current atime, xli and xni. It either stops, leaving ft, or
  // takes a full step. For t = 2000 it steps from 0 to 720 to 1440, then breaks with ft = 560.
  // Each call restarts at the epoch, so the cost grows with |t|.
  for (;;) {
    // The resonance terms by angle sums from sin and cos of λ and ω alone.
    const tsincos l1 = sincos_of(xli);
    const tsincos l2 = sum(l1, l1);
    if (ds.irez != 2) {
      const tsincos a = difference(l1, kFasx2), b = difference(l2, kFasx4);
      const tsincos c = difference(sum(l2, l1), kFasx6);
      xndt = ds.del1 * a.s + ds.del2 * b.s + ds.del3 * c.s;
      xldot = xni + ds.xfact;
      xnddt = ds.del1 * a.c + 2.0 * ds.del2 * b.c + 3.0 * ds.del3 * c.c;
    } else {
      // ω advances here by argpdot alone, without the lunar-solar rate ds.domdt.
      const double xomi = m.el.argpo + m.argpdot * atime;
      const tsincos w1 = sincos_of(xomi);
      const tsincos w2 = sum(w1, w1);
      const tsincos l1pw1 = sum(l1, w1), l1mw1 = difference(l1, w1);
      const tsincos l2pw1 = sum(l2, w1), l2mw1 = difference(l2, w1);
      const tsincos a2201 = difference(sum(l1, w2), kG22), a2211 = difference(l1, kG22);
      const tsincos a3210 = difference(l1pw1, kG32), a3222 = difference(l1mw1, kG32);
      const tsincos a4410 = difference(sum(l2, w2), kG44), a4422 = difference(l2, kG44);
      const tsincos a5220 = difference(l1pw1, kG52), a5232 = difference(l1mw1, kG52);
      const tsincos a5421 = difference(l2pw1, kG54), a5433 = difference(l2mw1, kG54);
      xndt = ds.d2201 * a2201.s + ds.d2211 * a2211.s + ds.d3210 * a3210.s + ds.d3222 * a3222.s +
             ds.d4410 * a4410.s + ds.d4422 * a4422.s + ds.d5220 * a5220.s + ds.d5232 * a5232.s +
             ds.d5421 * a5421.s + ds.d5433 * a5433.s;
      xldot = xni + ds.xfact;
      xnddt = ds.d2201 * a2201.c + ds.d2211 * a2211.c + ds.d3210 * a3210.c + ds.d3222 * a3222.c +
              ds.d5220 * a5220.c + ds.d5232 * a5232.c +
              2.0 * (ds.d4410 * a4410.c + ds.d4422 * a4422.c + ds.d5421 * a5421.c +
                     ds.d5433 * a5433.c);
    }
    // Scales the rate's derivative in λ by dλ/dt to give its time derivative.
    xnddt *= xldot;
    if (std::fabs(t - atime) < stepp) {
      ft = t - atime;
      break;
    }
    // A second-order Taylor step. xli is updated before xni, but both use the rates from this
    // pass.
    xli += xldot * delt + xndt * step2;
    xni += xndt * delt + xnddt * step2;
    atime += delt;
  }
  // The same expansion covers the final partial interval ft.
  const double nm = xni + xndt * ft + xnddt * ft * ft * 0.5;
  const double xl = xli + xldot * ft + xndt * ft * ft * 0.5;
  // Recovers the mean anomaly by undoing xlamo's form, using the node and perigee that were
  // already updated for t.
  mean.mm = ds.irez != 1 ? xl - 2.0 * mean.nodem + 2.0 * theta : xl - mean.nodem - mean.argpm + theta;
  mean.nm = nm;
}

// Both bodies' periodics are computed before the init check. With init, nothing is changed and a
// value-initialised tsincos is returned.
__attribute__((target_clones("arch=x86-64-v3", "default")))
tsincos dpper(const tdeep_space& ds, double t, bool init, double& ep, double& inclp,
           double& nodep, double& argpp, double& mp) {
  const tperiodic sun = periodic(init ? ds.zmos : ds.zmos + kZns * t, kZes, ds.sun);
  const tperiodic moon = periodic(init ? ds.zmol : ds.zmol + kZnl * t, kZel, ds.moon);
  if (init) return {};
  // Each sum is taken less the offset stored in ds.
  const double pe = sun.e + moon.e - ds.peo;
  const double pinc = sun.i + moon.i - ds.pinco;
  const double pl = sun.l + moon.l - ds.plo;
  double pgh = sun.gh + moon.gh - ds.pgho;
  double ph = sun.h + moon.h - ds.pho;
  inclp += pinc;
  ep += pe;
  const tsincos incp = sincos_of(inclp);
  const double sinip = incp.s, cosip = incp.c;
  // From 0.2 rad up, the node change ph is divided by sin i directly. Below that, Lyddane's form
  // avoids the division.
  if (inclp >= 0.2) {
    ph /= sinip;
    pgh -= cosip * ph;
    argpp += pgh;
    nodep += ph;
    mp += pl;
    return {sinip, cosip};
  }
  // Lyddane's modification for low inclinations.
  const tsincos nodp = sincos_of(nodep);
  const double sinop = nodp.s, cosop = nodp.c;
  // These are sin i·sin Ω and sin i·cos Ω with the periodic changes added. atan2 then yields the
  // new node without dividing by sin i.
  const double alfdp = sinip * sinop + (ph * cosop + pinc * cosip * sinop);
  const double betdp = sinip * cosop + (-ph * sinop + pinc * cosip * cosop);
  nodep = fmod_two_pi(nodep);
  const double xls = mp + argpp + pl + pgh + (cosip - pinc * sinip) * nodep;
  const double xnoh = nodep;
  nodep = std::atan2(alfdp, betdp);
  // Keeps the new node within π of the old one. For example, with xnoh = 6.2 and atan2 giving
  // −0.05, the gap exceeds π and the node becomes about 6.233.
  if (std::fabs(xnoh - nodep) > kPi) nodep += nodep < xnoh ? kTwoPi : -kTwoPi;
  mp += pl;
  // ω is recovered from the total longitude xls after mp and nodep are updated, so it must come
  // last.
  argpp = xls - mp - cosip * nodep;
  return {sinip, cosip};
}

}  // namespace sdro::sgp4_detail
