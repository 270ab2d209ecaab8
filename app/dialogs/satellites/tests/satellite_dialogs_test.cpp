// The satellite chooser and the satellite dialog on their own: the found
// instant of the visibility search is the visible one, the pass in progress
// is skipped by the next search, a cancel of an earlier search does not stop
// the next one, a search without a find returns to its start with its
// message, a track holds at most the limit + 1 points; the chooser moves
// entries, shows each set's age and says how old the shipped sets are.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <cstdio>

#include "app/dialogs/satellites/satellite_chooser.h"
#include "app/dialogs/satellites/satellite_dialog.h"
#include "app/running_window.h"
#include "astro/calendar.h"
#include "astro/instant.h"
#include "astro/language.h"
#include "satellites/passes.h"

namespace sdro {
namespace {

const std::string kSets =
    "ISS (ZARYA)\n"
    "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\n"
    "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\n"
    "MIR\n"
    "1 16609U 86017A   97199.76757194 -.00000087  00000-0  52867-5 0  4696\n"
    "2 16609  51.6551 287.2197 0003857 276.2210  83.8366 15.59550949651958\n";

constexpr double kSecond = 1.0 / 86400.0;

class SatelliteDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    table_.take(kSets, "sets.tle");
    state_.instant.latitude = 51.191;
    state_.instant.longitude = -9.301;
    state_.instant.zone = 0;
    state_.instant.use_refraction = false;
    state_.instant.mjd = mjd_from_jd(2454730.0);  // 2008-09-20 12:00 UT
    civil_from_instant(state_.instant);
  }
  tsatellite_table table_;
  tsatellite_dialog_state state_;
  LanguageScope english_{english};
};

TEST_F(SatelliteDialogs, TheSearchStopsAtTheVisibleInstantAndSkipsThePassInProgress) {
  TSatellitensuche d(table_, state_);
  d.cancel_search();  // a cancel of an earlier search must not stop this one
  d.find_visibility();
  ASSERT_TRUE(d.view().valid());
  EXPECT_TRUE(visible(d.view(), 90.0));
  EXPECT_EQ(d.state().found, 0);
  const double found = jd_from_mjd(d.working().mjd);
  // The step before was not visible: the instant is the first visible one.
  const tview_settings s{{51.191, 9.301, 0.0}, false};
  EXPECT_FALSE(visible(view_satellite(table_[0].model, found - 10 * kSecond, s), 90.0));
  const tvisibility_find ref = find_visibility(table_[0].model, 2454730.0, s, 90.0, false, 10.0, 86400);
  EXPECT_NEAR((found - ref.jd_ut) / kSecond, 0.0, 0.01);
  // Again: the rest of this pass is skipped, the next pass is found.
  d.find_visibility();
  EXPECT_GT(jd_from_mjd(d.working().mjd) - found, 40.0 / 1440.0);
  EXPECT_TRUE(visible(d.view(), 90.0));
}

TEST_F(SatelliteDialogs, TheSearchRunsInTheRunningWindowAndItsButtonStopsIt) {
  // The satellite's elements are far from the instant: nothing would be
  // found in ten days, but the button in the running window stops at once.
  state_.instant.mjd = mjd_from_jd(2454730.0 + 20.0);
  civil_from_instant(state_.instant);
  TSatellitensuche d(table_, state_);
  QString caption, button;
  QTimer::singleShot(0, &d, [&] {
    TAbbrdlg* running = d.findChild<TAbbrdlg*>();
    ASSERT_NE(running, nullptr);
    caption = running->windowTitle();
    button = running->cancel_button().text();
    running->cancel_button().click();
  });
  d.find_visibility();
  EXPECT_EQ(caption, "Busy");
  EXPECT_EQ(button, "S&top Searching");
  EXPECT_EQ(d.message()->text().toStdString(), "Search cancelled");
  EXPECT_EQ(d.state().found, -1);
  // Stopped where the loop stopped (at its first report), long before the
  // ten days were searched.
  EXPECT_GE(d.working().mjd, state_.instant.mjd);
  EXPECT_LT(d.working().mjd, state_.instant.mjd + 1.0);
  EXPECT_EQ(d.findChild<TAbbrdlg*>(), nullptr);  // gone afterwards
}

