// Earth satellites in a running engine: an element file opened, the shown
// satellites computed into the catalogue's records for the instant and
// drawn on the horizon chart with their names, a bad file refused with a
// message and no change, and nothing computed while satellites are off.
// Set SDRO_CHART_PNG to keep the chart as a PNG file.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "astro/chart_kind.h"
#include "astro/language.h"
#include "astro/text_format.h"
#include "catalog/stars.h"
#include "engine/status_line.h"
#include "engine/tests/sky_engine_fixture.h"

namespace sdro {
namespace {

class SatellitesChart : public testing::SharedSkyEngine<testing::kWithBodies> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sky_->ok());
    ASSERT_NE(sky_->catalogue(), nullptr);
    saved_ = sky_->k();
    sky_->messages().clear();
  }
  void TearDown() override { sky_->k() = saved_; }
  static tsatellites_component& satellites() { return *satellites_component(sky_->engine()); }
  static std::filesystem::path write(const char* name, const std::string& text) {
    const std::filesystem::path p = sky_->engine().data_directory() / name;
    std::ofstream(p) << text;
    return p;
  }
  tconfig_members saved_;
};

const std::string kIss =
    "ISS (ZARYA)\n"
    "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\n"
    "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\n";

TEST_F(SatellitesChart, ShowsTheSatelliteOfAnOpenedFileAtItsPlace) {
  EXPECT_GE(satellites().table().size(), 1u);
  ASSERT_TRUE(satellites().open_file(sky_->engine(), write("iss.tle", kIss)));
  EXPECT_EQ(satellites().table().size(), 1u);
  EXPECT_EQ(sky_->k().tledateiname, (sky_->engine().data_directory() / "iss.tle").string());
  // The culmination of the pass over Kassel on 2008-09-20 at 19:57:43.6 UT
  // (50.18° high in azimuth 158.2° from north; Skyfield, geometric), in the
  // Earth's shadow since 19:54:54.
  sky_->k().satellitenein = true;
  sky_->k().kartenart = 200;
  sky_->set_utc(2008, 9, 20, 19 + 57.0 / 60 + 43.6 / 3600, 51.191, 9.301);
  sky_->engine().zeitort().use_refraction = false;
  sky_->draw("satellite_iss.png");
  const tsatellite_record& r = sky_->catalogue()->satellites()[0];
  ASSERT_TRUE(r.valid);
  EXPECT_NEAR(r.elevation, 50.18, 0.02);
  EXPECT_NEAR(r.azimuth, 338.22, 0.2);  // from south
  EXPECT_FALSE(r.illuminated);
  EXPECT_GT(r.range, 400.0);
  EXPECT_LT(r.range, 600.0);
  EXPECT_GE(r.x, 0);  // drawn: the pixel is kept for the mouse
  EXPECT_GE(r.y, 0);
  EXPECT_FALSE(sky_->catalogue()->satellites()[1].valid);

  // Followed in the status line (in place of the Sun followed since the start).
  tracking_component(sky_->engine())->stop();
  satellites().follow(0);
  const LanguageScope english_texts(english);
  const tverfolgung line = sky_->engine().statuszeile().verfolgung;
  EXPECT_EQ(line.name, "ISS (ZARYA)");
  EXPECT_EQ(line.text.rfind(" ", 0), 0u) << line.text;
  EXPECT_NE(line.text.find(" km  Altitude: "), std::string::npos) << line.text;
  EXPECT_NE(line.text.find(", eclipsed "), std::string::npos) << line.text;
  EXPECT_EQ(line.hoehe, " alt:" + point_to_comma(format_fixed_trimmed(1, r.elevation)) + "°");
  EXPECT_EQ(line.rektaszension, " RA: " + format_ra_decimal_minutes(r.ra / 15.0));
  EXPECT_EQ(line.deklination.rfind("Dec: ", 0), 0u) << line.deklination;
  satellites().follow(-1);
  const tverfolgung none = sky_->engine().statuszeile().verfolgung;
  EXPECT_EQ(none.name, "No Object");
  EXPECT_TRUE(none.text.empty() && none.rektaszension.empty() && none.hoehe.empty());
  tracking_component(sky_->engine())->follow_body(sky_->engine(), sonne);
}

