// The headless mode run as a program, as a user would run it.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <filesystem>
#include <string>

#include "astro/file_io.h"
#include "cli/tests/program_test.h"
#include "state/config_file.h"
#include "state/horizon_file.h"

namespace sdro {
namespace {

using testing::tprogram_run;

// The fixture adds a data folder with copies of the catalogues inside the test's fresh folder. The
// settings file path is named but not created.
class RenderTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    data = dir / "data";
    testing::copy_catalogues(data);  // the program does not start without them
  }
  std::filesystem::path data;
};

// A 300 px render must produce a square PNG, and stdout must carry the status lines with the path
// of the image last. The run must not create the settings file.
TEST_F(RenderTest, WritesAPngOfTheChartSizeAndPrintsTheStatus) {
  const auto png = dir / "chart.png";
  const tprogram_run r =
      run("--render '" + png.string() + "' --size 300 --date 2024-03-15T20:00Z --place 51.5,-0.1,20" + on(data));
  ASSERT_EQ(r.code, 0) << r.err;
  const QImage image(QString::fromStdString(png.string()));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 300);
  EXPECT_EQ(image.height(), 300);
  EXPECT_NE(r.out.find("20:00:00"), std::string::npos) << r.out;
  // The place is given as 51.5,-0.1, and the negative longitude is printed as 0.100° W.
  EXPECT_NE(r.out.find("51.500° N, 0.100° W"), std::string::npos) << r.out;
  // The test accepts any of the three theory names in the status.
  EXPECT_TRUE(r.out.find("Newcomb\n") != std::string::npos || r.out.find("VSOP87 D\n") != std::string::npos ||
              r.out.find("VSOP87 C\n") != std::string::npos)
      << r.out;
  // With no --limit given, the status must report 5.0 mag.
  EXPECT_NE(r.out.find("5.0 mag"), std::string::npos) << r.out;
  // Searching back from size − 2 skips the final newline and finds the one before the last line.
  // The substring is then the last line, which must be the image path.
  EXPECT_EQ(r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1), png.string() + "\n");
  EXPECT_FALSE(std::filesystem::exists(ini)) << "a headless run writes no settings";
}

// Relative names such as wien.kcf and chart.png are taken from the run's folder. That is why the
// image is looked for in dir.
TEST_F(RenderTest, AppliesAConfigurationFile) {
  tconfig_members k;
  k.zeitort.place_name = "Wien";
  k.zeitort.longitude = -16.37;
  k.grenzgroessesterne = 620;
  tscripted_messages quiet;
  ASSERT_TRUE(write_config_file(dir / "wien.kcf", encode_record(k), quiet));
  const tprogram_run r = run("--render chart.png --config wien.kcf " + on(data));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("Wien"), std::string::npos) << r.out;
  // The 620 stored in the file is reported as 6.2 mag, the same hundredths as --limit.
  EXPECT_NE(r.out.find("6.2 mag"), std::string::npos) << r.out;
  EXPECT_TRUE(std::filesystem::exists(dir / "chart.png"));
}

TEST_F(RenderTest, FailuresExitNonZeroWithAMessageAndWriteNothing) {
  std::string damaged = config_file_bytes(encode_record(tconfig_members()));
  damaged[kHeaderSize + 5388] = 3;  // no such chart kind
  ASSERT_TRUE(write_file_atomically(dir / "damaged.kcf", damaged));
  ASSERT_TRUE(write_file_atomically(dir / "foreign.kcf", "not a configuration"));
  tconfig_members february;  // every field in range, the day not in the calendar
  february.zeitort.day = 31;
  february.zeitort.month = 2;
  february.zeitort.year = 2023;
  ASSERT_TRUE(write_file_atomically(dir / "february.kcf", config_file_bytes(encode_record(february))));
  struct tcase {
    std::string args;
    int code;
    const char* message;
  };
  // Exit code 1 marks a data folder, configuration or other file that fails to load. Exit code 2
  // marks an option value the command line itself refuses. Each message is matched as a substring
  // of stderr.
  const tcase cases[] = {
      {on(dir / "none"), 1, "none: this folder does not hold the catalogue files"},
      {on(data) + " --config damaged.kcf", 1, "\"kartenart\" is out of range"},
      {on(data) + " --config foreign.kcf", 1, "foreign.kcf: This is no Configuration File"},
      {on(data) + " --config february.kcf", 1, "february.kcf is damaged: the date 31.2.2023 of \"zeitort\" does not exist"},
      {on(data) + " --track chart.txt", 2, "--track chart.txt: expected a file name ending in .orb"},
      {on(data) + " --config missing.kcf", 1, "configuration file not found: missing.kcf"},
      {on(data) + " --date 2024-02-30T00:00", 2, "--date 2024-02-30T00:00"},
      {on(data) + " --place 95,0", 2, "--place 95,0"},
      {on(data) + " --size 20", 2, "--size 20"},
      {on(data) + " --frobnicate", 2, "unknown option --frobnicate"},
      {on(data) + " --meteor Vulcanids", 2, "--meteor Vulcanids: no meteor shower of the list"},
      {on(data) + " --meteor 0", 2, "--meteor 0: no meteor shower of the list"},
  };
  // Every case must leave no chart.png. A file left by one case would also make every later case
  // fail this check.
  for (const auto& c : cases) {
    const tprogram_run r = run("--render chart.png " + c.args);
    EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "chart.png")) << c.args;
  }
}

