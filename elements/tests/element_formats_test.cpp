// The readers and writers of the element files, on small texts and on lines
// laid out by the published column descriptions (tools/elements/make_format_fixtures.py).
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/language.h"
#include "elements/asteroid_formats.h"
#include "elements/builtin_elements.h"
#include "elements/comet_formats.h"
#include "elements/element_names.h"
#include "testing/suite_data.h"
#include "testing/temporary_folder.h"

namespace sdro {
namespace {

using testing::file_bytes;
using testing::suite_file;

// The first line that marks a semicolon asteroid file.
constexpr std::string_view kKind = ":BAHNELEMENTE PLANETOIDEN KYREL!\r\n";
// Eleven fields with decimal commas: the name, then ten numbers that end with the equinox, the
// epoch JD and H. There is no G, so the reader's default applies.
constexpr std::string_view kCeresLine =
    "Ceres(1) 1997;2,7701759;0,0765243;10,58401;80,59948;73,03397;164,70753;0,213768177;2000;2450600,5;3,3";

TEST(ElementNames, NumbersArePaddedAndSortedByValue) {
  struct tcase {
    const char* given;
    const char* normalised;
  };
  // A parenthesised number of 1 to 5 digits is padded to five, and a leading 5-digit number
  // becomes six digits. Blanks are trimmed. A provisional designation and non-numeric parentheses
  // stay as given.
  for (const tcase& c : {tcase{"Egeria (13) 1995", "Egeria (00013) 1995"},
                         tcase{"Ceres(1) 1997", "Ceres(00001) 1997"},
                         tcase{"12345 Foo", "012345 Foo"},
                         tcase{"  7 Iris ", "00007 Iris"},
                         tcase{"(1927 LA)", "(1927 LA)"},
                         tcase{"Flora(x) 1997", "Flora(x) 1997"}}) {
    EXPECT_EQ(normalize_asteroid_name(c.given), c.normalised) << c.given;
  }
  // Padded 5-digit numbers and 6-digit numbers with their leading zero sort by value.
  EXPECT_TRUE(element_name_less("(09999) A", "(010000) B"));
  EXPECT_FALSE(element_name_less("(010000) B", "(09999) A"));
  EXPECT_TRUE(element_name_less("ceres", "Pallas"));
  // The key drops the leading zeros and the blank and lower-cases the rest, so padded and unpadded
  // names match.
  EXPECT_EQ(element_name_key("(00001) Ceres"), "(1)ceres");
}

TEST(AsteroidFormats, SemicolonFormatReadsGOrItsDefaultAndSkipsDamagedLines) {
  const std::string text = std::string(kKind) + std::string(kCeresLine) + "\r\n" +
                           "Vesta(4) 1997;2,3612626;0,0903237;7,135;103,96643;150,01418;83,98725;0,271636197;2000;2450600,5;3,2;0,32\r\n"
                           ":comment\r\n\r\n"
                           "Broken;2,3;x;1;2;3;4;5;2000;2450600,5;3\r\n"
                           "Hyperbolic;2,3;1,5;1;2;3;4;5;2000;2450600,5;3\r\n";
  // The notice text is compared in English, so the language is fixed for this scope.
  LanguageScope en(english);
  const tasteroid_read r = read_kyrel_asteroids(text, "test.csv");
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.records.size(), 2u);
  EXPECT_EQ(r.records[0].name, "Ceres(00001) 1997");
  EXPECT_DOUBLE_EQ(r.records[0].g, 0.15);
  EXPECT_DOUBLE_EQ(r.records[0].daily_motion, 0.213768177);
  EXPECT_DOUBLE_EQ(r.records[1].g, 0.32);
  ASSERT_EQ(r.notices.size(), 1u);
  EXPECT_NE(r.notices[0].text.find("test.csv"), std::string::npos);
  EXPECT_NE(r.notices[0].text.find("line 6, 7"), std::string::npos) << r.notices[0].text;
}

TEST(AsteroidFormats, TextReadersStopAt32000Entries) {
  std::string text(kKind);
  // substr(13) drops "Ceres(1) 1997", which is 13 characters. The loop builds 32001 lines named A0
  // to A32000, one over the limit.
  for (int k = 0; k < 32001; ++k) text += "A" + std::to_string(k) + std::string(kCeresLine.substr(13)) + "\r\n";
  LanguageScope en(english);
  const tasteroid_read r = read_kyrel_asteroids(text, "big.csv");
  EXPECT_EQ(r.records.size(), 32000u);
  ASSERT_EQ(r.notices.size(), 1u);
  EXPECT_EQ(r.notices[0].caption, "File too large!");
  EXPECT_EQ(r.notices[0].text, "Only the first 32000 Datasets were loaded!");
}

TEST(AsteroidFormats, EveryWriterIsReadBackByItsReader) {
  const auto list = builtin_asteroids();
  ASSERT_EQ(list.size(), 20u);
  struct tpair {
    const char* format;
    std::string text;
    tasteroid_read (*read)(std::string_view, const std::string&);
    double angle_tolerance;
  };
  // Binary must round-trip exactly; SkyMap and MPCORB keep fewer decimals, so their angles are
  // checked to 1e-3.
  for (const tpair& p : {tpair{"semicolon", write_kyrel_asteroids(list), read_kyrel_asteroids, 1e-6},
                         tpair{"HomePlanet", write_homeplanet_asteroids(list), read_homeplanet_asteroids, 1e-6},
                         tpair{"binary", write_binary_asteroids(list), read_binary_asteroids, 0.0},
                         tpair{"SkyMap", write_skymap_asteroids(list), read_skymap_asteroids, 1e-3},
                         tpair{"MPCORB", write_mpcorb(list), read_mpcorb, 1e-3}}) {
    const tasteroid_read r = p.read(p.text, "x");
    ASSERT_TRUE(r.ok) << p.format;
    ASSERT_EQ(r.records.size(), list.size()) << p.format;
    for (std::size_t k = 0; k < list.size(); ++k) {
      const auto& a = list[k];
      const auto& b = r.records[k];
      EXPECT_EQ(a.name, b.name) << p.format;
      EXPECT_NEAR(a.a, b.a, 1e-6) << p.format << ' ' << a.name;
      EXPECT_NEAR(a.e, b.e, 1e-6) << p.format;
      EXPECT_NEAR(a.i, b.i, p.angle_tolerance) << p.format;
      EXPECT_NEAR(a.node, b.node, p.angle_tolerance) << p.format;
      EXPECT_NEAR(a.perihelion, b.perihelion, p.angle_tolerance) << p.format;
      // MPCORB carries the mean anomaly back to 0 h of the epoch's day.
      const double shift = b.epoch - a.epoch;
      const double n = a.daily_motion;
      EXPECT_NEAR(std::remainder(a.mean_anomaly + n * shift - b.mean_anomaly, 360.0), 0.0,
                  p.angle_tolerance + 1e-6)
          << p.format;
      // Up to 0.006 is allowed, since H is rounded in some of the formats.
      EXPECT_NEAR(a.h, b.h, 0.006) << p.format;
      // A 1950 equinox read back as 2000 is accepted; any other pair must agree to 1e-9.
      EXPECT_NEAR(a.equinox == 1950.0 && b.equinox == 2000.0 ? 0.0 : a.equinox - b.equinox, 0.0, 1e-9)
          << p.format;
    }
  }
}

TEST(AsteroidFormats, SkyMapReadsWhatItsWriterWritesAndAnEmptyLastLine) {
  tasteroid_elements e = builtin_asteroids()[1];
  // Exactly 40 characters, which must come back unchanged.
  e.name = "A name of forty characters, all of them!";
  ASSERT_EQ(e.name.size(), 40u);
  // The extra CRLF leaves an empty last line, which the reader must accept.
  const std::string text = write_skymap_asteroids({e}) + "\r\n";
  const tasteroid_read r = read_skymap_asteroids(text, "x.sky");
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(r.records.size(), 1u);
  EXPECT_EQ(r.records[0].name, e.name);
  EXPECT_NEAR(r.records[0].epoch, e.epoch, 1e-3);
  // A damaged line refuses the file, naming it and the line.
  LanguageScope en(english);
  const tasteroid_read bad = read_skymap_asteroids(write_skymap_asteroids({e}) + "garbage 1 2\r\n", "x.sky");
  EXPECT_FALSE(bad.ok);
  EXPECT_TRUE(bad.records.empty());
  EXPECT_NE(bad.error.find("x.sky, line 2"), std::string::npos) << bad.error;
}

TEST(AsteroidFormats, AstorbIsReadLineByLineWithLineFeeds) {
  const std::string text = file_bytes(suite_file("astorb_sample.dat"));
  const tasteroid_read r = read_astorb(text, "astorb.dat");
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(r.records.size(), 2u);
  const auto& ceres = r.records[0];
  EXPECT_EQ(ceres.name, "00001 Ceres");
  EXPECT_DOUBLE_EQ(ceres.h, 3.34);
  EXPECT_DOUBLE_EQ(ceres.g, 0.12);
  EXPECT_DOUBLE_EQ(ceres.epoch, 2453700.5);  // 2005 November 26, 0 h
  EXPECT_DOUBLE_EQ(ceres.mean_anomaly, 80.477333);
  EXPECT_DOUBLE_EQ(ceres.perihelion, 73.984495);
  EXPECT_DOUBLE_EQ(ceres.node, 80.398870);
  EXPECT_DOUBLE_EQ(ceres.i, 10.583154);
  EXPECT_DOUBLE_EQ(ceres.e, 0.0791152);
  EXPECT_DOUBLE_EQ(ceres.a, 2.76626450);
  EXPECT_DOUBLE_EQ(ceres.equinox, 2000.0);
  EXPECT_EQ(r.records[1].name, "00004 Vesta");
  // A damaged record refuses the whole file.
  LanguageScope en(english);
  const tasteroid_read bad = read_astorb(text + "     5 Astraea  nonsense\n", "astorb.dat");
  EXPECT_FALSE(bad.ok);
  EXPECT_NE(bad.error.find("astorb.dat, line 3"), std::string::npos) << bad.error;
}

TEST(AsteroidFormats, MpcorbColumnsEpochAndEquinox) {
  const std::string text = file_bytes(suite_file("mpcorb_sample.txt"));
  EXPECT_TRUE(has_mpcorb_header(text));
  // A semicolon file is not taken as MPCORB.
  EXPECT_FALSE(has_mpcorb_header(std::string(kKind) + std::string(kCeresLine)));
  LanguageScope en(english);
  const tasteroid_read r = read_mpcorb(text, "mpcorb.txt");
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.records.size(), 3u);
  const auto& ceres = r.records[0];
  EXPECT_EQ(ceres.name, "(00001) Ceres");
  EXPECT_DOUBLE_EQ(ceres.h, 3.34);
  EXPECT_DOUBLE_EQ(ceres.epoch, 2460200.5);  // K239D: 2023 September 13
  EXPECT_DOUBLE_EQ(ceres.mean_anomaly, 60.07881);
  EXPECT_DOUBLE_EQ(ceres.perihelion, 73.42179);
  EXPECT_DOUBLE_EQ(ceres.node, 80.25496);
  EXPECT_DOUBLE_EQ(ceres.i, 10.58688);
  EXPECT_DOUBLE_EQ(ceres.e, 0.0789126);
  EXPECT_DOUBLE_EQ(ceres.daily_motion, 0.21411523);
  EXPECT_DOUBLE_EQ(ceres.a, 2.7672015);
  EXPECT_DOUBLE_EQ(ceres.equinox, 2000.0);  // never 0
  // A 6-digit number keeps its leading zero, as with "12345 Foo" in the name tests.
  EXPECT_EQ(r.records[2].name, "(0100345) 2002 CQ45");
  EXPECT_DOUBLE_EQ(r.records[2].epoch, 2452335.5);  // K0232: 2002 March 2
  ASSERT_EQ(r.notices.size(), 1u);
  EXPECT_NE(r.notices[0].text.find("line 9"), std::string::npos) << r.notices[0].text;
  // Packed dates: month A is October, day V the 31st; unknown letters are refused.
  EXPECT_DOUBLE_EQ(*packed_epoch_jd("J96AV"), 2450387.5);
  // X is no century letter, and day 0 in "K96D0" does not exist.
  EXPECT_FALSE(packed_epoch_jd("X96AV"));
  EXPECT_FALSE(packed_epoch_jd("K96D0"));
  // Without the line of dashes the file is refused.
  EXPECT_FALSE(read_mpcorb("Des'n\n00001 3.34\n", "x").ok);
}

