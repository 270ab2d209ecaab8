// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/dialogs/labels/label_editor.h"
#include "catalog/tests/catalog_files.h"
#include "astro/file_io.h"
#include "astro/language.h"
#include "state/messages.h"
#include "testing/temporary_folder.h"

namespace sdro {
namespace {

// Every test here uses 2050-01-01 as its instant.
tzeitort instant_2050() { return test::instant(2050, 1, 1); }

TEST(LabelEditor, TextsOfALabel) {
  // 83.5° = 5h34m00s; a right ascension that rounds up carries into the hour.
  EXPECT_EQ(label_ra_field(83.5), "5,34");
  // 89.999° is 5.99993 h, or 359.996 min, which rounds to 360 and carries to "6,00".
  EXPECT_EQ(label_ra_field(89.999), "6,00");
  // 359.999° rounds to 1440 minutes, which wraps to 0 and gives "0,00".
  EXPECT_EQ(label_ra_field(359.999), "0,00");
  // The aggregate's order is ra, dec, text, marker and the reserved part; -5.44 shows as "-5,4".
  EXPECT_EQ(label_list_line({83.5, -5.44, "Orion", true, {}}), "+ 5h34m -5,4° Orion");
  EXPECT_EQ(label_list_line({0.0, 90.0, "Pol", false, {}}), "-- 0h00m 90,0° Pol");
}

class LabelEditorTest : public ::testing::Test {
 protected:
  void SetUp() override { list.file = folder / "lables.sdl"; }
  std::string file() const { return read_whole_file(list.file).value_or("<none>"); }
  testing::tfolder folder{"label_editor"};
  tlabellist list;
  tscripted_messages messages;
  LanguageScope german_texts{german};
};

TEST_F(LabelEditorTest, AddChangeDeleteSaveEveryStep) {
  // The database label shows the path even though the file has not been written yet.
  TLabel_editieren d(list, instant_2050(), std::nullopt, messages);
  EXPECT_EQ(d.main_button()->text(), "&Hinzufügen");
  EXPECT_EQ(d.database_label()->text(), QString::fromStdString("Datenbank: " + list.file.string()));
  d.new_entry();
  EXPECT_EQ(d.text_field()->text(), "Neuer Eintrag");
  d.ra_field()->setText("5,34");
  d.dec_field()->setText("-5,4");
  d.text_field()->setText("Orion");
  ASSERT_TRUE(d.apply_entry());
  ASSERT_EQ(d.labels().labels.size(), 1u);
  EXPECT_NEAR(d.labels().labels[0].ra, 83.5, 1e-6);
  EXPECT_DOUBLE_EQ(d.labels().labels[0].dec, -5.4);
  // The file on disk matches the list right after the add, because the editor saves on each step.
  EXPECT_EQ(file(), encode_label_file(d.labels().labels));
  EXPECT_EQ(d.list_widget()->item(0)->text(), "+ 5h34m -5,4° Orion");
  EXPECT_EQ(d.text_field()->text(), "Neuer Eintrag") << "add mode stays with a fresh entry";

  // Refused fields change nothing.
  for (const char* ra : {"24,00", "5,60", "abc", "-1"}) {
    // Each of these four fails one RA rule: 24 or more, minutes 60, no number, or below zero.
    d.ra_field()->setText(ra);
    EXPECT_FALSE(d.apply_entry()) << ra;
  }
  d.ra_field()->setText("1,00");
  d.dec_field()->setText("91");
  // This is refused on the declination alone, since "1,00" is a valid RA.
  EXPECT_FALSE(d.apply_entry());
  EXPECT_EQ(d.labels().labels.size(), 1u);

  // Selecting a line leaves add mode and shows the delete button.
  d.select_line(0);
  EXPECT_EQ(d.main_button()->text(), "&Ändern");
  EXPECT_FALSE(d.delete_button()->isHidden());
  d.text_field()->setText("Orionnebel");
  d.marker_box()->setChecked(false);
  ASSERT_TRUE(d.apply_entry());
  ASSERT_EQ(d.labels().labels.size(), 1u);
  EXPECT_EQ(d.labels().labels[0].text, "Orionnebel");
  EXPECT_FALSE(d.labels().labels[0].marker);
  EXPECT_EQ(file(), encode_label_file(d.labels().labels));

  d.delete_selected();
  EXPECT_TRUE(d.labels().labels.empty());
  // The file is kept and written empty rather than removed.
  EXPECT_EQ(file(), "") << "deleting the last label leaves an empty file";
  // The five messages are the four refused RAs and the refused declination.
  EXPECT_EQ(messages.records().size(), 5u) << "one message for each refused entry, nothing else";
}

TEST_F(LabelEditorTest, AddModeTurnsThePositionOfDateToJ2000) {
  // Polaris (J2000.0 α 37.95456°, δ 89.26411°) at its mean place of
  // 2050-01-01 by the IAU 1976 precession (ERFA eraPmat76): α 57.0252°, δ 89.4547°.
  TLabel_editieren d(list, instant_2050(), tsky_position{57.0252, 89.4547}, messages);
  EXPECT_EQ(d.main_button()->text(), "&Hinzufügen");
  EXPECT_TRUE(d.text_field()->text().isEmpty());
  EXPECT_TRUE(d.marker_box()->isChecked());
  // 2h31m49s rounds to the whole minute.
  EXPECT_EQ(d.ra_field()->text(), "2,32");  // α J2000.0 2h31m49s
  EXPECT_EQ(d.dec_field()->text(), "89,3");
  d.text_field()->setText("Polaris");
  ASSERT_TRUE(d.apply_entry());
  ASSERT_EQ(d.labels().labels.size(), 1u);
  // The stored RA is the typed 2h32m, that is 2 + 32/60 = 2.5333 h × 15 = 38.0°, not the exact
  // precessed value.
  EXPECT_NEAR(d.labels().labels[0].ra, 38.0, 1e-6);  // as typed: 2h32m
}

TEST_F(LabelEditorTest, OpeningADamagedDatabaseKeepsItAndTheOpenOne) {
  list.labels = {{10.0, 10.0, "mine", true, {}}};
  ASSERT_TRUE(save_labels(list));
  const std::filesystem::path damaged = folder / "damaged.sdl";
  // The file has a valid header but too few bytes after it.
  ASSERT_TRUE(write_file_atomically(damaged, std::string(kLabelFileHeader) + "short"));
  TLabel_editieren d(list, instant_2050(), std::nullopt, messages);
  // Opening the damaged file must fail with a message, keep the current database, leave
  // new_database unset and not touch the damaged file.
  d.open_database(damaged);
  EXPECT_TRUE(messages.contains("damaged.sdl ist zu kurz"));
  EXPECT_EQ(d.labels().file, folder / "lables.sdl");
  EXPECT_EQ(d.labels().labels.size(), 1u);
  EXPECT_FALSE(d.new_database());
  EXPECT_EQ(*read_whole_file(damaged), std::string(kLabelFileHeader) + "short");

  messages.clear();
  // A missing name is created as an empty database, and it becomes the new database.
  d.open_database(folder / "neu.sdl");
  EXPECT_TRUE(messages.contains("neu.sdl wurde angelegt."));
  EXPECT_EQ(d.labels().file, folder / "neu.sdl");
  EXPECT_TRUE(d.labels().labels.empty());
  EXPECT_EQ(d.new_database(), folder / "neu.sdl");
  EXPECT_EQ(d.list_widget()->count(), 0);
}

}  // namespace
}  // namespace sdro
