// The theory selection in the main window: the settings-menu items and their
// ticks, the theory panels of the status line and their clicks, on the
// offscreen platform with stand-in theory libraries that only identify
// themselves.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include <fstream>
#include <memory>
#include <vector>

#include "app/main_window.h"
#include "app/tests/window_fixture.h"
#include "app/theory_commands.h"
#include "ephem/theory_libraries.h"
#include "ephem/theory_selection.h"

namespace sdro {
namespace {

// Identification answers for the pings set in libraries(); answers_0 is the wrong code.
std::int32_t answers_112() { return 112; }
std::int32_t answers_113() { return 113; }
std::int32_t answers_17() { return 17; }
std::int32_t answers_0() { return 0; }
// Sets every coordinate to zero, which is enough for a lunar library that only has to be present.
void moon_at_origin(double, double* x, double* y, double* z, double) { *x = *y = *z = 0.0; }

// Libraries that answer the identification as given (a wrong code or no
// library at all makes a library unusable).
ttheorylibraries libraries(bool d, bool c, bool elp) {
  ttheorylibraries l;
  l.ping_d = d ? answers_112 : answers_0;
  // The C ping gets nullptr instead of a wrong code, so this case covers an absent library.
  l.ping_c = c ? answers_113 : nullptr;
  l.ping_elp = elp ? answers_17 : answers_0;
  l.elp82b = moon_at_origin;
  return l;
}

// Notes each recomputation of the chart's positions and the planetary theory
// it was made with.
class trecompute_log : public tcomponent {
 public:
  explicit trecompute_log(std::vector<int>& log) : log_(log) {}
  std::string_view name() const override { return "recompute log"; }
  // Records the planet theory in force each time the engine asks the components to compute
  // positions.
  void compute_positions(tengine& e) override { log_.push_back(e.config().theorie.planet_theory); }

 private:
  // The vector must outlive the component; the fixture's recomputed member does, because each
  // window is closed inside its test.
  std::vector<int>& log_;
};

// The German captions are the keys of commands().action, also after the language has been
// switched.
constexpr const char* kNewcomb = "Newcombsche Theorien verwenden";
constexpr const char* kVsopD = "VSOP87 D verwenden";
constexpr const char* kVsopC = "VSOP87 C verwenden";
constexpr const char* kElp = "ELP2000-Mondtheorie verwenden";

class TheoryCommandsTest : public testing::WindowFiles {
 protected:
  // An empty star file and English settings (language 1): the window starts on its fallbacks and
  // the captions read in English.
  void SetUp() override { prepare(testing::twindow_data::empty_star_file, testing::window_settings(1)); }

  // A started window with the theory commands, past its first paint (from
  // then on every cycle refreshes the status line).
  std::unique_ptr<TKyr5Main> open(const ttheorylibraries& libs) {
    scope.reset();  // scopes nest: the previous one ends first
    // The scoped libraries stay in place for the window's whole life and are removed again in
    // TearDown.
    scope = std::make_unique<tscopedtheorylibraries>(libs);
    auto w = std::make_unique<TKyr5Main>(cl);
    w->engine().add_component(std::make_unique<trecompute_log>(recomputed));
    add_theory_commands(*w);
    EXPECT_TRUE(w->start());
    // Events are pumped up to 50 times until the start phase ends; the log is then cleared, so
    // only recomputations caused by the test count.
    for (int i = 0; i < 50 && w->engine().flags().startphase; ++i) QApplication::processEvents();
    EXPECT_FALSE(w->engine().flags().startphase);
    recomputed.clear();
    return w;
  }

  void TearDown() override { scope.reset(); }

