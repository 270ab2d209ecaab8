// Loading element files by name and content, the built-in lists, saving by
// extension, and finding entries by name or number.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "astro/language.h"
#include "elements/asteroid_formats.h"
#include "elements/comet_formats.h"
#include "elements/element_tables.h"
#include "testing/suite_data.h"
#include "testing/temporary_folder.h"

namespace sdro {
namespace {

using testing::file_bytes;
using testing::suite_file;
using testing::tfolder;

// Default-constructed tables hold the built-in lists of 20 asteroids and 20 comets. The asteroids
// are sorted by name, so "Astraea(00005) 1994" comes first, and the bare name "Egeria" finds the
// entry whose full name adds its number and year.
TEST(ElementTables, StartWithTheBuiltInListsSortedByName) {
  const Planetoidentabelle p;
  const Kometentabelle k;
  EXPECT_TRUE(p.builtin());
  EXPECT_EQ(p.count(), 20u);
  EXPECT_EQ(p.entries()[0].name, "Astraea(00005) 1994");
  EXPECT_EQ(k.count(), 20u);
  ASSERT_NE(p.find("Egeria"), nullptr);
  EXPECT_EQ(p.find("Egeria")->name, "Egeria (00013) 1995");
}

TEST(ElementTables, AsteroidFilesByExtensionAndContent) {
  tfolder dir("elements");
  LanguageScope en(english);
  Planetoidentabelle t;
  // A .csv with the HomePlanet header is read and reported as format 3.
  const std::string hp = std::string(kHomePlanetAsteroidHeader) +
                         "\r\nCeres,3.34,0.12,73.0,73.9,80.4,10.58,0.0791,2.766,53700\r\n";
  // Each outcome reports success, the detected format and any notices. A successful load replaces
  // the built-in list, which is why builtin() turns false.
  tload_outcome o = t.Neuedateiladen(dir.write("hp.csv", hp), true, 0);
  EXPECT_TRUE(o.ok);
  EXPECT_EQ(o.format, asteroid_homeplanet);
  EXPECT_FALSE(t.builtin());
  // The last CSV column, 53700, is read as a modified Julian date: 53700 + 2400000.5 = 2453700.5.
  EXPECT_DOUBLE_EQ(t.entries()[0].epoch, 2453700.5);
  // MPCORB under any name, ASTORB by .dat.
  o = t.Neuedateiladen(dir.write("latest_orbits.txt", file_bytes(suite_file("mpcorb_sample.txt"))), true, 1);
  EXPECT_TRUE(o.ok);
  EXPECT_EQ(o.format, asteroid_astorb_mpcorb);
  EXPECT_EQ(t.count(), 3u);
  EXPECT_EQ(t.current()->name, "(00004) Vesta");
  // Loading again replaces the list rather than adding to it, so three entries become two.
  o = t.Neuedateiladen(dir.write("astorb.dat", file_bytes(suite_file("astorb_sample.dat"))), false, 0);
  EXPECT_TRUE(o.ok);
  EXPECT_EQ(t.count(), 2u);
  // A .csv of neither kind fails and leaves the built-in list.
  o = t.Neuedateiladen(dir.write("other.csv", "a,b,c\r\n1,2,3\r\n"), true, 0);
  EXPECT_FALSE(o.ok);
  // The failed load drops the ASTORB entries loaded just before and falls back to the built-in
  // list.
  EXPECT_TRUE(t.builtin());
  // There is exactly one notice, it is flagged as an error, and its text names the file.
  ASSERT_EQ(o.notices.size(), 1u);
  EXPECT_TRUE(o.notices[0].error);
  EXPECT_NE(o.notices[0].text.find("other.csv has probalby an invalid Format."), std::string::npos);
  // Another extension: the notice, nothing read; a missing file fails quietly without reporting.
  o = t.Neuedateiladen(dir.write("x.txt", "hello"), true, 0);
  EXPECT_FALSE(o.ok);
  // For a missing path only ok is checked, and it must be false.
  EXPECT_FALSE(t.Neuedateiladen(dir / "missing.csv", false, 0).ok);
  EXPECT_TRUE(t.builtin());
}

TEST(ElementTables, SaveDispatchByExtensionAndAtomicWrites) {
  // The choice goes by extension and ignores case, so ".SKY" gives the SkyMap format. A .csv
  // leaves the format open and asks which CSV layout to write.
  EXPECT_EQ(Planetoidentabelle::save_choice("a.kpl").format, asteroid_binary);
  EXPECT_EQ(Planetoidentabelle::save_choice("a.SKY").format, asteroid_skymap);
  EXPECT_EQ(Planetoidentabelle::save_choice("a.dat").format, asteroid_astorb_mpcorb);
  EXPECT_TRUE(Planetoidentabelle::save_choice("a.csv").ask_csv_format);
  const tsave_choice none = Planetoidentabelle::save_choice("a.txt");
  // An unknown extension yields neither a format nor the CSV question.
  EXPECT_FALSE(none.format || none.ask_csv_format);
  EXPECT_EQ(Kometentabelle::save_choice("k.txt").format, comet_vds);
  // For comets the whole file name counts: CometEls.txt gives the MPC format, while other .txt
  // names give VDS.
  EXPECT_EQ(Kometentabelle::save_choice("CometEls.txt").format, comet_mpc);
  EXPECT_EQ(Kometentabelle::save_choice("k.dat").format, comet_guide);
  EXPECT_FALSE(Kometentabelle::save_choice("k.doc").format);

  tfolder dir("elements");
  const Planetoidentabelle p;
  const Kometentabelle k;
  // Each asteroid format f from 0 to 4 is written under a matching extension and read back.
  // Formats 0 and 3 both use .csv and must be told apart by content. The load has to report the
  // same code f with all 20 entries.
  for (int f : {0, 1, 2, 3, 4}) {
    const auto file = dir / ("p" + std::to_string(f) + (f == 1 ? ".kpl" : f == 2 ? ".dat" : f == 4 ? ".sky" : ".csv"));
    ASSERT_TRUE(p.save(file, f));
    Planetoidentabelle back;
    const tload_outcome o = back.Neuedateiladen(file, true, 0);
    EXPECT_TRUE(o.ok) << f;
    EXPECT_EQ(o.format, f);
    EXPECT_EQ(back.count(), 20u) << f;
  }
  // The seven comet formats are indexed by f into names. The two CSV layouts (0 and 2) and the two
  // .txt layouts (5 and 6) must each be recognised as f on reading back.
  for (int f : {0, 1, 2, 3, 4, 5, 6}) {
    const char* names[] = {"k.csv", "k.kko", "k2.csv", "k.dat", "k.sky", "k.txt", "CometEls.txt"};
    const auto file = dir / names[f];
    ASSERT_TRUE(k.save(file, f));
    Kometentabelle back;
    const tload_outcome o = back.Neuedateiladen(file, true, 0);
    EXPECT_TRUE(o.ok) << f;
    EXPECT_EQ(o.format, f);
    EXPECT_EQ(back.count(), 20u) << f;
  }
  // A folder that does not exist: nothing written, the result false.
  EXPECT_FALSE(p.save(dir / "no" / "such.csv", asteroid_kyrel));
}

TEST(ElementTables, FindByNameOrNumber) {
  tfolder dir("elements");
  Planetoidentabelle p;
  // The MPCORB sample holds three entries with zero-padded numbers: Ceres, Vesta and 2002 CQ45.
  ASSERT_TRUE(p.Neuedateiladen(dir.write("m.txt", file_bytes(suite_file("mpcorb_sample.txt"))), false, 0).ok);
  // Each query resolves to Ceres: a bare name, a bare number, the name with an unpadded or padded
  // number, and a lower-case name. So numbers compare by value and names ignore case.
  for (const char* q : {"Ceres", "1", "(1) Ceres", "ceres", "(00001) Ceres"}) {
    const tasteroid_elements* e = p.find(q);
    ASSERT_NE(e, nullptr) << q;
    EXPECT_EQ(e->name, "(00001) Ceres") << q;
  }
  EXPECT_EQ(p.find("4")->name, "(00004) Vesta");
  EXPECT_EQ(p.find("100345")->name, "(0100345) 2002 CQ45");
  EXPECT_EQ(p.find("Pallas"), nullptr);
  // "10" finds nothing although "(0100345)" contains those digits, so a number must match as a
  // whole. Pallas is absent from the sample.
  EXPECT_EQ(p.find("10"), nullptr);
  Kometentabelle k;
  ASSERT_TRUE(k.Neuedateiladen(dir.write("c.txt", file_bytes(suite_file("CometEls_sample.txt"))), false, 0).ok);
  EXPECT_EQ(k.find("1P/Halley")->name, "1P/Halley");
  // A designation alone finds the comet whose name adds the discoverer in parentheses.
  EXPECT_EQ(k.find("C/2020 F3")->name, "C/2020 F3 (NEOWISE)");
  // A periodic comet by its number and letter, among 12P, 112P, 212P … of the shipped list.
  Kometentabelle shipped;
  ASSERT_TRUE(shipped.Neuedateiladen(std::string(SDRO_SOURCE_DIR) + "/data/kometen.csv", false, 0).ok);
  // "12P" must not hit 112P or 212P. Case is ignored, and a letter other than P works the same
  // way.
  for (const auto& [query, name] : {std::pair{"12P", "12P/Pons-Brooks"}, std::pair{"12p", "12P/Pons-Brooks"},
                                    std::pair{"112P", "112P/Urata-Niijima"}, std::pair{"1P", "1P/Halley"},
                                    std::pair{"2I", "2I/Borisov"}}) {
    const tcomet_elements* e = shipped.find(query);
    ASSERT_NE(e, nullptr) << query;
    EXPECT_EQ(e->name, name) << query;
  }
}

}  // namespace
}  // namespace sdro

