// Two-body orbits: PyEphem positions for every orbit form, the near-parabolic
// agreement of the three solvers, and the conserved quantities.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/orbits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/calendar.h"
#include "astro/element_precession.h"
#include "astro/tests/reference_support.h"
#include "testing/suite_data.h"

namespace sdro {
namespace {

using testing::kArcsec;

TEST(Orbits, SimpleStates) {
  const torbit_state circle = orbit_elliptic(0.0, 1.0, 90.0);
  ASSERT_TRUE(circle.valid);
  EXPECT_NEAR(circle.x, 0.0, 1e-15);
  EXPECT_NEAR(circle.y, 1.0, 1e-15);
  EXPECT_NEAR(circle.vx, -kGauss, 1e-17);
  EXPECT_NEAR(circle.vy, 0.0, 1e-17);
  const double q = 0.7;
  const torbit_state parabola = orbit_near_parabolic(1.0, q, 0.2, 0.2);
  ASSERT_TRUE(parabola.valid);
  EXPECT_DOUBLE_EQ(parabola.x, q);
  EXPECT_DOUBLE_EQ(parabola.y, 0.0);
  EXPECT_DOUBLE_EQ(parabola.vx, 0.0);
  EXPECT_NEAR(parabola.vy, 2.0 * kGauss / std::sqrt(2.0 * q), 1e-17);
}

TEST(Orbits, ImpossibleElementsAreReportedNotComputed) {
  const torbit_state bad[] = {orbit_elliptic(0.5, 0.0, 10.0),
                              orbit_elliptic(1.2, 1.0, 10.0),
                              orbit_elliptic(0.5, 1.0, NAN),
                              orbit_hyperbolic(0.5, 1.0, 0.0, 0.1),
                              orbit_hyperbolic(1.5, -2.0, 0.0, 0.1),
                              orbit_near_parabolic(1.0, 0.0, 0.1, 0.0),
                              comet_orbit_state(0.0, 1.0, 2451545.0, 2451600.0)};
  for (const torbit_state& s : bad) {
    EXPECT_FALSE(s.valid);
    EXPECT_EQ(s.x, 0.0);
    EXPECT_EQ(s.vy, 0.0);
  }
}

// Energy and angular momentum of an orbit-plane state.
void expect_two_body(const torbit_state& s, double q, double e, const std::string& what) {
  ASSERT_TRUE(s.valid) << what;
  const double r = std::hypot(s.x, s.y);
  const double v2 = s.vx * s.vx + s.vy * s.vy;
  const double p = q * (1.0 + e);
  EXPECT_NEAR((s.x * s.vy - s.y * s.vx) / std::sqrt(kGaussSquared * p), 1.0, 1e-12) << what;
  // 1/a from the vis-viva equation, against (1 − e)/q.
  EXPECT_NEAR(2.0 / r - v2 / kGaussSquared, (1.0 - e) / q, 1e-12 / q + 1e-12 * std::fabs(1 - e) / q)
      << what;
  // The position lies on the conic r = p/(1 + e cos ν).
  EXPECT_NEAR(r * (1.0 + e * s.x / r), p, 1e-11 * p) << what;
}

TEST(Orbits, EveryFormSatisfiesTheTwoBodyIntegralsAtAnyTime) {
  const double q = 0.9;
  const double t0 = 2451545.0;
  for (double e : {0.0, 0.3, 0.97, 0.9999999, 1.0, 1.0000001, 1.05, 4.0}) {
    for (double days : {-365250.0, -3000.0, -20.0, -0.01, 0.0, 0.5, 40.0, 5000.0, 3.6e6}) {
      const torbit_state s = comet_orbit_state(q, e, t0, t0 + days);
      expect_two_body(s, q, e, "e=" + std::to_string(e) + " days=" + std::to_string(days));
    }
  }
}

TEST(Orbits, SolversAgreeOnBothSidesOfTheParabola) {
  // Near perihelion the near-parabolic routine is exact for any e; the
  // ellipse and hyperbola with |1 − e| = 1e-7 must match it there.
  const double q = 1.2, tp = 2460000.5;
  for (double e : {0.9999999, 1.0000001, 0.999, 1.001}) {
    for (double days : {-300.0, -30.0, -1.0, 0.001, 2.0, 60.0, 700.0}) {
      const torbit_state kepler = comet_orbit_state(q, e, tp, tp + days);
      const torbit_state stumpff =
          orbit_near_parabolic(e, q, centuries_from_j2000(tp + days), centuries_from_j2000(tp));
      ASSERT_TRUE(kepler.valid && stumpff.valid);
      const double r = std::hypot(kepler.x, kepler.y);
      EXPECT_NEAR(kepler.x, stumpff.x, 1e-10 * r) << e << " " << days;
      EXPECT_NEAR(kepler.y, stumpff.y, 1e-10 * r) << e << " " << days;
      EXPECT_NEAR(kepler.vx, stumpff.vx, 1e-12) << e << " " << days;
      EXPECT_NEAR(kepler.vy, stumpff.vy, 1e-12) << e << " " << days;
    }
  }
}

TEST(Orbits, NearParabolicFormFlagsStatesItCannotSettle) {
  // Far from the parabola and from perihelion the near-parabolic form need
  // not converge: every state it calls valid must be right, and the rest
  // must still be finite.
  const double tp = 2451545.0;
  int flagged = 0;
  for (double e : {0.5, 0.9, 0.99, 1.01, 1.5}) {
    for (double years : {0.1, 1.0, 5.0, 30.0}) {
      const double jd = tp + years * 365.25;
      const torbit_state s = orbit_near_parabolic(e, 1.0, centuries_from_j2000(jd), 0.0);
      const torbit_state ref = comet_orbit_state(1.0, e, tp, jd);
      EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
      if (s.valid) {
        EXPECT_NEAR(s.x, ref.x, 1e-12 * (1.0 + std::fabs(ref.x))) << e << " " << years;
        EXPECT_NEAR(s.y, ref.y, 1e-12 * (1.0 + std::fabs(ref.y))) << e << " " << years;
      } else {
        ++flagged;
      }
    }
  }
  EXPECT_GT(flagged, 0);
}

TEST(Orbits, GaussVectorsAreTheOrbitOrientation) {
  const tdrehmatrix g = gauss_vectors(73.6, 10.6, 80.3);
  const tdrehmatrix ref = matrix_from_three_angles(73.6, 10.6, 80.3);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(g.m[i][j], ref.m[i][j], 1e-15);
  }
  // The ascending node lies at the longitude Ω: the orbit point at ν = −ω.
  const tvektor node = orbit_to_ecliptic(g, cos_deg(-73.6), sin_deg(-73.6));
  EXPECT_NEAR(node.z, 0.0, 1e-15);
  EXPECT_NEAR(atan2_deg(node.x, node.y), 80.3, 1e-12);
}

TEST(Orbits, MinorPlanetMotion) {
  // With n = 0 the Gaussian rate is used: one period later the state repeats.
  const double a = 2.7675;
  const double period = 360.0 / mean_daily_motion(a);
  const torbit_state s0 = minor_planet_orbit_state(a, 0.0758, 95.989, 0.0, 2459000.5, 2459000.5);
  const torbit_state s1 =
      minor_planet_orbit_state(a, 0.0758, 95.989, 0.0, 2459000.5, 2459000.5 + period);
  EXPECT_NEAR(s0.x, s1.x, 1e-10);
  EXPECT_NEAR(s0.y, s1.y, 1e-10);
  EXPECT_NEAR(period, 365.25 * std::pow(a, 1.5), 0.02 * a);
  const torbit_state own = minor_planet_orbit_state(a, 0.0758, 95.989, 0.3, 2459000.5, 2459010.5);
  const torbit_state ref = orbit_elliptic(0.0758, a, 98.989);
  EXPECT_DOUBLE_EQ(own.x, ref.x);
}

TEST(Orbits, HeliocentricPositionsMatchPyEphem) {
  const auto ref = testing::fixture("ephem_orbits.csv");
  ASSERT_EQ(ref.size(), 54u);
  for (std::size_t row = 0; row < ref.size(); ++row) {
    const auto num = [&](const char* column) { return ref.num(row, column); };
    const std::string name = ref.text(row, "name"), kind = ref.text(row, "kind");
    const double p1 = num("p1"), p2 = num("p2"), p3 = num("p3");
    double i = num("i"), node = num("Om"), peri = num("om");
    const double epoch = num("epoch_jd"), jd_ut = num("jd_ut"), dt = num("delta_t");
    const double earth_distance = num("earth_distance");
    const double jd = jd_ut + dt / 86400.0 - 0.0057755183 * earth_distance;
    torbit_state s;
    if (kind == "e") {
      s = minor_planet_orbit_state(p1, p2, p3, 0.0, epoch, jd);
    } else {
      s = comet_orbit_state(p1, p2, epoch, jd);
    }
    ASSERT_TRUE(s.valid) << name;
    precess_orbital_elements(i, node, peri, centuries_from_j2000(jd), 0.0);
    const tspherical pos =
        cartesian_to_polar(orbit_to_ecliptic(gauss_vectors(peri, i, node), s.x, s.y));
    const double lon = num("hlon"), lat = num("hlat"), dist = num("sun_distance");
    SCOPED_TRACE(name + " JD " + ref.text(row, "jd_ut"));
    EXPECT_NEAR(testing::angle_difference(pos.l, lon) * cos_deg(lat), 0.0, 1.0 * kArcsec);
    EXPECT_NEAR(pos.b, lat, 1.0 * kArcsec);
    // PyEphem keeps distances in single precision, and for one parabolic row
    // its own solution lags by about a minute (1e-5 AU; an independent
    // solution of Barker's equation agrees with ours to 1e-9 AU there).
    EXPECT_NEAR(pos.r, dist, 1e-5 * dist);
  }
}

}  // namespace
}  // namespace sdro