// Before Perseiden, the written meteor list has a first line ":x", Windows line ends, fields split
// by semicolons and decimal commas.
TEST_F(RenderTest, MarksTheRadiantOfTheChosenMeteorShower) {
  // The Perseids' radiant stands high in the north-east at Kassel on an
  // August night: the chart with it differs from the chart without it, and
  // the shower is found by name and by number alike.
  ASSERT_TRUE(write_file_atomically(data / "meteore.csv", ":x\r\nLyriden;22;4;18;18,07;34\r\nPerseiden;12;8;100;3,2;58\r\n"));
  const std::string chart = " --size 400 --date 2024-08-12T23:30Z --place 51.3,9.5" + on(data);
  const tprogram_run plain = run("--render plain.png" + chart);
  // The lowercase prefix "perseid" must find the entry "Perseiden", and the number 2 must find the
  // same entry, the second one after the first line.
  const tprogram_run named = run("--render named.png --meteor perseid" + chart);
  const tprogram_run numbered = run("--render numbered.png --meteor 2" + chart);
  ASSERT_EQ(plain.code, 0) << plain.err;
  ASSERT_EQ(named.code, 0) << named.err;
  ASSERT_EQ(numbered.code, 0) << numbered.err;
  const QImage a(QString::fromStdString((dir / "plain.png").string()));
  const QImage b(QString::fromStdString((dir / "named.png").string()));
  const QImage c(QString::fromStdString((dir / "numbered.png").string()));
  // QImage equality compares pixels. The radiant must change the chart, and the two ways of naming
  // the shower must give identical images.
  EXPECT_NE(a, b);
  EXPECT_EQ(b, c);
}

TEST_F(RenderTest, DrawsALocalHorizonOrRefusesItsFile) {
  thorizon_profile wall{};
  wall.fill(30.0);
  ASSERT_EQ(write_horizon_file(dir / "wall.hor", wall), "");
  // The bad file starts from the valid bytes and is written raw, so only the two bytes changed
  // below differ from a loadable profile.
  std::string bad = horizon_file_bytes(wall);
  bad[8 * 12 + 7] = static_cast<char>(0x7f);  // azimuth 12: a huge or non-finite value
  bad[8 * 12 + 6] = static_cast<char>(0xf0);
  ASSERT_TRUE(write_file_atomically(dir / "bad.hor", bad));
  // --chart 200 at 301 px gives a disc centred on pixel 151 with radius 150. The pixel checks
  // below rely on that geometry.
  const std::string chart = " --size 301 --date 2024-03-15T20:00Z --place 51.5,-0.1,20 --chart 200" + on(data);

  const tprogram_run drawn = run("--render chart.png --horizon wall.hor" + chart);
  ASSERT_EQ(drawn.code, 0) << drawn.err;
  const QImage image(QString::fromStdString((dir / "chart.png").string()));
  ASSERT_FALSE(image.isNull());
  // Altitude 15° is ground (the local-horizon colour), 45° is sky.
  const int c = 151, r = 150;
  const QColor ground = image.pixelColor(c, c + r * 75 / 90);
  EXPECT_EQ(ground, QColor(128, 128, 128));
  EXPECT_NE(image.pixelColor(c, c + r * 45 / 90), QColor(128, 128, 128));

  // The image of the good run is removed so the refusal can be shown to write nothing.
  std::filesystem::remove(dir / "chart.png");
  const tprogram_run refused = run("--render chart.png --horizon bad.hor" + chart);
  EXPECT_EQ(refused.code, 1);
  // The message must name the file and the first azimuth whose altitude is refused.
  EXPECT_NE(refused.err.find("bad.hor\" was not loaded: the altitude at azimuth 12°"), std::string::npos) << refused.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "chart.png"));
}

