// The sky charts drawn by the engine over the shipped catalogues: stars where
// the sky has them, every chart kind drawn, pixel positions kept for the mouse.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/stars.h"
#include "engine/tests/sky_engine_fixture.h"

namespace sdro {
namespace {

using testing::kKassel;
using testing::kSydney;

// Tests share one sky engine. SetUp resets the chart kind, subkind, rotation, mirroring and size
// before each test and clears old messages, so every test starts from the same horizon chart.
// Other settings a test changes are not restored.
class SkyChart : public testing::SharedSkyEngine<> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sky_->ok());
    ASSERT_NE(sky_->catalogue(), nullptr);
    tconfig_members& k = sky_->k();
    k.kartenart = 200;
    k.kartenunterart = 0;
    k.drehwinkel = 0;
    k.spiegelung = 1;
    k.kartengroesse = 1170;
    sky_->messages().clear();
  }
  // This looks a star up by designation. On a miss it records a failure and returns an empty
  // static record, so the test continues instead of crashing.
  static const tsternrecord& star(const std::string& name) {
    for (const tsternrecord& s : sky_->catalogue()->stars()) {
      if (s.designation == name) return s;
    }
    ADD_FAILURE() << name << " not in the catalogue";
    static tsternrecord none;
    return none;
  }
  // An x of -10 marks a star that was not placed on the chart.
  static int drawn_stars() {
    int n = 0;
    for (const tsternrecord& s : sky_->catalogue()->stars()) n += s.x != -10;
    return n;
  }
};

TEST_F(SkyChart, KasselInWinterHasPolarisAtItsLatitudeAndOrionInTheSouth) {
  sky_->set(kKassel, 2024, 1, 15, 22.0);
  sky_->draw("horizon_kassel");
  EXPECT_TRUE(sky_->messages().records().empty());
  // This builds the same viewport as the chart, with centre c and radius R, so pixels can be
  // compared with it.
  const tviewport vp = make_viewport(1170, sky_->engine().max_chart_size(), 1, 0);
  const tsternrecord& polaris = star("Polaris");
  EXPECT_NEAR(polaris.altitude, 51.32, 0.8);
  ASSERT_NE(polaris.x, -10);
  const double r = std::hypot(polaris.x - vp.c, polaris.y - vp.c);
  // On the horizon chart, distance from the centre grows linearly with zenith distance. At
  // altitude 51.32°, r = 38.68/90 · R, about 0.43 R.
  EXPECT_NEAR(r, (90.0 - polaris.altitude) / 90.0 * vp.R, 1.5);
  EXPECT_LT(polaris.y, vp.c);  // north at the top
  // Orion stands in the south; its belt runs from Mintaka in the west (right) to Alnitak.
  const tsternrecord& mintaka = star("Mintaka");
  const tsternrecord& alnilam = star("Alnilam");
  const tsternrecord& alnitak = star("Alnitak");
  EXPECT_GT(alnilam.altitude, 25.0);
  EXPECT_GT(alnilam.y, vp.c);
  EXPECT_GT(mintaka.x, alnilam.x);
  EXPECT_GT(alnilam.x, alnitak.x);
  EXPECT_GT(drawn_stars(), 500);
}

TEST_F(SkyChart, StarsBelowTheHorizonKeepNoPixel) {
  sky_->set(kKassel, 2024, 1, 15, 22.0);
  sky_->draw();
  for (const tsternrecord& s : sky_->catalogue()->stars()) {
    // Stars fainter than the limit are never placed, whatever their altitude.
    if (s.magnitude > sky_->k().grenzgroessesterne) {
      EXPECT_EQ(s.x, -10);
    } else if (s.altitude < 0.0) {
      // A star below the horizon loses both coordinates, not only x.
      EXPECT_EQ(s.x, -10) << s.designation;
      EXPECT_EQ(s.y, -10);
    }
  }
}

TEST_F(SkyChart, EveryChartKindIsDrawn) {
  struct {
    int kind, subkind;
    const char* png;
  } const kinds[] = {{200, 0, "horizon_sydney"}, {200, 1, "overview"}, {204, 0, "zoom"}, {206, 0, "north"},
                     {207, 0, "south"}};
  // The Sydney sky in January is drawn once for each kind listed above; each kind must draw
  // without messages and place more than 50 stars.
  sky_->set(kSydney, 2024, 1, 15, 22.0);
  for (const auto& kind : kinds) {
    sky_->k().kartenart = kind.kind;
    sky_->k().kartenunterart = kind.subkind;
    sky_->draw(kind.png);
    EXPECT_TRUE(sky_->messages().records().empty()) << kind.png;
    EXPECT_GT(drawn_stars(), 50) << kind.png;
  }
  // Polaris appears on the northern chart (206) but not on the southern one (207).
  sky_->k().kartenart = 206;
  sky_->draw();
  EXPECT_NE(star("Polaris").x, -10);
  sky_->k().kartenart = 207;
  sky_->draw();
  EXPECT_EQ(star("Polaris").x, -10);
}

TEST_F(SkyChart, ZoomChartOnThePleiadesDrawsZoneStarsWithTheirPixels) {
  // Zone stars exist only when the SAO or PPM catalogue was found in the data directory.
  if (!sky_->engine().optional_data().sao && !sky_->engine().optional_data().ppm) {
    GTEST_SKIP() << "no zone catalogues in the data directory";
  }
  sky_->set(kKassel, 2024, 1, 15, 22.0);
  tconfig_members& k = sky_->k();
  k.kartenart = 204;
  // The zoom chart is centred at α 56.75°, δ 24.12°, with a radius of 2°.
  k.zoomkarte = {56.75, 24.12, 2.0};
  sky_->draw("zoom_pleiades");
  EXPECT_TRUE(sky_->messages().records().empty());
  ASSERT_TRUE(sky_->chart().zone_catalogue_in_use());
  const TSAOList& zone = *tsky_chart_component::zone_stars(sky_->engine());
  ASSERT_GT(zone.count(), 100u);
  const tviewport vp = make_viewport(k.kartengroesse, sky_->engine().max_chart_size(), 1, 0);
  int inside = 0;
  for (const tsaoobjekt& s : zone) {
    if (s.x == -10) continue;
    EXPECT_GT(s.x, 0);
    // This is a loose upper bound on x, three times the centre coordinate.
    EXPECT_LT(s.x, 3 * vp.c);
    ++inside;
  }
  EXPECT_GT(inside, 100);
}

TEST_F(SkyChart, ZoomChartOnOrion) {
  sky_->set(kKassel, 2024, 1, 15, 22.0);
  tconfig_members& k = sky_->k();
  k.kartenart = 204;
  k.zoomkarte = {83.8, -1.0, 10.0};
  sky_->draw("zoom_orion");
  EXPECT_TRUE(sky_->messages().records().empty());
  const tviewport vp = make_viewport(k.kartengroesse, sky_->engine().max_chart_size(), 1, 0);
  // Betelgeuse north-east of the belt: above and to the left on the zoom chart.
  const tsternrecord& betelgeuse = star("alf Ori");
  const tsternrecord& rigel = star("Rigel");
  // The positions are checked only when no zone catalogue is in use.
  if (!sky_->chart().zone_catalogue_in_use()) {
    EXPECT_LT(betelgeuse.y, vp.c);
    EXPECT_LT(betelgeuse.x, vp.c);
    EXPECT_GT(rigel.y, vp.c);
    EXPECT_GT(rigel.x, vp.c);
  }
}

}  // namespace
}  // namespace sdro
