// SGP4 and SDP4 after Vallado, Crawford, Hujsak and Kelso (2006), improved
// mode. Names of the intermediate terms follow the paper.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/sgp4.h"

#include <cmath>
#include <limits>

#include "astro/constants.h"
#include "satellites/sgp4_deep_space.h"

namespace sdro {
namespace {

using sgp4_detail::fmod_two_pi;
using sgp4_detail::kXke;
using sgp4_detail::rotated;
using sgp4_detail::sincos_of;
using sgp4_detail::tsincos;

// The J3/J2 ratio used in the long-period coefficients cc3, xlcof and aycof.
constexpr double kJ3oJ2 = kWgs72J3 / kWgs72J2;
constexpr double kX2o3 = 2.0 / 3.0;
// The floor for the 1 + cos i denominator of xlcof_of.
constexpr double kTemp4 = 1.5e-12;
/// Julian date of 1950 January 0.0, the model's day count origin.
constexpr double kJd1950 = 2433281.5;

// The Brouwer mean motion and the quantities of the epoch (initl).
struct tinitl {
  // no is the Brouwer mean motion, ao its semi-major axis and rp the perigee radius, both in Earth
  // radii; the rest are powers and trigonometric values reused by sgp4_init.
  double no = 0, ainv = 0, ao = 0, con42 = 0, cosio = 0, cosio2 = 0, eccsq = 0;
  double omeosq = 0, posq = 0, rp = 0, rteosq = 0, sinio = 0;
};

// Turns the Kozai mean motion into the Brouwer one with two corrections (del from ak, then from
// adel). As side effects it writes con41 and gsto into the model, so it must run before anything
// that reads them.
tinitl initl(const tsgp4_elements& el, tsgp4_model& m) {
  tinitl o;
  o.eccsq = el.ecco * el.ecco;
  o.omeosq = 1.0 - o.eccsq;
  o.rteosq = std::sqrt(o.omeosq);
  o.cosio = std::cos(el.inclo);
  o.cosio2 = o.cosio * o.cosio;
  // Kepler's third law in the model's units: the semi-major axis in Earth radii from the mean
  // motion in radians per minute.
  const double ak = std::pow(kXke / el.no_kozai, kX2o3);
  const double d1 = 0.75 * kWgs72J2 * (3.0 * o.cosio2 - 1.0) / (o.rteosq * o.omeosq);
  double del = d1 / (ak * ak);
  const double adel = ak * (1.0 - del * del - del * (1.0 / 3.0 + 134.0 * del * del / 81.0));
  del = d1 / (adel * adel);
  o.no = el.no_kozai / (1.0 + del);
  o.ao = std::pow(kXke / o.no, kX2o3);
  o.sinio = std::sin(el.inclo);
  const double po = o.ao * o.omeosq;
  o.con42 = 1.0 - 5.0 * o.cosio2;
  m.con41 = -o.con42 - o.cosio2 - o.cosio2;
  o.ainv = 1.0 / o.ao;
  o.posq = po * po;
  o.rp = o.ao * (1.0 - el.ecco);
  m.gsto = gmst_iau82(el.epoch_jd);
  return o;
}

// Near an inclination of 180° the term 1 + cos i goes to zero. Example: at i = 180° the
// denominator is clamped to 1.5e-12 instead of 0.
double xlcof_of(double sinio, double cosio) {
  const double den = std::fabs(cosio + 1.0) > kTemp4 ? 1.0 + cosio : kTemp4;
  return -0.25 * kJ3oJ2 * sinio * (3.0 + 5.0 * cosio) / den;
}

// Sets simple as well, so the higher-order drag terms in sgp4_init are skipped for deep-space
// orbits. The epoch is passed as days since 1950 January 0.0.
void init_deep_space(tsgp4_model& m, const tinitl& in, double xpidot) {
  using namespace sgp4_detail;
  m.deep_space = true;
  m.simple = true;
  const double epoch = m.el.epoch_jd - kJd1950;
  const tdscom_out c = dscom(epoch, m.el.ecco, m.el.argpo, 0.0, m.el.inclo, m.el.nodeo,
                             m.no_unkozai, m.ds);
  // The epoch's eccentricity, inclination and mean motion, with zero argument of perigee, mean
  // anomaly and node.
  tmean mean{m.el.ecco, 0.0, m.el.inclo, 0.0, m.no_unkozai, 0.0};
  mean.nm = m.no_unkozai;
  dsinit(m, c, 0.0, 0.0, xpidot, in.eccsq, mean, m.ds);
}

}  // namespace

// Sidereal time in seconds of time as a polynomial in Julian centuries from J2000; the 876600·3600
// term adds the whole turns of a century. Dividing by 240 turns seconds of time into degrees
// (86400 s = 360°). Example: t = 0 gives 67310.54841 s, which is 280.46°. The result lies in [0,
// 2π).
double gmst_iau82(double jd_ut) {
  const double t = (jd_ut - kJ2000) / kDaysPerCentury;
  double theta = -6.2e-6 * t * t * t + 0.093104 * t * t +
                 (876600.0 * 3600 + 8640184.812866) * t + 67310.54841;  // seconds
  theta = std::fmod(theta * kDegToRad / 240.0, kTwoPi);
  return theta < 0.0 ? theta + kTwoPi : theta;
}

tsgp4_model sgp4_init(const tsgp4_elements& el) {
  tsgp4_model m;
  m.el = el;
  // The drag altitude s = 78 km as a radius in Earth radii; qzms2t is ((120 − 78) km / radius)⁴.
  const double ss = 78.0 / kWgs72RadiusKm + 1.0;
  const double qzms2ttemp = (120.0 - 78.0) / kWgs72RadiusKm;
  const double qzms2t = qzms2ttemp * qzms2ttemp * qzms2ttemp * qzms2ttemp;

  const tinitl in = initl(el, m);
  m.no_unkozai = in.no;
  // A perigee less than 220 km above the ellipsoid radius switches to the simpler drag model,
  // without the d2..t5cof terms.
  m.simple = in.rp < 220.0 / kWgs72RadiusKm + 1.0;

  double sfour = ss, qzms24 = qzms2t;
  const double perige = (in.rp - 1.0) * kWgs72RadiusKm;
  // Low perigees lower s. Example: a perigee at 130 km gives s = 52 km and q = (120 − 52)/radius;
  // below 98 km, s stays at 20 km.
  if (perige < 156.0) {
    sfour = perige < 98.0 ? 20.0 : perige - 78.0;
    const double q = (120.0 - sfour) / kWgs72RadiusKm;
    qzms24 = q * q * q * q;
    sfour = sfour / kWgs72RadiusKm + 1.0;
  }
  const double pinvsq = 1.0 / in.posq;
  const double tsi = 1.0 / (in.ao - sfour);
  m.eta = in.ao * el.ecco * tsi;
  const double etasq = m.eta * m.eta;
  const double eeta = el.ecco * m.eta;
  // The absolute value keeps pow(psisq, 3.5) real when eta exceeds 1.
  const double psisq = std::fabs(1.0 - etasq);
  const double coef = qzms24 * std::pow(tsi, 4.0);
  const double coef1 = coef / std::pow(psisq, 3.5);
  const double cc2 = coef1 * m.no_unkozai *
                     (in.ao * (1.0 + 1.5 * etasq + eeta * (4.0 + etasq)) +
                      0.375 * kWgs72J2 * tsi / psisq * m.con41 * (8.0 + 3.0 * etasq * (8.0 + etasq)));
  m.cc1 = el.bstar * cc2;
  // cc3 and xmcof divide by the eccentricity (eeta contains ecco), so both are zero for e ≤ 1e-4.
  const double cc3 = el.ecco > 1.0e-4
                         ? -2.0 * coef * tsi * kJ3oJ2 * m.no_unkozai * in.sinio / el.ecco
                         : 0.0;
  m.x1mth2 = 1.0 - in.cosio2;
  m.cc4 = 2.0 * m.no_unkozai * coef1 * in.ao * in.omeosq *
          (m.eta * (2.0 + 0.5 * etasq) + el.ecco * (0.5 + 2.0 * etasq) -
           kWgs72J2 * tsi / (in.ao * psisq) *
               (-3.0 * m.con41 * (1.0 - 2.0 * eeta + etasq * (1.5 - 0.5 * eeta)) +
                0.75 * m.x1mth2 * (2.0 * etasq - eeta * (1.0 + etasq)) * std::cos(2.0 * el.argpo)));
  m.cc5 = 2.0 * coef1 * in.ao * in.omeosq * (1.0 + 2.75 * (etasq + eeta) + eeta * etasq);
  const double cosio4 = in.cosio2 * in.cosio2;
  const double temp1 = 1.5 * kWgs72J2 * pinvsq * m.no_unkozai;
  const double temp2 = 0.5 * temp1 * kWgs72J2 * pinvsq;
  const double temp3 = -0.46875 * kWgs72J4 * pinvsq * pinvsq * m.no_unkozai;
  // Secular rates per minute of the mean anomaly, perigee and node from J2 and J4 (temp3 carries
  // J4).
  m.mdot = m.no_unkozai + 0.5 * temp1 * in.rteosq * m.con41 +
           0.0625 * temp2 * in.rteosq * (13.0 - 78.0 * in.cosio2 + 137.0 * cosio4);
  m.argpdot = -0.5 * temp1 * in.con42 + 0.0625 * temp2 * (7.0 - 114.0 * in.cosio2 + 395.0 * cosio4) +
              temp3 * (3.0 - 36.0 * in.cosio2 + 49.0 * cosio4);
  const double xhdot1 = -temp1 * in.cosio;
  m.nodedot = xhdot1 + (0.5 * temp2 * (4.0 - 19.0 * in.cosio2) + 2.0 * temp3 * (3.0 - 7.0 * in.cosio2)) *
                           in.cosio;
  const double xpidot = m.argpdot + m.nodedot;
  m.omgcof = el.bstar * cc3 * std::cos(el.argpo);
  m.xmcof = el.ecco > 1.0e-4 ? -kX2o3 * coef * el.bstar / eeta : 0.0;
  m.nodecf = 3.5 * in.omeosq * xhdot1 * m.cc1;
  m.t2cof = 1.5 * m.cc1;
  m.xlcof = xlcof_of(in.sinio, in.cosio);
  m.aycof = -0.5 * kJ3oJ2 * in.sinio;
  // The cube of 1 + eta·cos M at the epoch; propagation subtracts it from the same cube at t, so
  // delm is zero at the epoch.
  const double delmotemp = 1.0 + m.eta * std::cos(el.mo);
  m.delmo = delmotemp * delmotemp * delmotemp;
  m.sinmao = std::sin(el.mo);
  m.x7thm1 = 7.0 * in.cosio2 - 1.0;
  // The same value as (ke/n)^(2/3), in the form that propagation reuses while the mean motion
  // equals the epoch's.
  m.ao = std::cbrt((kXke / in.no) * (kXke / in.no));
  m.sinio = in.sinio;
  m.cosio = in.cosio;

  // A period 2π/n (in minutes) at or above the limit selects the deep-space model.
  if (kTwoPi / m.no_unkozai >= kDeepSpacePeriodMinutes) init_deep_space(m, in, xpidot);

  if (!m.simple) {
    const double cc1sq = m.cc1 * m.cc1;
    m.d2 = 4.0 * in.ao * tsi * cc1sq;
    const double temp = m.d2 * tsi * m.cc1 / 3.0;
    m.d3 = (17.0 * in.ao + sfour) * temp;
    m.d4 = 0.5 * temp * in.ao * tsi * (221.0 * in.ao + 31.0 * sfour) * m.cc1;
    m.t3cof = m.d2 + 2.0 * cc1sq;
    m.t4cof = 0.25 * (3.0 * m.d3 + m.cc1 * (12.0 * m.d2 + 10.0 * cc1sq));
    m.t5cof = 0.2 * (3.0 * m.d4 + 12.0 * m.cc1 * m.d3 + 6.0 * m.d2 * m.d2 +
                     15.0 * cc1sq * (2.0 * m.d2 + cc1sq));
  }
  // A propagation to the epoch gives the status, so a set that already fails at t = 0 is flagged
  // when it is taken.
  m.status = sgp4_propagate(m, 0.0).status;
  return m;
}

namespace {

// Position and velocity are NaN, so any arithmetic on a failed state also gives NaN.
tsgp4_state failed(tsgp4_status status) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  return {status, {nan, nan, nan}, {nan, nan, nan}};
}

// Solves Kepler's equation in the long-period variables (at most ten steps).
struct tkepler {
  double sineo1, coseo1;
};

// Inlined, so that it runs on the vector unit the propagator was cloned for.
[[gnu::always_inline]] inline tkepler solve_kepler(double u, double axnl, double aynl) {
  // Each step turns sin and cos of the last estimate by the correction
  // instead of evaluating them anew.
  double eo1 = u;
  // Each pass takes a Newton correction of the eccentric longitude, clamped to ±0.95 rad. The loop
  // stops when the correction falls below 1e-12 or is NaN, or on the tenth pass, whose correction
  // is not applied.
  tsincos e = sincos_of(u);
  for (int ktr = 1;; ++ktr) {
    double tem5 = 1.0 - e.c * axnl - e.s * aynl;
    tem5 = (u - aynl * e.c + axnl * e.s - eo1) / tem5;
    if (std::fabs(tem5) >= 0.95) tem5 = tem5 > 0.0 ? 0.95 : -0.95;
    if (!(std::fabs(tem5) >= 1.0e-12) || ktr == 10) break;
    eo1 += tem5;
    e = rotated(e, tem5);
  }
  return {e.s, e.c};
}

}  // namespace