TEST_F(RenderTest, DrawsThePlanetographicGridOfABody) {
  // Chart 300 of 400 pixels: disc radius ρ = 0.9 · 200 around (190, 190).
  const double rho = 180.0, area = 3.14159265 * rho * rho;
  const struct {
    const char* body;
    double lit_min, lit_max;  // share of the disc's area drawn white (the lit phase figure)
  } cases[] = {
      {"mars", 0.6, 1.05},     // nearly full as seen from the Earth
      {"Jupiter", 0.0, 0.02},  // the giant planets get no disc
  };
  for (const auto& c : cases) {
    std::filesystem::remove(dir / "grid.png");
    const tprogram_run r =
        run(std::string("--render grid.png --size 400 --date 2024-03-15T20:00Z --grid-for ") + c.body + on(data));
    ASSERT_EQ(r.code, 0) << c.body << "\n" << r.err;
    const QImage image(QString::fromStdString((dir / "grid.png").string()));
    ASSERT_EQ(image.size(), QSize(400, 400)) << c.body;
    // grid counts grey pixels, lit counts white pixels on the disc, and grid_far counts grey
    // pixels that lie outside the disc and outside the label box.
    int grid = 0, lit = 0, grid_far = 0;
    for (int y = 0; y < 400; ++y) {
      for (int x = 0; x < 400; ++x) {
        const QColor p = image.pixelColor(x, y);
        const double from_centre = std::hypot(x - 190.0, y - 190.0);
        if (p == QColor(128, 128, 128)) {
          ++grid;
          // Beyond the limb only the labels of the lines and the body's data at the top left.
          if (from_centre > 1.25 * rho && (x > 110 || y > 130)) ++grid_far;
        }
        // The extra pixel on ρ lets antialiased edge pixels of the disc count as lit.
        if (p == QColor(255, 255, 255) && from_centre <= rho + 1) ++lit;
      }
    }
    EXPECT_GT(grid, 1500) << c.body << ": the parallels and meridians";
    EXPECT_EQ(grid_far, 0) << c.body << ": the grid stays on the disc";
    EXPECT_GE(lit, c.lit_min * area) << c.body;
    // For Mars, 0.6 to 1.05 of the area is about 61 000 to 107 000 lit pixels. The upper bound
    // exceeds 1 to allow for those edge pixels.
    EXPECT_LE(lit, c.lit_max * area) << c.body;
  }
}

TEST_F(RenderTest, AHeadlessRunOfAnyYearWritesNoCatalogueFile) {
  // A writable copy of the catalogues, caches of the shipped year: charts of
  // 1990 and of today compute their places in memory; only the window's first
  // start in a new year renews the files.
  const auto catalogue = [this] {
    std::string bytes;
    for (const char* name : {"sterne.dat", "linien.dat", "nebel_ext.dat"}) bytes += read_whole_file(data / name).value();
    return bytes;
  };
  const std::string before = catalogue();
  // The three runs are a past year, a year beyond 2100, and an empty date, which runs with no
  // --date option.
  for (const char* date : {" --date 1990-06-01T22:00Z", " --date 2101-01-01T00:00Z", ""}) {
    const tprogram_run r = run(std::string("--render chart.png --size 200") + date + on(data));
    EXPECT_EQ(r.code, 0) << date << "\n" << r.err;
    // "Please wait" on stderr must not appear for any of the three years.
    EXPECT_EQ(r.err.find("Please wait"), std::string::npos) << r.err;
  }
  EXPECT_TRUE(catalogue() == before) << "a catalogue file was rewritten";
}