  std::unique_ptr<tscopedtheorylibraries> scope;
  std::vector<int> recomputed;
};

// A press and a release at the centre, sent straight to the widget, so the panel handles a full
// left click.
void click(QWidget& widget) {
  const QPointF at = widget.rect().center();
  const QPointF global = widget.mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
  QApplication::sendEvent(&widget, &release);
}

// The ticks of the three planetary items and the lunar item as "NDC-L".
std::string ticks(TKyr5Main& w) {
  std::string s;
  for (const char* item : {kNewcomb, kVsopD, kVsopC, kElp}) {
    QAction* a = w.commands().action(item);
    if (!a) return "missing " + std::string(item);
    // kElp is compared by pointer, which holds because the loop walks the same constants.
    if (item == kElp) s += '-';
    s += a->isChecked() ? 'x' : '.';
  }
  return s;
}

std::string panels(TKyr5Main& w) {
  return w.planet_theory_panel().text().toStdString() + " / " +
         w.lunar_theory_panel().text().toStdString();
}

TEST_F(TheoryCommandsTest, MenuItemsTickAndPanelsFollowTheSelection) {
  auto w = open(libraries(true, true, true));
  // x marks a ticked item, in the order Newcomb, D, C, then the lunar item after the dash.
  ASSERT_EQ(ticks(*w), ".x.-.");  // plantheod answered: VSOP87 D from the start
  EXPECT_EQ(panels(*w), "VSOP87 D / Brown");
  // theory is planet_theory: 0 Newcomb, 1 VSOP87 D, 2 VSOP87 C, matching the names array of the
  // cycling test.
  const struct {
    const char* item;
    const char* ticks;
    const char* panels;
    int theory;
  } steps[] = {
      {kVsopC, "..x-.", "VSOP87 C / Brown", 2},
      {kVsopC, "x..-.", "Newcomb / Brown", 0},  // unticking falls back to the own series
      {kNewcomb, "x..-.", "Newcomb / Brown", 0},
      {kVsopD, ".x.-.", "VSOP87 D / Brown", 1},
      {kElp, ".x.-x", "VSOP87 D / ELP-2000/82", 1},
      {kNewcomb, "x..-x", "Newcomb / ELP-2000/82", 0},
      {kElp, "x..-.", "Newcomb / Brown", 0},
  };
  // The steps run in order on one window, so each expectation depends on the previous trigger; for
  // example, the second kVsopC unticks C and falls back to Newcomb, and kNewcomb then leaves
  // Newcomb ticked.
  for (const auto& s : steps) {
    w->commands().action(s.item)->trigger();
    EXPECT_EQ(ticks(*w), s.ticks) << "after " << s.item;
    EXPECT_EQ(panels(*w), s.panels) << "after " << s.item;
    EXPECT_EQ(w->engine().config().theorie.planet_theory, s.theory) << "after " << s.item;
  }
  w->close();
}

TEST_F(TheoryCommandsTest, MenuCaptionsInBothLanguages) {
  auto w = open(libraries(true, true, true));
  const struct {
    const char* german;
    const char* english;
  } items[] = {
      {kNewcomb, "Use Newcomb Theories"},
      {kVsopD, "Use VSOP87 D"},
      {kVsopC, "Use VSOP87 C"},
      {kElp, "Use ELP2000-Moon Theory"},
  };
  QMenu* settings = w->commands().menu(tmenu::einstellungen);
  for (const auto& i : items) {
    QAction* a = w->commands().action(i.german);
    ASSERT_TRUE(a) << i.german;
    EXPECT_EQ(a->text(), i.english);
    EXPECT_TRUE(settings->actions().contains(a)) << i.german;
    EXPECT_TRUE(a->isCheckable());
  }
  // The settings file chose English, so the menu title starts in English.
  EXPECT_EQ(settings->title(), "&Settings");
  w->toggle_language();
  for (const auto& i : items) EXPECT_EQ(w->commands().action(i.german)->text(), i.german);
  EXPECT_EQ(settings->title(), "&Einstellungen");
  // The language switch changes only the captions; the ticks and panel texts stay as they were.
  EXPECT_EQ(ticks(*w), ".x.-.");
  EXPECT_EQ(panels(*w), "VSOP87 D / Brown");  // the same texts in German
  w->close();
}

TEST_F(TheoryCommandsTest, PlanetaryPanelCyclesThroughTheUsableTheories) {
  const struct {
    bool d, c;
    std::vector<int> theories;  // at the start, then after each click
  } cases[] = {
      {true, true, {1, 2, 0, 1, 2, 0}},
      {true, false, {1, 0, 1, 0}},
      {false, true, {0, 2, 0, 2}},
      {false, false, {0, 0, 0}},
  };
  // Each case opens a fresh window: with D and C the clicks cycle 1, 2, 0; with D only 1, 0; with
  // C only 0, 2; with neither the theory stays 0.
  for (const auto& c : cases) {
    auto w = open(libraries(c.d, c.c, false));
    const char* names[] = {"Newcomb", "VSOP87 D", "VSOP87 C"};
    for (std::size_t i = 0; i < c.theories.size(); ++i) {
      // The first entry is the starting state, so no click comes before it.
      if (i > 0) click(w->planet_theory_panel());
      const int theory = c.theories[i];
      EXPECT_EQ(w->engine().config().theorie.planet_theory, theory) << c.d << c.c << " click " << i;
      EXPECT_EQ(w->planet_theory_panel().text().toStdString(), names[theory]);
      EXPECT_TRUE(w->commands().action(std::vector{kNewcomb, kVsopD, kVsopC}[theory])->isChecked());
    }
    w->close();
  }
}

// With no planetary library, only the lunar library decides whether the panel click and the item
// switch to ELP; without it both stay on Brown.
TEST_F(TheoryCommandsTest, LunarPanelAndItemToggleOnlyWithTheLunarLibrary) {
  for (const bool elp : {true, false}) {
    auto w = open(libraries(false, false, elp));
    const char* on = elp ? "ELP-2000/82" : "Brown";
    click(w->lunar_theory_panel());
    EXPECT_EQ(w->lunar_theory_panel().text().toStdString(), on);
    EXPECT_EQ(w->engine().config().theorie.lunar_library, elp ? 1 : 0);
    EXPECT_EQ(w->commands().action(kElp)->isChecked(), elp);
    // Two triggers bring the panel and the item back to their state after the click.
    w->commands().action(kElp)->trigger();
    EXPECT_EQ(w->lunar_theory_panel().text().toStdString(), "Brown");
    EXPECT_FALSE(w->commands().action(kElp)->isChecked());
    w->commands().action(kElp)->trigger();
    EXPECT_EQ(w->lunar_theory_panel().text().toStdString(), on);
    EXPECT_EQ(w->planet_theory_panel().text().toStdString(), "Newcomb");  // untouched
    w->close();
  }
}

TEST_F(TheoryCommandsTest, WithoutLibrariesEveryRequestChangesNothing) {
  auto w = open(libraries(false, false, false));
  tengine& e = w->engine();
  // The undo count before the requests, so the test can show that none of them added an entry.
  const std::size_t undo_before = e.undo().count();
  for (const char* item : {kVsopD, kVsopC, kNewcomb, kElp}) w->commands().action(item)->trigger();
  click(w->planet_theory_panel());
  click(w->lunar_theory_panel());
  // None of the requests caused a recomputation or an undo entry, and the ticks and panels keep
  // their fallbacks.
  EXPECT_TRUE(recomputed.empty());
  EXPECT_EQ(e.undo().count(), undo_before);
  EXPECT_EQ(ticks(*w), "x..-.");
  EXPECT_EQ(panels(*w), "Newcomb / Brown");
  w->close();
}

TEST_F(TheoryCommandsTest, EachChangeRecomputesTheChartWithTheNewTheory) {
  // Only D is usable: each accepted change recomputes once with the new theory, and a request that
  // changes nothing, like the second kVsopC, adds no entry.
  auto w = open(libraries(true, false, false));
  w->commands().action(kNewcomb)->trigger();  // 1 -> 0
  click(w->planet_theory_panel());            // 0 -> 1
  w->commands().action(kVsopC)->trigger();    // 2 refused: the own series, 1 -> 0
  w->commands().action(kVsopC)->trigger();    // refused again: stays 0
  w->commands().action(kVsopD)->trigger();    // 0 -> 1
  EXPECT_EQ(recomputed, (std::vector<int>{0, 1, 0, 1}));
  // The recomputations are done by the time the triggers return, so no recomputation is left
  // pending.
  EXPECT_FALSE(w->engine().flags().positionenneu);
  EXPECT_EQ(ticks(*w), ".x.-.");
  w->close();
}

TEST_F(TheoryCommandsTest, OnlyALeftClickOnThePanelCounts) {
  auto w = open(libraries(true, true, false));
  QLabel& panel = w->planet_theory_panel();
  const QPointF inside = panel.rect().center();
  // Five pixels right of the panel, used to release the mouse after dragging away.
  const QPointF outside(panel.width() + 5.0, inside.y());
  const auto send = [&panel](QEvent::Type type, QPointF at, Qt::MouseButton button) {
    QMouseEvent event(type, at, panel.mapToGlobal(at), button,
                      type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &event);
  };
  // A right click, a left press released outside and a release with no press before it all leave
  // the theory at D; only the full left click below moves it to C.
  send(QEvent::MouseButtonPress, inside, Qt::RightButton);
  send(QEvent::MouseButtonRelease, inside, Qt::RightButton);
  send(QEvent::MouseButtonPress, inside, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, outside, Qt::LeftButton);  // dragged away
  send(QEvent::MouseButtonRelease, inside, Qt::LeftButton);   // no press before it
  EXPECT_EQ(w->engine().config().theorie.planet_theory, theorie_vsop87d);
  click(panel);
  EXPECT_EQ(w->engine().config().theorie.planet_theory, theorie_vsop87c);
  w->close();
}

}  // namespace
}  // namespace sdro
