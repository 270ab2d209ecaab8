// The event search dialog: the events each body allows, one range for each
// number wherever it is entered, no search without an event, the search loop
// with "&Nochmals" and "&Datum weiterverwenden" landing on the event, the
// running window's cancel, and the found dialog's buttons.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <string>
#include <vector>

#include "app/dialogs/events/event_found_dialog.h"
#include "app/dialogs/events/event_search_dialog.h"
#include "app/running_window.h"
#include "astro/calendar.h"
#include "astro/instant.h"
#include "astro/language.h"
#include "events/found_text.h"
#include "state/messages.h"

namespace sdro {
namespace {

/// 1 January 2024, 0h CET at the record's place.
tzeitort new_year() {
  tzeitort z;
  z.day = 1;
  z.month = 1;
  z.year = 2024;
  z.local_time = 0.0;
  z.zone = 1;
  z.daylight_saving = 0;
  instant_from_civil(z);
  return z;
}

struct tfixture {
  tscripted_messages messages;
  tereignissuche settings;
  std::unique_ptr<TExtremumsuchen> dialog;
  explicit tfixture(bool real_time = false) {
    dialog = std::make_unique<TExtremumsuchen>(new_year(), settings, nullptr, nullptr, ttheoriewahl{}, real_time,
                                               messages);
  }
};

TEST(EventSearchDialog, ABodyEnablesExactlyItsEvents) {
  tfixture f;
  TExtremumsuchen& d = *f.dialog;
  EXPECT_EQ(d.chosen_body(), sk_sonne);  // the defaults: the Sun and "Erdnähe"
  EXPECT_EQ(d.chosen_event(), ev_erdnaehe);
  EXPECT_FALSE(d.body_button(sk_planetoid).isEnabled());  // no asteroids loaded
  EXPECT_FALSE(d.body_button(sk_komet).isEnabled());
  d.choose_body(sk_venus);
  d.choose_event(ev_untere_konjunktion);
  for (int k = 0; k < kEventKindCount; ++k) {
    EXPECT_EQ(d.event_button(k).isEnabled(), event_allowed(static_cast<tereignis>(k), sk_venus)) << k;
  }
  d.body_button(sk_mars).click();  // Mars has no inferior conjunction: the choice is cleared
  EXPECT_EQ(d.chosen_event(), -1);
  EXPECT_TRUE(d.event_button(ev_opposition).isEnabled());
  EXPECT_FALSE(d.event_button(ev_libration_max).isEnabled());
}

TEST(EventSearchDialog, OneRangeForEachNumberAndNoSearchWithoutAnEvent) {
  LanguageScope en(english);
  tfixture f;
  TExtremumsuchen& d = *f.dialog;
  d.interval_field().setText("30");
  emit d.interval_field().editingFinished();
  d.repetitions_field().setText("100");
  emit d.repetitions_field().editingFinished();
  ASSERT_EQ(f.messages.records().size(), 2u);
  EXPECT_EQ(f.messages.records()[0].text, "The distance between two interpolations must be >=0,25 and <=25 days!");
  EXPECT_EQ(f.messages.records()[1].text, "The number of iterations must be >= 150 and <100000!");
  EXPECT_EQ(d.settings().abstand, 15.0);  // stored only when valid
  // "&Suchen" checks the same ranges, and nothing is searched.
  const long starts = TAbbrdlg::start_count();
  d.search();
  EXPECT_EQ(TAbbrdlg::start_count(), starts);
  d.interval_field().setText("2,5");
  d.repetitions_field().setText("500");
  d.choose_body(sk_venus);
  d.choose_event(ev_oestliche_elongation);
  d.body_button(sk_mars).click();
  ASSERT_EQ(d.chosen_event(), -1);
  const std::size_t before = f.messages.records().size();
  d.search();
  ASSERT_EQ(f.messages.records().size(), before + 1);
  EXPECT_EQ(f.messages.records().back().text, "Please choose an event: nothing is searched without one.");
  EXPECT_EQ(d.settings().abstand, 2.5);
  EXPECT_EQ(d.settings().wiederholungen, 500);
}

TEST(EventSearchDialog, AgainThenUseTheDateLandsExactlyOnTheEvent) {
  LanguageScope de(german);
  tfixture f;
  TExtremumsuchen& d = *f.dialog;
  d.choose_body(sk_merkur);
  d.choose_event(ev_oestliche_elongation);
  EXPECT_FALSE(d.take_date_button().isVisibleTo(&d));  // before any hit
  std::vector<std::vector<std::string>> shown;
  const int answers[] = {kFoundAgain, kFoundUseDate};
  d.found_answer = [&](const std::vector<std::string>& lines, bool hit) {
    EXPECT_TRUE(hit);
    shown.push_back(lines);
    return answers[shown.size() - 1];
  };
  d.search();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0][0], "Merkur");
  EXPECT_EQ(shown[0][1], "Größte östliche Elongation");
  // 2024-03-24 22:3x UT and 2024-07-22 06:4x UT; CET.
  EXPECT_EQ(shown[0][2], "25.03.2024 0h");  // 23:3x CET: the hour carries into the next day
  EXPECT_EQ(shown[0][3], "18,7°");
  EXPECT_EQ(shown[1][2], "22.07.2024 8h");
  EXPECT_EQ(shown[1][3], "26,9°");
  EXPECT_TRUE(d.take_date_button().isVisibleTo(&d));
  // The working copy is the event itself, to the second.
  const tcalendar_date c = mjd_to_calendar(d.instant().mjd);
  EXPECT_EQ(c.day, 22);
  EXPECT_EQ(c.month, 7);
  EXPECT_NEAR(c.hour, 6.7, 0.1);
  EXPECT_EQ(found_instant_text(d.instant()), "22.07.2024 8h");
}

