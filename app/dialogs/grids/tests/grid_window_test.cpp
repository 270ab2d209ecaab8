// The grid commands in the main window and the horizon editor: toggles with
// their check marks, the planetographic grid view of a body, and the
// editor's edits, refusals, undo and files, in both languages.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "app/dialogs/grids/grid_commands.h"
#include "app/dialogs/grids/horizon_editor.h"
#include "app/main_window.h"
#include "app/tests/window_fixture.h"
#include "astro/chart_kind.h"
#include "astro/file_io.h"
#include "astro/language.h"
#include "engine/components/bodies_component.h"
#include "engine/components/grids_component.h"
#include "engine/components/local_horizon_component.h"
#include "engine/components/planet_grid_component.h"
#include "engine/components/sky_chart_component.h"
#include "engine/components/stars_component.h"
#include "state/messages.h"
#include "testing/fresh_folder.h"

namespace sdro {
namespace {

// A profile with every entry, including 360, set to h.
thorizon_profile flat(double h) {
  thorizon_profile p{};
  p.fill(h);
  return p;
}

// Counts exact matches; exact comparison holds here because the values are assigned, not computed.
int raised(const thorizon_profile& p, double h) {
  int n = 0;
  for (const double v : p) n += v == h;
  return n;
}

TEST(HorizonEditor, RangeSelectionUniformAndUndo) {
  LanguageScope german_texts(german);
  tscripted_messages messages;
  // The dialog is never shown, so visibility is checked with isVisibleTo rather than isVisible.
  THorizonteditor d(messages, flat(1.0), 1.0);
  EXPECT_FALSE(d.undo()->isVisibleTo(&d));
  // Range across south: 350 … 359, 0 … 10 and entry 360.
  d.from()->setValue(350);
  d.to()->setValue(10);
  // The German text uses a decimal comma.
  d.range_value()->setText("12,5");
  d.use_range()->click();
  EXPECT_EQ(raised(d.profile(), 12.5), 22);
  EXPECT_EQ(d.list()->item(355)->text().toStdString(), " 355: 12.50");
  EXPECT_TRUE(d.undo()->isVisibleTo(&d));
  d.undo()->click();
  EXPECT_EQ(d.profile(), flat(1.0));
  EXPECT_FALSE(d.undo()->isVisibleTo(&d));
  // The selected entries (360 stands for 0).
  d.list()->item(5)->setSelected(true);
  d.list()->item(360)->setSelected(true);
  d.range_value()->setText("30");
  d.use_selection()->click();
  EXPECT_EQ(d.profile()[0], 30.0);
  EXPECT_EQ(d.profile()[5], 30.0);
  EXPECT_EQ(d.profile()[360], 30.0);
  EXPECT_EQ(raised(d.profile(), 30.0), 3);
  // The uniform elevation sets everything and is handed back.
  d.uniform_value()->setText("4");
  d.use_uniform()->click();
  EXPECT_EQ(d.profile(), flat(4.0));
  EXPECT_EQ(d.horizontanhebung(), 4.0);
  // The step buttons.
  d.from()->setValue(0);
  d.to()->setValue(10);
  d.step_forward()->click();
  EXPECT_EQ(d.from()->value(), 10);
  EXPECT_EQ(d.to()->value(), 20);
  // From 10 to 20, back once gives 0 to 10 and back again wraps to 350 to 0.
  d.step_back()->click();
  d.step_back()->click();
  EXPECT_EQ(d.from()->value(), 350);
  EXPECT_EQ(d.to()->value(), 0);
  // Every input above was valid, so no warning was shown.
  EXPECT_TRUE(messages.records().empty());
}

TEST(HorizonEditor, ValuesOutsideTheRangeChangeNothing) {
  for (const tlanguage language : {german, english}) {
    LanguageScope scope(language);
    tscripted_messages messages;
    THorizonteditor d(messages, flat(2.0), 2.0);
    // Five bad texts in two fields give ten refusals per language, each with a warning and no
    // change.
    for (const char* bad : {"89", "-1", "abc", "", "nan"}) {
      d.range_value()->setText(bad);
      d.use_range()->click();
      d.uniform_value()->setText(bad);
      d.use_uniform()->click();
    }
    EXPECT_EQ(d.profile(), flat(2.0));
    EXPECT_EQ(d.horizontanhebung(), 2.0);
    EXPECT_FALSE(d.undo()->isVisibleTo(&d));
    // The message service is created afresh for each language, so the count does not add up across
    // the loop.
    ASSERT_EQ(messages.records().size(), 10u);
    EXPECT_EQ(messages.records()[0].text, language == german ? "Bitte Werte zwischen 0 und 88 eingeben!"
                                                               : "Please enter values between 0 and 88!");
  }
}

TEST(HorizonEditor, FilesOpenedAndSaved) {
  const auto dir = sdro::testing::fresh_folder();
  LanguageScope scope(english);
  tscripted_messages messages;
  thorizon_profile hill = flat(3.0);
  // A hill of 25° from azimuth 60 to 80 on a 3° flat horizon.
  for (int i = 60; i <= 80; ++i) hill[static_cast<std::size_t>(i)] = 25.0;
  ASSERT_EQ(write_horizon_file(dir / "hill.hor", hill), "");
  std::string damaged = horizon_file_bytes(hill);
  // Cutting the file to 100 bytes makes reading fail.
  damaged.resize(100);
  ASSERT_TRUE(write_file_atomically(dir / "damaged.hor", damaged));

  THorizonteditor d(messages, flat(1.0), 1.0);
  // The failed load shows one error that names the file and leaves the profile at flat(1.0).
  d.open_file(dir / "damaged.hor");
  ASSERT_EQ(messages.records().size(), 1u);
  EXPECT_NE(messages.records()[0].text.find("damaged.hor\" was not loaded"), std::string::npos);
  EXPECT_EQ(d.profile(), flat(1.0));
  d.open_file(dir / "hill.hor");
  EXPECT_EQ(d.profile(), hill);
  EXPECT_TRUE(d.undo()->isVisibleTo(&d));
  // The saved bytes must equal a direct encoding of the hill, and the save shows no new message.
  d.save_file(dir / "copy.hor");
  EXPECT_EQ(read_whole_file(dir / "copy.hor"), horizon_file_bytes(hill));
  EXPECT_EQ(messages.records().size(), 1u);
}

class GridWindow : public testing::WindowFiles {
 protected:
  void SetUp() override { prepare(testing::twindow_data::shipped_catalogues, testing::window_settings(0)); }
  std::unique_ptr<TKyr5Main> window() {
    // The engine components are added before add_grid_commands and start().
    auto w = std::make_unique<TKyr5Main>(cl);
    add_stars_component(w->engine());
    add_sky_chart_component(w->engine());
    add_grids_component(w->engine());
    add_bodies_component(w->engine());
    add_local_horizon_component(w->engine());
    add_planet_grid_component(w->engine());
    add_grid_commands(*w);
    EXPECT_TRUE(w->start());
    return w;
  }
};

TEST_F(GridWindow, TogglesAndThePlanetGridView) {
  auto w = window();
  tengine& e = w->engine();
  struct ttoggle {
    const char* caption;
    QKeySequence key;
    bool tconfig_members::*member;
  };
  const ttoggle toggles[] = {
      {"&Horizontsystem", QKeySequence(Qt::Key_F6), &tconfig_members::gradnetzhorizont},
      {"&Äquatorsystem", QKeySequence(Qt::CTRL | Qt::Key_F6), &tconfig_members::gradnetzaequator},
      {"&Ekliptik darstellen", QKeySequence(Qt::SHIFT | Qt::Key_F6), &tconfig_members::gradnetzekliptik},
      {"Lokaler Horizont", QKeySequence(Qt::ALT | Qt::Key_F6), &tconfig_members::lokalerhorizont},
  };
  for (const ttoggle& t : toggles) {
    // Actions are looked up by their German captions.
    QAction* a = w->commands().action(t.caption);
    ASSERT_NE(a, nullptr) << t.caption;
    EXPECT_EQ(a->shortcut(), t.key);
    // Each toggle is checked by flipping: the member must change, and after refresh() the check
    // mark must follow it.
    const bool before = e.config().*t.member;
    a->trigger();
    EXPECT_NE(e.config().*t.member, before) << t.caption;
    w->commands().refresh();
    EXPECT_EQ(a->isChecked(), e.config().*t.member) << t.caption;
  }
  // The tool buttons stay pressed while their grid is on.
  for (const char* hint : {"Gradnetz äquatorial", "Gradnetz Horizontsystem", "Ekliptik zeichnen"}) {
    QAction* tool = w->commands().action(hint);
    ASSERT_NE(tool, nullptr) << hint;
    EXPECT_TRUE(tool->isChecked()) << hint;
  }
  // The tool button flips the same member, so the menu entry loses its check mark too.
  w->commands().action("Gradnetz äquatorial")->trigger();
  EXPECT_FALSE(e.config().gradnetzaequator);
  w->commands().refresh();
  EXPECT_FALSE(w->commands().action("&Äquatorsystem")->isChecked());
  // "&Gradnetz für" → Mars: chart kind 300 with the body, the disc drawn.
  QAction* mars = w->commands().action("M&ars");
  ASSERT_NE(mars, nullptr);
  mars->trigger();
  EXPECT_EQ(e.config().kartenart, ka_gradnetz);
  // Mars is index 3 in the body list.
  EXPECT_EQ(e.config().gradnetzkoerper, 3);
  w->commands().refresh();
  EXPECT_TRUE(mars->isChecked());
  const int d = e.config().kartengroesse;
  // The centre pixel is derived from the chart size; for a size of 600 it is 0.9 × 300 + 10.5 =
  // 280.5, truncated to 280.
  const int centre = static_cast<int>(0.9 * (d / 2) + 10.5);
  // The planet disc must be painted at the centre, while a pixel near the top-right corner stays
  // black.
  EXPECT_NE(e.bitmap().pixelColor(centre, centre), QColor(0, 0, 0));
  EXPECT_EQ(e.bitmap().pixelColor(d - 2, 3), QColor(0, 0, 0));
  w->close();
}

}  // namespace
}  // namespace sdro