TEST(CometFormats, SemicolonFormatAndDamagedValues) {
  // West has ten fields and no epoch. The negative q and the negative e are refused together in
  // one notice, so two records remain.
  const std::string text =
      ":BAHNELEMENTE KOMETEN KYREL EXT!\r\n"
      "2P/Encke ;0,331393;0,850014;11,9297;334,7223;186,2713;2000;2450592,095;11,5;6;2450592,095\r\n"
      "West 1975n;0,196626;1;43,0601;118,2262;358,4198;1950;2442833,699;6;4\r\n"
      "Negative q;-0,5;0,5;1;2;3;2000;2450000;5;4;2450000\r\n"
      "Negative e;0,5;-0,1;1;2;3;2000;2450000;5;4;2450000\r\n";
  const tcomet_read r = read_kyrel_comets(text, "k.csv");
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.records.size(), 2u);
  EXPECT_EQ(r.records[1].name, "West 1975n");
  EXPECT_DOUBLE_EQ(r.records[1].e, 1.0);
  EXPECT_DOUBLE_EQ(r.records[1].epoch, 2442833.699);  // no epoch: T
  ASSERT_EQ(r.notices.size(), 1u);
}

TEST(CometFormats, EveryWriterIsReadBackByItsReader) {
  const auto list = builtin_comets();
  ASSERT_EQ(list.size(), 20u);
  struct tpair {
    const char* format;
    std::string text;
    tcomet_read (*read)(std::string_view, const std::string&);
    double tolerance;
    // HomePlanet has no magnitudes and keeps no equinox; SkyMap and MPC also do not keep the
    // equinox.
    bool has_magnitudes, keeps_equinox;
  };
  for (const tpair& p : {tpair{"semicolon", write_kyrel_comets(list), read_kyrel_comets, 1e-6, true, true},
                         tpair{"HomePlanet", write_homeplanet_comets(list), read_homeplanet_comets, 1e-3, false, false},
                         tpair{"binary", write_binary_comets(list), read_binary_comets, 0.0, true, true},
                         tpair{"Guide", write_guide_comets(list), read_guide_comets, 1e-4, true, true},
                         tpair{"SkyMap", write_skymap_comets(list), read_skymap_comets, 1e-3, true, false},
                         tpair{"VDS", write_vds_comets(list), read_vds_comets, 1e-4, true, true},
                         tpair{"MPC", write_mpc_comets(list), read_mpc_comets, 1e-4, true, false}}) {
    const tcomet_read r = p.read(p.text, "x");
    ASSERT_TRUE(r.ok) << p.format;
    ASSERT_EQ(r.records.size(), list.size()) << p.format;
    for (std::size_t k = 0; k < list.size(); ++k) {
      const auto& a = list[k];
      const auto& b = r.records[k];
      std::string name = a.name;
      while (!name.empty() && name.back() == ' ') name.pop_back();
      EXPECT_EQ(name, b.name) << p.format;
      EXPECT_NEAR(a.q, b.q, 1e-6) << p.format << ' ' << a.name;
      EXPECT_NEAR(a.e, b.e, 1e-6) << p.format;
      EXPECT_NEAR(a.i, b.i, p.tolerance) << p.format;
      EXPECT_NEAR(a.perihelion, b.perihelion, p.tolerance) << p.format;
      EXPECT_NEAR(a.node, b.node, p.tolerance) << p.format;
      EXPECT_NEAR(a.perihelion_time, b.perihelion_time, 1e-3) << p.format << ' ' << a.name;
      if (p.has_magnitudes) {
        EXPECT_NEAR(a.m0, b.m0, 0.06) << p.format;
      }
      if (p.keeps_equinox) {
        EXPECT_EQ(a.equinox, b.equinox) << p.format;
      }
    }
  }
}

