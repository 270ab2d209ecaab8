// The planets of the orbit integration: the J2000.0 ecliptic, the Earth as
// the negated Sun, the own series forced by accuracy setting 0, the cache
// agreeing with the theory, and Pluto's mean elements where the theory has
// no Pluto.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "astro/precession.h"
#include "astro/vector.h"
#include "ephem/integration_planets.h"
#include "ephem/planet_theory.h"
#include "ephem/sun_moon.h"
#include "ephem/theory_libraries.h"

namespace sdro {
namespace {

ttheoriewahl with_theory(std::uint8_t theory) {
  ttheoriewahl request;
  request.planet_theory = theory;
  return accepted_theory(request, identify_theory_libraries());
}

double distance(const tvektor& a, const tvektor& b) { return length(a - b); }

TEST(IntegrationPlanets, AreHeliocentricInTheEclipticOfJ2000) {
  const ttheoriewahl own = with_theory(theorie_eigen);
  const double t = 0.5;  // 2050: the equinox has moved by 0.698°
  for (int slot : {0, 1, 3, 4, 5, 6, 7}) {
    const tplanetposition of_date = planet_heliocentric(static_cast<tplanetnummer>(slot + 1), own, -1, t);
    const tspherical j2000 = cartesian_to_polar(planet_position_for_integration(slot, t, own, -1, false));
    EXPECT_NEAR(std::remainder(of_date.l - j2000.l, 360.0), 0.6985, 0.003) << slot;
    EXPECT_NEAR(j2000.r, of_date.r, 1e-12) << slot;
  }
  // The Earth is the Sun seen from it, turned round.
  const tvektor earth = planet_position_for_integration(2, t, own, -1, false);
  const tspherical sun = cartesian_to_polar(-1.0 * earth);
  const tplanetposition sun_of_date = sun_geocentric(own, -1, t);
  EXPECT_NEAR(std::remainder(sun_of_date.l - sun.l, 360.0), 0.6985, 0.003);
  EXPECT_NEAR(sun.r, sun_of_date.r, 1e-12);
}

TEST(IntegrationPlanets, SettingZeroForcesTheOwnSeriesAndTheCacheMatchesTheTheory) {
  constexpr double kPerturberFit = 0.01 / 206264.80624709636;
  const ttheoriewahl own = with_theory(theorie_eigen);
  const ttheoriewahl vsop = with_theory(theorie_vsop87d);
  std::array<bool, kIntegrationPlanets> all{};
  all.fill(true);
  for (const double t : {-0.71, 0.0, 0.2345, 0.93}) {
    std::array<tvektor, kIntegrationPlanets> forced{}, cached{};
    tintegration_planets(vsop, 0).positions(t, all, forced);
    tintegration_planets(vsop, 2).positions(t, all, cached);
    for (int slot = 0; slot < kIntegrationPlanets; ++slot) {
      // Setting 0: the own series even with VSOP87 selected (to the
      // perturbers' cache's 0.01" as seen from the Sun, 4.85e-8 of the distance).
      const tvektor direct_own = planet_position_for_integration(slot, t, own, -1, false);
      EXPECT_LT(distance(forced[slot], direct_own), kPerturberFit * length(direct_own)) << slot << " t=" << t;
      EXPECT_LT(distance(planet_position_for_integration(slot, t, vsop, -1, true), direct_own), 1e-15) << slot;
      // Setting 2: the selected theory through the cache.
      const tvektor direct = planet_position_for_integration(slot, t, vsop, -1, false);
      EXPECT_LT(distance(cached[slot], direct), kPerturberFit * length(direct)) << slot << " t=" << t;
    }
  }
  if (vsop.planet_theory == theorie_vsop87d) {
    // Setting 1: the reduced precision of the library, close to the full one.
    std::array<tvektor, kIntegrationPlanets> reduced{};
    tintegration_planets(vsop, 1).positions(0.3, all, reduced);
    const tvektor full = planet_position_for_integration(4, 0.3, vsop, -1, false);
    EXPECT_LT(distance(reduced[4], full), 1e-4 * length(full));
  }
}

TEST(IntegrationPlanets, PlutoFromMeanElementsWhereTheTheoryHasNone) {
  const ttheoriewahl own = with_theory(theorie_eigen);
  // Inside the own series' range the theory is used ...
  EXPECT_LT(distance(planet_position_for_integration(8, 0.5, own, -1, false),
                     transformed(precession_matrix_ecliptic(0.0, 0.5),
                                 planet_heliocentric(pn_pluto, own, -1, 0.5).position)),
            1e-12);
  // ... outside it the mean elements, which follow the theory roughly where both exist.
  for (const double t : {-1.5, 1.2}) {
    EXPECT_LT(distance(planet_position_for_integration(8, t, own, -1, false), pluto_from_mean_elements(t)), 1e-15);
  }
  for (const double t : {-0.5, 0.0, 0.5}) {
    const tvektor mean = pluto_from_mean_elements(t);
    const tvektor theory = planet_position_for_integration(8, t, own, -1, false);
    EXPECT_LT(distance(mean, theory), 0.05 * length(theory)) << t;
  }
  // At JD 2450000.5 the mean anomaly is 8.2304°: near perihelion, q = a(1 − e).
  const tspherical p = cartesian_to_polar(pluto_from_mean_elements(-0.042286105));
  EXPECT_NEAR(p.r, 39.783607 * (1 - 0.254351), 0.2);
}

}  // namespace
}  // namespace sdro
