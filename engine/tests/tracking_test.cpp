// The tracking panel of the status line: the rules of its five panels by
// chart and theory in both languages, and the followed Sun, star and
// deep-sky object of a running engine at their places (PyEphem,
// tools/fixtures/engine/tracking_reference.py), and "Kein Objekt".
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "astro/chart_kind.h"
#include "astro/language.h"
#include "catalog/stars.h"
#include "engine/components/tracking_component.h"
#include "engine/status_line.h"
#include "engine/tests/sky_engine_fixture.h"
#include "engine/tracking_panels.h"

namespace sdro {
namespace {

// --- the panel rules --------------------------------------------------------------------

ttracked_place mars_place() {
  // A place in decimal degrees that the panel cases below format in different ways.
  ttracked_place p;
  p.name = "Mars";
  p.ra = 83.0;         // 5h32m00s
  p.dec = -5.39167;    // −5°23'30''
  p.altitude = 50.18;
  p.azimuth = 338.22;  // from south
  p.text = body_tracking_text(-1.234);
  return p;
}

TEST(TrackingPanels, ShowWhatEachChartAndTheoryCallsFor) {
  struct tcase {
    const char* what;
    ttracked_class kind;
    ttracking_view view;
    tverfolgung want;
  };
  const std::string text = " -1,23 mag ";
  const tcase cases[] = {
      {"horizon chart, own series", ttracked_class::body, {ka_horizont, 0, false, azimutSued},
       {"Mars", " RA: 5h32.0m", "Dk: -5°24'", " h: 50,2°", "az:338,2°", text}},
      {"horizon chart, theory library, azimuth from north", ttracked_class::body, {ka_horizont, 0, true, azimutNord},
       {"Mars", " RA: 5h32m00,0s", "Dk: -5°23'30''", " h: 50,2°", "az:158,2°", text}},
      {"zoom chart: no altitude and azimuth", ttracked_class::body, {ka_zoom, 0, false, azimutSued},
       {"Mars", " RA: 5h32.0m", "Dk: -5°24'", "", "", text}},
      {"equatorial overview: a body keeps its place", ttracked_class::body, {ka_horizont, 1, false, azimutSued},
       {"Mars", " RA: 5h32.0m", "Dk: -5°24'", "", "", text}},
      {"equatorial overview: a star does not", ttracked_class::fixed, {ka_horizont, 1, false, azimutSued},
       {"Mars", "", "", "", "", text}},
      {"Earth map: the text alone", ttracked_class::body, {ka_erdkarte, 0, false, azimutSued},
       {"Mars", "", "", "", "", text}},
  };
  const LanguageScope german_texts(german);
  for (const tcase& c : cases) {
    ttracked_place p = mars_place();
    p.kind = c.kind;
    const tverfolgung v = tracking_panels(p, c.view);
    EXPECT_EQ(v.name, c.want.name) << c.what;
    EXPECT_EQ(v.rektaszension, c.want.rektaszension) << c.what;
    EXPECT_EQ(v.deklination, c.want.deklination) << c.what;
    EXPECT_EQ(v.hoehe, c.want.hoehe) << c.what;
    EXPECT_EQ(v.azimut, c.want.azimut) << c.what;
    EXPECT_EQ(v.text, c.want.text) << c.what;
  }
  ttracked_place gone = mars_place();
  // An invalid place keeps its name and text but loses every coordinate panel.
  gone.valid = false;  // Pluto outside its dates: name and text only
  const tverfolgung v = tracking_panels(gone, {ka_horizont, 0, false, azimutSued});
  EXPECT_TRUE(v.rektaszension.empty() && v.deklination.empty() && v.hoehe.empty() && v.azimut.empty());
}

TEST(TrackingPanels, TextsInBothLanguages) {
  const ttracking_view horizon{ka_horizont, 0, false, azimutSued};
  {
    const LanguageScope de(german);
    EXPECT_EQ(moon_tracking_text(12.34), "  Alter: 12,3 Tage ");
    EXPECT_EQ(tracking_panels(mars_place(), horizon).deklination, "Dk: -5°24'");
    EXPECT_EQ(tracking_panels(mars_place(), horizon).hoehe, " h: 50,2°");
  }
  {
    const LanguageScope en(english);
    EXPECT_EQ(moon_tracking_text(12.34), "  Age: 12,3 Days ");
    EXPECT_EQ(tracking_panels(mars_place(), horizon).deklination, "Dec: -5°24'");
    EXPECT_EQ(tracking_panels(mars_place(), horizon).hoehe, " alt:50,2°");
  }
  // The argument is in hundredths of a magnitude: −146 becomes −1.46, shown rounded as "-1,5".
  EXPECT_EQ(fixed_tracking_text(-146), " -1,5 mag ");
  EXPECT_EQ(body_tracking_text(0.5), " 0,50 mag ");
  // A bare number is read as an NGC number and gets the prefix; other designations and the empty
  // string pass through unchanged.
  EXPECT_EQ(deep_sky_tracking_name("224"), "NGC 224");
  EXPECT_EQ(deep_sky_tracking_name("M 42"), "M 42");
  EXPECT_EQ(deep_sky_tracking_name(""), "");
}

// --- a running engine ----------------------------------------------------------------------

/// The degrees of a panel text such as " h: 38,8°" or "az:14,2°" (after the colon).
double panel_degrees(std::string text) {
  // Everything after the first colon; std::stod skips the leading blank and stops at the degree
  // sign, so " h: 50,2°" gives 50.2.
  text = text.substr(text.find(':') + 1);
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  return std::stod(text);
}

/// The numbers of a text in order (a decimal comma read as a point).
std::vector<double> numbers_of(std::string text) {
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  std::vector<double> out;
  // A number starts only at a digit, so a minus sign is never part of it; "Dk: -0°50'13''" gives
  // 0, 50, 13.
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] >= '0' && text[i] <= '9') {
      std::size_t used = 0;
      out.push_back(std::stod(text.substr(i), &used));
      i += used;
    } else {
      ++i;
    }
  }
  return out;
}