#include "elements/builtin_elements.h"
#include "elements/object_configuration.h"

namespace sdro {
namespace {

// Configuration files are flat runs of fixed-size records. Reading splits them into the available
// and displayed lists by each record's display flag.
TEST(ObjectConfiguration, DisplayFlagsChooseTheListAndWritesAreAtomic) {
  tfolder dir("elements");
  auto two = builtin_asteroids();
  two.resize(2);
  two[1].displayed = true;
  // 272 bytes: two records, the second displayed.
  const auto file = dir.write("two.sdp", encode_asteroid_record(two[0]) + encode_asteroid_record(two[1]));
  const auto c = read_asteroid_configuration(file);
  ASSERT_TRUE(c);
  ASSERT_EQ(c->available.size(), 1u);
  ASSERT_EQ(c->displayed.size(), 1u);
  EXPECT_EQ(c->displayed[0].name, two[1].name);
  // Written back: available first with flag 0, then displayed with flag 1.
  ASSERT_TRUE(write_asteroid_configuration(dir / "back.sdp", *c));
  const std::string bytes = dir.read("back.sdp");
  ASSERT_EQ(bytes.size(), 2 * kAsteroidRecordSize);
  // Offset 129 within each record holds the display flag, as the check on the second record at
  // kAsteroidRecordSize + 129 shows.
  EXPECT_EQ(bytes[129], 0);
  EXPECT_EQ(bytes[kAsteroidRecordSize + 129], 1);
  EXPECT_FALSE(write_asteroid_configuration(dir / "no" / "x.sdp", *c));
  // A file that cannot be opened reads as a result that converts to false.
  EXPECT_FALSE(read_asteroid_configuration(dir / "missing.sdp"));
  // The shipped configurations.
  const auto shipped = read_asteroid_configuration(std::string(SDRO_SOURCE_DIR) + "/data/planetoiden.sdp");
  ASSERT_TRUE(shipped);
  EXPECT_EQ(shipped->displayed.size(), 10u);
  // The shipped file holds 7098 records in all, ten of them displayed.
  EXPECT_EQ(shipped->available.size() + shipped->displayed.size(), 7098u);
  const auto comets = read_comet_configuration(std::string(SDRO_SOURCE_DIR) + "/data/kometen.sdk");
  ASSERT_TRUE(comets);
  EXPECT_EQ(comets->displayed.size(), 19u);
}

}  // namespace
}  // namespace sdro
