// The Earth-map component on the engine's cycle: the loader's notices and
// its one reading of the files, a damaged file refused with a message and
// an empty map, and the Earth bitmap released on other charts when
// "Release Earth Bitmap" asks for it.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "astro/chart_kind.h"
#include "astro/language.h"
#include "engine/components/earth_map_component.h"
#include "engine/tests/engine_fixture.h"
#include "testing/shipped_data.h"

namespace sdro {
namespace {

class EarthMapComponent : public testing::EngineTest {
 protected:
  std::unique_ptr<tengine> started(bool with_map_files = true) {
    if (with_map_files) {
      for (const char* f : {"Sdkg.dat", "Sdkg2.dat"}) {
        std::filesystem::copy_file(testing::shipped_data() / f, data / f);
      }
    }
    auto e = make();
    add_earth_map_component(*e);
    EXPECT_TRUE(e->initialisieren(options()));
    return e;
  }
  static std::size_t records(const std::filesystem::path& file, std::size_t size) {
    return static_cast<std::size_t>(std::filesystem::file_size(file)) / size;
  }
};

TEST_F(EarthMapComponent, LoaderShowsItsNoticesEvery1500RecordsAndReadsOnce) {
  auto e = started();
  e->set_language(tlanguage::german);
  tearth_map_component* c = earth_map_component(*e);
  ASSERT_TRUE(c);
  std::vector<std::string> notices;
  std::size_t calls = 0;
  ASSERT_TRUE(c->load(*e, [&](const std::string& n) {
    ++calls;
    EXPECT_TRUE(c->loading());
    if (!n.empty()) notices.push_back(n);
  }));
  EXPECT_FALSE(c->loading());
  ASSERT_TRUE(c->map());
  EXPECT_GT(c->map()->lines.size(), 10u);
  const std::size_t coast = records(data / "Sdkg.dat", 8), cities = records(data / "Sdkg2.dat", 52);
  EXPECT_EQ(calls, coast + cities);  // the window works after every record
  const auto count = [&](const std::string& text) { return std::count(notices.begin(), notices.end(), text); };
  EXPECT_EQ(count("Lade Erdkarte"), static_cast<long>((coast + 1499) / 1500));
  EXPECT_EQ(count("Lade Städte"), static_cast<long>((cities + 1499) / 1500));
  EXPECT_EQ(notices.front(), "Lade Erdkarte");
  EXPECT_EQ(notices.back(), "Lade Städte");
  // Loaded once: a second call reads nothing.
  calls = 0;
  EXPECT_TRUE(c->load(*e, [&](const std::string&) { ++calls; }));
  EXPECT_EQ(calls, 0u);
}

TEST_F(EarthMapComponent, DamagedFileIsRefusedWithAMessageAndTheMapStillDraws) {
  auto e = started(false);
  e->set_language(tlanguage::english);
  std::ofstream(data / "Sdkg.dat", std::ios::binary) << "1234567";  // not a whole record
  std::ofstream(data / "Sdkg2.dat", std::ios::binary) << "";
  tearth_map_component* c = earth_map_component(*e);
  EXPECT_FALSE(c->load(*e));
  EXPECT_FALSE(c->map());
  ASSERT_FALSE(messages.records().empty());
  EXPECT_NE(messages.records().back().text.find("The Earth map is damaged: Sdkg.dat"), std::string::npos);
  // The chart is drawn all the same (sea and night side), and the message is not repeated.
  const std::size_t shown = messages.records().size();
  e->config().kartenart = ka_erdkarte;
  e->flags().bildneu = true;
  e->zyklus();
  EXPECT_EQ(messages.records().size(), shown);
  const int d = e->config().kartengroesse;
  int sea = 0;
  for (int x = 0; x < d; x += 4) sea += e->bitmap().pixel(x, d / 4) == qRgb(0, 0, 255);
  EXPECT_GT(sea, d / 16);  // the day side along the equator
}

TEST_F(EarthMapComponent, AMissingFileIsADrawingErrorAskedOnlyWhileThoseAreShown) {
  for (const bool shown : {true, false}) {
    auto e = started(false);
    e->set_language(tlanguage::english);
    e->settings().show_fatal_grafic_errors = shown;
    std::filesystem::remove(data / "Sdkg.dat");
    messages.clear();
    messages.script_answers({false});  // "No": such errors are not shown again
    EXPECT_FALSE(earth_map_component(*e)->load(*e));
    EXPECT_EQ(messages.records().size(), shown ? 1u : 0u);
    if (shown) {
      EXPECT_TRUE(messages.contains("Shall Sidaro 3.0 show this or similar messages again?"));
    }
    EXPECT_FALSE(e->settings().show_fatal_grafic_errors);
  }
}

TEST_F(EarthMapComponent, EarthBitmapIsReleasedOnOtherChartsWhenTheSettingAsks) {
  for (const bool release : {true, false}) {
    SCOPED_TRACE(release);
    auto e = started(release);  // the files are copied once per folder
    e->settings().release_earth_bitmap = release;
    const tearth_map_component* c = earth_map_component(*e);
    e->config().kartenart = ka_erdkarte;
    e->flags().bildneu = true;
    e->zyklus();
    EXPECT_GT(c->earth_bitmap().width(), 1);
    e->config().kartenart = ka_horizont;
    e->flags().bildneu = true;
    e->zyklus();
    EXPECT_EQ(c->earth_bitmap().width() == 1, release);
  }
}

}  // namespace
}  // namespace sdro
