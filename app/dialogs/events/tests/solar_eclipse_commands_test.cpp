// The solar-eclipse commands: the menu items and the filter, the search in
// the running window without touching the chart, the dialog of the eclipse
// found with its local circumstances, taking its date, and the question
// before moving a date that lies in the last eclipse.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>

#include "app/dialogs/events/solar_eclipse_commands.h"
#include "app/dialogs/events/solar_eclipse_dialog.h"
#include "app/dialogs/places/places_commands.h"
#include "app/main_window.h"
#include "app/running_window.h"
#include "app/tests/window_fixture.h"
#include "astro/calendar.h"
#include "engine/components/solar_eclipse_component.h"

namespace sdro {
namespace {

class SolarEclipseCommands : public testing::WindowFiles {
 protected:
  void SetUp() override {
    prepare(testing::twindow_data::empty_star_file,
            testing::window_settings(0, "[Home]\nGB=51,3167\nGL=-9.5\nName=Kassel\nTimeZone=1\n"));
  }
  /// Puts the chart at Kassel on the date (noon, zone 1, summer time).
  static void set_date(TKyr5Main& w, int year, int month, int day) {
    tzeitort z = w.engine().zeitort();
    z.year = year;
    z.month = month;
    z.day = day;
    z.local_time = 12.0;
    z.zone = 1;
    z.daylight_saving = 1;
    z.latitude = 51.3167;
    z.longitude = -9.5;
    z.place_name = "Kassel";
    take_instant(w, z);
  }
};

/// Answers every modal window that opens while `run` runs with `answer`,
/// looking every `interval_ms` (0: at every pass of the event loop).
void with_answers(const std::function<void(QWidget*)>& answer, const std::function<void()>& run,
                  int interval_ms = 20) {
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&answer] {
    if (QWidget* modal = QApplication::activeModalWidget()) answer(modal);
  });
  timer.start(interval_ms);
  run();
}

TEST_F(SolarEclipseCommands, MenuAndFilter) {
  TKyr5Main w(cl);
  add_solar_eclipse_commands(w);
  ASSERT_TRUE(w.start());
  ASSERT_TRUE(w.commands().action("N&ächste Sonnenfinsternis..."));
  QAction* total = w.commands().action("Nur totale");
  ASSERT_TRUE(total);
  total->trigger();
  EXPECT_EQ(w.engine().config().finsternisauswahl, filter_total);
  w.commands().refresh();
  EXPECT_TRUE(total->isChecked());
  EXPECT_FALSE(w.commands().action("Alle")->isChecked());
  w.toggle_language();
  EXPECT_EQ(w.commands().action("N&ächste Sonnenfinsternis...")->text(), "Next Solar Eclipse...");
  EXPECT_EQ(total->text(), "Only total");
  w.close();
}