/// Sexagesimal panel text (" RA: 11h52.3m", " RA: 11h52m15,0s", "Dk: -0°50'13''") → decimal.
double panel_sexagesimal(const std::string& text) {
  // Each later number counts 1/60 of the one before it: {0, 50, 13} gives 0 + 50/60 + 13/3600 =
  // 0.8369, and the minus found in the text makes it −0.8369.
  const std::vector<double> n = numbers_of(text);
  double v = 0.0, unit = 1.0;
  for (const double x : n) {
    v += x / unit;
    unit *= 60.0;
  }
  return text.find('-') != std::string::npos ? -v : v;
}

class TrackingEngine : public testing::SharedSkyEngine<testing::kWithBodies> {
 protected:
  // Every test starts on the horizon chart, subtype 0, with azimuth counted from south, the view
  // in which all five panels are filled.
  void SetUp() override {
    ASSERT_TRUE(sky_->ok());
    ASSERT_NE(sky_->catalogue(), nullptr);
    saved_ = sky_->k();
    sky_->k().kartenart = ka_horizont;
    sky_->k().kartenunterart = 0;
    sky_->engine().settings().azimut = azimutSued;
  }
  void TearDown() override {
    sky_->k() = saved_;
    // Follows the Sun again, so the next test sees the followed object it starts with.
    tracking().follow_body(sky_->engine(), sonne);
  }
  static ttracking_component& tracking() { return *tracking_component(sky_->engine()); }
  /// A UT instant at Kassel without refraction, recomputed and drawn.
  static void at_kassel(int year, int month, int day, double hours) {
    // Refraction is off so that the altitudes can be compared with the PyEphem reference figures.
    sky_->engine().zeitort().use_refraction = false;
    sky_->set_utc(year, month, day, hours, 51.191, 9.301);
  }
  tconfig_members saved_;
};

TEST_F(TrackingEngine, FollowsTheSunFromTheStartAtItsPlace) {
  at_kassel(2008, 9, 20, 12.0);
  const LanguageScope de(german);
  const tverfolgung v = sky_->engine().statuszeile().verfolgung;
  EXPECT_EQ(v.name, "Sonne");
  // PyEphem: α 11.87102 h, δ +0.8368°, altitude 38.7964°, azimuth 194.1518° from north.
  EXPECT_NEAR(panel_sexagesimal(v.rektaszension), 11.87102, 0.1 / 60 + 0.02 / 60) << v.rektaszension;
  EXPECT_NEAR(panel_sexagesimal(v.deklination), 0.8368, 1.0 / 60) << v.deklination;
  EXPECT_NEAR(panel_degrees(v.hoehe), 38.7964, 0.06);
  // The panel counts from south: 194.1518 − 180 = 14.15.
  EXPECT_NEAR(panel_degrees(v.azimut), 194.1518 - 180.0, 0.06);
  EXPECT_NE(v.text.find(" mag "), std::string::npos) << v.text;
  // The panels follow the changed azimuth setting the next time the status line is read.
  sky_->engine().settings().azimut = azimutNord;
  EXPECT_NEAR(panel_degrees(sky_->engine().statuszeile().verfolgung.azimut), 194.1518, 0.06);
}

