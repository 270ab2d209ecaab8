// SPDX-License-Identifier: GPL-3.0-or-later
// The Chebyshev cache against the direct theory at random instants: every
// body, every theory, 1900-2100 and the theories' whole range. The fitted
// heliocentric planets, geocentric Sun and Moon agree to 0.001" as seen
// from the Earth (the Moon also to 1 m).
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "astro/bodies.h"
#include "astro/constants.h"
#include "ephem/ephemeris_cache.h"
#include "ephem/planet_theory.h"
#include "ephem/sun_moon.h"
#include "ephem/theory_libraries.h"

namespace sdro {
namespace {

constexpr double kRadToArcsec = 206264.80624709636;

double separation_arcsec(const tvektor& a, const tvektor& b) {
  return std::atan2(length(cross(a, b)), dot(a, b)) * kRadToArcsec;
}

struct tcase {
  const char* name;
  std::uint8_t planet_theory;
  std::uint8_t lunar_library;
};

class EphemerisCache : public ::testing::TestWithParam<tcase> {};

// Instants: 300 in 1900-2100, 100 over -30 .. +30 centuries (the own series'
// and the libraries' useful range); Pluto where the chart computes it,
// 1890-2100. The worst differences are some 3e-5" (the Moon 5 mm).
std::vector<double> random_instants(std::mt19937_64& rng) {
  std::vector<double> t;
  std::uniform_real_distribution<double> near(-1.0, 1.0), far(-30.0, 30.0);
  for (int i = 0; i < 300; ++i) t.push_back(near(rng));
  for (int i = 0; i < 100; ++i) t.push_back(far(rng));
  return t;
}

TEST_P(EphemerisCache, FittedPlacesAgreeWithTheTheoryToAMilliarcsecond) {
  const tlibraryusability u = identify_theory_libraries();
  ttheoriewahl request;
  request.planet_theory = GetParam().planet_theory;
  request.lunar_library = GetParam().lunar_library;
  const ttheoriewahl sel = accepted_theory(request, u);
  if (sel.planet_theory != request.planet_theory || sel.lunar_library != request.lunar_library)
    GTEST_SKIP() << "theory libraries are placeholders";
  // Fitted whatever the switch says (the suite also runs with it off).
  const bool was = ephemeris_cache_enabled();
  set_ephemeris_cache_enabled(true);
  tephemeris_cache cache(sel);
  std::mt19937_64 rng(15);
  double worst[11] = {}, worst_moon_m = 0.0;
  for (double t : random_instants(rng)) {
    const tvektor sun = sun_geocentric(sel, -1, t).position;
    const tvektor sun_fit = cache.sun(t).position;
    worst[pn_erde] = std::max(worst[pn_erde], separation_arcsec(sun, sun_fit));
    for (int n = pn_merkur; n <= pn_pluto; ++n) {
      if (n == pn_erde || (n == pn_pluto && !pluto_series_covers(t))) continue;
      const auto number = static_cast<tplanetnummer>(n);
      const tvektor direct = planet_heliocentric(number, sel, -1, t).position + sun;
      const tvektor fitted = cache.planet(number, t).position + sun_fit;
      worst[n] = std::max(worst[n], separation_arcsec(direct, fitted));
    }
    const tmoonposition m = moon_geocentric(sel, -1, t), mf = cache.moon(t);
    const tvektor moon = polar_to_cartesian(m.lambda, m.beta, m.distance);
    const tvektor moon_fit = polar_to_cartesian(mf.lambda, mf.beta, mf.distance);
    worst[10] = std::max(worst[10], separation_arcsec(moon, moon_fit));
    worst_moon_m = std::max(worst_moon_m, std::abs(m.distance - mf.distance) * kEarthRadiusKm * 1000.0);
  }
  for (int n = 1; n <= 10; ++n) EXPECT_LE(worst[n], 0.001) << "slot " << n << " (10: the Moon)";
  EXPECT_LE(worst_moon_m, 1.0);
  set_ephemeris_cache_enabled(was);
}

INSTANTIATE_TEST_SUITE_P(Theories, EphemerisCache,
                         ::testing::Values(tcase{"own", theorie_eigen, 0}, tcase{"vsop87d", theorie_vsop87d, 1},
                                           tcase{"vsop87c", theorie_vsop87c, 0}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// The perturbers' fit of an integration, at the complete and the reduced
// series it is fitted from: the planets and the Earth within 0.01" as seen
// from the Sun.
TEST_P(EphemerisCache, PerturbersAgreeWithTheTheoryToACentiarcsecondFromTheSun) {
  const tlibraryusability u = identify_theory_libraries();
  ttheoriewahl request;
  request.planet_theory = GetParam().planet_theory;
  const ttheoriewahl sel = accepted_theory(request, u);
  if (sel.planet_theory != request.planet_theory) GTEST_SKIP() << "theory libraries are placeholders";
  const bool was = ephemeris_cache_enabled();
  set_ephemeris_cache_enabled(true);
  for (int precision : {-1, 10}) {
    tephemeris_cache cache(sel, tcache_fit::perturbers, precision);
    std::mt19937_64 rng(18);
    double worst[10] = {};  // arcseconds from the Sun
    const auto from_sun = [](const tvektor& fitted, const tvektor& direct) {
      return length(fitted - direct) / length(direct) * kRadToArcsec;
    };
    for (double t : random_instants(rng)) {
      worst[pn_erde] = std::max(worst[pn_erde], from_sun(cache.sun(t).position, sun_geocentric(sel, precision, t).position));
      for (int n = pn_merkur; n <= pn_pluto; ++n) {
        if (n == pn_erde || (n == pn_pluto && !pluto_series_covers(t))) continue;
        const auto number = static_cast<tplanetnummer>(n);
        worst[n] = std::max(worst[n], from_sun(cache.planet(number, t).position,
                                               planet_heliocentric(number, sel, precision, t).position));
      }
    }
    for (int n = 1; n <= 9; ++n)
      EXPECT_LE(worst[n], 0.01) << "planet " << n << " (3: the Earth), precision " << precision;
  }
  set_ephemeris_cache_enabled(was);
}

// The switch: off, the cache hands out the direct theory itself.
TEST(EphemerisCacheSwitch, OffComputesDirectly) {
  const bool was = ephemeris_cache_enabled();
  set_ephemeris_cache_enabled(false);
  ttheoriewahl own;
  tephemeris_cache cache(own);
  for (double t : {-0.5, 0.1234, 0.9}) {
    EXPECT_EQ(length(cache.sun(t).position - sun_geocentric(own, -1, t).position), 0.0);
    const tmoonposition m = moon_geocentric(own, -1, t), mf = cache.moon(t);
    EXPECT_NEAR(mf.distance, m.distance, 1e-12);
  }
  set_ephemeris_cache_enabled(was);
}

}  // namespace
}  // namespace sdro
