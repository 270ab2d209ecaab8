// The commands in the main window: captions, shortcuts, the home place and the overview.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QStringList>
#include <QTimer>
#include <QToolBar>

#include <fstream>

#include "app/dialogs/events/events_commands.h"
#include "app/dialogs/places/places_commands.h"
#include "app/main_window.h"
#include "app/tests/window_fixture.h"

namespace sdro {
namespace {

// Every test gets an empty star file and settings with a home place, Sydney, whose latitude is
// written with a decimal comma and is expected to be read as -33.87.
class CommandsTest : public testing::WindowFiles {
 protected:
  void SetUp() override {
    prepare(testing::twindow_data::empty_star_file,
            testing::window_settings(0, "[Home]\nGB=-33,87\nGL=-151.21\nName=Sydney\nTimeZone=10\n"));
  }
};

// The chart's popup menu keeps its order whichever subsystem adds its items first.
TEST_F(CommandsTest, PopupMenuShowsTheInformationBeforeTheDateEntry) {
  using tadd = void (*)(TKyr5Main&);
  // Adding the two subsystems in both orders must give the same popup menu.
  const struct {
    const char* name;
    tadd first;
    tadd second;
  } orders[] = {{"places first", add_places_commands, add_events_commands},
                {"events first", add_events_commands, add_places_commands}};
  for (const auto& order : orders) {
    SCOPED_TRACE(order.name);
    TKyr5Main w(cl);
    order.first(w);
    order.second(w);
    // start builds the menus and the popup from the registered commands.
    ASSERT_TRUE(w.start());
    QStringList captions;
    // Separators are skipped, so only the captions are compared.
    for (const QAction* a : w.commands().popup()->actions()) {
      if (!a->isSeparator()) captions << a->text();
    }
    EXPECT_EQ(captions, QStringList({"Info &Zeit und Ort", "Datum und Ort eingeben..."}));
    w.close();
  }
}

TEST_F(CommandsTest, MenusHoldTheCommandsWithTheirShortcuts) {
  TKyr5Main w(cl);
  add_places_commands(w);
  add_events_commands(w);
  ASSERT_TRUE(w.start());
  struct tcase {
    const char* german;
    QKeySequence key;
  } cases[] = {
      {"&Datum und Ort eingeben...", QKeySequence(Qt::CTRL | Qt::Key_D)},
      {"&Julianisches Datum...", QKeySequence(Qt::SHIFT | Qt::Key_D)},
      {"&Tagesbruchteil...", QKeySequence()},
      {"UT Eingeben...", QKeySequence(Qt::CTRL | Qt::Key_U)},
      {"&Ort wählen...", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"&Zurück zu Heimatort", QKeySequence()},
      {"Aktueller Ort als &Heimatort", QKeySequence()},
      {"A&uf Ereignis setzen...", QKeySequence()},
      {"&Zeit und Ort", QKeySequence(Qt::ALT | Qt::Key_F3)},
      {"Tagesübersicht Planeten", QKeySequence(Qt::Key_F3)},
  };
  for (const tcase& c : cases) {
    // Actions are looked up by their German caption; this still works after the language has been
    // toggled, as the checks below show.
    QAction* a = w.commands().action(c.german);
    ASSERT_TRUE(a) << c.german;
    EXPECT_EQ(a->shortcut(), c.key) << c.german;
  }
  w.toggle_language();
  EXPECT_EQ(w.commands().action("&Zurück zu Heimatort")->text(), "Ret&urn Home");
  EXPECT_EQ(w.commands().action("A&uf Ereignis setzen...")->text(), "&Set Time on Event...");

  // "Zurück zu Heimatort" takes the home place of the settings file.
  w.commands().action("&Zurück zu Heimatort")->trigger();
  EXPECT_EQ(w.engine().zeitort().place_name, "Sydney");
  EXPECT_DOUBLE_EQ(w.engine().zeitort().latitude, -33.87);
  EXPECT_DOUBLE_EQ(w.engine().zeitort().longitude, -151.21);
  EXPECT_EQ(w.engine().zeitort().zone, 10);

  // The chart's popup menu and a tool button open the information in full mode.
  w.toggle_language();
  QAction* info = nullptr;
  for (QAction* a : w.commands().popup()->actions()) {
    if (a->text() == "Info &Zeit und Ort") info = a;
  }
  ASSERT_TRUE(info);
  QAction* tool = nullptr;
  for (QAction* a : w.tool_bar()->actions()) {
    if (a->text() == "Information zu Zeit u. Ort") tool = a;
  }
  ASSERT_TRUE(tool);
  for (QAction* a : {info, tool}) {
    QString title;
    // The timer fires while the modal dialog's event loop runs: it records the title and rejects
    // the dialog, which lets trigger() return.
    QTimer::singleShot(50, [&title] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        title = d->windowTitle();
        d->reject();
      }
    });
    a->trigger();
    EXPECT_EQ(title, "Informationen über Einstellungen, Ort, und Zeit");
  }

  // F3 shows the overview and hides it again.
  QAction* f3 = w.commands().action("Tagesübersicht Planeten");
  f3->trigger();
  // refresh updates the checked state from the command's predicate, which follows the overview's
  // visibility.
  w.commands().refresh();
  EXPECT_TRUE(f3->isChecked());
  f3->trigger();
  w.commands().refresh();
  EXPECT_FALSE(f3->isChecked());
  w.close();
}

}  // namespace
}  // namespace sdro
