// The Sun's and the Moon's apparent places, the low-precision formulae at
// their stated accuracy, and the Chebyshev fits, against the ERFA-based
// reference (apparent_places_erfa.csv) and against the places they fit.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/angles.h"
#include "ephem/sun_moon.h"
#include "testing/separation.h"
#include "testing/suite_data.h"
#include "ephem/theory_libraries.h"

namespace sdro {
namespace {

constexpr double kAuKm = 149597870.7;

using testing::separation_arcsec;

double centuries(double jd) { return (jd - 2451545.0) / 36525.0; }

TEST(SunMoon, ApparentAndLowPrecisionPlacesAtTheirAccuracy) {
  const auto ref = testing::fixture("apparent_places_erfa.csv");
  const ttheoriewahl own;
  double sun = 0.0, moon = 0.0, sun_low = 0.0, moon_low = 0.0, moon_low_er = 0.0;
  for (std::size_t i = 0; i < ref.size(); ++i) {
    const std::string body = ref.text(i, "body");
    if (body != "sun" && body != "moon") continue;
    const double t = centuries(ref.num(i, "jd_tt"));
    const double ra = ref.num(i, "ra_deg"), dec = ref.num(i, "dec_deg");
    if (body == "sun") {
      const tapparentplace p = sun_apparent(own, -1, t);
      sun = std::max(sun, separation_arcsec(p.ra, p.dec, ra, dec));
      const tlowprecisionplace q = sun_low_precision(t);
      sun_low = std::max(sun_low, separation_arcsec(15.0 * q.ra_hours, q.dec, ra, dec));
    } else {
      const tapparentplace p = moon_apparent(own, -1, t);
      moon = std::max(moon, separation_arcsec(p.ra, p.dec, ra, dec));
      const tlowprecisionplace q = moon_low_precision(t);
      EXPECT_GE(q.ra_hours, 0.0);
      EXPECT_LT(q.ra_hours, 24.0);
      moon_low = std::max(moon_low, separation_arcsec(15.0 * q.ra_hours, q.dec, ra, dec));
      moon_low_er = std::max(moon_low_er,
                             std::abs(q.distance - ref.num(i, "dist_au") * kAuKm / kEarthRadiusKm));
    }
  }
  std::printf("Sun %.2f\", Moon %.2f\"; low precision: Sun %.1f\", Moon %.1f\" and %.3f Earth radii\n",
              sun, moon, sun_low, moon_low, moon_low_er);
  EXPECT_LT(sun, 3.0);
  EXPECT_LT(moon, 10.0);
  // Stated: the Sun to about 1', the Moon to about 5', both of the mean
  // equinox with the obliquity of 2000 fixed, which alone adds up to 47"
  // towards 1900 and 2100 (and the reference has nutation and aberration);
  // the Moon's distance from six parallax terms, whose omitted terms reach
  // about 8" of parallax (0.14 Earth radii).
  EXPECT_LT(sun_low, 90.0);
  EXPECT_LT(moon_low, 300.0);
  EXPECT_LT(moon_low_er, 0.15);
}

/// Largest difference (") between a fit and the places it fits, at 40
/// instants inside the interval; the distance difference through `dist`.
template <typename Place>
double fit_error(const tchebyshevfit& fit, Place place, double& dist) {
  double worst = 0.0;
  dist = 0.0;
  for (int k = 0; k <= 40; ++k) {
    const double t = fit.t_start + (fit.t_end - fit.t_start) * k / 40.0;
    const tapparentplace a = chebyshev_place(fit, t);
    const tapparentplace b = place(t);
    EXPECT_GE(a.ra, 0.0);
    EXPECT_LT(a.ra, 360.0);
    worst = std::max(worst, separation_arcsec(a.ra, a.dec, b.ra, b.dec));
    dist = std::max(dist, std::abs(a.distance - b.distance));
  }
  return worst;
}

TEST(SunMoon, ChebyshevFitsFollowThePlacesAcrossZeroRightAscension) {
  const ttheoriewahl own;
  // Find a day on which the Moon's right ascension passes 0h, so that the
  // fit must make α continuous.
  double t0 = 0.0;
  for (double jd = 2451545.0; jd < 2451545.0 + 30.0; jd += 0.25) {
    const double a = moon_apparent(own, -1, centuries(jd)).ra;
    const double b = moon_apparent(own, -1, centuries(jd + 0.25)).ra;
    if (b < a) {
      t0 = centuries(jd - 0.4);
      break;
    }
  }
  ASSERT_NE(t0, 0.0);
  const double day = 1.0 / 36525.0;
  double dist = 0.0;
  const tchebyshevfit moon = fit_moon_chebyshev(own, -1, 10, t0, t0 + day);
  ASSERT_EQ(moon.ra.size(), 11u);
  const double moon_error = fit_error(moon, [&](double t) { return moon_apparent(own, -1, t); }, dist);
  EXPECT_LT(moon_error, 0.01);
  EXPECT_LT(dist, 1e-6);  // Earth radii
  const tchebyshevfit sun = fit_sun_chebyshev(own, -1, 8, t0, t0 + 10.0 * day);
  const double sun_error = fit_error(sun, [&](double t) { return sun_apparent(own, -1, t); }, dist);
  EXPECT_LT(sun_error, 0.01);
  EXPECT_LT(dist, 1e-9);  // AU
  std::printf("Chebyshev: Moon (degree 10, 1 day) %.5f\", Sun (degree 8, 10 days) %.5f\"\n",
              moon_error, sun_error);
  // Degrees outside 0..30 are clamped, never an empty or huge fit.
  EXPECT_EQ(fit_sun_chebyshev(own, -1, -3, t0, t0 + day).ra.size(), 1u);
  EXPECT_EQ(fit_sun_chebyshev(own, -1, 99, t0, t0 + day).ra.size(), 31u);
}

}  // namespace
}  // namespace sdro
