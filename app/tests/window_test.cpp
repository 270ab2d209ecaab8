// The main window on the offscreen platform: start, menus in the settings'
// language, and commands that run through the engine.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include <fstream>

#include "app/main_window.h"
#include "app/tests/window_fixture.h"

namespace sdro {
namespace {

// Each test gets its files from WindowFiles with an empty star file and window_settings(1), which
// the first test shows to start in English; the tests build their windows from the fixture's `cl`
// and read back from its `dir`.
class WindowTest : public testing::WindowFiles {
 protected:
  void SetUp() override { prepare(testing::twindow_data::empty_star_file, testing::window_settings(1)); }
};

// Only visible top-level menus are counted, in menu-bar order and with their ampersands, so hidden
// menus never enter the comparisons.
QStringList menu_titles(QMainWindow& w) {
  QStringList titles;
  for (QAction* a : w.menuBar()->actions()) {
    if (a->isVisible()) titles << a->text();
  }
  return titles;
}

// After toggle_language the command is still found by its German caption; triggering it ticks it,
// and a command without an English caption keeps its German text.
TEST_F(WindowTest, StartsInTheLanguageOfTheSettingsAndSwitches) {
  TKyr5Main w(cl);
  ASSERT_TRUE(w.start());
  EXPECT_EQ(menu_titles(w), (QStringList{"&File", "&Configuration", "&?"}));
  w.toggle_language();
  EXPECT_EQ(menu_titles(w), (QStringList{"&Datei", "K&onfiguration", "&?"}));
  QAction* english = w.commands().action("Englische Version");
  ASSERT_TRUE(english);
  EXPECT_FALSE(english->isChecked());
  english->trigger();
  EXPECT_TRUE(english->isChecked());
  EXPECT_EQ(w.commands().action("Datei &neu")->text(), "Datei &neu") << "no English caption: German stays";
  w.close();
}

// The caption is looked up as spelled in the command table; each trigger flips the engine's
// berechnungein flag, which starts on.
TEST_F(WindowTest, F2SuspendsAndResumesTheCalculation) {
  TKyr5Main w(cl);
  ASSERT_TRUE(w.start());
  QAction* f2 = w.commands().action("Berechung &aussetzen");
  ASSERT_TRUE(f2);
  EXPECT_EQ(f2->shortcut(), QKeySequence(Qt::Key_F2));
  f2->trigger();
  EXPECT_FALSE(w.engine().flags().berechnungein);
  f2->trigger();
  EXPECT_TRUE(w.engine().flags().berechnungein);
  w.close();
}

// The inner scope ends the window's life before the file is read, so the settings have been
// written by then; the test checks a changed value, the data path and that FirstRun is stored as
// false.
TEST_F(WindowTest, OrderlyEndWritesTheSettingsFile) {
  {
    TKyr5Main w(cl);
    ASSERT_TRUE(w.start());
    w.engine().settings().turn_maps = 33;
    w.close();
  }
  const tinifile ini = tinifile::load(dir / "sdro32.ini");
  EXPECT_EQ(ini.read_integer("Settings", "TurnMaps", 0), 33);
  EXPECT_EQ(ini.read_string("Daten", "Path", ""), (dir / "data").string());
  EXPECT_FALSE(ini.read_bool("Settings", "FirstRun", true));
}

}  // namespace
}  // namespace sdro
