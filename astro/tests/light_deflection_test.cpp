// SPDX-License-Identifier: GPL-3.0-or-later
// The Sun's light deflection against ERFA's eraLd and eraLdsun, the
// textbook 1.75" at the limb, and the rule for sources behind the disc.
#include <gtest/gtest.h>

#include <erfa.h>

#include <cmath>
#include <random>

#include "astro/constants.h"
#include "astro/light_deflection.h"

namespace sdro {
namespace {

constexpr double kRadToArcsec = 206264.80624709636;

tvektor unit(const tvektor& v) { return (1.0 / length(v)) * v; }
tvektor from(const double (&a)[3]) { return {a[0], a[1], a[2]}; }
void to(const tvektor& v, double (&a)[3]) {
  a[0] = v.x;
  a[1] = v.y;
  a[2] = v.z;
}
double angle_arcsec(const tvektor& a, const tvektor& b) {
  return std::atan2(length(cross(a, b)), dot(a, b)) * kRadToArcsec;
}

// Random geometries, bodies near and far, the Sun's neighbourhood included:
// the general formula agrees with eraLd to rounding.
TEST(LightDeflection, GeneralFormulaAgreesWithEraLd) {
  std::mt19937 rng(17);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int i = 0; i < 500; ++i) {
    const tvektor observer{u(rng) * 1.5, u(rng) * 1.5, u(rng) * 0.1};
    const tvektor body{u(rng) * 30.0, u(rng) * 30.0, u(rng) * 2.0};
    const tvektor geo = body - observer;
    const tvektor p = unit(geo), q = unit(body), e = unit(observer);
    const double em = length(observer);
    double pa[3], qa[3], ea[3], out[3];
    to(p, pa);
    to(q, qa);
    to(e, ea);
    eraLd(1.0, pa, qa, ea, em, 1e-9, out);
    const tvektor mine = light_deflection(p, q, e, em, 1e-9);
    EXPECT_LT(length(mine - from(out)), 1e-15) << i;
  }
}

// Stars at elongations from 0.3 deg to 180 deg: eraLdsun to 1e-6", and the
// bending at the limb is the textbook 1.75" (4GM/(c^2 R)).
TEST(LightDeflection, StarsAgreeWithEraLdsunAndBendAtTheLimbByOnePointSevenFive) {
  const tvektor observer{0.98, 0.17, 0.0};  // heliocentric Earth, AU
  const tvektor to_sun = unit(-1.0 * observer);
  const tvektor side = unit(cross(to_sun, tvektor{0.0, 0.0, 1.0}));
  const double radius = kSunSemiDiameter * kDegToRad / length(observer);
  for (double elongation : {radius * 1.0001, 0.3 * kDegToRad, 1.0 * kDegToRad, 10.0 * kDegToRad,
                            45.0 * kDegToRad, 90.0 * kDegToRad, 150.0 * kDegToRad, 179.9 * kDegToRad}) {
    const tvektor p = unit(std::cos(elongation) * to_sun + std::sin(elongation) * side);
    double pa[3], ea[3], out[3];
    to(p, pa);
    to(unit(observer), ea);
    eraLdsun(pa, ea, length(observer), out);
    const tvektor mine = deflect_star_by_sun(p, observer);
    EXPECT_LT(angle_arcsec(mine, from(out)), 1e-6) << elongation;
    // Away from the Sun: the bend points away from it.
    EXPECT_LT(dot(mine, to_sun), dot(p, to_sun)) << elongation;
  }
  const tvektor limb = unit(std::cos(radius * 1.0001) * to_sun + std::sin(radius * 1.0001) * side);
  EXPECT_NEAR(angle_arcsec(deflect_star_by_sun(limb, observer), limb), 1.75, 0.01);
}

// Behind the disc nothing is bent (the source is hidden); in front of the
// Sun (a body between the Sun and the observer) the bending is tiny; beside
// the disc a planet beyond the Sun bends by about the stars' amount.
TEST(LightDeflection, BodiesBehindTheDiscAreLeftAndBodiesBesideItBend) {
  const tvektor observer{1.0, 0.0, 0.0};
  const tvektor to_sun{-1.0, 0.0, 0.0};
  const double radius = kSunSemiDiameter * kDegToRad;
  const auto body_at = [&](double offset, double distance) {
    const tvektor p = unit(std::cos(offset) * to_sun + std::sin(offset) * tvektor{0.0, 1.0, 0.0});
    return distance * p;
  };
  // Jupiter (6.2 AU away) straight behind the Sun and half a radius off centre.
  for (double offset : {0.0, 0.5 * radius, 0.99 * radius}) {
    const tvektor geo = body_at(offset, 6.2);
    EXPECT_EQ(length(deflect_body_by_sun(geo, geo + observer, observer) - geo), 0.0) << offset;
  }
  // Just beside the limb: a star's 1.75"/1.05, times the share of the path
  // beyond the Sun (5.2 of 6.2 AU) for a source at a finite distance.
  const tvektor beside = body_at(1.05 * radius, 6.2);
  const double bend = angle_arcsec(deflect_body_by_sun(beside, beside + observer, observer), beside);
  EXPECT_NEAR(bend, 1.7512 / 1.05 * 5.2 / 6.2, 0.005);
  // Mercury in front of the disc, 0.6 AU from the observer: it is not
  // hidden, and its light passes no closer to the Sun than itself.
  const tvektor front = body_at(0.5 * radius, 0.6);
  const double front_bend = angle_arcsec(deflect_body_by_sun(front, front + observer, observer), front);
  EXPECT_LT(front_bend, 0.01);
  // The length is kept.
  EXPECT_NEAR(length(deflect_body_by_sun(beside, beside + observer, observer)), 6.2, 1e-12);
}

}  // namespace
}  // namespace sdro