// Language=0 in the settings file must give German messages and 1 English ones. Each run must show
// only the wanted language.
TEST_F(RenderTest, MessagesFollowTheLanguageOfTheSettingsFile) {
  // The fixture only names the settings file, so its folder has to be made before the file can be
  // written.
  std::filesystem::create_directories(ini.parent_path());
  const std::string ini_option = " --ini '" + ini.string() + "'";
  const std::string place = " --place 51.32,9.50";
  struct tcase {
    std::string args;
    const char* german;
    const char* english;
  };
  const tcase cases[] = {
      // The settings file named after the bad option still decides.
      {"--render chart.png --frobnicate" + ini_option, "sdro: unbekannte Option --frobnicate\nAufruf: sdro",
       "sdro: unknown option --frobnicate\nusage: sdro"},
      {"--render chart.png --date 2024-02-30T00:00" + ini_option, "--date 2024-02-30T00:00: diesen Tag gibt es nicht",
       "--date 2024-02-30T00:00: this day does not exist"},
      {"--ephemeris Mars --from 2024-13-01 --to 2024-12-02" + ini_option, "--from 2024-13-01: erwartet YYYY-MM-DD",
       "--from 2024-13-01: expected YYYY-MM-DD"},
      {"--riseset sun --from 2024-02-30 --to 2024-03-01" + place + ini_option,
       "--from 2024-02-30: diesen Tag gibt es nicht", "--from 2024-02-30: this day does not exist"},
      {"--render ''" + ini_option, "--render braucht einen Wert", "--render needs a value"},
      {"--ephemeris '' --from 2024-01-01 --to 2024-01-02" + ini_option, "--ephemeris braucht einen Wert",
       "--ephemeris needs a value"},
      {"--render chart.png --limit 12" + ini_option, "--limit 12: erwartet eine Größe", "--limit 12: expected a magnitude"},
  };
  for (const int language : {0, 1}) {
    // The settings file is rewritten before each language's pass, so every case of that pass reads
    // the same language.
    ASSERT_TRUE(write_file_atomically(ini, "[Settings]\nFirstRun=0\nLanguage=" + std::to_string(language) + "\n"));
    for (const tcase& c : cases) {
      // --datadir comes last, so every bad option in the cases is met before it.
      const tprogram_run r = run(c.args + " --datadir '" + data.string() + "'");
      EXPECT_EQ(r.code, 2) << c.args << "\n" << r.err;
      EXPECT_EQ(r.out, "") << c.args;
      const char* wanted = language == 0 ? c.german : c.english;
      const char* other = language == 0 ? c.english : c.german;
      EXPECT_NE(r.err.find(wanted), std::string::npos) << language << " " << c.args << "\n" << r.err;
      // The check for the absence of the other language's text catches a message printed in both
      // languages.
      EXPECT_EQ(r.err.find(other), std::string::npos) << language << " " << c.args << "\n" << r.err;
    }
  }
  // No run with a refused option, in either language, may have written the chart.
  EXPECT_FALSE(std::filesystem::exists(dir / "chart.png"));
}

}  // namespace
}  // namespace sdro

namespace sdro {
namespace {

// Besides the catalogues, this fixture copies a sample comet element file into the run's folder
// under the name CometEls.txt.
class RenderSmallBodies : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    data = dir / "data";
    testing::copy_catalogues(data);
    std::filesystem::copy_file(std::filesystem::path(SDRO_SOURCE_DIR) / "elements/tests/data/CometEls_sample.txt",
                               dir / "CometEls.txt");
  }
  std::filesystem::path data;
};

// The zoom chart is centred at 115.76,46.69 with factor 2 and 400 px, so the named comet should be
// drawn near pixel (200, 200).
TEST_F(RenderSmallBodies, ShowsTheNamedObjectsAtTheirPlaces) {
  // NEOWISE at the centre of a zoom chart, from the element file of the run.
  const tprogram_run r = run("--render chart.png --size 400 --date 2020-07-15T00:00Z --chart 204 "
                             "--zoom 115.76,46.69,2 --elements CometEls.txt --show 'C/2020 F3'" + on(data));
  ASSERT_EQ(r.code, 0) << r.err;
  const QImage image(QString::fromStdString((dir / "chart.png").string()));
  ASSERT_FALSE(image.isNull());
  int lit = 0;
  for (int y = 190; y <= 210; ++y)
    for (int x = 190; x <= 210; ++x) lit += qGray(image.pixel(x, y)) > 60;
  EXPECT_GT(lit, 10) << "the comet's symbol at the centre";
}

// An unknown --show name and an element file that cannot be read must both exit with 2, name the
// option and its value, and write no chart.
TEST_F(RenderSmallBodies, UnknownNamesAndUnreadableFilesAreRefused) {
  ASSERT_TRUE(write_file_atomically(dir / "junk.csv", "nothing of the kind\r\n"));
  struct tcase {
    std::string args;
    const char* message;
  };
  for (const tcase& c : {tcase{" --show 'No such body'", "--show No such body"},
                         tcase{" --elements junk.csv", "--elements junk.csv"}}) {
    const tprogram_run r = run("--render chart.png --date 2020-07-15T00:00Z" + c.args + on(data));
    EXPECT_EQ(r.code, 2) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "chart.png"));
  }
}

}  // namespace
}  // namespace sdro