TEST(CometFormats, GuideStopsAtTheEndOfTheFileAndSkipsAsteroids) {
  auto list = builtin_comets();
  list.resize(2);
  std::string text = write_guide_comets(list);
  // The first character of the Guide text is the record count. With 9 but only 2 records, the
  // reader must stop at the end of the text.
  text.replace(0, 1, "9");  // the count promises more than the file holds
  // The second record's fifth field is not 0: an asteroid.
  const std::size_t second = text.find("\r\n", text.find("\r\n") + 2) + 2;
  const std::size_t zero = text.find("   0.0", second);
  text.replace(zero, 6, "   1.0");
  LanguageScope en(english);
  const tcomet_read r = read_guide_comets(text, "g.dat");
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.records.size(), 1u);
  ASSERT_EQ(r.notices.size(), 1u);
  EXPECT_EQ(r.notices[0].text, "In the file are orbital Elements for Asteroids. They were not loaded.");
  // A first line without a count marks the file as the wrong kind.
  EXPECT_TRUE(read_guide_comets("no count\r\n", "g.dat").wrong_kind);
}

TEST(CometFormats, VdsSkipsDashLinesDefaultsMagnitudesAndHasTheLimit) {
  // The header line and the line of dashes are skipped by the reader.
  const std::string head = "Name und Bezeichnung                    Equ.       T\r\n---------+----\r\n";
  const std::string text = head +
                           "2P/Encke                                2000 19970523.0950   0.331393  0.850014  186.2713  334.7223   11.9297\r\n";
  const tcomet_read r = read_vds_comets(text, "v.txt");
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.records.size(), 1u);
  EXPECT_EQ(r.records[0].name, "2P/Encke");
  EXPECT_DOUBLE_EQ(r.records[0].m0, 0.0);
  EXPECT_DOUBLE_EQ(r.records[0].n, 0.0);
  EXPECT_NEAR(r.records[0].perihelion_time, 2450591.5 + 0.095, 1e-6);
  std::string big = head;
  for (int k = 0; k < 32001; ++k)
    big += "Comet " + std::to_string(k) + std::string(34 - std::to_string(k).size(), ' ') +
           "2000 19970523.0950   0.331393  0.850014  186.2713  334.7223   11.9297\r\n";
  EXPECT_EQ(read_vds_comets(big, "v.txt").records.size(), 32000u);
}

