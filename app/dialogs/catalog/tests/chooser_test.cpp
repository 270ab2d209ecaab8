// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>

#include "app/dialogs/catalog/constellation_chooser.h"
#include "app/dialogs/catalog/deep_sky_chooser.h"
#include "app/dialogs/catalog/meteor_chooser.h"
#include "app/dialogs/catalog/star_chooser.h"
#include "app/dialogs/catalog/zone_search_dialog.h"
#include "testing/fresh_folder.h"
#include "astro/binary_io.h"
#include "astro/derived_fields.h"
#include "astro/file_io.h"
#include "astro/language.h"

namespace sdro {
namespace {

// Returns the text of the last non-empty label that is neither one of the list headings "Messier",
// "IC" or "NGC" nor contains a parenthesis. The loop overwrites `text` on each match, so with
// several candidates the last one in findChildren order wins; with none the result is an empty
// string.
QString result_label(QDialog& d) {
  // The result label is the only label without a buddy that shows a result text.
  QString text;
  for (QLabel* l : d.findChildren<QLabel*>()) {
    if (!l->text().isEmpty() && l->text() != "Messier" && l->text() != "IC" && l->text() != "NGC" &&
        !l->text().contains('(')) {
      text = l->text();
    }
  }
  return text;
}

// The German locale makes numbers appear with a decimal comma, as in the title's "6,5". It is
// reset to the C locale at the end so later tests in the same process start from the default.
TEST(StarChooser, FindsTheBestNameAndShowsTheLoadingLevel) {
  LanguageScope de(german);
  QLocale::setDefault(QLocale(QLocale::German));
  tsterne_list stars(3);
  stars[0].designation = "Vega";
  stars[1].designation = "Sirius";
  stars[2].designation = "Sirrah";
  // The title check shows how the 65 is read: it appears as "6,5 mag", so the limit is passed in
  // tenths of a magnitude.
  Tsternwahldialog d(stars, 65, false);
  EXPECT_EQ(d.windowTitle(), "Sterne, heller als 6,5 mag suchen");
  // The query is upper case while the stored names are not, so the search is expected to ignore
  // case. "SIR" begins both "Sirius" and "Sirrah".
  d.search_for("SIR");
  EXPECT_EQ(d.star_index(), 1);  // equal position and length: the first stays the best
  EXPECT_EQ(d.designation(), "Sirius");
  EXPECT_EQ(result_label(d), "Sirius");
  // "Wega" matches none of the designations. The chooser reports index -1 and its result label
  // changes to "Nicht gefunden".
  d.search_for("Wega");
  EXPECT_EQ(d.star_index(), -1);
  EXPECT_EQ(result_label(d), "Nicht gefunden");
  QLocale::setDefault(QLocale::c());
}

// The Messier and IC designations are stored with their prefix, the NGC ones without it. So "ngc
// 224" and the bare "7000" find entries 3 and 0 and are shown with "NGC " in front.
TEST(DeepSkyChooser, ThreeListsAndTheListTheQueryNames) {
  LanguageScope de(german);
  tnebel_list objects(4);
  objects[0].designation = "7000";
  objects[1].designation = "M 42";
  objects[2].designation = "IC 434";
  objects[3].designation = "224";
  TNebelform d(objects, false);
  struct Case {
    const char* query;
    long index;
    const char* shown;
  };
  const Case cases[] = {
      {"m 42", 1, "M 42"},       // a lower-case m still chooses the Messier list
      {"IC 434", 2, "IC 434"},
      {"ngc 224", 3, "NGC 224"},
      {"7000", 0, "NGC 7000"},
  };
  for (const Case& c : cases) {
    d.search_for(c.query);
    EXPECT_EQ(d.object_index(), c.index) << c.query;
    EXPECT_EQ(d.designation(), c.shown) << c.query;
  }
}

// fill_constellation_labels takes false for German names and true for Latin ones. Entry numbers
// start at 1, which is also what a fresh chooser reports before any search.
TEST(ConstellationChooser, SearchesWhileTypingAndReturnsTheEntryNumber) {
  tconstellation_labels labels;
  fill_constellation_labels(labels, false);
  TFrmSternbildsuche german_names(labels);
  EXPECT_EQ(german_names.entry_number(), 1);  // nothing chosen yet: the first entry
  german_names.search_for("bär");
  EXPECT_EQ(german_names.entry_number(), 9);  // "Bärenhüter" before "Großer Bär"
  fill_constellation_labels(labels, true);
  TFrmSternbildsuche latin(labels);
  latin.search_for("ursa m");
  EXPECT_EQ(latin.entry_number(), 84);  // "Ursa Major": as early and shorter than "Ursa Minor"
}

// Builds one record in the layout the zone dialog reads: four 32-bit floats (RA, 0, Dec, 0), a
// 16-bit value in tenths, then the name in a fixed 10-byte field.
std::string zone_record(float ra, float dec, std::int16_t tenths, const std::string& name) {
  tbytewriter w;
  for (const float f : {ra, 0.0f, dec, 0.0f}) w.f32(f);
  w.i16(tenths);
  w.fixed_string(name, 10);
  return w.take();
}

TEST(ZoneSearchDialog, FindsByNumberAndChecksTheMapDiameter) {
  LanguageScope de(german);
  QLocale::setDefault(QLocale(QLocale::German));
  const auto dir = testing::fresh_folder();
  // The one record's name "  123" carries leading spaces. A search for "123" must still find it,
  // and the test expects zone 1.
  write_file_atomically(dir / "0001+0+1.dat", zone_record(3.0f, 4.0f, 65, "  123"));
  tzeitort z;
  update_derived_fields(z, false);
  TSAOSuche d(dir, tzone_catalogue::sao, z, false, "123");
  d.search();
  ASSERT_TRUE(d.found().found);
  EXPECT_EQ(d.found().zone, 1);
  bool warned = false;
  // The diameter warning is a modal box shown from inside d.accept(). The zero-delay timer fires
  // in that box's event loop, checks the text and closes the box, so accept() can return.
  QTimer::singleShot(0, [&warned] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      warned = box->text().startsWith("Kartendurchmesser muß");
      box->accept();
    }
  });
  // The map diameter is the dialog's last line edit. Under the German locale, "0,4" is refused
  // with the warning and the dialog stays open. "2,5" is accepted and read back as 2.5.
  auto* field = d.findChildren<QLineEdit*>().back();
  field->setText("0,4");
  d.accept();
  EXPECT_TRUE(warned);
  EXPECT_EQ(d.result(), QDialog::Rejected);  // still open
  field->setText("2,5");
  d.accept();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.diameter(), 2.5);
  QLocale::setDefault(QLocale::c());
}

}  // namespace
}  // namespace sdro