TEST_F(SolarEclipseCommands, FindsTheNextEclipseInTheRunningWindowAndTakesItsDate) {
  TKyr5Main w(cl);
  add_places_commands(w);
  add_solar_eclipse_commands(w);
  ASSERT_TRUE(w.start());
  w.engine().config().finsternisauswahl = filter_alle;
  set_date(w, 2027, 7, 1);
  const double before = w.engine().zeitort().mjd;
  const long windows = TAbbrdlg::start_count();
  QString date, block;
  double mjd_while_open = 0.0;
  with_answers(
      [&](QWidget* modal) {
        if (auto* d = qobject_cast<tsolar_eclipse_found_dialog*>(modal)) {
          date = d->date_label().text();
          block = d->block_label().text();
          mjd_while_open = w.engine().zeitort().mjd;
          d->use_date_button().click();
        }
      },
      [&w] { w.commands().action("N&ächste Sonnenfinsternis...")->trigger(); });
  EXPECT_EQ(TAbbrdlg::start_count(), windows + 1);
  EXPECT_TRUE(date.startsWith("Nächste Sonnenfinsternis:")) << date.toStdString();
  EXPECT_TRUE(date.contains("2027")) << date.toStdString();
  EXPECT_TRUE(block.startsWith("Lokale Umstände: Partielle Finsternis M: 0,500")) << block.toStdString();
  EXPECT_TRUE(block.contains("1. Kontakt: ")) << block.toStdString();
  EXPECT_EQ(mjd_while_open, before);  // the search left the chart alone
  const tsolar_eclipse_component* c = solar_eclipse_component(w.engine());
  ASSERT_TRUE(c);
  // "&Datum übernehmen": the chart's instant is the first moment of the eclipse.
  EXPECT_NEAR(w.engine().zeitort().mjd, c->last().track().front().mjd, 1e-6);
  EXPECT_TRUE(c->reuse_track);
  EXPECT_NEAR(c->last_eclipse_jd(), jd_from_mjd(c->last().track().front().mjd), 1e-9);

  // Again at that date: the question first, with "&Ja", "&Nein" and "&Abbruch";
  // "&Nein" and "&Abbruch" (and Escape) leave everything as it is.
  const double at_eclipse = w.engine().zeitort().mjd;
  const struct {
    const char* name;
    std::function<void(QMessageBox*)> answer;
  } leaves_alone[] = {
      {"Nein", [](QMessageBox* box) { box->button(QMessageBox::No)->click(); }},
      {"Abbruch", [](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); }},
      {"Escape", [](QMessageBox* box) { box->reject(); }},
  };
  for (const auto& answer : leaves_alone) {
    SCOPED_TRACE(answer.name);
    QString question;
    QStringList buttons;
    with_answers(
        [&](QWidget* modal) {
          if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            question = box->text();
            for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
              buttons << (box->button(b) ? box->button(b)->text() : QString());
            answer.answer(box);
          }
        },
        [&w] { w.commands().action("N&ächste Sonnenfinsternis...")->trigger(); });
    EXPECT_TRUE(question.startsWith("Zum momentan verwendeten Datum findet bereits eine Finsternis statt."))
        << question.toStdString();
    EXPECT_EQ(buttons, QStringList({"&Ja", "&Nein", "&Abbruch"}));
    EXPECT_EQ(TAbbrdlg::start_count(), windows + 1);
    EXPECT_EQ(w.engine().zeitort().mjd, at_eclipse);
  }

  // "&Ja": the date moves on by 10 days, and the search finds the next eclipse.
  QString next;
  with_answers(
      [&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) box->button(QMessageBox::Yes)->click();
        if (auto* d = qobject_cast<tsolar_eclipse_found_dialog*>(modal)) {
          next = d->date_label().text();
          d->reject();
        }
      },
      [&w] { w.commands().action("N&ächste Sonnenfinsternis...")->trigger(); });
  EXPECT_NEAR(w.engine().zeitort().mjd, at_eclipse + 10.0, 1e-6);
  EXPECT_EQ(TAbbrdlg::start_count(), windows + 2);
  EXPECT_TRUE(next.contains("2028")) << next.toStdString();  // 2028-01-26
  w.close();
}

TEST_F(SolarEclipseCommands, CancelStopsTheSearchAndShowsNothing) {
  TKyr5Main w(cl);
  add_solar_eclipse_commands(w);
  ASSERT_TRUE(w.start());
  set_date(w, 2027, 7, 1);
  bool found_dialog = false;
  with_answers(
      [&](QWidget* modal) {
        if (auto* running = qobject_cast<TAbbrdlg*>(modal)) running->cancel_button().click();
        if (qobject_cast<tsolar_eclipse_found_dialog*>(modal)) {
          found_dialog = true;
          qobject_cast<QDialog*>(modal)->reject();
        }
      },
      [&w] { EXPECT_FALSE(search_solar_eclipse(w)); }, 0);
  EXPECT_FALSE(found_dialog);
  EXPECT_EQ(solar_eclipse_component(w.engine())->last().status(), teclipse_search_status::cancelled);
  w.close();
}

}  // namespace
}  // namespace sdro
