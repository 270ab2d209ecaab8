// The Earth map and the solar-eclipse map in the main window: the loader,
// the two chart commands, and a click on the central line that takes its
// place and instant for the chart.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <filesystem>
#include <functional>

#include "app/dialogs/animation/animation_window.h"
#include "app/dialogs/chart/central_point_dialog.h"
#include "app/dialogs/chart/chart_commands.h"
#include "app/dialogs/chart/earth_map_commands.h"
#include "app/chart_view.h"
#include "app/main_window.h"
#include "app/tests/window_fixture.h"
#include "astro/chart_kind.h"
#include "chart/eclipse_map.h"
#include "chart/surface/rnd.h"
#include "engine/components/bodies_component.h"
#include "engine/components/earth_map_component.h"
#include "engine/components/eclipse_map_component.h"
#include "engine/components/solar_eclipse_component.h"
#include "engine/components/sky_chart_component.h"
#include "engine/components/stars_component.h"
#include "testing/shipped_data.h"

namespace sdro {
namespace {

// Adds the bodies, Earth-map and eclipse-map components and the Earth-map commands to the chart
// setup.
class EarthMapWindow : public testing::WindowFiles {
 protected:
  void SetUp() override {
    prepare(testing::twindow_data::shipped_catalogues, testing::window_settings(0));  // with the Earth map
  }
  std::unique_ptr<TKyr5Main> window() {
    auto w = std::make_unique<TKyr5Main>(cl);
    add_stars_component(w->engine());
    add_sky_chart_component(w->engine());
    add_bodies_component(w->engine());
    add_earth_map_component(w->engine());
    add_eclipse_map_component(w->engine());
    add_chart_commands(*w);
    add_earth_map_commands(*w);
    EXPECT_TRUE(w->start());
    return w;
  }
};

TEST_F(EarthMapWindow, LoaderThenTheEarthCommandDrawsTheMap) {
  auto w = window();
  tengine& e = w->engine();
  // The map is loaded before the command is used; the assert stops the test if loading failed.
  run_earth_map_loader(*w);
  ASSERT_TRUE(earth_map_component(e)->map());
  QAction* earth = w->commands().action("&Erde");
  ASSERT_TRUE(earth);
  EXPECT_EQ(earth->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
  earth->trigger();
  EXPECT_EQ(e.config().kartenart, ka_erdkarte);
  w->commands().refresh();
  EXPECT_TRUE(earth->isChecked());
  // Coastlines are drawn: black pixels on the map.
  const int d = e.config().kartengroesse;
  int black = 0;
  // Every second pixel of the upper half of the bitmap is sampled, and black ones are counted.
  for (int y = 0; y < d / 2; y += 2) {
    for (int x = 0; x < d; x += 2) black += e.bitmap().pixel(x, y) == qRgb(0, 0, 0);
  }
  EXPECT_GT(black, 100);
  w->close();
}

TEST_F(EarthMapWindow, LoaderPausesRealTimeAndForbidsTheAnimationWhileItReads) {
  auto w = window();
  add_animation_commands(*w);
  tengine& e = w->engine();
  e.config().echtzeit = true;
  bool seen = false;
  // A zero-delay single shot runs while the loader pumps events, so it sees the state during
  // loading.
  QTimer::singleShot(0, w.get(), [&] {  // runs from the loader's event pump
    seen = true;
    EXPECT_TRUE(earth_map_component(e)->loading());
    EXPECT_FALSE(e.config().echtzeit);
    w->commands().refresh();
    EXPECT_FALSE(w->commands().action("&Animation ein")->isEnabled());
  });
  run_earth_map_loader(*w);
  EXPECT_TRUE(seen);
  // Real time is switched on again once loading ends.
  EXPECT_TRUE(e.config().echtzeit);
  // Real time is switched off by hand so that the animation command can be checked as enabled
  // again.
  e.config().echtzeit = false;
  w->commands().refresh();
  EXPECT_TRUE(w->commands().action("&Animation ein")->isEnabled());
  w->close();
}

TEST_F(EarthMapWindow, ClickOnTheCentralLineTakesItsPlaceAndInstant) {
  auto w = window();
  tengine& e = w->engine();
  // The next eclipse after 2026-08-01 is the total eclipse of 2026-08-12.
  e.zeitort().day = 1;
  e.zeitort().month = 8;
  e.zeitort().year = 2026;
  // Recomputes the instant from the date fields just set.
  e.complete_instant();
  e.config().finsternisauswahl = 0;
  w->commands().action("Sonnen&finsternis")->trigger();
  ASSERT_EQ(e.config().kartenart, ka_sonnenfinsternis);
  const auto& track = solar_eclipse_component(e)->last().track();
  ASSERT_FALSE(track.empty());
  const tfinsternisergebnis* central = nullptr;
  for (const auto& r : track) {
    // The first total point of the track whose latitude lies within ±70 degrees.
    if (r.type == eclipse_total && std::abs(r.latitude) < 70.0) {
      central = &r;
      break;
    }
  }
  ASSERT_TRUE(central);
  // k is pixels per degree: the map's width spans 360 degrees, so with a diameter of 720, k = 2,
  // and longitude -30, latitude 40 give x = 420, y = 100.
  const double k = e.config().kartengroesse / 360.0;
  const int x = rnd((180.0 - central->longitude) * k), y = rnd((90.0 - central->latitude) * k);
  // Neighbouring moments lie a pixel or two apart: the first in the box is taken.
  const int hit = central_line_hit(track, k, x, y);
  ASSERT_GE(hit, 0);
  const tfinsternisergebnis point = track[static_cast<std::size_t>(hit)];
  // The point hit may be a neighbour of the one aimed at, within five minutes of time.
  EXPECT_LE(std::abs(point.mjd - central->mjd), 5.0 / 1440.0);
  bool use_shown = false;
  // The point dialog opens modally from on_click, so a timer finds it, notes whether its use
  // button is visible and clicks it.
  QTimer::singleShot(50, [&] {
    auto* d = qobject_cast<TPunktZentrallinie*>(QApplication::activeModalWidget());
    ASSERT_TRUE(d);
    use_shown = d->use_button()->isVisible();
    d->use_button()->click();
  });
  w->chart_view().on_click(x, y);
  EXPECT_TRUE(use_shown);
  // Using the point sets the place and the instant to those of the track point.
  EXPECT_NEAR(e.zeitort().latitude, point.latitude, 1e-9);
  EXPECT_NEAR(e.zeitort().longitude, point.longitude, 1e-9);
  EXPECT_NEAR(e.zeitort().mjd, point.mjd, 1e-6);
  EXPECT_EQ(e.zeitort().year, 2026);
  w->close();
}

}  // namespace
}  // namespace sdro
