// The sky seen from another planet: against a direct vector computation
// (full VSOP87 D, iterated light time, the viewpoint's own motion; see
// tools/fixtures/ephem/view_from_planet_pymeeus.py), and the geometry of the
// reduction itself.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/separation.h"
#include "ephem/planet_geocentric.h"
#include "ephem/sun_moon.h"
#include "ephem/theory_libraries.h"
#include "ephem/theory_selection.h"
#include "ephem/view_from_planet.h"
#include "testing/suite_data.h"

namespace sdro {
namespace {

constexpr double kArcsec = 1.0 / 3600.0;

tviewrecords seen_from(int w, double t, tviewstatus* status = nullptr, const ttheoriewahl& sel = {}) {
  tviewrecords rec;
  const tviewstatus s = view_from_planet(sun_geocentric(sel, -1, t), sel, w, t, rec);
  if (status) *status = s;
  return rec;
}

struct tworst {
  double place = 0.0;     ///< α, δ and λ, β, arcseconds
  double distance = 0.0;  ///< relative
};

/// Worst differences from the direct computation, Pluto (as target or
/// viewpoint) apart from the planets.
std::array<tworst, 2> compare(const ttheoriewahl& sel) {
  const auto ref = testing::fixture("view_from_planet_pymeeus.csv");
  EXPECT_GT(ref.size(), 300u);
  std::array<tworst, 2> worst{};
  for (std::size_t i = 0; i < ref.size(); ++i) {
    const double t = centuries_from_j2000(ref.num(i, "jd_tt"));
    const int w = static_cast<int>(ref.num(i, "viewpoint"));
    const int v = static_cast<int>(ref.num(i, "target"));
    const tviewrecord r = seen_from(w, t, nullptr, sel)[static_cast<std::size_t>(v)];
    EXPECT_TRUE(r.valid) << w << ' ' << v;
    tworst& k = worst[v == pn_pluto || w == pn_pluto ? 1 : 0];
    k.place = std::max({k.place, angular_separation(r.ra, ref.num(i, "ra_deg"), r.dec, ref.num(i, "dec_deg")) / kArcsec,
                        angular_separation(r.lon, ref.num(i, "lon_deg"), r.lat, ref.num(i, "lat_deg")) / kArcsec});
    k.distance = std::max(k.distance, std::abs(length(r.light_time) / ref.num(i, "dist_au") - 1.0));
  }
  std::printf("planets %.3f\" %.2e, Pluto %.3f\" %.2e\n", worst[0].place, worst[0].distance, worst[1].place,
              worst[1].distance);
  return worst;
}

TEST(ViewFromPlanet, AgreesWithADirectVectorComputationFromTheSameTheory) {
  // VSOP87 D on both sides: what is left is the approximate reduction, the
  // light time and the viewpoint's velocity from the rates (good to a few
  // per cent of corrections that reach 40″ for Mercury seen from Pluto).
  // Pluto differs by its theory: the program's fit of DE200 against Meeus's
  // series, some 1e-3 AU apart (18″ at 30 AU).
  ttheoriewahl sel;
  ttheoriewahl request;
  request.planet_theory = theorie_vsop87d;
  sel = accepted_theory(request, identify_theory_libraries());
  if (sel.planet_theory != theorie_vsop87d) GTEST_SKIP() << "theory libraries are placeholders";
  const auto worst = compare(sel);
  EXPECT_LT(worst[0].place, 2.0);
  EXPECT_LT(worst[0].distance, 2e-6);
  EXPECT_LT(worst[1].place, 25.0);
  EXPECT_LT(worst[1].distance, 1e-4);
}

TEST(ViewFromPlanet, TheOwnSeriesAgainstTheSameReference) {
  // The truncated own series brings its own error, above all Neptune's
  // (16″ heliocentric; 41″ seen from Uranus at 11 AU in 2000).
  const auto worst = compare(ttheoriewahl{});
  EXPECT_LT(worst[0].place, 45.0);
  EXPECT_LT(worst[0].distance, 2e-4);
  EXPECT_LT(worst[1].place, 20.0);
  EXPECT_LT(worst[1].distance, 2e-4);
}

TEST(ViewFromPlanet, TheViewpointsOwnMotionGivesTheAberration) {
  // From Jupiter the Earth's motion would put Saturn 1.8′ off; the
  // difference between the apparent and the light-time vector must be the
  // light time times Jupiter's own velocity.
  const double t = 0.27;
  const tviewrecords rec = seen_from(pn_jupiter, t);
  const ttheoriewahl own;
  const tplanetposition jup = planet_heliocentric(pn_jupiter, own, -1, t);
  const double h = 0.05 / kDaysPerCentury;
  const tvektor v_jup = (0.5 / 0.05) * (planet_heliocentric(pn_jupiter, own, -1, t + h).position -
                                        planet_heliocentric(pn_jupiter, own, -1, t - h).position);
  const tviewrecord& sat = rec[pn_saturn];
  const tvektor aberration = sat.light_time - sat.apparent;
  const tvektor expected = -(kApproxLightTimeAuDays * sat.distance) * v_jup;
  EXPECT_LT(length(aberration - expected), 0.05 * length(expected));
  EXPECT_GT(length(jup.position), 4.9);
}

TEST(ViewFromPlanet, FromTheEarthTheChainIsTheGeocentricOne) {
  // The light-time vectors are those of the geocentric reduction with the
  // rates; the apparent ones differ only by the Sun's light deflection,
  // which that reduction adds (milliarcseconds away from the Sun).
  const ttheoriewahl own;
  for (double t : {-0.5, 0.0, 0.269}) {
    const tplanetposition sun = sun_geocentric(own, -1, t);
    const tviewrecords rec = seen_from(pn_erde, t);
    for (int v : {1, 2, 4, 5, 6, 7, 8, 9}) {
      const auto n = static_cast<tplanetnummer>(v);
      const tgeocentric g = planet_geocentric(n, own, -1, t, true, planet_heliocentric(n, own, -1, t), sun);
      const tviewrecord& r = rec[static_cast<std::size_t>(v)];
      EXPECT_LT(length(r.light_time - g.astrometric), 1e-12) << v;
      EXPECT_LT(length(r.apparent - g.apparent), 0.05 * kArcsec * kDegToRad * g.distance) << v;
    }
    // The Sun seen from the Earth: the geocentric Sun, less the aberration.
    EXPECT_LT(length(rec[0].light_time - sun.position), 1e-15);
    EXPECT_NEAR(rec[0].apparent_distance, sun.r, 3e-6);  // τ·Ṙ of the aberration
    EXPECT_EQ(rec[0].magnitude_centi, -2686);
  }
}

TEST(ViewFromPlanet, OwnRecordSunViewpointAndPlutosRange) {
  // The viewpoint's own record: valid, zero vectors, zero distance.
  for (int w = 1; w < kViewBodyCount; ++w) {
    const tviewrecord own = seen_from(w, 0.1)[static_cast<std::size_t>(w)];
    EXPECT_TRUE(own.valid);
    EXPECT_EQ(length(own.apparent), 0.0);
    EXPECT_EQ(length(own.light_time), 0.0);
    EXPECT_EQ(own.distance, 0.0);
  }
  // From the Sun: the Sun's own vector is zero, and with the Sun at rest the
  // planets carry their light time only (no aberration).
  const tviewrecords sun = seen_from(0, 0.1);
  EXPECT_EQ(length(sun[0].viewpoint_sun), 0.0);
  for (int v = 1; v < kViewBodyCount; ++v) {
    const tviewrecord& r = sun[static_cast<std::size_t>(v)];
    EXPECT_EQ(length(r.apparent - r.light_time), 0.0) << v;
    EXPECT_NEAR(r.distance, r.r, 1e-12) << v;
  }
  // Outside −1.1 < T < 1 Pluto's record is left invalid, and Pluto cannot
  // be the viewpoint; an unknown viewpoint computes nothing.
  tviewstatus st{};
  const tviewrecords late = seen_from(pn_mars, 1.2, &st);
  EXPECT_EQ(st, tviewstatus::ok);
  EXPECT_FALSE(late[pn_pluto].valid);
  EXPECT_TRUE(late[pn_neptun].valid);
  for (int w : {int{pn_pluto}, 10, -1}) {
    const tviewrecords none = seen_from(w, w == pn_pluto ? 1.2 : 0.0, &st);
    EXPECT_EQ(st, w == pn_pluto ? tviewstatus::viewpoint_out_of_range : tviewstatus::viewpoint_unknown);
    for (const auto& r : none) EXPECT_FALSE(r.valid);
  }
}

}  // namespace
}  // namespace sdro