TEST_F(SatelliteDialogs, ShowsTheAzimuthFromTheChosenOrigin) {
  for (bool north : {false, true}) {
    state_.azimuth_from_north = north;
    TSatellitensuche d(table_, state_);
    d.find_visibility();
    const double az = north ? d.view().look.azimuth : std::fmod(d.view().look.azimuth + 180.0, 360.0);
    char text[32];
    std::snprintf(text, sizeof text, "Az: %.1f", az);
    std::string expected = text;
    expected[expected.find('.')] = ',';
    EXPECT_NE(d.values()->text().toStdString().find(expected), std::string::npos)
        << d.values()->text().toStdString() << " / " << expected;
  }
}

TEST_F(SatelliteDialogs, ASearchWithoutAFindReturnsToItsStart) {
  state_.satellitentage = 5;
  state_.instant.mjd = mjd_from_jd(2454730.0 + 20.0);  // outside the epoch window
  civil_from_instant(state_.instant);
  TSatellitensuche d(table_, state_);
  d.find_visibility();
  EXPECT_EQ(d.working().mjd, state_.instant.mjd);
  EXPECT_EQ(d.message()->text().toStdString(), "No Visibility found.");
  EXPECT_EQ(d.state().found, -1);
  EXPECT_FALSE(d.view().valid());
}

TEST_F(SatelliteDialogs, TheTimeStepsMoveTheInstantByTheirSeconds) {
  state_.satzeitschritt = 10;
  TSatellitensuche d(table_, state_);
  const double start = d.working().mjd;
  d.step(1);
  EXPECT_NEAR((d.working().mjd - start) * 86400.0, 10.0, 1e-4);
  d.step(-1);
  d.step(-1);
  EXPECT_NEAR((d.working().mjd - start) * 86400.0, -10.0, 1e-4);
}

TEST_F(SatelliteDialogs, ATrackHoldsAtMostTheLimitAndOnePoint) {
  state_.satbahnpunkte = 10;
  state_.satbahnintervall = 4;
  TSatellitensuche d(table_, state_);
  d.find_visibility();
  d.compute_track();
  EXPECT_EQ(d.state().track.size(), 11u);
  for (const auto& p : d.state().track) EXPECT_TRUE(p.valid);
  // A long limit: the track ends with the first point at or below the horizon.
  state_.satbahnpunkte = 3000;
  TSatellitensuche whole(table_, state_);
  whole.find_visibility();
  whole.compute_track();
  ASSERT_GE(whole.state().track.size(), 2u);
  EXPECT_LE(whole.state().track.back().altitude, 0.0);
  EXPECT_GT(whole.state().track[whole.state().track.size() - 2].altitude, 0.0);
}

TEST_F(SatelliteDialogs, TheChooserMovesEntriesAndShowsTheirAge) {
  TSatellitenwahlform::tshown shown{};
  shown[1] = 1;  // MIR shown
  TSatellitenwahlform d(table_, shown, 2454730.0, {});
  ASSERT_EQ(d.available()->count(), 1);
  ASSERT_EQ(d.displayed()->count(), 1);
  EXPECT_EQ(d.available()->item(0)->text().toStdString(), "ISS (ZARYA)  (epoch 2008-09-20, 0.0 days old)");
  EXPECT_TRUE(d.displayed()->item(0)->text().contains("11.2 years old"));
  EXPECT_TRUE(d.status()->text().isEmpty());  // not the shipped sets
  d.available()->item(0)->setSelected(true);
  d.move_to_displayed();
  EXPECT_EQ(d.available()->count(), 0);
  ASSERT_EQ(d.displayed()->count(), 2);
  EXPECT_TRUE(d.displayed()->item(0)->text().startsWith("ISS"));  // file order
  const auto chosen = d.shown();
  EXPECT_EQ(chosen[0], 1);
  EXPECT_EQ(chosen[1], 1);
  EXPECT_EQ(chosen[2], 0);

  tsatellite_table builtin;  // the built-in set says how old it is
  TSatellitenwahlform b(builtin, shown, 2454730.0, {});
  EXPECT_TRUE(b.status()->text().contains("1958 to 2006"));
  LanguageScope german_texts(german);
  EXPECT_EQ(epoch_age_text(2454730.0 - 3652.5, 2454730.0), "Epoche 1998-09-21, 10,0 Jahre alt");
}

}  // namespace
}  // namespace sdro
