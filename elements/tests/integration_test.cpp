// The numerical integration of small-body orbits: the Adams solver on
// problems with known solutions, the orbit integration against two-body
// motion and its conserved quantities, against an independent
// Bulirsch–Stoer integration with all nine perturbers, and the driver's
// statuses (near the epoch, cancelled, failed, no elements of the kind).
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/language.h"
#include "astro/orbits.h"
#include "elements/integration/integrate_elements.h"
#include "elements/tests/mean_planets.h"
#include "elements/tests/reference_integrator.h"

namespace sdro {
namespace {

using testing::bulirsch_stoer;
using testing::mean_perturbers;
using testing::mean_planet;

constexpr double kFiftyYears = 50.0 * 365.25;
constexpr double kArcsecond = 1.0 / 3600.0;

double angle_difference(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

// --- The solver -------------------------------------------------------------

TEST(AdamsSolver, FollowsKnownSolutionsForwardsAndBackwards) {
  // y'' = −y as a system: y = sin t, y' = cos t.
  const auto oscillator = [](treal, std::span<const treal> y, std::span<treal> yp) {
    yp[0] = y[1];
    yp[1] = -y[0];
  };
  struct tcase {
    treal t0, t1;
  } cases[] = {{0, 10}, {0, -10}, {5, 105}, {100, 3}};
  for (const tcase& c : cases) {
    tadams_solver solver(2, oscillator);
    std::array<treal, 2> y{std::sin(c.t0), std::cos(c.t0)};
    treal t = c.t0, relerr = 1e-13L, abserr = 1e-13L;
    tde_status s = tde_status::step_limit;
    int calls = 0;
    while (s != tde_status::reached && s != tde_status::invalid && ++calls < 100)
      s = solver.integrate(y, t, c.t1, relerr, abserr);
    ASSERT_EQ(s, tde_status::reached) << static_cast<double>(c.t1);
    EXPECT_EQ(t, c.t1);
    EXPECT_NEAR(static_cast<double>(y[0]), std::sin(static_cast<double>(c.t1)), 2e-10);
    EXPECT_NEAR(static_cast<double>(y[1]), std::cos(static_cast<double>(c.t1)), 2e-10);
    EXPECT_GE(solver.order(), 5);  // the order rises on a smooth problem
  }
}

TEST(AdamsSolver, ReportsStepLimitStopsAtTheEndAndRefusesInvalidInput) {
  const auto decay = [](treal, std::span<const treal> y, std::span<treal> yp) { yp[0] = -y[0]; };
  const auto oscillator = [](treal, std::span<const treal> y, std::span<treal> yp) {
    yp[0] = y[1];
    yp[1] = -y[0];
  };
  {
    // 2000 periods need more than 500 steps: status 4, then continued.
    tadams_solver solver(2, oscillator);
    std::array<treal, 2> y{0, 1};
    treal t = 0, relerr = 1e-12L, abserr = 1e-12L;
    const treal end = 200 * 2 * std::numbers::pi_v<treal>;
    EXPECT_EQ(solver.integrate(y, t, end, relerr, abserr), tde_status::step_limit);
    EXPECT_GT(t, 0);
    EXPECT_LT(t, end);
    tde_status s = tde_status::step_limit;
    for (int i = 0; i < 100 && s == tde_status::step_limit; ++i) s = solver.integrate(y, t, end, relerr, abserr);
    EXPECT_EQ(s, tde_status::reached);
    EXPECT_NEAR(static_cast<double>(y[0]), 0.0, 1e-7);
  }
  {
    // Not allowed beyond the end: the solution is reached exactly there.
    int beyond = 0;
    tadams_solver solver(1, [&](treal t, std::span<const treal> y, std::span<treal> yp) {
      if (t > 1) ++beyond;
      yp[0] = -y[0];
    });
    std::array<treal, 1> y{1};
    treal t = 0, relerr = 1e-12L, abserr = 0;
    tde_status s = tde_status::step_limit;
    while (s == tde_status::step_limit) s = solver.integrate(y, t, 1, relerr, abserr, true);
    EXPECT_EQ(s, tde_status::reached_stopped);
    EXPECT_EQ(beyond, 0);
    EXPECT_NEAR(static_cast<double>(y[0]), std::exp(-1.0), 1e-10);
  }
  {
    tadams_solver solver(1, decay);
    std::array<treal, 1> y{1};
    treal t = 0, relerr = 1e-12L, abserr = 0;
    EXPECT_EQ(solver.integrate(y, t, 0, relerr, abserr), tde_status::invalid);  // t = tout
    relerr = -1;
    EXPECT_EQ(solver.integrate(y, t, 1, relerr, abserr), tde_status::invalid);
    relerr = 1e-12L;
    y[0] = std::numeric_limits<treal>::quiet_NaN();
    EXPECT_EQ(solver.integrate(y, t, 1, relerr, abserr), tde_status::invalid);
    // A zero component under a purely relative test has no weight: refused,
    // not divided by zero.
    y[0] = 0;
    EXPECT_EQ(solver.integrate(y, t, 1, relerr, abserr), tde_status::invalid);
  }
  {
    // A derivative that breaks down is a failure, not a NaN result.
    tadams_solver solver(1, [](treal t, std::span<const treal>, std::span<treal> yp) {
      yp[0] = t > 0.5L ? std::numeric_limits<treal>::quiet_NaN() : 1;
    });
    std::array<treal, 1> y{1};
    treal t = 0, relerr = 1e-10L, abserr = 1e-10L;
    tde_status s = tde_status::step_limit;
    for (int i = 0; i < 50 && (s == tde_status::step_limit || s == tde_status::tolerance_raised); ++i)
      s = solver.integrate(y, t, 1, relerr, abserr);
    EXPECT_EQ(s, tde_status::invalid);
    EXPECT_TRUE(std::isfinite(y[0]));
  }
}

TEST(AdamsSolver, SuspectsStiffnessAndCarriesOn) {
  // y' = −10⁴(y − cos t): the solution is smooth, yet stability keeps the
  // steps tiny and the order low — stiffness is reported (status 5), and
  // calling again continues.
  const auto stiff = [](treal t, std::span<const treal> y, std::span<treal> yp) { yp[0] = -1e4L * (y[0] - std::cos(t)); };
  tadams_solver solver(1, stiff);
  std::array<treal, 1> y{1};
  treal t = 0, relerr = 1e-8L, abserr = 1e-8L;
  EXPECT_EQ(solver.integrate(y, t, 10, relerr, abserr), tde_status::stiff);
  EXPECT_GT(t, 0);
  EXPECT_LE(solver.order(), 4);
  const double tt = static_cast<double>(t);  // the solution once the transient has died out:
  EXPECT_NEAR(static_cast<double>(y[0]), (1e8 * std::cos(tt) + 1e4 * std::sin(tt)) / (1e8 + 1), 1e-7);
  const treal reached = t;
  EXPECT_EQ(solver.integrate(y, t, 10, relerr, abserr), tde_status::stiff);
  EXPECT_GT(t, reached);
}

TEST(AdamsSolver, RaisesTooSmallTolerances) {
  const auto decay = [](treal, std::span<const treal> y, std::span<treal> yp) { yp[0] = -y[0]; };
  tadams_solver solver(1, decay);
  std::array<treal, 1> y{1};
  treal t = 0, relerr = 1e-30L, abserr = 0;
  EXPECT_EQ(solver.integrate(y, t, 1, relerr, abserr), tde_status::tolerance_raised);
  EXPECT_GT(relerr, 1e-30L);
  tde_status s = tde_status::tolerance_raised;
  for (int i = 0; i < 20 && s != tde_status::reached; ++i) s = solver.integrate(y, t, 1, relerr, abserr);
  EXPECT_EQ(s, tde_status::reached);
}

// --- Two-body motion -----------------------------------------------------------

tasteroid_elements ceres() {
  tasteroid_elements e;
  e.name = "Ceres";
  e.a = 2.7675059;
  e.e = 0.0785749;
  e.i = 10.58671;
  e.node = 80.28889;
  e.perihelion = 73.72848;
  e.mean_anomaly = 60.07888;
  e.equinox = 2000.0;
  e.epoch = 2459600.5;
  return e;
}

tcomet_elements comet(double q, double e, double t_peri, double epoch) {
  tcomet_elements c;
  c.name = "Test comet";
  c.q = q;
  c.e = e;
  c.i = 47.3;
  c.node = 212.6;
  c.perihelion = 301.2;
  c.equinox = 2000.0;
  c.perihelion_time = t_peri;
  c.epoch = epoch;
  return c;
}

TEST(OrbitIntegration, WithoutPerturbersReproducesTwoBodyMotion) {
  const tperturbers none = mean_perturbers(false);
  // Asteroids forwards and backwards over 50 years, also with another equinox.
  for (const double days : {kFiftyYears, -kFiftyYears}) {
    for (const double equinox : {2000.0, 1950.0}) {
      tasteroid_elements e = ceres();
      e.equinox = equinox;
      const tasteroid_integration r = integrate_elements(e, e.epoch + days, none);
      ASSERT_EQ(r.status, tintegration_status::integrated);
      const double n = mean_daily_motion(e.a);
      EXPECT_NEAR(r.elements.a, e.a, 1e-9 * e.a);
      EXPECT_NEAR(r.elements.e, e.e, 1e-9);
      EXPECT_NEAR(r.elements.i, e.i, 1e-7);
      EXPECT_NEAR(r.elements.node, e.node, 1e-7);
      EXPECT_NEAR(r.elements.perihelion, e.perihelion, 1e-7);
      // The mean anomaly gathers the error of the mean motion over 50 years:
      // about 2e-7° (0.0007") at the solver's relative tolerance of 1.15e-11.
      EXPECT_LT(angle_difference(r.elements.mean_anomaly, e.mean_anomaly + n * days), 3e-7) << days;
      EXPECT_NEAR(r.elements.daily_motion, n, 2e-10 * n);
      EXPECT_EQ(r.elements.epoch, e.epoch + days);
      EXPECT_EQ(r.elements.equinox, equinox);
      EXPECT_EQ(r.elements.name, e.name);
    }
  }
  // Comets: a short-period ellipse, the parabola (e = 1 exactly, started by
  // the near-parabolic routine) and a hyperbola, from before perihelion
  // through it.
  struct tcase {
    double q, e, from_perihelion, days;
  } cases[] = {{0.336, 0.847, -300.0, 6000.0}, {0.9, 1.0, -200.0, 400.0}, {1.2, 1.05, -150.0, 500.0},
               {1.2, 1.05, 300.0, -450.0}};
  for (const tcase& c : cases) {
    const double t_peri = 2460000.5;
    const tcomet_elements start = comet(c.q, c.e, t_peri, t_peri + c.from_perihelion);
    const tcomet_integration r = integrate_elements(start, start.epoch + c.days, none);
    ASSERT_EQ(r.status, tintegration_status::integrated) << c.e;
    EXPECT_NEAR(r.elements.q, c.q, 1e-9 * c.q) << c.e;
    EXPECT_NEAR(r.elements.e, c.e, 1e-9) << c.e;
    EXPECT_NEAR(r.elements.i, start.i, 1e-7);
    EXPECT_NEAR(r.elements.node, start.node, 1e-7);
    EXPECT_NEAR(r.elements.perihelion, start.perihelion, 1e-7) << c.e;
    // The perihelion nearest the new epoch, whole periods later for the ellipse.
    const double period = c.e < 1.0 ? 360.0 / mean_daily_motion(c.q / (1.0 - c.e)) : 0.0;
    const double revolutions = period > 0.0 ? std::round((r.elements.perihelion_time - t_peri) / period) : 0.0;
    EXPECT_NEAR(r.elements.perihelion_time, t_peri + revolutions * period, 1e-5) << c.e;
    EXPECT_EQ(r.elements.epoch, start.epoch + c.days);
  }
}

TEST(OrbitIntegration, ConservesEnergyAndAngularMomentumOfTwoBodyMotion) {
  tasteroid_elements e = ceres();
  e.e = 0.6;  // eccentric: the step size must follow the perihelion passages
  tintegration_state start;
  ASSERT_TRUE(starting_state(e, start));
  const auto invariants = [](const tvektor& r, const tvektor& v) {
    const double energy = 0.5 * dot(v, v) - kGaussSquared / length(r);
    return std::array<double, 2>{energy, length(cross(r, v))};
  };
  const tvektor r0{static_cast<double>(start.position[0]), static_cast<double>(start.position[1]),
                   static_cast<double>(start.position[2])};
  const tvektor v0{static_cast<double>(start.velocity[0]), static_cast<double>(start.velocity[1]),
                   static_cast<double>(start.velocity[2])};
  const auto initial = invariants(r0, v0);
  int points = 0;
  double worst_energy = 0, worst_momentum = 0;
  const tstate_integration run =
      integrate_state(start, e.epoch, e.epoch + 100.0, e.epoch + kFiftyYears, mean_perturbers(false), {},
                      [&](const toutput_point& p) {
                        const auto now = invariants(p.position, p.velocity);
                        worst_energy = std::max(worst_energy, std::abs(now[0] / initial[0] - 1.0));
                        worst_momentum = std::max(worst_momentum, std::abs(now[1] / initial[1] - 1.0));
                        ++points;
                      });
  ASSERT_EQ(run.status, tintegration_status::integrated);
  EXPECT_EQ(points, 182);  // every 100 days from the first point while not beyond the last
  EXPECT_LT(worst_energy, 1e-9);
  EXPECT_LT(worst_momentum, 1e-9);
}

// --- Against an independent integrator ------------------------------------------

/// Angle (degrees) between the directions from the Earth to two heliocentric
/// positions at t.
double geocentric_separation(const tvector3& a, const tvector3& b, double jd) {
  const tvektor earth = mean_planet(2, centuries_from_j2000(jd));
  const tvektor da = tvektor{static_cast<double>(a[0]), static_cast<double>(a[1]), static_cast<double>(a[2])} - earth;
  const tvektor db = tvektor{static_cast<double>(b[0]), static_cast<double>(b[1]), static_cast<double>(b[2])} - earth;
  return std::atan2(length(cross(da, db)), dot(da, db)) * kRadToDeg;
}

/// A Jupiter-family comet (q = 1.5 AU) whose aphelion, 1500 days after the
/// start, lies 0.1 AU inside the orbit of Jupiter at Jupiter's place.
tcomet_elements comet_meeting_jupiter(double start_jd) {
  const double aphelion_jd = start_jd + 1500.0;
  const tvektor jupiter = mean_planet(4, centuries_from_j2000(aphelion_jd));
  const tspherical j = cartesian_to_polar(jupiter);
  const double big_q = j.r - 0.1;
  const double a = 0.5 * (1.5 + big_q);
  tcomet_elements c = comet(1.5, (big_q - 1.5) / (big_q + 1.5), 0.0, start_jd);
  c.i = 1.3;
  c.node = j.l;  // the aphelion near the node: close to Jupiter in latitude too
  c.perihelion = 180.0;
  c.perihelion_time = aphelion_jd - 0.5 * kDaysPerJulianYear * a * std::sqrt(a);
  return c;
}

TEST(OrbitIntegration, AgreesWithBulirschStoerOverFiftyYearsWithAllPerturbers) {
  const tperturbers all = mean_perturbers(true);
  const double start_jd = 2451545.0;
  struct tcase {
    const char* name;
    tintegration_state start;
    double tolerance;  ///< geocentric, arcseconds
  };
  std::vector<tcase> cases;
  tintegration_state s;
  tasteroid_elements e = ceres();
  e.epoch = start_jd;
  ASSERT_TRUE(starting_state(e, s));
  cases.push_back({"Ceres", s, 0.1});
  // A Jupiter-family comet of the kind of 9P/Tempel 1 (rounded elements).
  tcomet_elements jfc = comet(1.51, 0.518, start_jd + 400.0, start_jd);
  jfc.i = 10.5;
  jfc.node = 68.9;
  jfc.perihelion = 178.9;
  ASSERT_TRUE(starting_state(jfc, s));
  cases.push_back({"Jupiter-family comet", s, 0.1});
  // The approach to Jupiter (aimed at 0.1 AU) magnifies the local errors made
  // before it (0.2" after 50 years at the solver's tolerance; both
  // integrators agree within 0.1" when the Adams tolerance is 100 times smaller).
  ASSERT_TRUE(starting_state(comet_meeting_jupiter(start_jd), s));
  cases.push_back({"comet meeting Jupiter", s, 0.5});

  for (const tcase& c : cases) {
    const double end_jd = start_jd + kFiftyYears;
    const tstate_integration adams = integrate_state(c.start, start_jd, end_jd, end_jd, all);
    ASSERT_EQ(adams.status, tintegration_status::integrated) << c.name;
    const tintegration_state reference = bulirsch_stoer(c.start, start_jd, end_jd, all);
    const double separation = geocentric_separation(adams.state.position, reference.position, end_jd);
    EXPECT_LT(separation, c.tolerance * kArcsecond) << c.name << ": " << separation * 3600.0 << "\"";
    // The perturbations matter: two-body motion would be far off.
    const tstate_integration two_body = integrate_state(c.start, start_jd, end_jd, end_jd, mean_perturbers(false));
    EXPECT_GT(geocentric_separation(two_body.state.position, reference.position, end_jd), 60.0 * kArcsecond)
        << c.name;
  }
}

// --- The driver's statuses ------------------------------------------------------

TEST(OrbitIntegration, LeavesTheElementsUnchangedUnlessIntegrated) {
  LanguageScope en(english);
  const tasteroid_elements e = ceres();
  const auto same = [&](const tasteroid_elements& r) {
    return r.a == e.a && r.e == e.e && r.mean_anomaly == e.mean_anomaly && r.epoch == e.epoch &&
           r.node == e.node && r.daily_motion == e.daily_motion;
  };
  // Within 30 minutes: nothing at all, not even a solver step.
  int asked = 0;
  tperturbers counting = mean_perturbers(true);
  counting.positions = [&](double, const tperturber_selection&, tplanet_positions&) { ++asked; };
  for (const double minutes : {20.0, -20.0, 29.9}) {
    const tasteroid_integration r = integrate_elements(e, e.epoch + minutes / 1440.0, counting);
    EXPECT_EQ(r.status, tintegration_status::near_epoch);
    EXPECT_TRUE(same(r.elements));
  }
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(integration_needed(e.epoch, e.epoch + 0.02));
  EXPECT_TRUE(integration_needed(e.epoch, e.epoch + 0.021));

  // Cancelled at the first report: the progress saw the Julian date.
  std::vector<double> reported;
  const tasteroid_integration cancelled =
      integrate_elements(e, e.epoch + 3650.0, mean_perturbers(true), [&](double jd) {
        reported.push_back(jd);
        return false;
      });
  EXPECT_EQ(cancelled.status, tintegration_status::cancelled);
  EXPECT_TRUE(same(cancelled.elements));
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_GT(reported[0], e.epoch);
  EXPECT_LT(reported[0], e.epoch + 3650.0);
  EXPECT_EQ(integration_message(tintegration_status::cancelled), "");

  // A planet source that breaks down: the solver fails, "Error in DE ".
  tperturbers broken = mean_perturbers(true);
  broken.positions = [](double t, const tperturber_selection&, tplanet_positions& out) {
    out.fill(tvektor{5.0, 0.0, 0.0});
    if (t > 0.221) out[4].x = std::nan("");
  };
  const tasteroid_integration failed = integrate_elements(e, e.epoch + 3650.0, broken);
  EXPECT_EQ(failed.status, tintegration_status::solver_failed);
  EXPECT_TRUE(same(failed.elements));
  EXPECT_EQ(integration_message(failed.status), "Error in DE ");

  // Elements that give no orbit are refused before any step.
  tasteroid_elements bad = e;
  bad.a = -1.0;
  EXPECT_EQ(integrate_elements(bad, e.epoch + 100.0, mean_perturbers(true)).status,
            tintegration_status::invalid_elements);
  EXPECT_EQ(integrate_elements(e, std::nan(""), mean_perturbers(true)).status, tintegration_status::solver_failed);
}

TEST(OrbitIntegration, KeepsAnAsteroidWhoseOrbitBecameHyperbolic) {
  // "Jupiter" held 0.001 AU from the Sun pulls the Sun with a thousand times
  // the Sun's pull at 1 AU: the body leaves on a hyperbola.
  tperturbers push;
  push.selected[4] = true;
  push.positions = [](double, const tperturber_selection&, tplanet_positions& out) { out[4] = {0.001, 0.0, 0.0}; };
  const tasteroid_elements e = ceres();
  const tasteroid_integration r = integrate_elements(e, e.epoch + 100.0, push);
  EXPECT_EQ(r.status, tintegration_status::no_elements);
  EXPECT_EQ(r.elements.a, e.a);
  EXPECT_EQ(r.elements.epoch, e.epoch);
  EXPECT_FALSE(integration_message(r.status).empty());
  // A comet may leave on a hyperbola.
  const tcomet_elements c = comet(2.5, 0.1, e.epoch, e.epoch);
  const tcomet_integration rc = integrate_elements(c, c.epoch + 100.0, push);
  EXPECT_EQ(rc.status, tintegration_status::integrated);
  EXPECT_GT(rc.elements.e, 1.0);
}

TEST(OrbitIntegration, VisitsOutputPointsEveryHundredDays) {
  tintegration_state start;
  const tasteroid_elements e = ceres();
  ASSERT_TRUE(starting_state(e, start));
  std::vector<double> points;
  const auto record = [&](const toutput_point& p) { points.push_back(p.jd); };
  const tperturbers all = mean_perturbers(true);
  // Forwards through three points; the last lies at or before `last`.
  const tstate_integration run = integrate_state(start, e.epoch, e.epoch + 50.0, e.epoch + 260.0, all, {}, record);
  ASSERT_EQ(run.status, tintegration_status::integrated);
  EXPECT_EQ(points, (std::vector<double>{e.epoch + 50.0, e.epoch + 150.0, e.epoch + 250.0}));
  EXPECT_EQ(run.jd, e.epoch + 250.0);
  // The same end reached in one run agrees.
  const tstate_integration direct = integrate_state(start, e.epoch, e.epoch + 250.0, e.epoch + 250.0, all);
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(static_cast<double>(run.state.position[c]), static_cast<double>(direct.state.position[c]), 1e-10);
  // Backwards: one point before the epoch ends the loop.
  points.clear();
  const tstate_integration back = integrate_state(start, e.epoch, e.epoch - 400.0, e.epoch - 400.0, all, {}, record);
  EXPECT_EQ(back.status, tintegration_status::integrated);
  EXPECT_EQ(points, (std::vector<double>{e.epoch - 400.0}));
}

}  // namespace
}  // namespace sdro
