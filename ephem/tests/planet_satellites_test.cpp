// The satellites of Jupiter and Saturn against PyEphem's (the Bureau des
// Longitudes theories), 1950-2050, and the Galilean eclipses and
// occultations against PyEphem's instants.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "ephem/body_positions.h"
#include "ephem/galilean_satellites.h"
#include "ephem/physical_inputs.h"
#include "ephem/saturn_satellites.h"
#include "ephem/sun_moon.h"
#include "testing/suite_data.h"

namespace sdro {
namespace {

const ttheoriewahl kOwn;

/// Position angle of the planet's axis at the instant, degrees.
double axis_angle(tkoerper planet, double jd_ut, double delta_t) {
  const double t = (jd_ut + delta_t / 86400.0 - 2451545.0) / 36525.0;
  const tplanetposition sun = sun_geocentric(kOwn, -1, t);
  const tbodyposition p = body_apparent(planet, kOwn, -1, t, sun, true);
  const tbodyposition s = body_apparent(sonne, kOwn, -1, t, sun, true);
  return planet_physical(physical_place(p, s, t)).axis_angle;
}

/// Our offset (x west, y north along the planet's equator and axis) turned
/// into PyEphem's sky frame (x east, y south).
void to_sky(const tsatelliteoffset& m, double p, double& east, double& south) {
  double cp, sp = sincos_deg(p, cp);
  east = -m.x * cp + m.y * sp;
  south = -(m.x * sp + m.y * cp);
}

struct tworst {
  double sky = 0.0;  ///< largest distance on the sky, planet radii
  double z = 0.0;    ///< largest difference along the line of sight
  std::string where;
};

/// Largest differences per moon against the fixture's position rows.
/// Rows of the years [from, to) only.
std::map<std::string, tworst> compare_positions(const std::string& file, const std::string& planet, double from,
                                                double to) {
  const auto ref = testing::fixture(file);
  std::map<std::string, tworst> worst;
  const tkoerper body = planet == "jupiter" ? jupiter : saturn;
  double last_jd = -1.0, p = 0.0;
  const std::map<std::string, int> index = {{"io", 0},     {"europa", 1}, {"ganymede", 2}, {"callisto", 3},
                                            {"tethys", 0}, {"dione", 1},  {"rhea", 2},     {"titan", 3},
                                            {"iapetus", 4}};
  tjupitermoons jm;
  tsaturnmoons sm;
  for (std::size_t i = 0; i < ref.size(); ++i) {
    if (ref.text(i, "row") != "pos" || ref.text(i, "planet") != planet) continue;
    const double jd = ref.num(i, "jd_ut"), dt = ref.num(i, "delta_t");
    const double year = 2000.0 + (jd - 2451545.0) / 365.25;
    if (year < from || year >= to) continue;
    if (jd != last_jd) {
      p = axis_angle(body, jd, dt);
      if (body == jupiter) jm = galilean_satellites(kOwn, jd, dt);
      else sm = saturn_satellites(kOwn, jd, dt);
      last_jd = jd;
    }
    const std::string moon = ref.text(i, "moon");
    const int k = index.at(moon);
    const tsatelliteoffset& m = body == jupiter ? jm.moons[k] : sm.moons[k];
    double east = 0.0, south = 0.0;
    to_sky(m, p, east, south);
    const double sky = std::hypot(east - ref.num(i, "x"), south - ref.num(i, "y"));
    tworst& w = worst[moon];
    if (sky > w.sky) {
      w.sky = sky;
      w.where = "JD " + std::to_string(jd);
    }
    w.z = std::max(w.z, std::abs(-m.z - ref.num(i, "z")));
  }
  return worst;
}

TEST(GalileanSatellites, ReproduceThePublishedWorkedExample) {
  // Meeus, Astronomical Algorithms (2nd ed.), example 44.b: 1992 December 16
  // at 0h UT, JDE 2448972.50068; X, Y to four decimals.
  const double jd = 2448972.5, delta_t = 0.00068 * 86400.0;
  const double expected[4][2] = {{-3.4503, 0.2137}, {7.4418, 0.2753}, {1.2010, 0.5900}, {7.0720, 1.0291}};
  const tjupitermoons r = galilean_satellites(kOwn, jd, delta_t);
  ASSERT_EQ(r.status, tsatellitestatus::ok);
  for (int j = 0; j < 4; ++j) {
    EXPECT_NEAR(r.moons[j].x, expected[j][0], 0.0006) << "satellite " << j + 1;
    EXPECT_NEAR(r.moons[j].y, expected[j][1], 0.0006) << "satellite " << j + 1;
  }
}

TEST(GalileanSatellites, AgreeWithTheoryL1WithinTwoHundredthsOfARadius) {
  // Against Lainey's theory L1.2 (astronomy-engine), 1950-2050. Until 2030
  // every satellite lies within 0.02 radii; E5's mean longitudes drift from
  // L1.2's by about 0.06 degrees by 2050, which Ganymede and Callisto show most.
  const std::map<std::string, double> late = {
      {"io", 0.01}, {"europa", 0.02}, {"ganymede", 0.025}, {"callisto", 0.032}};
  const auto early = compare_positions("galilean_astronomy_engine.csv", "jupiter", 1950, 2030);
  const auto last = compare_positions("galilean_astronomy_engine.csv", "jupiter", 2030, 2051);
  ASSERT_EQ(early.size(), 4u);
  ASSERT_EQ(last.size(), 4u);
  for (const auto& [moon, w] : early) {
    EXPECT_LT(w.sky, 0.02) << moon << " at " << w.where;
    EXPECT_LT(w.z, 0.05) << moon;
    EXPECT_LT(last.at(moon).sky, late.at(moon)) << moon << " at " << last.at(moon).where;
    std::printf("%-9s largest difference on the sky 1950-2030 %.4f, 2030-2050 %.4f Jupiter radii\n", moon.c_str(),
                w.sky, last.at(moon).sky);
  }
}

TEST(GalileanSatellites, AgreeWithPyEphemWithinItsOwnAccuracy) {
  // PyEphem's tables of 1999-2020 stray from L1.2 by up to 0.067 radii
  // themselves (compared offline); outside them it uses a low-accuracy
  // series and is no reference for this method.
  const auto worst = compare_positions("planet_satellites_pyephem.csv", "jupiter", 1999.5, 2020.5);
  ASSERT_EQ(worst.size(), 4u);
  for (const auto& [moon, w] : worst) {
    EXPECT_LT(w.sky, 0.08) << moon << " at " << w.where;
    EXPECT_LT(w.z, 0.1) << moon;
  }
}

TEST(SaturnSatellites, CircularOrbitsAgreeWithPyEphemWithinTheirMeasuredAccuracy) {
  // The circular orbits leave out the eccentricities (Titan 0.029, Iapetus
  // 0.028 beyond the equations of the centre given) and the mutual
  // perturbations; limits as measured against PyEphem's tables (1999-2020).
  const std::map<std::string, double> limit = {
      {"tethys", 0.15}, {"dione", 0.2}, {"rhea", 0.15}, {"titan", 0.5}, {"iapetus", 1.0}};
  const auto worst = compare_positions("planet_satellites_pyephem.csv", "saturn", 1999.5, 2020.5);
  ASSERT_EQ(worst.size(), 5u);
  for (const auto& [moon, w] : worst) {
    EXPECT_LT(w.sky, limit.at(moon)) << moon << " at " << w.where;
    std::printf("%-9s largest difference on the sky %.4f, along the line of sight %.4f Saturn radii\n",
                moon.c_str(), w.sky, w.z);
  }
}

/// What the eclipse and occultation contacts of one satellite are held to.
struct tcontactlimit {
  double limb;            ///< our distance from the limb at PyEphem's instant, radii
  double median_minutes;  ///< median time difference of the contacts
  double worst_minutes;   ///< largest time difference
};

TEST(GalileanSatellites, EclipsesAndOccultationsWithinAFewMinutesOfPyEphem) {
  // Contacts of the satellites' centres with the shadow and the disk in five
  // months of 2000-2020 (PyEphem's tables). Io and Europa cross the limbs
  // steeply, so their instants agree within minutes. Ganymede's and
  // Callisto's contacts often graze, where a small difference of place is a
  // long one of time, and PyEphem's shadow places them up to 0.27 radii
  // from ours (its offsets themselves stray 0.07 radii from theory L1.2).
  const std::map<std::string, tcontactlimit> limit = {{"io", {0.05, 2.0, 4.0}},
                                                      {"europa", {0.1, 2.0, 10.0}},
                                                      {"ganymede", {0.2, 3.0, 30.0}},
                                                      {"callisto", {0.3, 10.0, 60.0}}};
  const std::map<std::string, int> index = {{"io", 0}, {"europa", 1}, {"ganymede", 2}, {"callisto", 3}};
  const auto ref = testing::fixture("planet_satellites_pyephem.csv");
  constexpr double kMinute = 1.0 / 1440.0;
  const double ratio = axis_ratio(jupiter);
  int events = 0;
  std::map<std::string, std::vector<double>> minutes;
  for (std::size_t i = 0; i < ref.size(); ++i) {
    if (ref.text(i, "row") != "event") continue;
    const std::string moon = ref.text(i, "moon");
    const int k = index.at(moon);
    const bool shadow = ref.text(i, "kind") == "shadow";
    const bool after = ref.num(i, "state") != 0.0;
    const double jd = ref.num(i, "jd_ut"), dt = ref.num(i, "delta_t");
    auto at = [&](double when) { return galilean_satellites(kOwn, when, dt).moons[k]; };
    auto flag = [&](double when) {
      const tsatelliteoffset m = at(when);
      return shadow ? m.in_shadow : m.behind_planet;
    };
    const tsatelliteoffset m = at(jd);
    const double x = shadow ? m.x_sun : m.x, y = (shadow ? m.y_sun : m.y) / ratio;
    EXPECT_LT(std::abs(std::hypot(x, y) - 1.0), limit.at(moon).limb)
        << moon << (shadow ? " shadow" : " occultation") << " JD " << jd;
    // Our own instant of the contact, by bisection within an hour.
    double lo = jd - 60 * kMinute, hi = jd + 60 * kMinute;
    if (flag(lo) != after && flag(hi) == after) {
      for (int n = 0; n < 24; ++n) {
        const double mid = 0.5 * (lo + hi);
        (flag(mid) == after ? hi : lo) = mid;
      }
      minutes[moon].push_back(std::abs(hi - jd) / kMinute);
    } else {
      ADD_FAILURE() << moon << (shadow ? " shadow" : " occultation") << " JD " << jd << ": no contact within an hour";
    }
    ++events;
  }
  EXPECT_GT(events, 500);
  for (auto& [moon, list] : minutes) {
    std::sort(list.begin(), list.end());
    const double median = list[list.size() / 2], worst = list.back();
    EXPECT_LT(median, limit.at(moon).median_minutes) << moon;
    EXPECT_LT(worst, limit.at(moon).worst_minutes) << moon;
    std::printf("%-9s %zu contacts: median difference %.2f min, largest %.2f min\n", moon.c_str(), list.size(),
                median, worst);
  }
}

TEST(GalileanSatellites, ResultSlotsAndMirror) {
  const double jd = 2459031.5, dt = 69.4;  // 2020-07-01
  const tjupitermoons r = galilean_satellites(kOwn, jd, dt, 1, 49.0);
  const tjupitermoons mirrored = galilean_satellites(kOwn, jd, dt, -1, 49.0);
  for (int i : {4, 9, 14, 19}) EXPECT_EQ(r.slots[i], 0.0) << i;
  EXPECT_EQ(r.slots[24], 1.0);
  EXPECT_EQ(r.slots[29], 1.0);
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(r.slots[j], r.moons[j].x);
    EXPECT_EQ(r.slots[5 + j], r.moons[j].x_sun);
    EXPECT_EQ(r.slots[10 + j], r.moons[j].y);
    EXPECT_EQ(r.slots[25 + j], r.moons[j].z_sun);
  }
  // The mirror turns only the Red Spot's x.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(mirrored.slots[i], r.slots[i]) << i;
  EXPECT_EQ(mirrored.slots[30], -r.slots[30]);
  EXPECT_EQ(mirrored.slots[31], r.slots[31]);
  EXPECT_EQ(mirrored.slots[32], r.slots[32]);
  EXPECT_NEAR(std::hypot(r.red_spot.x, r.red_spot.y, r.red_spot.z), 1.0, 1e-12);
  EXPECT_EQ(galilean_satellites(kOwn, std::nan(""), dt).status, tsatellitestatus::invalid_instant);
}

TEST(GalileanSatellites, FlagsFollowTheGeometry) {
  // Through 2020-07 every 20 minutes: an eclipsed satellite is behind the
  // planet as the Sun sees it; an occulted one behind the disk as the Earth
  // sees it; a transit and an occultation never at once.
  const double ratio = axis_ratio(jupiter);
  int shadows = 0, occultations = 0, transits = 0;
  for (double jd = 2459031.5; jd < 2459061.5; jd += 1.0 / 72.0) {
    for (const tsatelliteoffset& m : galilean_satellites(kOwn, jd, 69.4).moons) {
      EXPECT_EQ(m.in_shadow, m.z_sun > 0 && inside_planet_outline(m.x_sun, m.y_sun, ratio));
      EXPECT_EQ(m.behind_planet, m.z > 0 && inside_planet_outline(m.x, m.y, ratio));
      EXPECT_FALSE(m.behind_planet && m.in_transit);
      shadows += m.in_shadow;
      occultations += m.behind_planet;
      transits += m.in_transit;
    }
  }
  // Io alone spends about 2.2 of every 42.5 hours in the shadow.
  EXPECT_GT(shadows, 100);
  EXPECT_GT(occultations, 50);
  EXPECT_GT(transits, 100);
}

TEST(SaturnSatellites, RecordAnglesReducedAndOffsetsNegated) {
  for (double jd : {2433282.5, 2451545.0, 2469807.5}) {
    const tsaturnmoons s = saturn_satellites(kOwn, jd, 60.0);
    ASSERT_EQ(s.status, tsatellitestatus::ok);
    const auto rec = saturn_satellite_view(s);
    for (int i : {0, 6, 12, 18, 24, 30}) EXPECT_EQ(rec[i], 0.0) << i;
    for (int k = 1; k <= 5; ++k) {
      EXPECT_GE(rec[k], 0.0);
      EXPECT_LT(rec[k], 2 * kPi);
      EXPECT_GE(rec[18 + k], 0.0);
      EXPECT_LT(rec[18 + k], 2 * kPi);
      EXPECT_NEAR(std::cos(rec[k]), cos_deg(s.theta[k - 1]), 1e-9);
      EXPECT_EQ(rec[6 + k], -s.big_x[k - 1]);
      EXPECT_EQ(rec[12 + k], s.big_y[k - 1]);
      EXPECT_EQ(rec[24 + k], -s.big_x_sun[k - 1]);
      // On the Earth's side (cos θ > 0) the satellite is nearer than Saturn.
      EXPECT_EQ(std::cos(rec[k]) > 0, s.moons[k - 1].z < 0) << k;
    }
    EXPECT_EQ(rec[36], s.ring_latitude);
    EXPECT_LT(std::abs(s.ring_latitude), 28.0);
  }
}

}  // namespace
}  // namespace sdro
