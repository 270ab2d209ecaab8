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
#include "ephem/theory_selection.h"
#include "testing/separation.h"
#include "testing/suite_data.h"

namespace sdro {
namespace {

using testing::separation_arcsec;

/// The whole error budget of a place ("): the two-body motion is solved to
/// machine precision and the Earth of VSOP87 is good to a few milliarcseconds
/// (0.01" even seen from a near-Earth body at R/Δ = 5, as ʻOumuamua in
/// October 2017); what remains is the observer's motion from approximate
/// rates (0.2") and the nutation and aberration models of both sides.
constexpr double kPlaceTolerance = 1.0;
/// Within 3° of the Sun its gravity bends the light of a body behind it by up
/// to 0.65" in the fixture's rows (far less for a body in front of it); the
/// places there keep the budget of the observer's motion (0.35" at most
/// elsewhere), which a missing deflection would break on the rows where it
/// is largest.
constexpr double kNearSunDegrees = 3.0;
constexpr double kNearSunTolerance = 0.4;
/// AU: the Earth of the exact computation (ERFA's epv00, good to a few
/// kilometres) and VSOP87's Earth of date agree to about 1e-6 AU (150 km) …
constexpr double kRadiusTolerance = 1e-6;
/// … and the light time of 0.00578 days per AU, 0.08 % long, moves a body by
/// about 1e-7 Δ.
constexpr double kDistanceTolerancePerAu = 1e-7;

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

/// The worst separations from the exact computation, by body.
using tworst = std::map<std::string, double>;

void check_places(const ttheoriewahl& selection, tworst& worst, tworst& worst_pyephem) {
  const auto ref = testing::fixture("small_body_places_pyephem.csv");
  for (std::size_t i = 0; i < ref.size(); ++i) {
    const tsmall_body b = body_of(ref, i);
    const double jd_ut = ref.num(i, "jd_ut"), jd_tt = ref.num(i, "jd_tt");
    const tsmall_body_row r = small_body_row(b, selection, jd_ut, (jd_tt - jd_ut) * 86400.0, std::nullopt);
    ASSERT_TRUE(r.valid) << b.name();
    const double sep = separation_arcsec(r.row.ra, r.row.dec, ref.num(i, "ra_deg"), ref.num(i, "dec_deg"));
    const double exact = separation_arcsec(r.row.ra, r.row.dec, ref.num(i, "ra_exact"), ref.num(i, "dec_exact"));
    // PyEphem's own error: its distance from the exact computation.
    const double pyephem_error = separation_arcsec(ref.num(i, "ra_deg"), ref.num(i, "dec_deg"),
                                                   ref.num(i, "ra_exact"), ref.num(i, "dec_exact"));
    EXPECT_LT(exact, kPlaceTolerance) << b.name() << " JD " << jd_tt;
    if (ref.num(i, "sun_sep_deg") < kNearSunDegrees) {
      EXPECT_LT(exact, kNearSunTolerance) << b.name() << " near the Sun, JD " << jd_tt;
      worst["(near the Sun)"] = std::max(worst["(near the Sun)"], exact);
    }
    EXPECT_LT(sep, kPlaceTolerance + pyephem_error) << b.name() << " JD " << jd_tt;
    EXPECT_NEAR(r.row.distance_au, ref.num(i, "dist_exact"),
                kRadiusTolerance + kDistanceTolerancePerAu * r.row.distance_au)
        << b.name() << " JD " << jd_tt;
    worst[b.name()] = std::max(worst[b.name()], exact);
    worst_pyephem[b.name()] = std::max(worst_pyephem[b.name()], pyephem_error);
  }
}

TEST(SmallBodyAccuracy, ApparentPlacesAgreeWithPyEphemAndErfa) {
  const tlibraryusability usable = identify_theory_libraries();
  ASSERT_TRUE(usable.plantheod || usable.plantheoc);
  // As the program starts (VSOP87 D), and with the planets on the own series
  // or on VSOP87 C: the small bodies keep the full-precision Earth.
  ttheoriewahl own;
  own.planet_theory = theorie_eigen;
  ttheoriewahl vsop_c;
  vsop_c.planet_theory = theorie_vsop87c;
  for (const ttheoriewahl& selection : {startup_theory(usable), own, accepted_theory(vsop_c, usable)}) {
    SCOPED_TRACE(::testing::Message() << "planet theory " << int{selection.planet_theory});
    tworst worst, worst_pyephem;
    check_places(selection, worst, worst_pyephem);
    for (const auto& [name, w] : worst)
      std::printf("theory %d %-10s worst %.3f\" (PyEphem's own error up to %.3f\")\n", int{selection.planet_theory},
                  name.c_str(), w, worst_pyephem[name]);
  }
}

}  // namespace
}  // namespace sdro
