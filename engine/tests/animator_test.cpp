// The animation on a running engine: the step limit, steps in sidereal
// days, the way back to the start, the end of the valid dates, single steps
// and the recording of tracks.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/animation_steps.h"
#include "engine/animation/animator.h"
#include "astro/calendar.h"
#include "astro/chart_kind.h"
#include "astro/language.h"
#include "engine/tests/sky_engine_fixture.h"

namespace sdro {
namespace {

struct tview : tanimation_view {
  int started = 0, stopped = 0, interval = 0;
  bool backwards = false;
  void animation_started(bool b, int ms) override {
    ++started;
    backwards = b;
    interval = ms;
  }
  void animation_stopped() override { ++stopped; }
  void interval_changed(int ms) override { interval = ms; }
};

class Animator : public testing::SharedSkyEngine<testing::kWithBodies> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sky_->ok());
    saved_ = sky_->k();
    sky_->k().kartengroesse = 200;  // small and quick
    sky_->k().animation = tanimation{};
    sky_->engine().set_track_file_open(false);
    sky_->bodies().track().clear();
    sky_->messages().clear();
    sky_->set_utc(2024, 1, 15, 20.0);
    animator_.set_view(&view_);
  }
  void TearDown() override {
    animator_.stop();
    sky_->engine().set_track_file_open(false);
    sky_->k() = saved_;
  }
  tengine& e() { return sky_->engine(); }
  tanimation& a() { return sky_->k().animation; }
  int run_to_end() {
    int steps = 0;
    while (animator_.tick()) ++steps;
    return steps;
  }

  LanguageScope german_{german};
  tconfig_members saved_;
  tview view_;
  tanimator animator_{sky_->engine()};
};

TEST_F(Animator, StopsByItselfAfterTheGivenNumberOfSteps) {
  a().zurueck = false;
  a().schritte = 300;
  const double start = e().zeitort().mjd;
  animator_.start(false);
  EXPECT_TRUE(e().flags().animationlaeuft);
  EXPECT_EQ(view_.started, 1);
  EXPECT_EQ(view_.interval, 100);
  EXPECT_EQ(run_to_end(), 300);
  EXPECT_FALSE(e().flags().animationlaeuft);
  EXPECT_EQ(view_.stopped, 1);
  EXPECT_NEAR(e().zeitort().mjd - start, 300 * kSiderealDay, 1e-5);
}

// The step panel of the status line counts the steps of a limited animation
// ("2 von 300", English "2 of 300") and is empty without a limit or after the end.
TEST_F(Animator, TheStepPanelCountsTheStepsOfALimitedAnimation) {
  a().zurueck = false;
  a().schritte = 300;
  animator_.start(false);
  EXPECT_EQ(e().statuszeile().fortschritt, "0 von 300");
  ASSERT_TRUE(animator_.tick());
  ASSERT_TRUE(animator_.tick());
  EXPECT_EQ(e().statuszeile().fortschritt, "2 von 300");
  {
    const LanguageScope en(english);
    EXPECT_EQ(e().statuszeile().fortschritt, "2 of 300");
  }
  animator_.stop();
  EXPECT_EQ(e().statuszeile().fortschritt, "");
  a().automatisch_beenden = false;
  animator_.start(false);
  ASSERT_TRUE(animator_.tick());
  EXPECT_EQ(e().statuszeile().fortschritt, "");
}

TEST_F(Animator, SiderealStepsKeepTheStarsWhileThePlanetsMove) {
  a().zurueck = false;
  const double lst = e().zeitort().sidereal_time;
  const double mars_ra = sky_->bodies().bodies()[mars].ra;
  animator_.start(false);
  ASSERT_TRUE(animator_.tick());
  ASSERT_TRUE(animator_.tick());
  EXPECT_NEAR(e().zeitort().sidereal_time, lst, 2e-4);  // hours: well under a second of time
  EXPECT_GT(std::abs(sky_->bodies().bodies()[mars].ra - mars_ra), 0.5);
}

TEST_F(Animator, StoppingReturnsToTheStartWhenAsked) {
  const tzeitort start = e().zeitort();
  animator_.start(true);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(animator_.tick());
  EXPECT_LT(e().zeitort().mjd, start.mjd - 4);
  animator_.start(true);  // the start command stops a running animation
  EXPECT_FALSE(e().flags().animationlaeuft);
  EXPECT_NEAR(e().zeitort().mjd, start.mjd, 1e-9);
  EXPECT_EQ(e().zeitort().day, start.day);
  EXPECT_NEAR(e().zeitort().local_time, start.local_time, 1e-9);
}

TEST_F(Animator, LeavingTheValidDatesStopsAtTheLastValidStep) {
  a().zurueck = false;
  a().sternzeit = false;
  a().tage = 1;
  e().zeitort().zone = 0;
  set_instant_mjd(e().zeitort(), mjd_from_jd(7.25));
  animator_.start(true);
  EXPECT_TRUE(animator_.tick());   // JD 6.25
  EXPECT_TRUE(animator_.tick());   // JD 5.25
  EXPECT_FALSE(animator_.tick());  // JD 4.25 is refused
  EXPECT_FALSE(e().flags().animationlaeuft);
  EXPECT_NEAR(jd_from_mjd(e().zeitort().mjd), 5.25, 1e-6);
  EXPECT_TRUE(sky_->messages().contains("gültige Ergebnisse"));
}

