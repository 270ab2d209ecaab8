// Geocentric apparent places of asteroids and comets (elliptic, parabolic
// and hyperbolic orbits, 1900-2100) against PyEphem computing the same
// elements, and against an exact computation with ERFA in the same fixture
// (tools/fixtures/elements/small_body_places_pyephem.py).
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "cli/small_body_ephemeris.h"
#include "ephem/sun_moon.h"
#include "testing/separation.h"
#include "testing/suite_data.h"

namespace sdro {
namespace {

using testing::separation_arcsec;

/// The worst heliocentric error of the own solar series ("), as the
/// planets' accuracy test states it; seen from the body it shrinks by R/Δ.
constexpr double kSunSeriesError = 2.4;
/// PyEphem's own reductions (its aberration and nutation) and ours (the
/// approximate rates of the observer's motion, 0.2").
constexpr double kReductionError = 0.3;
/// AU: the radius error of the own solar series.
constexpr double kSunSeriesRadiusError = 2e-5;

tsmall_body body_of(const testing::Fixture& ref, std::size_t i) {
  const auto e = [&](int k) { return ref.num(i, "e" + std::to_string(k)); };
  tsmall_body b;
  if (ref.text(i, "kind") == "asteroid") {
    tasteroid_elements a;
    a.a = e(1), a.e = e(2), a.i = e(3), a.node = e(4), a.perihelion = e(5), a.mean_anomaly = e(6);
    a.epoch = e(7);
    a.daily_motion = 0.0;  // from a, as PyEphem does
    a.equinox = 2000.0;
    a.name = ref.text(i, "name");
    b.asteroid = a;
  } else {
    tcomet_elements c;
    c.q = e(1), c.e = e(2), c.i = e(3), c.node = e(4), c.perihelion = e(5), c.perihelion_time = e(6);
    c.epoch = c.perihelion_time;
    c.equinox = 2000.0;
    c.name = ref.text(i, "name");
    b.comet = c;
  }
  return b;
}

TEST(SmallBodyAccuracy, ApparentPlacesAgreeWithPyEphem) {
  const auto ref = testing::fixture("small_body_places_pyephem.csv");
  const ttheoriewahl own;
  std::map<std::string, double> worst, worst_pyephem;
  for (std::size_t i = 0; i < ref.size(); ++i) {
    const tsmall_body b = body_of(ref, i);
    const double jd_ut = ref.num(i, "jd_ut"), jd_tt = ref.num(i, "jd_tt");
    const tsmall_body_row r = small_body_row(b, own, jd_ut, (jd_tt - jd_ut) * 86400.0, std::nullopt);
    ASSERT_TRUE(r.valid) << b.name();
    const double sep = separation_arcsec(r.row.ra, r.row.dec, ref.num(i, "ra_deg"), ref.num(i, "dec_deg"));
    const double exact = separation_arcsec(r.row.ra, r.row.dec, ref.num(i, "ra_exact"), ref.num(i, "dec_exact"));
    // PyEphem's own error: its distance from the exact computation.
    const double pyephem_error = separation_arcsec(ref.num(i, "ra_deg"), ref.num(i, "dec_deg"),
                                                   ref.num(i, "ra_exact"), ref.num(i, "dec_exact"));
    const double t = (jd_tt - 2451545.0) / 36525.0;
    const double sun_r = sun_geocentric(own, -1, t).r;
    // 1" for the two-body motion, plus the error of our Sun seen from the
    // body, plus both sides' reductions.
    const double limit = 1.0 + kSunSeriesError * sun_r / r.row.distance_au + kReductionError;
    EXPECT_LT(exact, limit) << b.name() << " JD " << jd_tt;
    EXPECT_LT(sep, limit + pyephem_error) << b.name() << " JD " << jd_tt;
    // The own solar series' radius is good to about 1e-5 AU; the light time
    // of 0.00578 days per AU (0.08 % long) moves far bodies by 1e-7 Δ.
    EXPECT_NEAR(r.row.distance_au, ref.num(i, "dist_exact"), kSunSeriesRadiusError + 1e-7 * r.row.distance_au)
        << b.name() << " JD " << jd_tt;
    worst[b.name()] = std::max(worst[b.name()], exact);
    worst_pyephem[b.name()] = std::max(worst_pyephem[b.name()], pyephem_error);
  }
  for (const auto& [name, w] : worst)
    std::printf("%-10s worst %.3f\" (PyEphem's own error up to %.3f\")\n", name.c_str(), w, worst_pyephem[name]);
}

}  // namespace
}  // namespace sdro
