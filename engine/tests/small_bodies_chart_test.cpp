// Asteroids and comets on the charts of a running engine: their places in
// the body slots agree with the ephemeris path, they are drawn where they
// stand and only when bright enough, and the configuration's single object
// or "Kein Planetoid" decides what is shown.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "catalog/stars.h"
#include "elements/builtin_elements.h"
#include "elements/object_configuration.h"
#include "testing/temporary_folder.h"
#include "elements/small_body_place.h"
#include "engine/tests/sky_engine_fixture.h"
#include "ephem/sun_moon.h"

namespace sdro {
namespace {

/// Ceres, MPCORB 2023 (epoch 2023 September 13).
tasteroid_elements ceres() {
  tasteroid_elements e;
  e.name = "(00001) Ceres";
  e.a = 2.7672015, e.e = 0.0789126, e.i = 10.58688, e.node = 80.25496, e.perihelion = 73.42179;
  e.mean_anomaly = 60.07881, e.daily_motion = 0.21411523, e.epoch = 2460200.5, e.h = 3.34, e.g = 0.15;
  return e;
}

class SmallBodiesChart : public testing::SharedSkyEngine<testing::kWithBodies> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sky_->ok());
    saved_ = sky_->k();
    sky_->k().kartengroesse = 800;
  }
  void TearDown() override {
    sky_->k() = saved_;
    for (tapply_step step : {tapply_step::planetoiden, tapply_step::kometen, tapply_step::aktive_kleinkoerper})
      sky_->small_bodies().apply(sky_->engine(), step);
  }
  tconfig_members saved_;
};

TEST_F(SmallBodiesChart, PlacesInTheSlotsAndDrawnAtTheCentreOfAZoomOnThem) {
  auto comet = builtin_comets()[0];
  sky_->small_bodies().set_active(sky_->engine(), {ceres()}, {comet});
  sky_->set_utc(2023, 9, 13, 22.0);
  tstars& stars = *sky_->catalogue();
  ASSERT_EQ(stars.asteroids().size(), 1u);
  ASSERT_EQ(stars.comets().size(), 1u);
  const tbody_slot_record& r = stars.asteroids()[0];
  ASSERT_TRUE(r.valid);
  // The geocentric place of the ephemeris path; the topocentric slot differs by the parallax (< 4").
  const tzeitort& z = sky_->engine().zeitort();
  const tplanetposition s = sun_geocentric(sky_->k().theorie, -1, z.t);
  const tsmall_body_place p = asteroid_apparent(ceres(), z.t, {s.position, s.l, s.b, s.r}, sky_->k().useaberrat);
  EXPECT_NEAR(r.ra, p.ra, 4.0 / 3600.0 / std::cos(p.dec * M_PI / 180.0));
  EXPECT_NEAR(r.dec, p.dec, 4.0 / 3600.0);
  EXPECT_NEAR(r.magnitude, 8.91, 0.02);  // PyEphem by H and G for the same elements
  EXPECT_TRUE(stars.comets()[0].valid);

  sky_->k().kartenart = 204;
  sky_->k().kartenunterart = 0;
  sky_->k().zoomkarte = {r.ra, r.dec, 2.0};
  sky_->k().planetoiden = true;
  sky_->k().grenzgroessekleinkoerper = 1500;
  sky_->draw("small_bodies_ceres_zoom");
  const tbody_slot_record& drawn = stars.asteroids()[0];
  // The 5-pixel symbol's corner, two pixels up and left of the centre.
  EXPECT_NEAR(drawn.x, 400 - 2, 2);
  EXPECT_NEAR(drawn.y, 400 - 2, 2);
  // Fainter than the limit of the small bodies: not drawn.
  sky_->k().grenzgroessekleinkoerper = 800;
  sky_->draw();
  EXPECT_EQ(stars.asteroids()[0].x, -10);
  // Switched off.
  sky_->k().grenzgroessekleinkoerper = 1500;
  sky_->k().planetoiden = false;
  sky_->draw();
  EXPECT_EQ(stars.asteroids()[0].x, -10);
}

TEST_F(SmallBodiesChart, TheSingleObjectOfTheConfigurationOrNone) {
  tconfig_members& k = sky_->k();
  const std::string bytes = encode_asteroid_record(ceres());
  std::copy(bytes.begin(), bytes.end(), k.planetoid.begin());
  k.einplanetoid = true;
  sky_->small_bodies().activate_from_configuration(sky_->engine());
  ASSERT_EQ(sky_->small_bodies().active_asteroids().size(), 1u);
  EXPECT_EQ(sky_->small_bodies().active_asteroids()[0].name, "(00001) Ceres");
  tasteroid_elements none = ceres();
  none.name = std::string(kNoAsteroid);
  const std::string none_bytes = encode_asteroid_record(none);
  std::copy(none_bytes.begin(), none_bytes.end(), k.planetoid.begin());
  sky_->small_bodies().activate_from_configuration(sky_->engine());
  EXPECT_TRUE(sky_->small_bodies().active_asteroids().empty());
  // More than 1600 are cut to 1600.
  std::vector<tasteroid_elements> many(1700, ceres());
  sky_->small_bodies().set_active(sky_->engine(), many, {});
  EXPECT_EQ(sky_->small_bodies().active_asteroids().size(), kMaxDisplayedSmallBodies);
}

TEST_F(SmallBodiesChart, ApplyingAConfigurationTakesItsObjects) {
  // Apply steps 3, 4 and 7: the object configuration file of the record,
  // then its single comet.
  testing::tfolder dir("small");
  auto comets = builtin_comets();
  tcomet_configuration c;
  c.available.assign(comets.begin(), comets.begin() + 5);
  c.displayed.assign(comets.begin() + 5, comets.begin() + 8);
  ASSERT_TRUE(write_comet_configuration(dir / "mine.sdk", c));
  tconfig_members k = sky_->k();
  k.kokonfiguration = (dir / "mine.sdk").string();
  k.einkomet = false;
  sky_->engine().apply(k);
  ASSERT_EQ(sky_->small_bodies().active_comets().size(), 3u);
  EXPECT_EQ(sky_->small_bodies().active_comets()[0].name, comets[5].name);
  k.einkomet = true;
  tcomet_elements none = comets[0];
  none.name = std::string(kNoComet);
  const std::string bytes = encode_comet_record(none);
  std::copy(bytes.begin(), bytes.end(), k.komet.begin());
  sky_->engine().apply(k);
  EXPECT_TRUE(sky_->small_bodies().active_comets().empty());
  const std::string west = encode_comet_record(comets[16]);
  std::copy(west.begin(), west.end(), k.komet.begin());
  sky_->engine().apply(k);
  ASSERT_EQ(sky_->small_bodies().active_comets().size(), 1u);
  EXPECT_EQ(sky_->small_bodies().active_comets()[0].name, "West 1975n");
}

}  // namespace
}  // namespace sdro
