// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/components/stars_component.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <cmath>
#include <numbers>

#include "engine/tests/engine_fixture.h"
#include "astro/binary_io.h"
#include "astro/file_io.h"
#include "astro/horizontal.h"
#include "astro/language.h"

namespace sdro {
namespace {

using testing::EngineTest;

std::string star(float ra, float dec, std::int32_t magnitude, const std::string& name) {
  tbytewriter w;
  for (const float f : {ra, dec, ra, dec, 0.0f, 0.0f}) w.f32(f);
  w.i32(magnitude);
  w.short_string(name, 8);
  w.u8(124);  // cached for 2024
  w.zeros(2);
  return w.take();
}

std::string point(std::int32_t year) {
  tbytewriter w;
  for (const float f : {0.0f, 0.0f, 1.0f, 0.0f, 0.0f}) w.f32(f);
  w.u8(1);
  w.zeros(3);
  w.i32(year);
  return w.take();
}

std::string nebula() {
  tbytewriter w;
  for (const float f : {0.0f, 0.0f, 0.0f, 0.0f, 1.0f}) w.f32(f);
  w.i32(500);
  w.short_string("M 42", 15);
  w.u8(3);
  w.u8(124);
  w.zeros(6);
  return w.take();
}

class StarsComponent : public EngineTest {
 protected:
  void write_catalogue() {
    write_file_atomically(data / "Sterne.dat", star(300, 10, 450, "Faint") + star(100, -16.7f, -146, "Sirius"));
    write_file_atomically(data / "linien.dat", point(2024) + point(2024));
    write_file_atomically(data / "nebel_ext.dat", nebula());
  }
  std::string catalogue_bytes() const {
    std::string bytes;
    for (const char* name : {"Sterne.dat", "linien.dat", "nebel_ext.dat"}) {
      bytes += read_whole_file(data / name).value_or("");
    }
    return bytes;
  }
  std::unique_ptr<tengine> started(bool& ok) {
    auto e = make();
    add_stars_component(*e);
    ok = e->initialisieren(options());
    return e;
  }
};

TEST_F(StarsComponent, AMissingCatalogueStopsTheStartWithTheFatalMessage) {
  // The fixture's data folder has an empty "Sterne.dat".
  LanguageScope en(english);
  bool ok = true;
  auto e = started(ok);
  EXPECT_FALSE(ok);
  ASSERT_FALSE(messages.records().empty());
  const tmessage_record& m = messages.records().back();
  EXPECT_EQ(m.text, "File sterne.dat not found or corrupt. Sidaro 3.0 halted.\n" + (data / "Sterne.dat").string() +
                        ": empty or shorter than one record");
  EXPECT_EQ(m.caption, "Fatal Error");
  EXPECT_EQ(m.icon, tmessage_icon::error);
}

TEST_F(StarsComponent, TheStartPositionsTheStarsForTheInstantOfTheChart) {
  write_catalogue();
  bool ok = false;
  auto e = started(ok);
  ASSERT_TRUE(ok);
  tstars_component* c = stars_component(*e);
  ASSERT_TRUE(c && c->stars());
  const tstars& s = *c->stars();
  EXPECT_FALSE(s.first_pass());
  ASSERT_EQ(s.stars().size(), 2u);
  const tsternrecord& sirius = s.stars().back();
  const thorizontal h = equatorial_to_horizontal(e->zeitort(), e->settings().azimut, sirius.ra_apparent,
                                                 sirius.dec_apparent);
  EXPECT_NEAR(sirius.altitude, h.altitude, 1e-4);
  EXPECT_EQ(s.nebulae().size(), 1u);
}

TEST_F(StarsComponent, OnlyTheWindowsFirstStartInANewYearRewritesTheCaches) {
  // The catalogue carries the places of 2024 and the clock reads a later
  // year: the window's start in an ordinary data folder renews the caches;
  // the folder under version control keeps its bytes, and so does every
  // headless run (the places of date are computed all the same).
  write_ini("[Settings]\nFirstRun=0\n");
  for (const bool interactive : {true, false}) {
    for (const bool is_protected : {false, true}) {
      write_catalogue();
      const std::string before = catalogue_bytes();
      auto e = make({15, 3, 2026, 21.5});
      add_stars_component(*e);
      tstart_options o = options(interactive);
      if (is_protected) o.protected_data = {data};
      std::filesystem::remove(data / kProtectedDataMarker);
      ASSERT_TRUE(e->initialisieren(o));
      const bool renewed = interactive && !is_protected;
      EXPECT_EQ(e->may_rewrite_catalogues(), renewed);
      EXPECT_EQ(catalogue_bytes() == before, !renewed) << interactive << is_protected;
      EXPECT_EQ(stars_component(*e)->stars()->stars().size(), 2u);
    }
  }
}

TEST_F(StarsComponent, AChartOfAnotherYearRebuildsInMemoryAndWritesNothing) {
  // The window in the year of its caches; then a chart of 1990 with a
  // larger bitmap, which creates the catalogue anew.
  write_ini("[Settings]\nFirstRun=0\n");
  for (const bool interactive : {true, false}) {
    write_catalogue();
    const std::string before = catalogue_bytes();
    auto e = make({15, 3, 2024, 21.5});
    add_stars_component(*e);
    ASSERT_TRUE(e->initialisieren(options(interactive)));
    e->zeitort().year = 1990;
    e->complete_instant();
    e->grafikNeuAnlegen(e->max_chart_size() + 100, e->max_chart_size());
    ASSERT_TRUE(stars_component(*e)->stars());
    EXPECT_EQ(stars_component(*e)->stars()->nebulae().size(), 1u);
    EXPECT_EQ(catalogue_bytes(), before);
  }
}

TEST_F(StarsComponent, AMarkedDataFolderKeepsItsCatalogueFiles) {
  write_catalogue();
  write_file_atomically(data / kProtectedDataMarker, "shipped\n");
  write_ini("[Settings]\nFirstRun=0\n");  // the window's start, which would renew the caches
  const std::string before = read_whole_file(data / "Sterne.dat").value();
  auto e = make({15, 3, 2026, 21.5});
  add_stars_component(*e);
  ASSERT_TRUE(e->initialisieren(options(true)));
  EXPECT_FALSE(e->may_rewrite_catalogues());
  EXPECT_EQ(read_whole_file(data / "Sterne.dat").value(), before);
}

TEST_F(StarsComponent, LinksIntoAMarkedFolderLeaveItsFilesAlone) {
  // A private data folder made of links to the shipped files: the files the
  // links name live in a marked folder and keep their bytes.
  write_catalogue();
  write_file_atomically(data / kProtectedDataMarker, "shipped\n");
  const std::filesystem::path links = dir / "links";
  std::filesystem::create_directories(links);
  for (const char* name : {"Sterne.dat", "linien.dat", "nebel_ext.dat"}) {
    std::filesystem::create_symlink(data / name, links / name);
  }
  const std::string before = read_whole_file(data / "Sterne.dat").value();
  write_ini("[Settings]\nFirstRun=0\n");  // the window's start, which would renew the caches
  auto e = make({15, 3, 2026, 21.5});
  add_stars_component(*e);
  tstart_options o = options(true);
  o.data_directory = links;
  ASSERT_TRUE(e->initialisieren(o));
  EXPECT_EQ(read_whole_file(data / "Sterne.dat").value(), before);
  EXPECT_TRUE(std::filesystem::is_symlink(links / "Sterne.dat"));
}

TEST_F(StarsComponent, TheCycleDispatchesNoPendingEvents) {
  write_catalogue();
  bool ok = false;
  auto e = started(ok);
  ASSERT_TRUE(ok);
  tstars_component* c = stars_component(*e);
  // A command waiting in the event queue that would load the container anew.
  bool ran = false;
  QTimer::singleShot(0, [&] {
    c->recreate(*e);
    ran = true;
  });
  e->flags().positionenneu = true;
  e->zyklus();
  EXPECT_FALSE(ran);
  EXPECT_FALSE(c->stars()->first_pass());
  QCoreApplication::processEvents();
  EXPECT_TRUE(ran);
  EXPECT_TRUE(c->stars()->first_pass());  // loaded again, not yet positioned
}

TEST_F(StarsComponent, TheLoadingLevelIsLimitedToWhatTheFileHolds) {
  write_catalogue();
  write_ini("[Settings]\nLevel=100\n");
  bool ok = false;
  auto e = started(ok);
  ASSERT_TRUE(ok);
  // Both stars are brighter than 5.0: the lowest level holds the whole file.
  EXPECT_EQ(e->settings().level, 50);
  EXPECT_EQ(stars_component(*e)->stars()->stars().size(), 2u);
  EXPECT_LE(e->config().grenzgroessesterne, 500);
}

}  // namespace
}  // namespace sdro

