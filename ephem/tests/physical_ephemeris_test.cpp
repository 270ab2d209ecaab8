// Physical ephemerides through the chart's path (VSOP87 D, body_apparent,
// physical_place) against npm astronomia (Meeus, Astronomical Algorithms),
// the book's worked examples first; and the Moon's librations from the same
// inputs as the reference. Fixtures: tools/fixtures/ephem/physical_reference.js.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/angles.h"
#include "astro/bodies.h"
#include "astro/language.h"
#include "ephem/body_positions.h"
#include "ephem/physical_inputs.h"
#include "ephem/sun_moon.h"
#include "testing/suite_data.h"
#include "ephem/theory_libraries.h"

namespace sdro {
namespace {

double wrap180(double d) {
  d = normalize_degrees(d);
  return d > 180.0 ? d - 360.0 : d;
}

double centuries(double jd) { return (jd - 2451545.0) / 36525.0; }

/// The chart's VSOP87 D selection, or nothing when plantheod is a placeholder.
bool vsop87d(ttheoriewahl& sel) {
  sel = startup_theory(identify_theory_libraries());
  return sel.planet_theory == theorie_vsop87d;
}

tphysephem chart_physical(tkoerper body, const ttheoriewahl& sel, double t) {
  const tplanetposition sun = sun_geocentric(sel, -1, t);
  const tbodyposition s = body_apparent(sonne, sel, -1, t, sun, true);
  const tbodyposition b = body_apparent(body, sel, -1, t, sun, true);
  return planet_physical(physical_place(b, s, t));
}

// The rotation quantities are taken at T minus the light time only: T is
// already dynamical time. Counting ΔT (about 60 s) once more would turn
// Jupiter's System II by 0.6°, three times the tolerance below. The
// reference's meridians are geometric (its correction for phase removed):
// the rotation model gives the sub-Earth meridian.
TEST(PlanetPhysical, JupiterSaturnAndTheSunAgreeWithMeeus) {
  ttheoriewahl sel;
  if (!vsop87d(sel)) GTEST_SKIP() << "plantheod is a placeholder in this build";
  const auto ref = testing::fixture("planet_physical_astronomia.csv");
  double worst_cm = 0.0, worst_ring = 0.0, worst_l0 = 0.0;
  for (std::size_t i = 0; i < ref.size(); ++i) {
    const double t = centuries(ref.num(i, "jde"));
    const tphysephem j = chart_physical(jupiter, sel, t);
    ASSERT_TRUE(j.rotation_valid);
    EXPECT_NEAR(j.earth_latitude, ref.num(i, "jup_de"), 0.05) << i;
    EXPECT_NEAR(j.sun_latitude, ref.num(i, "jup_ds"), 0.05) << i;
    EXPECT_NEAR(wrap180(j.axis_angle - ref.num(i, "jup_p")), 0.0, 0.05) << i;
    EXPECT_EQ(j.meridian_systems, 3);
    for (int s = 0; s < 2; ++s) {
      const double d = wrap180(j.central_meridian[s] - ref.num(i, s == 0 ? "jup_om1" : "jup_om2"));
      EXPECT_NEAR(d, 0.0, 0.2) << "system " << s + 1 << " row " << i;
      worst_cm = std::max(worst_cm, std::abs(d));
    }

    const tphysephem s = chart_physical(saturn, sel, t);
    EXPECT_NEAR(s.earth_latitude, ref.num(i, "sat_b"), 0.05) << i;
    EXPECT_NEAR(s.sun_latitude, ref.num(i, "sat_b1"), 0.05) << i;
    EXPECT_NEAR(wrap180(s.axis_angle - ref.num(i, "sat_p")), 0.0, 0.05) << i;
    EXPECT_NEAR(s.ring_major, ref.num(i, "sat_a"), 0.02) << i;
    EXPECT_NEAR(s.ring_minor, ref.num(i, "sat_bax"), 0.02) << i;
    worst_ring = std::max(worst_ring, std::abs(s.earth_latitude - ref.num(i, "sat_b")));

    const tphysephem sun = chart_physical(sonne, sel, t);
    EXPECT_NEAR(wrap180(sun.axis_angle - ref.num(i, "sun_p")), 0.0, 0.05) << i;
    EXPECT_NEAR(sun.earth_latitude, ref.num(i, "sun_b0"), 0.05) << i;
    // The Sun's prime meridian of the rotation model against Carrington's
    // longitudes: the two differ by a fixed 0.1°.
    const double dl0 = wrap180(sun.central_meridian[0] - ref.num(i, "sun_l0"));
    EXPECT_NEAR(dl0, 0.0, 0.2) << i;
    worst_l0 = std::max(worst_l0, std::abs(dl0));
    EXPECT_DOUBLE_EQ(sun.magnitude, -26.74);
    EXPECT_EQ(sun.magnitude_hundredths, -2674);
  }
  std::printf("worst Jupiter CM %.3f°, Saturn B %.4f°, Sun L0 %.3f°\n", worst_cm, worst_ring,
              worst_l0);
}

TEST(PlanetPhysical, PhaseAnglesAndMagnitudesAgreeWithTheSameModel) {
  ttheoriewahl sel;
  if (!vsop87d(sel)) GTEST_SKIP() << "plantheod is a placeholder in this build";
  const auto ref = testing::fixture("planet_physical_astronomia.csv");
  const std::pair<tkoerper, std::string> planets[] = {{merkur, "mercury"}, {venus, "venus"},
                                                 {mars, "mars"},      {jupiter, "jupiter"},
                                                 {saturn, "saturn"},  {uranus, "uranus"},
                                                 {neptun, "neptune"}};
  double worst_mag = 0.0, worst_i = 0.0;
  for (std::size_t i = 0; i < ref.size(); ++i) {
    const double t = centuries(ref.num(i, "jde"));
    for (const auto& [body, name] : planets) {
      const tphysephem p = chart_physical(body, sel, t);
      const double di = std::abs(p.phase_angle - ref.num(i, name + "_i"));
      const double dm = std::abs(p.magnitude - ref.num(i, name + "_mag"));
      EXPECT_LT(di, 0.05) << name << " row " << i;
      EXPECT_LT(dm, 0.05) << name << " row " << i;
      EXPECT_NEAR(p.illuminated_fraction, (1.0 + cos_deg(p.phase_angle)) / 2.0, 1e-12);
      EXPECT_EQ(p.magnitude_hundredths, static_cast<int>(std::trunc(100.0 * p.magnitude)));
      worst_mag = std::max(worst_mag, dm);
      worst_i = std::max(worst_i, di);
    }
  }
  std::printf("worst phase angle %.4f°, magnitude %.4f\n", worst_i, worst_mag);
}

TEST(PlanetPhysical, OppositionConjunctionAndSide) {
  // A body opposite the Sun: ψ = 180°, i = 0, fully lit, east of the Sun.
  tphase p = phase_and_elongation(190.0, 0.0, 190.0, -4.0, 190.0, 0.0, 10.0, 10.0, 4.0);
  EXPECT_NEAR(p.elongation, 180.0, 1e-9);
  EXPECT_NEAR(p.phase_angle, 0.0, 1e-6);
  EXPECT_NEAR(p.illuminated_fraction, 1.0, 1e-12);
  // Superior conjunction (behind the Sun): ψ = 0 and i = 0.
  p = phase_and_elongation(10.0, 0.0, 10.0, 4.0, 10.0, 0.0, 10.0, 10.0, 4.0);
  EXPECT_NEAR(p.elongation, 0.0, 1e-6);
  EXPECT_NEAR(p.phase_angle, 0.0, 1e-6);
  // Inferior conjunction (between Sun and Earth): i = 180°, dark.
  p = phase_and_elongation(10.0, 0.0, 10.0, 4.0, 190.0, 0.0, 10.0, 10.0, 4.0);
  EXPECT_NEAR(p.phase_angle, 180.0, 1e-6);
  EXPECT_NEAR(p.illuminated_fraction, 0.0, 1e-12);
  // Side: east when λ − λ☉ is between 0 and 180°.
  p = phase_and_elongation(100.0, 0.0, 100.0, 20.0, 80.0, 0.0, 60.0, 60.0, 20.0);
  EXPECT_TRUE(p.east);
  EXPECT_NEAR(p.elongation_direction, 40.0, 1e-9);
  p = phase_and_elongation(20.0, 0.0, 20.0, 8.0, 80.0, 0.0, 60.0, 60.0, 20.0);
  EXPECT_FALSE(p.east);
  EXPECT_NEAR(p.elongation_direction, 320.0, 1e-9);
  {
    const LanguageScope en(english);
    EXPECT_EQ(elongation_side_text(true), "East");
    EXPECT_EQ(elongation_side_text(false), "West");
  }
  const LanguageScope de(german);
  EXPECT_EQ(elongation_side_text(true), "Ost");
  EXPECT_EQ(elongation_side_text(false), "West");
}

TEST(PlanetPhysical, MinorBodyMagnitudes) {
  // G = 0: the linear phase law, 0.23 mag at i = 10°.
  EXPECT_NEAR(minor_body_magnitude(10.0, 0.0, 2.0, 1.0, 10.0) -
                  minor_body_magnitude(10.0, 0.0, 2.0, 1.0, 0.0), 0.23, 1e-12);
  // H, G system at i = 0: both phase functions are 1, so H + 5 log rΔ.
  EXPECT_NEAR(minor_body_magnitude(7.0, 0.15, 2.5, 1.5, 0.0), 7.0 + 5.0 * std::log10(3.75), 1e-9);
  // Comet: g + 5 log Δ + 2.5 n log r.
  EXPECT_NEAR(comet_magnitude(5.5, 4.0, 2.0, 1.0), 5.5 + 10.0 * std::log10(2.0), 1e-12);
  // Zero distances do not give NaN or infinity.
  EXPECT_TRUE(std::isfinite(minor_body_magnitude(7.0, 0.15, 0.0, 1.0, 30.0)));
  EXPECT_TRUE(std::isfinite(comet_magnitude(5.0, 4.0, 1.0, 0.0)));
}

TEST(CarringtonNumber, FollowsTheDiskCentreAtTheRotationBoundary) {
  // Meeus, example 29.b: rotation 1699 begins at JDE 2444480.7230. Near the
  // boundary frac(c) is 0.995, so the disk-centre longitude decides.
  const double start = 2444480.7230;
  ttheoriewahl sel;
  const bool have_d = vsop87d(sel);
  for (double dt : {-0.3, 0.3, 13.6}) {
    const double t = centuries(start + dt);
    const tphysephem sun = chart_physical(sonne, have_d ? sel : ttheoriewahl{}, t);
    EXPECT_EQ(carrington_number(start + dt, sun.central_meridian[0]), dt < 0 ? 1698 : 1699) << dt;
  }
  // The rule itself: frac(c) = 0.99 with L0 = 350° counts the next rotation,
  // frac(c) = 0.01 with L0 = 10° the previous one.
  const double c0 = 2398140.227, p = 27.2752316;
  EXPECT_EQ(carrington_number(c0 + 1700.99 * p, 350.0), 1701);
  EXPECT_EQ(carrington_number(c0 + 1700.99 * p, 200.0), 1700);
  EXPECT_EQ(carrington_number(c0 + 1700.01 * p, 10.0), 1699);
  EXPECT_EQ(carrington_number(c0 + 1700.01 * p, 100.0), 1700);
}

/// l′ as a reduction of A and F each modulo 180° would give it (one-argument
/// arc tangents): 180° off whenever the two land in different half turns.
double naive_optical_longitude(double lambda, double beta, double t) {
  const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
  const double om = 125.044555 - 1934.1361849 * t + 0.0020762 * t2 + t3 / 467410.0 - t4 / 60616000.0;
  const double f = 93.2720993 + 483202.0175273 * t - 0.0034029 * t2 - t3 / 3526000.0 + t4 / 863310000.0;
  const double w = lambda - om, i = 1.54242;
  const double a = atan_deg((sin_deg(w) * cos_deg(beta) * cos_deg(i) - sin_deg(beta) * sin_deg(i)) /
                            (cos_deg(w) * cos_deg(beta)));
  return wrap180(a - atan_deg(tan_deg(f)));
}

TEST(MoonPhysical, LibrationsAxisAndSelenographicSunAgreeWithMeeus) {
  const auto ref = testing::fixture("moon_physical_astronomia.csv");
  int flips = 0;
  for (std::size_t i = 0; i < ref.size(); ++i) {
    tmoonplace m;
    m.t = centuries(ref.num(i, "jde"));
    m.lambda = ref.num(i, "lambda");
    m.beta = ref.num(i, "beta");
    m.distance = m.topocentric_distance = ref.num(i, "dist_km") / kEarthRadiusKm;
    m.ra = ref.num(i, "ra");
    m.sun_lambda = ref.num(i, "sun_lambda");
    m.sun_distance = ref.num(i, "sun_r");
    const tphysephem p = moon_physical(m);
    EXPECT_NEAR(p.libration_longitude, ref.num(i, "l"), 0.05) << i;
    EXPECT_NEAR(p.libration_latitude, ref.num(i, "b"), 0.05) << i;
    EXPECT_NEAR(wrap180(p.axis_angle - ref.num(i, "p")), 0.0, 0.05) << i;
    EXPECT_NEAR(wrap180(90.0 - p.sun_colongitude - ref.num(i, "l0")), 0.0, 0.05) << i;
    EXPECT_NEAR(p.sun_selenographic_latitude, ref.num(i, "b0"), 0.05) << i;
    EXPECT_GT(p.libration_longitude, -180.0);
    EXPECT_LE(p.libration_longitude, 180.0);
    // Rows where the one-argument reduction would turn l′ by a half turn.
    if (std::abs(wrap180(naive_optical_longitude(m.lambda, m.beta, m.t) - ref.num(i, "l"))) > 90.0)
      ++flips;
  }
  EXPECT_GT(flips, 0) << "the fixture must hold instants that catch the half-turn fault";
  std::printf("%d of %zu instants would flip l' by 180° with one-argument arc tangents\n", flips,
              ref.size());
}

// Meeus, example 48.a (1992 April 12, 0h TD): the Moon at α 134.6885°,
// δ 13.7684°, the Sun at α 20.6579°, δ 8.6964°: the bright limb at
// χ = 285.0°, the phase angle 69.08° and 0.6786 of the disk lit. The
// arguments of the two-argument arc tangent must not be swapped (that gives
// 90° − χ).
TEST(MoonPhysical, BrightLimbAndPhaseOfMeeus48a) {
  tmoonplace m;
  m.t = centuries(2448724.5);
  m.lambda = 133.167265;  // apparent, like the Sun's longitude here
  m.beta = -3.229126;
  m.distance = m.topocentric_distance = 368409.7 / kEarthRadiusKm;
  m.ra = 134.688470;
  m.dec = 13.768368;
  m.sun_lambda = 22.3397719;
  m.sun_distance = 1.0024977;
  m.sun_ra = 20.6579;
  m.sun_dec = 8.6964;
  const tphysephem p = moon_physical(m);
  EXPECT_NEAR(p.bright_limb_angle, 285.0, 0.05);
  EXPECT_NEAR(p.elongation, 110.7929, 0.001);
  EXPECT_NEAR(p.phase_angle, 69.0756, 0.05);
  EXPECT_NEAR(p.illuminated_fraction, 0.6786, 0.001);
  EXPECT_TRUE(p.east);  // waxing: east of the Sun
}

TEST(MoonPhysical, SemiDiameterPhaseAndMagnitude) {
  tmoonplace m;
  m.t = 0.0;
  m.distance = m.topocentric_distance = 60.27;
  m.lambda = 100.0;
  m.sun_lambda = 280.0;  // full Moon
  m.sun_distance = 1.0;
  m.ra = 101.0;
  m.sun_ra = 281.0;
  tphysephem p = moon_physical(m);
  EXPECT_NEAR(p.diameter, 0.2590, 5e-5);  // semi-diameter, degrees
  EXPECT_NEAR(p.phase_angle, 0.0, 1e-9);
  EXPECT_NEAR(p.illuminated_fraction, 1.0, 1e-12);
  // 5 log10(R Δ) − 21.62 at i = 0: the full Moon at −12.7.
  EXPECT_NEAR(p.magnitude, 5.0 * std::log10(60.27) - 21.62, 1e-9);
  m.sun_lambda = 100.0;  // new Moon: dark
  p = moon_physical(m);
  EXPECT_NEAR(p.illuminated_fraction, 0.0, 1e-3);
  m.distance = 0.0;  // nonsense input leaves the record empty, never NaN
  p = moon_physical(m);
  EXPECT_EQ(p.diameter, 0.0);
  EXPECT_TRUE(std::isfinite(p.magnitude));
}

}  // namespace
}  // namespace sdro