namespace sdro {
namespace {

// The preselection 2 is kept as given by nmeteor(), and "gem" moves it to 3, the Geminiden, so the
// numbers start at 1 and 0 means no shower.
TEST(MeteorChooser, SelectionByNmeteorSearchAndNone) {
  LanguageScope de(german);
  const tmeteorliste showers = {{"Lyriden", 22, 4, 15, 18.1, 33.0},
                                {"Perseiden", 12, 8, 100, 3.2, 58.0},
                                {"Geminiden", 14, 12, 150, 7.5, 33.0}};
  {
    TMeteorwahlDlg d(showers, 2, nullptr);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Meteorströme"));
    const auto* list = d.findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    // Each list entry joins the shower's name with the day and month of its record.
    EXPECT_EQ(list->item(0)->text(), "Lyriden, (22.4.)");
    EXPECT_EQ(d.nmeteor(), 2);
    d.search_for("gem");
    EXPECT_EQ(d.nmeteor(), 3);
    d.choose_none();
    EXPECT_EQ(d.nmeteor(), 0);
  }
  // Beyond the list the first shower is selected; 0 selects none.
  EXPECT_EQ(TMeteorwahlDlg(showers, 5, nullptr).nmeteor(), 1);
  // A value of 0 keeps the selection empty, while any value beyond the three showers falls back to
  // 1.
  EXPECT_EQ(TMeteorwahlDlg(showers, 0, nullptr).nmeteor(), 0);
  // "&Kein Meteorstrom" is a button of the dialog.
  TMeteorwahlDlg d(showers, 1, nullptr);
  bool found = false;
  // The button is found by its caption, ampersand included. Clicking it gives the same result as
  // choose_none().
  for (QPushButton* b : d.findChildren<QPushButton*>()) {
    if (b->text() == "&Kein Meteorstrom") {
      b->click();
      found = true;
    }
  }
  EXPECT_TRUE(found);
  EXPECT_EQ(d.nmeteor(), 0);
}

}  // namespace
}  // namespace sdro