TEST_F(TrackingEngine, FollowsTheMoonWithItsAge) {
  tracking().follow_body(sky_->engine(), mond);
  at_kassel(2008, 9, 20, 12.0);
  const LanguageScope en(english);
  const tverfolgung v = sky_->engine().statuszeile().verfolgung;
  EXPECT_EQ(v.name, "Moon");
  // Only the leading digit of the age is checked, so its tenths do not matter.
  EXPECT_EQ(v.text.substr(0, 8), "  Age: 2") << v.text;  // 20 days after the new moon of 2008-08-30 (19:58 UT)
  EXPECT_EQ(v.text.substr(v.text.size() - 6), " Days ");
}

TEST_F(TrackingEngine, FollowsAStarAndADeepSkyObject) {
  const tstars& s = *sky_->catalogue();
  int sirius = -1;
  // Matches by prefix and keeps the last match, since the loop never stops early.
  for (std::size_t i = 0; i < s.stars().size(); ++i) {
    if (s.stars()[i].designation.rfind("Sirius", 0) == 0) sirius = static_cast<int>(i);
  }
  ASSERT_GE(sirius, 0);
  tracking().follow_star(sky_->engine(), sirius);
  at_kassel(2008, 1, 15, 21.0);
  const LanguageScope de(german);
  tverfolgung v = sky_->engine().statuszeile().verfolgung;
  EXPECT_EQ(v.name.rfind("Sirius", 0), 0u) << v.name;
  // PyEphem: altitude 19.3106°, azimuth 157.2616° from north.
  EXPECT_NEAR(panel_degrees(v.hoehe), 19.3106, 0.06);
  // 157.2616 from north is −22.74 from south, wrapped to 337.26 so the panel value lies in 0..360.
  EXPECT_NEAR(panel_degrees(v.azimut), 157.2616 - 180.0 + 360.0, 0.06);
  EXPECT_EQ(v.text, " -1,4 mag ");  // the catalogue's −1.43
  sky_->k().kartenunterart = 1;  // the equatorial overview hides a star's place
  v = sky_->engine().statuszeile().verfolgung;
  EXPECT_TRUE(v.rektaszension.empty() && v.hoehe.empty());

  int ngc1 = -1;
  for (std::size_t i = 0; i < s.nebulae().size(); ++i) {
    // NGC objects are stored by bare number, so the followed name gains the "NGC " prefix seen
    // below.
    if (s.nebulae()[i].designation == "1") ngc1 = static_cast<int>(i);
  }
  ASSERT_GE(ngc1, 0);
  tracking().follow_nebula(sky_->engine(), ngc1);
  EXPECT_EQ(sky_->engine().statuszeile().verfolgung.name, "NGC 1");
}

TEST_F(TrackingEngine, NothingFollowedReadsKeinObjekt) {
  // With nothing followed only the name panel has text, and that text changes with the language.
  tracking().stop();
  {
    const LanguageScope de(german);
    const tverfolgung v = sky_->engine().statuszeile().verfolgung;
    EXPECT_EQ(v.name, "Kein Objekt");
    EXPECT_TRUE(v.rektaszension.empty() && v.deklination.empty() && v.hoehe.empty() && v.text.empty());
  }
  const LanguageScope en(english);
  EXPECT_EQ(sky_->engine().statuszeile().verfolgung.name, "No Object");
}

TEST_F(TrackingEngine, FollowingABodyEndsFollowingASatellite) {
  tsatellites_component& satellites = *satellites_component(sky_->engine());
  satellites.follow(0);
  tracking().follow_body(sky_->engine(), mars);
  // −1 means no satellite is followed any more.
  EXPECT_EQ(satellites.followed(), -1);
}

}  // namespace
}  // namespace sdro