TEST(CometFormats, HomePlanetPerihelionDate) {
  // 1997-4-1.5 is April 1.5; April 1, 0 h is JD 2450539.5, so T is 2450540.0.
  const std::string text = std::string(kHomePlanetCometHeader) + "\r\nX,1997-4-1.5,0.9,0.99,1,2,3,,\r\n";
  const tcomet_read r = read_homeplanet_comets(text, "h.csv");
  ASSERT_EQ(r.records.size(), 1u);
  EXPECT_DOUBLE_EQ(r.records[0].perihelion_time, 2450540.0);
}

TEST(CometFormats, MinorPlanetCenterCometLines) {
  const tcomet_read r = read_mpc_comets(file_bytes(suite_file("CometEls_sample.txt")), "CometEls.txt");
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.records.size(), 3u);
  const auto& halley = r.records[0];
  EXPECT_EQ(halley.name, "1P/Halley");
  EXPECT_DOUBLE_EQ(halley.q, 0.583184);
  EXPECT_DOUBLE_EQ(halley.e, 0.967927);
  EXPECT_DOUBLE_EQ(halley.perihelion, 112.2467);
  EXPECT_DOUBLE_EQ(halley.node, 59.4532);
  EXPECT_DOUBLE_EQ(halley.i, 162.1895);
  EXPECT_NEAR(halley.perihelion_time, 2474033.5 + 0.8870, 1e-6);  // 2061 July 28.8870
  EXPECT_DOUBLE_EQ(halley.epoch, 2460431.5);                       // 2024 May 1
  EXPECT_DOUBLE_EQ(halley.m0, 4.0);
  EXPECT_DOUBLE_EQ(halley.n, 6.0);
  EXPECT_EQ(r.records[1].name, "C/2020 F3 (NEOWISE)");
  // The third sample comet is hyperbolic and has a blank epoch, so its epoch is T.
  EXPECT_GT(r.records[2].e, 1.0);
  EXPECT_DOUBLE_EQ(r.records[2].epoch, r.records[2].perihelion_time);  // blank epoch: T
}

}  // namespace
}  // namespace sdro