TEST_F(Animator, SingleStepsMoveOnceEitherWay) {
  const double start = e().zeitort().mjd;
  animator_.single_step(false);
  EXPECT_NEAR(e().zeitort().mjd, start + kSiderealDay, 1e-6);
  animator_.single_step(true);
  animator_.single_step(true);
  EXPECT_NEAR(e().zeitort().mjd, start - kSiderealDay, 1e-6);
  EXPECT_FALSE(e().flags().animationlaeuft);
  EXPECT_EQ(view_.started, 0);
}

TEST_F(Animator, RecordsTheStartAndEveryFurtherInstant) {
  a().zurueck = false;
  a().sternzeit = false;
  a().tage = 2;
  ttrack_file_settings& b = sky_->k().bahndatei;
  b.objekte.fill(false);
  b.objekte[sonne] = b.objekte[mond] = true;
  e().set_track_file_open(true);
  animator_.start(false);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(animator_.tick());
  const ttrack_list& track = sky_->bodies().track();
  ASSERT_EQ(track.count(), 6u);
  std::set<double> instants;
  for (const auto& p : track) instants.insert(p.second->jd);
  EXPECT_EQ(instants.size(), 3u);
  EXPECT_NEAR(*instants.rbegin() - *instants.begin(), 4.0, 1e-6);
  EXPECT_EQ(track.name(0), "Sonne");
  EXPECT_EQ(track.name(1), "Mond");
}

// While an animation records, a chart that holds still keeps the drawn
// track and adds only each step's marks (across a new year it starts the
// kept track once more, with the old year's places brought to the new
// equinox); the horizon chart, which turns, draws its merged marks afresh.
// Either way the chart after many steps must be exactly what a full redraw
// of the whole track draws.
TEST_F(Animator, TheTrackDrawnStepByStepEqualsAFullRedraw) {
  struct tcase {
    const char* name;
    int kartenart;
    int kartenunterart;
    int year, month, day;  ///< the first instant
    double step_hours;     ///< 0: one day
    bool layered;          ///< the chart holds still: the track is kept as a layer
  };
  const tcase cases[] = {
      {"zoom", ka_zoom, 0, 2024, 3, 1, 0, true},
      {"north", ka_nordhimmel, 0, 2024, 3, 1, 0, true},
      {"south", ka_suedhimmel, 0, 2024, 3, 1, 0, true},
      {"overview", ka_horizont, 1, 2024, 3, 1, 0, true},
      {"overview, dense", ka_horizont, 1, 2024, 3, 1, 0.5, true},
      {"horizon (turns every step)", ka_horizont, 0, 2024, 3, 1, 0, false},
      {"horizon, dense (dots merged)", ka_horizont, 0, 2024, 3, 1, 0.5, false},
      {"overview across a new year (places re-precessed)", ka_horizont, 1, 2024, 12, 20, 0, true},
      {"north across a new year", ka_nordhimmel, 0, 2024, 12, 20, 0, true},
  };
  for (const tcase& c : cases) {
    SCOPED_TRACE(c.name);
    sky_->k().kartengroesse = 400;
    sky_->k().kartenart = c.kartenart;
    sky_->k().kartenunterart = c.kartenunterart;
    sky_->k().zoomkarte = {330.0, -10.0, 60.0};
    sky_->k().bahndatei = ttrack_file_settings{};
    sky_->k().bahndatei.intervall = 3;
    sky_->k().bahndatei.uhrzeit = true;
    a() = tanimation{};
    a().zurueck = false;
    a().sternzeit = false;
    if (c.step_hours > 0) {
      a().tage = 0;
      a().zeitschritt = hours_to_packed(c.step_hours);
    } else {
      a().tage = 1;
    }
    sky_->bodies().track().clear();
    sky_->set_utc(c.year, c.month, c.day, 20.0);
    e().set_track_file_open(true);
    animator_.start(false);
    for (int i = 0; i < 25; ++i) ASSERT_TRUE(animator_.tick());
    ASSERT_GT(sky_->bodies().track().count(), 200u);
    EXPECT_EQ(sky_->bodies().track_layer().marks_held() > 0, c.layered);
    const QImage stepwise = e().bitmap().copy();
    // The same instant drawn afresh, the whole track at once.
    e().flags().animationlaeuft = false;
    e().flags().bildneu = true;
    e().karteZeichnen();
    e().flags().animationlaeuft = true;
    EXPECT_TRUE(stepwise == e().bitmap()) << "the chart differs from a full redraw";
    EXPECT_EQ(sky_->bodies().track_layer().marks_held(), 0u) << "a full redraw frees the layer";
    animator_.stop();
    e().set_track_file_open(false);
  }
}

TEST_F(Animator, MovesOnWhenNothingIsRecorded) {
  a().zurueck = false;
  sky_->k().bahndatei.objekte.fill(false);
  e().set_track_file_open(true);
  const double start = e().zeitort().mjd;
  animator_.start(false);
  ASSERT_TRUE(animator_.tick());  // the first tick stays at the start
  ASSERT_TRUE(animator_.tick());
  ASSERT_TRUE(animator_.tick());
  EXPECT_TRUE(sky_->bodies().track().empty());
  EXPECT_NEAR(e().zeitort().mjd, start + 2 * kSiderealDay, 1e-6);
}

TEST_F(Animator, NewSettingsReachTheRunningTimer) {
  animator_.start(false);
  a().intervall = 25;
  animator_.settings_changed();
  EXPECT_EQ(view_.interval, 250);
}

}  // namespace
}  // namespace sdro
