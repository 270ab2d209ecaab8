// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>

#include "app/dialogs/moon/lunar_formation_search.h"
#include "astro/language.h"

namespace sdro {
namespace {

// The crater fields are longitude (east positive), latitude, diameter and name, followed by two
// integers. The mare fields are longitude, latitude, two integers and name.
tlunar_formation_lists lists() {
  tlunar_formation_lists l;
  l.craters = {{{-20.0f, 9.62f, 96.07f, "Copernicus"}, 300, 200},
               {{-11.2f, -43.3f, 85.3f, "Tycho"}, 320, 400},
               {{-9.4f, 51.6f, 100.7f, "Plato"}, 330, 100}};
  l.maria = {{59.1f, 17.0f, 500, 180, "Mare Crisium"}, {-15.0f, 34.7f, 250, 150, "Mare Imbrium"}};
  return l;
}

TEST(LunarFormationSearch, LongitudesReadTheSameForCratersAndMaria) {
  LanguageScope de(german);
  EXPECT_EQ(lunar_longitude_text(-20.0), "20,0° W");
  EXPECT_EQ(lunar_longitude_text(59.1), "59,1° O");
  // 0.01 lies inside the ±0.05 band, so it prints as zero with no side letter.
  EXPECT_EQ(lunar_longitude_text(0.01), "0,0°");
  LanguageScope en(english);
  EXPECT_EQ(lunar_longitude_text(59.1), "59,1° E");
}

TEST(LunarFormationSearch, FindsShowsAndClearsEachList) {
  LanguageScope de(german);
  const tlunar_formation_lists l = lists();
  TFrmMondkratersuche d(l);
  EXPECT_EQ(d.windowTitle(), "Mondformation suchen");
  EXPECT_FALSE(d.chosen());
  // The test expects an upper-case part of a name to find Copernicus at row 0.
  d.search_craters("COPER");
  EXPECT_EQ(d.crater_index(), 0);
  EXPECT_EQ(d.mare_index(), -1);
  EXPECT_TRUE(d.chosen());
  // Copernicus's 9.62 and 96.07 are shown with one decimal.
  EXPECT_EQ(d.crater_details()->text(), "Copernicus\nLänge: 20,0° W\nBreite: 9,6°\nDurchmesser: 96,1 km");
  d.search_maria("crisium");
  EXPECT_EQ(d.mare_index(), 0);
  EXPECT_EQ(d.mare_details()->text(), "Mare Crisium\nLänge: 59,1° O\nBreite: 17,0°");
  d.clear_craters();
  EXPECT_EQ(d.crater_index(), -1);
  EXPECT_TRUE(d.crater_details()->text().isEmpty());
  // Clearing one column leaves the other column's choice in place.
  EXPECT_TRUE(d.chosen()) << "the mare entry is still chosen";
  d.clear_maria();
  EXPECT_FALSE(d.chosen());
  // A text with no match leaves the crater column unchosen.
  d.search_craters("nothing like it");
  EXPECT_EQ(d.crater_index(), -1);
}

}  // namespace
}  // namespace sdro
