// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/seasons.h"

#include <cmath>

#include "astro/aberration.h"
#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/nutation.h"
#include "ephem/sun_moon.h"

namespace sdro {
namespace {

/// The mean instants' polynomials: four coefficients of y … y⁴ after the
/// constant, per event, for the years −1000..1000 and for the others.
struct tseason_polynomial {
  // Evaluated by Horner's scheme in season_mean_jde: c[0] + y·(c[1] + y·(c[2] + y·(c[3] +
  // y·c[4]))).
  double c[5];
};
// Rows in event order: March equinox, June solstice, September equinox, December solstice,
// matching season_event_name.
constexpr tseason_polynomial kBefore1000[4] = {
    {{1721139.29189, 365242.13740, 0.06134, 0.00111, -0.00071}},
    {{1721233.25401, 365241.72562, -0.05323, 0.00907, 0.00025}},
    {{1721325.70455, 365242.49558, -0.11677, 0.00074, -0.00074}},
    {{1721414.39987, 365242.88257, 0.00769, -0.00006, -0.00074}}};
constexpr tseason_polynomial kAfter1000[4] = {
    {{2451623.80984, 365242.37404, 0.05169, -0.00411, -0.00057}},
    {{2451716.56767, 365241.62603, 0.00325, 0.00888, -0.00030}},
    {{2451810.32826, 365242.01767, -0.11575, 0.00337, 0.00078}},
    {{2451900.05952, 365242.74049, -0.06223, -0.00823, 0.00032}}};

/// Days per radian of the Sun's longitude, near enough for the steps.
constexpr double kDaysPerRadian = 58.0;
constexpr int kMaxSteps = 8;
// One millisecond expressed in days; a correction smaller than this ends the iteration.
constexpr double kStepLimitDays = 1e-3 / kSecondsPerDay;

}  // namespace

double season_mean_jde(int event, int year) {
  const bool near = year >= -1000 && year <= 1000;
  // Years −1000..1000 use y = year/1000; all others use y = (year − 2000)/1000, e.g. 2024 gives y
  // = 0.024.
  const double y = near ? year / 1000.0 : (year - 2000) / 1000.0;
  // event & 3 keeps the index in 0..3, so 5 selects the June solstice.
  const double* c = (near ? kBefore1000 : kAfter1000)[event & 3].c;
  return c[0] + y * (c[1] + y * (c[2] + y * (c[3] + y * c[4])));
}

double sun_apparent_longitude(const ttheoriewahl& selection, double jde) {
  const double t = (jde - kJ2000) / kDaysPerCentury;
  const tplanetposition sun = sun_geocentric(full_precision_earth(selection), -1, t);
  // Apparent longitude: geometric longitude plus aberration plus nutation in longitude, with t in
  // Julian centuries of JDE from J2000.
  return normalize_degrees(sun.l + sun_aberration_degrees(sun.r) + nutation_degrees(t).dpsi);
}

std::array<double, 4> SeasonTimes(const ttheoriewahl& selection, int year) {
  std::array<double, 4> r{};
  for (int i = 0; i < 4; ++i) {
    double jde = season_mean_jde(i, year);
    for (int step = 0; step < kMaxSteps; ++step) {
      // The sine keeps the step's sign right across the 0°/360° wrap: for the March equinox with λ
      // = 359.9°, sin(−359.9°) = sin(0.1°) > 0, so the time moves later.
      const double correction = kDaysPerRadian * sin_deg(i * 90.0 - sun_apparent_longitude(selection, jde));
      jde += correction;
      if (std::abs(correction) < kStepLimitDays) break;
    }
    r[i] = jde;
  }
  return r;
}

const char* season_event_name(int event) {
  static constexpr const char* kNames[4] = {"march_equinox", "june_solstice", "september_equinox",
                                            "december_solstice"};
  // Masked like season_mean_jde, so any event number names one of the four events.
  return kNames[event & 3];
}

}  // namespace sdro
