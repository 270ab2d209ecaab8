// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/moon_phases.h"

#include <array>
#include <cmath>

#include "astro/aberration.h"
#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/language.h"
#include "astro/text_format.h"
#include "astro/zeitort.h"
#include "ephem/sun_moon.h"

namespace sdro {

tlunation_elements lunation_elements(double k) {
  // A century holds about 1236.85 lunations, so t counts Julian centuries from 2000.
  const double t = k / 1236.86;
  const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
  // The elements are t, the eccentricity factor E, and then M, M′, F and Ω in degrees, in the
  // order of the struct's fields.
  return {t,
          1.0 - 0.002516 * t - 0.0000074 * t2,
          2.5534 + 29.10535669 * k - 0.0000218 * t2 - 0.00000011 * t3,
          201.5643 + 385.81693528 * k + 0.0107438 * t2 + 0.00001239 * t3 - 0.000000058 * t4,
          160.7108 + 390.67050274 * k - 0.0016341 * t2 - 0.00000227 * t3 + 0.000000011 * t4,
          124.7746 - 1.5637558 * k + 0.0020691 * t2 + 0.00000215 * t3};
}

double mean_phase_jde(double k) {
  const double t = k / 1236.86;
  const double t2 = t * t;
  // k = 0 gives 2451550.09765, and each unit of k adds a mean synodic month. For example, k = 0.5
  // gives 2451550.09765 + 14.765294 ≈ 2451564.863, the mean full moon of that lunation. The powers
  // of t add only small secular terms.
  return 2451550.09765 + 29.530588853 * k + 0.0001337 * t2 - 0.00000015 * t2 * t + 0.00000000073 * t2 * t2;
}

namespace {

using telements = tlunation_elements;

/// The corrections of new and full moon; `full` selects the full-moon coefficients of the first seven terms.
double syzygy_correction(const telements& a, bool full) {
  const double e = a.e, m = a.m, mp = a.mp, f = a.f;
  // E multiplies each term with the Sun's anomaly M once, and E² multiplies the term in 2M. From
  // the eighth term on, new and full moon share their coefficients.
  return (full ? -0.40614 : -0.40720) * sin_deg(mp) + (full ? 0.17302 : 0.17241) * e * sin_deg(m) +
         (full ? 0.01614 : 0.01608) * sin_deg(2 * mp) + (full ? 0.01043 : 0.01039) * sin_deg(2 * f) +
         (full ? 0.00734 : 0.00739) * e * sin_deg(mp - m) - (full ? 0.00515 : 0.00514) * e * sin_deg(mp + m) +
         (full ? 0.00209 : 0.00208) * e * e * sin_deg(2 * m) - 0.00111 * sin_deg(mp - 2 * f) -
         0.00057 * sin_deg(mp + 2 * f) + 0.00056 * e * sin_deg(2 * mp + m) - 0.00042 * sin_deg(3 * mp) +
         0.00042 * e * sin_deg(m + 2 * f) + 0.00038 * e * sin_deg(m - 2 * f) - 0.00024 * e * sin_deg(2 * mp - m) -
         0.00017 * sin_deg(a.omega) - 0.00007 * sin_deg(mp + 2 * m) + 0.00004 * sin_deg(2 * mp - 2 * f) +
         0.00004 * sin_deg(3 * m) + 0.00003 * sin_deg(mp + m - 2 * f) + 0.00003 * sin_deg(2 * mp + 2 * f) -
         0.00003 * sin_deg(mp + m + 2 * f) + 0.00003 * sin_deg(mp - m + 2 * f) - 0.00002 * sin_deg(mp - m - 2 * f) -
         0.00002 * sin_deg(3 * mp + m) + 0.00002 * sin_deg(4 * mp);
}

/// The corrections of the quarters, with W added for the first and subtracted for the last.
double quarter_correction(const telements& a, bool first) {
  const double e = a.e, m = a.m, mp = a.mp, f = a.f;
  const double c = -0.62801 * sin_deg(mp) + 0.17172 * e * sin_deg(m) - 0.01183 * e * sin_deg(mp + m) +
                   0.00862 * sin_deg(2 * mp) + 0.00804 * sin_deg(2 * f) + 0.00454 * e * sin_deg(mp - m) +
                   0.00204 * e * e * sin_deg(2 * m) - 0.00180 * sin_deg(mp - 2 * f) - 0.00070 * sin_deg(mp + 2 * f) -
                   0.00040 * sin_deg(3 * mp) - 0.00034 * e * sin_deg(2 * mp - m) + 0.00032 * e * sin_deg(m + 2 * f) +
                   0.00032 * e * sin_deg(m - 2 * f) - 0.00028 * e * e * sin_deg(mp + 2 * m) +
                   0.00027 * e * sin_deg(2 * mp + m) - 0.00017 * sin_deg(a.omega) - 0.00005 * sin_deg(mp - m - 2 * f) +
                   0.00004 * sin_deg(2 * mp + 2 * f) - 0.00004 * sin_deg(mp + m + 2 * f) + 0.00004 * sin_deg(mp - 2 * m) +
                   0.00003 * sin_deg(mp + m - 2 * f) + 0.00003 * sin_deg(3 * m) + 0.00002 * sin_deg(2 * mp - 2 * f) +
                   0.00002 * sin_deg(mp - m + 2 * f) - 0.00002 * sin_deg(3 * mp + m);
  // W is a further correction of the quarters. It is added for the first quarter and subtracted
  // for the last.
  const double w = 0.00306 - 0.00038 * e * cos_deg(m) + 0.00026 * cos_deg(mp) - 0.00002 * cos_deg(mp - m) +
                   0.00002 * cos_deg(mp + m) + 0.00002 * cos_deg(2 * f);
  return c + (first ? w : -w);
}

/// The planetary arguments' terms, common to all phases.
double planetary_correction(double k, double t) {
  struct tterm {
    double a0, rate, coefficient;
  };
  static constexpr std::array<tterm, 13> kTerms{{{251.88, 0.016321, 0.000165},
                                                 {251.83, 26.651886, 0.000164},
                                                 {349.42, 36.412478, 0.000126},
                                                 {84.66, 18.206239, 0.000110},
                                                 {141.74, 53.303771, 0.000062},
                                                 {201.14, 2.453732, 0.000060},
                                                 {154.84, 7.30686, 0.000056},
                                                 {34.52, 27.261239, 0.000047},
                                                 {207.19, 0.121824, 0.000042},
                                                 {291.34, 1.844379, 0.000040},
                                                 {161.72, 24.198154, 0.000037},
                                                 {239.56, 25.513099, 0.000035},
                                                 {331.55, 3.592518, 0.000023}}};
  // This is the A1 term. Its argument alone has a t² part, so it is computed apart from the table.
  double sum = 0.000325 * sin_deg(299.77 + 0.107408 * k - 0.009173 * t * t);
  // Each table term has the argument a0 + rate·k in degrees, so it needs only the lunation number.
  for (const tterm& term : kTerms) sum += term.coefficient * sin_deg(term.a0 + term.rate * k);
  return sum;
}

}  // namespace

double phase_jde(double k) {
  const telements a = lunation_elements(k);
  const double mean = mean_phase_jde(k);
  // The fraction of k picks the phase: about 0 for new moon, 0.25 for first quarter, 0.5 for full
  // moon and 0.75 for last quarter. The bands of ±0.125 absorb floating error. floor keeps the
  // fraction in [0, 1) for negative k too, so k = −0.5 still gives 0.5, a full moon.
  const double fraction = k - std::floor(k);
  double correction = 0.0;
  if (fraction < 0.125 || fraction > 0.875) {
    correction = syzygy_correction(a, false);
  } else if (fraction < 0.375) {
    correction = quarter_correction(a, true);
  } else if (fraction < 0.625) {
    correction = syzygy_correction(a, true);
  } else {
    correction = quarter_correction(a, false);
  }
  return mean + correction + planetary_correction(k, a.t);
}

double PhaseTime(int phase, double year, int n) {
  // The year gives the whole lunations since 2000, phase & 3 adds the quarter and n shifts by
  // whole lunations. For example, year 2025.0, phase 2 and n = 0 give floor(309.2125) + 0.5 =
  // 309.5.
  return phase_jde(std::floor(12.3685 * (year - 2000.0)) + 0.25 * (phase & 3) + n);
}

double moon_elongation(const ttheoriewahl& selection, double jde) {
  const double t = (jde - kJ2000) / kDaysPerCentury;
  const tmoonposition moon = moon_geocentric(selection, -1, t);
  const tplanetposition sun = sun_geocentric(full_precision_earth(selection), -1, t);
  // The Moon's longitude is measured from the Sun's aberrated longitude. It reads 0 at new moon,
  // 90 at first quarter, 180 at full moon and 270 at last quarter.
  return normalize_degrees(moon.lambda - sun.l - sun_aberration_degrees(sun.r));
}

double phase_jde_ephemeris(const ttheoriewahl& selection, double k) {
  constexpr double kMeanRate = 360.0 / 29.530588853;  // degrees per day
  constexpr double kLimitDays = 1e-3 / kSecondsPerDay;
  // The target elongation comes from the fraction of k; k = 309.75 gives 270°.
  const double target = 360.0 * (k - std::floor(k));
  // The elongation's distance from the target, in (−180, 180].
  const auto offset = [&](double jde) {
    const double d = normalize_degrees(moon_elongation(selection, jde) - target);
    // Folding into (−180, 180] keeps the offset continuous around the target. Without it, near new
    // moon an elongation of 359.9° would read as +359.9 instead of −0.1.
    return d > 180.0 ? d - 360.0 : d;
  };
  double t0 = phase_jde(k), f0 = offset(t0);
  // The second guess moves from the series time by the offset at the mean rate of elongation. The
  // loop then refines by the secant method, for at most six steps, until a step is shorter than a
  // millisecond.
  double t1 = t0 - f0 / kMeanRate;
  for (int step = 0; step < 6 && std::abs(t1 - t0) > kLimitDays; ++step) {
    const double f1 = offset(t1);
    // When the two offsets are equal the secant has no slope, so t1 is kept, which ends the loop.
    const double next = f1 == f0 ? t1 : t1 - f1 * (t1 - t0) / (f1 - f0);
    t0 = t1, f0 = f1, t1 = next;
  }
  return t1;
}

const char* phase_event_name(int phase) {
  static constexpr const char* kNames[4] = {"new_moon", "first_quarter", "full_moon", "last_quarter"};
  // phase & 3 keeps the index in 0..3 for any int.
  return kNames[phase & 3];
}

double MoonAge(const tzeitort& z) {
  const double jde = jd_from_mjd(z.mjd) + z.delta_t / kSecondsPerDay;
  const double year = 2000.0 + (jde - kJ2000) / kDaysPerJulianYear;
  // From a lunation surely after the instant down to the first one before it.
  double new_moon = PhaseTime(neumond, year, 2);
  // The loop steps back one lunation at a time, n = 1, 0, −1, −2, until the new moon is not later
  // than the instant; the age is then the days since it.
  for (int n = 1; n >= -2 && new_moon > jde; --n) new_moon = PhaseTime(neumond, year, n);
  return jde - new_moon;
}

std::string moon_age_label() { return std::string(tr("Mondalter:", "Age:")); }

std::string moon_age_text(double age_days) {
  // The age has one decimal and a decimal comma, followed by the unit in the current language.
  return point_to_comma(format_fixed_trimmed(1, age_days)) + std::string(tr(" Tage", " Days"));
}

}  // namespace sdro