TEST(EventSearchDialog, TheRunningWindowCancelsTheSearch) {
  LanguageScope de(german);
  tfixture f;
  TExtremumsuchen& d = *f.dialog;
  d.choose_body(sk_neptun);
  d.choose_event(ev_perihel);  // the next one is in 2042: many steps
  int found_dialogs = 0;
  d.found_answer = [&](const std::vector<std::string>&, bool) {
    ++found_dialogs;
    return kFoundCancel;
  };
  QString caption, button;
  QTimer::singleShot(0, &d, [&] {
    TAbbrdlg* running = d.findChild<TAbbrdlg*>();
    ASSERT_NE(running, nullptr);
    caption = running->windowTitle();
    button = running->cancel_button().text();
    running->cancel_button().click();
  });
  d.search();
  EXPECT_EQ(found_dialogs, 0);  // a cancel ends the loop at once
  EXPECT_EQ(caption, "Suche läuft...");
  EXPECT_EQ(button, "&Suche beenden");
  EXPECT_TRUE(d.isEnabled());
}

TEST(EventSearchDialog, TheFoundDialogOffersTheDateOnlyForAHitOutsideRealTime) {
  LanguageScope en(english);
  const std::vector<std::string> lines = {"Mercury", "Greatest elongation east", "24.03.2024 23h", "18,7°"};
  TEreignisgefundenForm hit(lines, true, false);
  EXPECT_EQ(hit.windowTitle(), "Event found");
  EXPECT_TRUE(hit.use_date_button().isVisibleTo(&hit));
  EXPECT_EQ(hit.use_date_button().text(), "&Use this Date for further Calculations");
  TEreignisgefundenForm miss({"Mercury", "Greatest elongation east", "No Event found!", ""}, false, false);
  EXPECT_FALSE(miss.use_date_button().isVisibleTo(&miss));
  TEreignisgefundenForm real_time(lines, true, true);
  EXPECT_FALSE(real_time.use_date_button().isVisibleTo(&real_time));
}

}  // namespace
}  // namespace sdro