TEST(FollowedSatellite, InvalidElementsAndTheFieldsOfAValidRecord) {
  const LanguageScope german_texts(german);
  EXPECT_EQ(followed_satellite_text(tsatellite_record{}), "  Ungültige Bahnelemente.");
  tsatellite_record r;
  r.valid = true;
  r.illuminated = true;
  r.range = 512.34;
  r.height = 350.06;
  r.latitude = 51.26;
  r.longitude = -9.31;
  EXPECT_EQ(followed_satellite_text(r),
            " 512,3 km  Flughöhe: 350,1 km  Breite: 51,3° Länge -9,3°, beleuchtet ");
}

// The panels by chart: everything on the horizon chart, no α/δ on the Earth
// map, the name alone elsewhere and only the text for invalid elements.
TEST(FollowedSatellite, PanelsOfTheHorizonChartTheEarthMapAndOtherCharts) {
  tsatellite_record r;
  r.valid = true;
  r.ra = 83.0;          // 5h32.0m
  r.dec = -5.3917;      // −5°23.5' → −5°24'
  r.elevation = 50.18;
  r.azimuth = 338.22;   // from south
  r.range = 512.34;
  struct tcase {
    const char* what;
    int kind, sub;
    tazimutzaehlung az;
    tverfolgung want;
  };
  const std::string text = " 512,3 km  Flughöhe: 0,0 km  Breite: 0,0° Länge 0,0°, unbeleuchtet ";
  const tcase cases[] = {
      {"horizon, from south", ka_horizont, 0, azimutSued,
       {"ISS", " RA: 5h32.0m", "Dk: -5°24'", " h: 50,2°", "az:338,2°", text}},
      {"horizon, from north", ka_horizont, 0, azimutNord,
       {"ISS", " RA: 5h32.0m", "Dk: -5°24'", " h: 50,2°", "az:158,2°", text}},
      {"Earth map", ka_erdkarte, 0, azimutSued, {"ISS", "", "", " h: 50,2°", "az:338,2°", text}},
      {"equatorial horizon chart", ka_horizont, 1, azimutSued, {"ISS", "", "", "", "", ""}},
      {"zoom", ka_zoom, 0, azimutSued, {"ISS", "", "", "", "", ""}},
  };
  const LanguageScope german_texts(german);
  for (const tcase& c : cases) {
    const tverfolgung v = followed_satellite_panels("ISS", r, c.kind, c.sub, c.az);
    EXPECT_EQ(v.name, c.want.name) << c.what;
    EXPECT_EQ(v.rektaszension, c.want.rektaszension) << c.what;
    EXPECT_EQ(v.deklination, c.want.deklination) << c.what;
    EXPECT_EQ(v.hoehe, c.want.hoehe) << c.what;
    EXPECT_EQ(v.azimut, c.want.azimut) << c.what;
    EXPECT_EQ(v.text, c.want.text) << c.what;
  }
  const tverfolgung bad = followed_satellite_panels("ISS", tsatellite_record{}, ka_horizont, 0, azimutSued);
  EXPECT_EQ(bad.name, "ISS");
  EXPECT_EQ(bad.text, "  Ungültige Bahnelemente.");
  EXPECT_TRUE(bad.rektaszension.empty() && bad.deklination.empty() && bad.hoehe.empty() && bad.azimut.empty());
}

TEST_F(SatellitesChart, ABadFileIsReportedAndChangesNothing) {
  ASSERT_TRUE(satellites().open_file(sky_->engine(), write("iss.tle", kIss)));
  const std::string before = sky_->k().tledateiname;
  EXPECT_FALSE(satellites().open_file(sky_->engine(), write("bad.tle", "no elements here\n")));
  EXPECT_TRUE(sky_->messages().contains("*.tle"));
  EXPECT_EQ(satellites().table().size(), 1u);
  EXPECT_EQ(satellites().table()[0].set.name, "ISS (ZARYA)");
  EXPECT_EQ(sky_->k().tledateiname, before);
}

TEST_F(SatellitesChart, NothingIsComputedWhileSatellitesAreOffOrOutsideTheEpochWindow) {
  ASSERT_TRUE(satellites().open_file(sky_->engine(), write("iss.tle", kIss)));
  sky_->k().satellitenein = false;
  sky_->set_utc(2008, 9, 20, 19.96, 51.191, 9.301);
  EXPECT_FALSE(sky_->catalogue()->satellites()[0].valid);
  sky_->k().satellitenein = true;
  sky_->k().satellitentage = 30;
  sky_->set_utc(2009, 9, 20, 19.96, 51.191, 9.301);
  EXPECT_FALSE(satellites().allowed(sky_->engine()));
  EXPECT_FALSE(sky_->catalogue()->satellites()[0].valid);
}

}  // namespace
}  // namespace sdro
