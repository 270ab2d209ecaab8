// The information dialog in both modes and the daily overview window.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>

#include "app/dialogs/events/daily_overview_window.h"
#include "app/dialogs/events/time_place_dialog.h"
#include "engine/components/small_bodies_component.h"
#include "engine/engine.h"
#include "astro/language.h"
#include "events/tests/midsummer.h"

namespace sdro {
namespace {

using testing::kassel_midsummer;

// Each pass runs in its own LanguageScope, so both the window title and the entry names looked up
// with findText follow that language.
TEST(TimePlaceDialog, CompactModeSetsTheClockToTheChosenEventInEitherLanguage) {
  for (tlanguage language : {german, english}) {
    LanguageScope scope(language);
    const ttime_place_info info = time_place_info(kassel_midsummer(), {}, kDefaultReferenceAltitudes, {});
    TInfozeitortdlg d(info, TInfozeitortdlg::tmode::compact);
    EXPECT_EQ(d.windowTitle(), language == german ? "Uhrzeit ändern" : "Change Time");
    EXPECT_EQ(d.chooser()->currentIndex(), 0);
    d.accept();
    // The chooser opens on index 0, and accepting it there leaves chosen_hours empty, so the
    // caller keeps its clock.
    EXPECT_FALSE(d.chosen_hours());  // the first entry changes nothing
    d.chooser()->setCurrentIndex(d.chooser()->findText(language == german ? "Mittag" : "Noon"));
    d.accept();
    ASSERT_TRUE(d.chosen_hours());
    // Choosing noon gives exactly 12.0 hours.
    EXPECT_DOUBLE_EQ(*d.chosen_hours(), 12.0);
    d.chooser()->setCurrentIndex(d.chooser()->findText(language == german ? "Sonnenaufgang" : "Sunrise"));
    d.accept();
    ASSERT_TRUE(d.chosen_hours());
    // The sunrise entry yields the hours of info.events[3], not a fixed clock time.
    EXPECT_DOUBLE_EQ(*d.chosen_hours(), info.events[3].hours);  // after the twilights that begin
  }
  LanguageScope de(german);
  // The same information in full mode carries its own title, different from the compact "Uhrzeit
  // ändern".
  TInfozeitortdlg full(time_place_info(kassel_midsummer(), {}, kDefaultReferenceAltitudes, {}),
                       TInfozeitortdlg::tmode::full);
  EXPECT_EQ(full.windowTitle(), "Informationen über Einstellungen, Ort, und Zeit");
}

TEST(DailyOverviewWindow, ShowsTheOverviewOfTheEnginesInstant) {
  LanguageScope en(english);
  tscripted_messages messages;
  tengine engine(messages);
  // The engine takes the Kassel midsummer instant before the window is built, and refill fills the
  // table from w.overview().
  engine.zeitort() = kassel_midsummer();
  TTagesuebers w(engine);
  w.refill();
  EXPECT_EQ(w.windowTitle(), "Sun, Moon and Planets");
  EXPECT_EQ(w.table()->horizontalHeaderItem(2)->text(), "      Dec");
  // Every cell of the kOverviewBodies by kOverviewColumns table must equal the matching overview
  // cell, so the table adds no formatting of its own.
  for (int r = 0; r < kOverviewBodies; ++r) {
    for (int c = 0; c < kOverviewColumns; ++c) {
      EXPECT_EQ(w.table()->item(r, c)->text().toStdString(), w.overview().rows[r].cells[c]);
    }
  }
  EXPECT_EQ(w.table()->item(9, 0)->text(), "Moon");
  const QImage picture = w.diagram()->grab().toImage();
  EXPECT_FALSE(picture.isNull());
}

TEST(DailyOverviewWindow, CountsTheLoadedAndDisplayedAsteroidsAndComets) {
  LanguageScope de(german);
  tscripted_messages messages;
  tengine engine(messages);
  engine.zeitort() = kassel_midsummer();
  add_small_bodies_component(engine);
  tsmall_bodies_component& small = *small_bodies_component(engine);
  const auto& asteroids = small.asteroid_table().entries();
  ASSERT_GE(asteroids.size(), 2u);
  ASSERT_FALSE(small.comet_table().entries().empty());
  small.set_active(engine, {asteroids[0], asteroids[1]}, {small.comet_table().entries()[0]});
  TTagesuebers w(engine);
  w.refill();
  // The asteroid total comes from entries().size() and the comet total from count(); with 5
  // asteroids and 3 comets loaded this reads "Planetoiden: 5 (angezeigt: 2)   Kometen: 3
  // (angezeigt: 1)".
  const std::string expected = "Planetoiden: " + std::to_string(asteroids.size()) + " (angezeigt: 2)   Kometen: " +
                               std::to_string(small.comet_table().count()) + " (angezeigt: 1)";
  EXPECT_EQ(w.small_bodies()->text().toStdString(), expected);
  small.set_active_comets(engine, {});
  w.refill();  // refilled after the next recompute
  // The asteroids still show 2, so "(angezeigt: 0)" can only come from the cleared comets, and
  // only after the second refill.
  EXPECT_NE(w.small_bodies()->text().toStdString().find("(angezeigt: 0)"), std::string::npos);
}

}  // namespace
}  // namespace sdro
