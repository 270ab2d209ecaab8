// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "astro/bodies.h"
#include "astro/chart_kind.h"
#include "astro/errors.h"
#include "astro/language.h"
#include "astro/names.h"
#include "astro/owning_list.h"

namespace sdro {
namespace {

// Each case is checked twice, once inside a German LanguageScope and once inside an English one,
// so the same function and index must give the German text in the first block and the English one
// in the second. Time zones are indexed by hour offset, and both −12 and +12 map to the same name.
TEST(Names, TablesFollowTheCurrentLanguage) {
  const struct {
    std::string_view (*f)(int);
    int index;
    const char* de;
    const char* en;
  } cases[] = {
      {body_name, 0, "Sonne", "Sun"},          {body_name, 7, "Neptun", "Neptune"},
      {body_name, 9, "Mond", "Moon"},          {viewpoint_name, 3, "Erde", "Earth"},
      {weekday_name, 0, "Sonntag", "Sunday"},  {weekday_name, 6, "Samstag", "Saturday"},
      {season_name, 3, "Winter", "Winter"},    {moon_phase_name, 1, "Erstes Viertel", "First Quartier"},
      {compass_point, 1, "NO", "NE"},          {compass_point, 2, "O ", "E "},
      {time_zone_name, -12, "Neuseelandzeit", "New Zealand Time"},
      {time_zone_name, 12, "Neuseelandzeit", "New Zealand Time"},
      {time_zone_name, 0, "UT", "UT"},         {time_zone_name, 1, "MEZ", "MEZ"},
      {time_zone_name, -3, "Ostbrasil. Zeit", "East Brasilean Time"},
      {drawing_element_name, 0, "Sternbildlinien", "Constellation Lines"},
      {drawing_element_name, 17, "Satelliten (nicht beleuchtet)", "Satelliten (eclipsed)"},
      {drawing_element_name, 38, "Unbeleuchteter Rand", "Dark edge"},
  };
  for (const auto& c : cases) {
    {
      LanguageScope de(german);
      EXPECT_EQ(c.f(c.index), c.de);
    }
    {
      LanguageScope en(english);
      EXPECT_EQ(c.f(c.index), c.en);
    }
  }
  // Indices outside a table give an empty view rather than failing: body 10 is one past the
  // bodies, zone 13 is past +12, and element −1 is below zero.
  EXPECT_EQ(body_name(10), "");
  EXPECT_EQ(time_zone_name(13), "");
  EXPECT_EQ(drawing_element_name(-1), "");
}

TEST(Names, EveryTableEntryExistsInBothLanguages) {
  // The whole table is walked in each language. Zones run from −12 to +12 inclusive.
  for (tlanguage lang : {german, english}) {
    LanguageScope scope(lang);
    for (int i = 0; i < kBodyCount; ++i) EXPECT_FALSE(body_name(i).empty());
    for (int i = 0; i < kDrawingElementCount; ++i) EXPECT_FALSE(drawing_element_name(i).empty());
    for (int z = -12; z <= 12; ++z) EXPECT_FALSE(time_zone_name(z).empty());
    // Every compass point is exactly two characters, so one-letter points carry a trailing blank,
    // as in "O ".
    for (int i = 0; i < 8; ++i) EXPECT_EQ(compass_point(i).size(), 2u);
  }
}

// Planet numbers 0 and 10 fall back to slot 0, the same slot as Mercury. The Sun takes the Earth's
// planet number. Name lookup ignores case and accepts both "neptune" and "MOND"; an unknown name
// gives −1.
TEST(Names, BodyNumberingsAndSlots) {
  EXPECT_EQ(planet_slot(pn_merkur), 0);
  EXPECT_EQ(planet_slot(pn_pluto), 8);
  EXPECT_EQ(planet_slot(static_cast<tplanetnummer>(0)), 0);
  EXPECT_EQ(planet_slot(static_cast<tplanetnummer>(10)), 0);
  EXPECT_EQ(planet_number_of_body(sonne), pn_erde);
  EXPECT_EQ(planet_number_of_body(venus), pn_venus);
  EXPECT_EQ(planet_number_of_body(mars), pn_mars);
  EXPECT_EQ(planet_number_of_body(pluto), pn_pluto);
  EXPECT_EQ(find_body_by_name("neptune"), neptun);
  EXPECT_EQ(find_body_by_name("MOND"), mond);
  EXPECT_EQ(find_body_by_name("Vulcan"), -1);
  EXPECT_EQ(saturn_satellite(3).name, "Titan");
  EXPECT_DOUBLE_EQ(saturn_satellite(3).magnitude, 8.4);
}

// Slots convert to bodies and back for every body in kBodies. The Moon is left out of the
// planet-number round trip because its number is 0.
TEST(Names, ConversionsBetweenTheNumberingsGoBothWays) {
  for (tkoerper body : kBodies) {
    EXPECT_EQ(body_of_slot(slot_of_body(body)), body) << body;
    if (body != mond) {
      EXPECT_EQ(body_of_planet_number(planet_number_of_body(body)), body) << body;
    }
  }
  EXPECT_EQ(planet_number_of_body(mond), 0) << "the Moon has no planet number";
  EXPECT_EQ(body_of_planet_number(pn_merkur), merkur);
  EXPECT_EQ(body_of_planet_number(pn_erde), sonne) << "number 3 yields the Sun";
  EXPECT_EQ(body_of_planet_number(pn_mars), mars);
  EXPECT_EQ(body_of_planet_number(pn_pluto), pluto);
  // Numbers outside the planet range give an empty result, and so do the asteroid and comet slots
  // and slot −1, since none of them stands for a single body.
  for (int n : {-1, 0, 10}) EXPECT_FALSE(body_of_planet_number(static_cast<tplanetnummer>(n))) << n;
  for (tbody_slot slot : {asteroid_slot, comet_slot, static_cast<tbody_slot>(-1)})
    EXPECT_FALSE(body_of_slot(slot)) << slot;
}

// Codes 201 and 12003 have no caption and give an empty text. The switch to English is made with
// set_current_language inside the German scope.
TEST(Names, ChartKindCaptions) {
  LanguageScope de(german);
  EXPECT_EQ(chart_kind_caption(false, 0, 200), "Horizontkarte");
  EXPECT_EQ(chart_kind_caption(true, 0, 200), "Äquatorkarte");
  EXPECT_EQ(chart_kind_caption(false, 5, 218), "Anblick auf Jupiter");
  EXPECT_EQ(chart_kind_caption(false, 0, 201), "");
  EXPECT_EQ(chart_kind_caption(false, 0, 12003), "");
  set_current_language(english);
  EXPECT_EQ(chart_kind_caption(false, 0, 200), "Sky");
  EXPECT_EQ(chart_kind_caption(false, 3, 218), "View from Earth");
  EXPECT_EQ(chart_kind_caption(false, 0, 206), "Northern. Sternhimmel");
  EXPECT_EQ(chart_kind_caption(false, 0, 220), "Earth Map");
}

// Each error object is built after its language is set, so its message follows that language.
TEST(Names, MpecErrorMessageInCurrentLanguage) {
  LanguageScope en(english);
  EXPECT_STREQ(EmpecFileError().what(), "MPE-Cirkular has an unknown or invalid Format.");
  set_current_language(german);
  EXPECT_STREQ(EmpecFileError().what(), "Das MPE-Zirkular hat ein unbekanntes oder ungültiges Format.");
}

// Counts live instances through a shared counter: the constructor adds one and the destructor
// takes one away, so the counter shows how many attached objects still exist.
struct Counted {
  explicit Counted(int& live) : live_(live) { ++live_; }
  ~Counted() { --live_; }
  int& live_;
};

// The list owns what is attached to it. Erasing an entry destroys its object and shifts later
// entries down, so "Vesta" moves to index 1. Clearing destroys the rest, and the list's own
// destruction frees "Juno", which brings the count back to 0.
TEST(Names, OwningListFreesAttachedObjects) {
  int live = 0;
  {
    tbahndaten_stringlist<Counted> list;
    list.add("Ceres", std::make_unique<Counted>(live));
    list.add("Pallas", std::make_unique<Counted>(live));
    list.add("Vesta", std::make_unique<Counted>(live));
    EXPECT_EQ(live, 3);
    EXPECT_EQ(list.index_of("Pallas"), 1);
    list.erase(1);
    EXPECT_EQ(live, 2);
    EXPECT_EQ(list.name(1), "Vesta");
    list.clear();
    EXPECT_EQ(live, 0);
    list.add("Juno", std::make_unique<Counted>(live));
  }
  EXPECT_EQ(live, 0);
}

}  // namespace
}  // namespace sdro