namespace sdro {
namespace {

TEST_F(StarsComponent, TheZoomChartTakesItsStarsFromTheOnlyZoneCatalogueInstalled) {
  write_catalogue();
  tbytewriter zone;
  for (const float f : {97.5f, 0.0f, 25.0f, 0.0f}) zone.f32(f);
  zone.i16(40);
  zone.fixed_string("4711", 10);
  write_file_atomically(data / "0001+0+1.ppm", zone.data());
  write_file_atomically(data / "0607+2+3.ppm", zone.data());
  bool ok = false;
  auto e = started(ok);
  ASSERT_TRUE(ok);
  tstars_component* c = stars_component(*e);
  e->config().kartenart = 204;
  e->config().zoomkarte = {97.5, 25.0, 5.0};
  e->flags().positionenneu = true;
  e->zyklus();
  EXPECT_TRUE(c->zone_catalogue_in_use());
  const tzone_request r = tstars_component::zone_request(*e);
  EXPECT_EQ(r.catalogue, tzone_catalogue::ppm);
  EXPECT_EQ(r.map.radius, 5.0);
  EXPECT_EQ(r.limit, e->config().grenzgroessesao);
  EXPECT_EQ(ReadZoneStars(c->zone_stars(), r, e->zeitort()).stars, 1u);
  EXPECT_EQ(c->zone_stars()[0].designation, "4711");
  // A zoom chart wider than the threshold uses the main star file.
  e->config().zoomkarte[2] = 40.0;
  e->flags().positionenneu = true;
  e->zyklus();
  EXPECT_FALSE(c->zone_catalogue_in_use());
}

}  // namespace
}  // namespace sdro