// Built twice; the loader picks the x86-64-v3 clone on processors that support it, otherwise the
// default one.
__attribute__((target_clones("arch=x86-64-v3", "default")))
tsgp4_state sgp4_propagate(const tsgp4_model& m, double t) {
  // Converts Earth radii per minute into km/s.
  const double vkmpersec = kWgs72RadiusKm * kXke / 60.0;
  const tsgp4_elements& el = m.el;

  // Secular gravity and atmospheric drag.
  const double xmdf = el.mo + m.mdot * t;
  const double argpdf = el.argpo + m.argpdot * t;
  const double nodedf = el.nodeo + m.nodedot * t;
  const double t2 = t * t;
  sgp4_detail::tmean mean{el.ecco, argpdf, el.inclo, xmdf, m.no_unkozai, nodedf + m.nodecf * t2};
  // tempa scales the semi-major axis, tempe reduces the eccentricity and templ advances the mean
  // anomaly; the full model adds the t³ and t⁴ terms.
  double tempa = 1.0 - m.cc1 * t;
  double tempe = el.bstar * m.cc4 * t;
  double templ = m.t2cof * t2;
  if (!m.simple) {
    const double delomg = m.omgcof * t;
    const double delmtemp = 1.0 + m.eta * sincos_of(xmdf).c;
    const double delm = m.xmcof * (delmtemp * delmtemp * delmtemp - m.delmo);
    const double temp = delomg + delm;
    mean.mm = xmdf + temp;
    mean.argpm = argpdf - temp;
    const double t3 = t2 * t, t4 = t3 * t;
    tempa = tempa - m.d2 * t2 - m.d3 * t3 - m.d4 * t4;
    tempe = tempe + el.bstar * m.cc5 * (sincos_of(mean.mm).s - m.sinmao);
    templ = templ + m.t3cof * t3 + t4 * (m.t4cof + t * m.t5cof);
  }
  if (m.deep_space) sgp4_detail::dspace(m, t, mean);
  // The negated test also fails on NaN.
  if (!(mean.nm > 0.0)) return failed(tsgp4_status::mean_motion);

  // x^(2/3) as the cube root of x², a^1.5 as a√a: the same values, cheaper.
  // Without resonance the mean motion stays that of the epoch, and so does
  // its semi-major axis.
  const double ao = mean.nm == m.no_unkozai ? m.ao : std::cbrt((kXke / mean.nm) * (kXke / mean.nm));
  const double am = ao * tempa * tempa;
  const double nm = kXke / (am * std::sqrt(am));
  double em = mean.em - tempe;
  // The eccentricity must lie in [−0.001, 1); small values, including slight negatives, are raised
  // to 1e-6.
  if (!(em < 1.0 && em >= -0.001)) return failed(tsgp4_status::mean_eccentricity);
  if (em < 1.0e-6) em = 1.0e-6;
  mean.mm += m.no_unkozai * templ;
  // The mean anomaly is rebuilt from the reduced longitude, perigee and node, so it stays
  // consistent with the reduced angles.
  double xlm = mean.mm + mean.argpm + mean.nodem;
  double nodem = fmod_two_pi(mean.nodem);
  double argpm = fmod_two_pi(mean.argpm);
  xlm = fmod_two_pi(xlm);
  double mm = fmod_two_pi(xlm - argpm - nodem);

  // Lunar-solar periodics.
  double ep = em, xincp = mean.inclm, argpp = argpm, nodep = nodem, mp = mm;
  double sinip = m.sinio, cosip = m.cosio;
  double aycof = m.aycof, xlcof = m.xlcof, con41 = m.con41, x1mth2 = m.x1mth2, x7thm1 = m.x7thm1;
  if (m.deep_space) {
    const tsincos incp = sgp4_detail::dpper(m.ds, t, false, ep, xincp, nodep, argpp, mp);
    sinip = incp.s;
    cosip = incp.c;
    // Lunar-solar terms can drive the inclination negative; the same orbit is then described by a
    // positive inclination, the node turned by π and the perigee by −π.
    if (xincp < 0.0) {
      xincp = -xincp;
      sinip = -sinip;
      nodep += kPi;
      argpp -= kPi;
    }
    if (!(ep >= 0.0 && ep <= 1.0)) return failed(tsgp4_status::perturbed_eccentricity);
    aycof = -0.5 * kJ3oJ2 * sinip;
    xlcof = xlcof_of(sinip, cosip);
  }

  // Long-period periodics.
  const tsincos argp = sincos_of(argpp);
  // axnl and aynl are the eccentricity vector in the long-period variables; aynl carries the J3
  // term through aycof.
  const double axnl = ep * argp.c;
  double temp = 1.0 / (am * (1.0 - ep * ep));
  const double aynl = ep * argp.s + temp * aycof;
  const double xl = mp + argpp + nodep + temp * xlcof * axnl;
  const double u = fmod_two_pi(xl - nodep);
  const tkepler k = solve_kepler(u, axnl, aynl);

  // Short-period periodics.
  const double ecose = axnl * k.coseo1 + aynl * k.sineo1;
  const double esine = axnl * k.sineo1 - aynl * k.coseo1;
  const double el2 = axnl * axnl + aynl * aynl;
  const double pl = am * (1.0 - el2);
  // A negative semi-latus rectum means el2 > 1; the negated test also catches NaN.
  if (!(pl >= 0.0)) return failed(tsgp4_status::semilatus_rectum);
  const double rl = am * (1.0 - ecose);
  const double rlinv = 1.0 / rl;
  const double rdotl = std::sqrt(am) * esine * rlinv;
  const double rvdotl = std::sqrt(pl) * rlinv;
  const double betal = std::sqrt(1.0 - el2);
  temp = esine / (1.0 + betal);
  const double sinu = am * rlinv * (k.sineo1 - aynl - axnl * temp);
  const double cosu = am * rlinv * (k.coseo1 - axnl + aynl * temp);
  const double sin2u = (cosu + cosu) * sinu;
  const double cos2u = 1.0 - 2.0 * sinu * sinu;
  temp = 1.0 / pl;
  const double temp1 = 0.5 * kWgs72J2 * temp;
  const double temp2 = temp1 * temp;
  if (m.deep_space) {
    const double cosisq = cosip * cosip;
    con41 = 3.0 * cosisq - 1.0;
    x1mth2 = 1.0 - cosisq;
    x7thm1 = 7.0 * cosisq - 1.0;
  }
  // The radius in Earth radii, corrected for the short-period J2 terms.
  const double mrt = rl * (1.0 - 1.5 * temp2 * betal * con41) + 0.5 * temp1 * x1mth2 * cos2u;
  // The short-period terms are small turns of the angles they correct.
  const double unorm = 1.0 / std::sqrt(sinu * sinu + cosu * cosu);
  const tsincos su = rotated({sinu * unorm, cosu * unorm}, -0.25 * temp2 * x7thm1 * sin2u);
  const double xnode = nodep + 1.5 * temp2 * cosip * sin2u;
  const tsincos inc = rotated({sinip, cosip}, 1.5 * temp2 * cosip * sinip * cos2u);
  const double nmoxke = nm * (1.0 / kXke);
  const double mvt = rdotl - nmoxke * temp1 * x1mth2 * sin2u;
  const double rvdot = rvdotl + nmoxke * temp1 * (x1mth2 * cos2u + 1.5 * con41);

  // Orientation vectors.
  const double sinsu = su.s, cossu = su.c;
  const tsincos node = sincos_of(xnode);
  const double snod = node.s, cnod = node.c;
  const double sini = inc.s, cosi = inc.c;
  const double xmx = -snod * cosi, xmy = cnod * cosi;
  // The unit vector towards the satellite; vx..vz is the unit vector perpendicular to it in the
  // orbit plane, along the motion.
  const double ux = xmx * sinsu + cnod * cossu;
  const double uy = xmy * sinsu + snod * cossu;
  const double uz = sini * sinsu;
  const double vx = xmx * cossu - cnod * sinsu;
  const double vy = xmy * cossu - snod * sinsu;
  const double vz = sini * cossu;

  tsgp4_state s;
  const double mr = mrt * kWgs72RadiusKm;
  s.r = {mr * ux, mr * uy, mr * uz};
  s.v = {(mvt * ux + rvdot * vx) * vkmpersec, (mvt * uy + rvdot * vy) * vkmpersec,
         (mvt * uz + rvdot * vz) * vkmpersec};
  // Only the position is checked; the velocity is built from the same terms.
  if (!std::isfinite(s.r[0]) || !std::isfinite(s.r[1]) || !std::isfinite(s.r[2]))
    return failed(tsgp4_status::not_finite);
  // A radius below one Earth radius marks the state decayed but still returns its position and
  // velocity.
  if (mrt < 1.0) s.status = tsgp4_status::decayed;
  return s;
}

}  // namespace sdro