#include "catalog/tests/catalog_files.h"
#include "catalog/zone_catalogue.h"
#include "chart/viewport.h"
#include "engine/chart_point.h"
#include "engine/components/sky_chart_component.h"

namespace sdro {
namespace {

TEST(ChartPoint, TheZoneStarOfTheSmallestBoxHoldingOneIsHit) {
  struct tcase {
    std::vector<std::pair<int, int>> stars;
    int x, y, expected;
  };
  const tcase cases[] = {
      {{{100, 100}, {106, 100}}, 100, 100, 0},  // the nearer star holds the smaller boxes
      {{{100, 100}, {100, 100}}, 100, 100, 1},  // in one box the later star wins
      {{{100, 100}, {106, 100}}, 104, 100, 1},  // both within 4 pixels: the later
      {{{100, 100}, {103, 108}}, 101, 101, 0},
      {{{100, 100}}, 108, 92, 0},               // the box is square and inclusive
      {{{100, 100}}, 109, 100, -1},
      {{{-10, -10}}, -5, -5, 0},                // stars off the bitmap keep −10
      {{}, 100, 100, -1},
  };
  for (const tcase& c : cases) {
    TSAOList list;
    list.start_map();
    for (const auto& [x, y] : c.stars) {
      tsaoobjekt& s = list.store();
      s.x = x;
      s.y = y;
    }
    EXPECT_EQ(zone_star_at(list, c.x, c.y), c.expected) << c.x << "," << c.y;
  }
}

class ChartPopup : public StarsComponent {
 protected:
  std::unique_ptr<tengine> zoom_chart_with_zone_stars() {
    write_catalogue();
    const std::string stars = test::zone_record(97.5f, 25.0f, 40, "4711") + test::zone_record(98.5f, 25.5f, 55, " 4712 ");
    write_file_atomically(data / "0001+0+1.ppm", stars);
    write_file_atomically(data / "0607+2+3.ppm", stars);
    auto e = make();
    add_stars_component(*e);
    add_sky_chart_component(*e);
    EXPECT_TRUE(e->initialisieren(options()));
    e->config().kartenart = 204;
    e->config().zoomkarte = {97.5, 25.0, 5.0};
    e->flags().positionenneu = true;
    e->zyklus();
    return e;
  }
};

TEST_F(ChartPopup, PrintMagnitudeAndLabelToggleTheTextsOfTheZoneStarAtThePoint) {
  auto e = zoom_chart_with_zone_stars();
  tsky_chart_component* chart = sky_chart(*e);
  ASSERT_TRUE(chart->zone_catalogue_in_use());
  const TSAOList& zone = *tsky_chart_component::zone_stars(*e);
  ASSERT_EQ(zone.count(), 2u);
  const tsaoobjekt first = zone[0], second = zone[1];
  ASSERT_GT(first.x, 0);
  ASSERT_GT(second.x, 0);
  const twritten_labels& written = chart->written_labels();

  EXPECT_TRUE(write_at(*e, first.x + 3, first.y - 2, twritten_kind::magnitude));
  EXPECT_TRUE(e->flags().bildneu);
  ASSERT_EQ(written.magnitudes.size(), 1u);
  EXPECT_EQ(written.magnitudes[0].magnitude, 400.0f);
  EXPECT_EQ(written.magnitudes[0].ra, first.ra);
  EXPECT_EQ(written.magnitudes[0].dec, first.dec);
  e->zyklus();  // the redraw projects the stars anew; the text stays
  EXPECT_EQ(written.magnitudes.size(), 1u);

  EXPECT_TRUE(write_at(*e, second.x, second.y, twritten_kind::name));
  ASSERT_EQ(written.names.size(), 1u);
  EXPECT_EQ(written.names[0].text, "4712");
  EXPECT_EQ(written.names[0].ra, second.ra);
  EXPECT_TRUE(written.magnitudes.size() == 1u) << "a name leaves the magnitudes alone";

  // The same command on the same star takes its text off again.
  EXPECT_TRUE(write_at(*e, first.x, first.y, twritten_kind::magnitude));
  EXPECT_TRUE(written.magnitudes.empty());
  EXPECT_EQ(written.names.size(), 1u);

  // Nothing within 8 pixels: a beep and nothing written.
  const int beeps = messages.beeps();
  e->flags().bildneu = false;
  EXPECT_FALSE(write_at(*e, first.x + 9, first.y, twritten_kind::magnitude));
  EXPECT_EQ(messages.beeps(), beeps + 1);
  EXPECT_TRUE(written.magnitudes.empty());
  EXPECT_FALSE(e->flags().bildneu);

  // Without zone stars (the horizon chart) there is nothing to write.
  e->config().kartenart = 200;
  e->flags().bildneu = true;
  e->zyklus();
  EXPECT_FALSE(write_at(*e, first.x, first.y, twritten_kind::name));
  EXPECT_EQ(written.names.size(), 1u);
}

TEST_F(ChartPopup, TelradCirclesGoToTheSkyUnderThePoint) {
  auto e = zoom_chart_with_zone_stars();
  tsky_chart_component* chart = sky_chart(*e);
  const tviewport vp = make_viewport(e->config().kartengroesse, e->max_chart_size(), 1, 0);
  ASSERT_TRUE(set_telrad_marker_at(*e, vp.c, vp.c));
  ASSERT_TRUE(chart->marker());
  EXPECT_NEAR(chart->marker()->ra, 97.5, 0.05);
  EXPECT_NEAR(chart->marker()->dec, 25.0, 0.05);
  // The zone star's own pixel gives back its place.
  const tsaoobjekt star = (*tsky_chart_component::zone_stars(*e))[1];
  ASSERT_TRUE(set_telrad_marker_at(*e, star.x, star.y));
  const double pixel = 5.0 / vp.R;  // degrees per pixel on this chart
  EXPECT_NEAR(chart->marker()->ra * std::cos(25.5 * std::numbers::pi / 180.0),
              star.ra * std::cos(25.5 * std::numbers::pi / 180.0), 1.5 * pixel);
  EXPECT_NEAR(chart->marker()->dec, star.dec, 1.5 * pixel);

  // The corner of the horizon chart shows no sky: a beep, the marker stays.
  e->config().kartenart = 200;
  e->flags().bildneu = true;
  e->zyklus();
  const int beeps = messages.beeps();
  const ttelrad_marker before = *chart->marker();
  e->flags().bildneu = false;
  EXPECT_FALSE(set_telrad_marker_at(*e, 2, 2));
  EXPECT_EQ(messages.beeps(), beeps + 1);
  EXPECT_EQ(chart->marker()->ra, before.ra);
  EXPECT_FALSE(e->flags().bildneu);
}

}  // namespace
}  // namespace sdro
