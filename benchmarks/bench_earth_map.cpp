// The Earth map and the solar-eclipse map at chart diameter 1200: the base
// map (coastlines and cities, built once into the Earth bitmap), the whole
// Earth map with each night style over a built base, the night side's
// polygons alone, and the edge of the Moon's shadow at one moment.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QImage>

#include "chart/earth_map_chart.h"
#include "chart/earth_shading.h"
#include "chart/surface/raster_surface.h"
#include "events/eclipse_shadow_outline.h"
#include "events/solar_eclipse.h"
#include "places/earth_map.h"

namespace sdro {
namespace {

constexpr int kDiameter = 1200;

const tearth_map& shipped_map() {
  static const tearth_map map = read_earth_map(std::filesystem::path(SDRO_SOURCE_DIR) / "data").map;
  return map;
}

struct tmap_setup {
  tconfig_members k;
  tdrawing_tools tools = build_tools(k.farben, k.milchstrassebreite, false);
  QImage base{kDiameter + 3, kDiameter / 2 + 3, QImage::Format_RGB32};
  QImage chart{kDiameter + 22, kDiameter + 22, QImage::Format_RGB32};
  tmap_setup() {
    traster_surface s(base);
    draw_base_map(s, shipped_map(), kDiameter / 360.0, tools, true);
  }
  tearth_map_scene scene() const {
    tearth_map_scene s;
    s.d = kDiameter;
    s.k = &k;
    s.tools = &tools;
    s.map = &shipped_map();
    s.sun = {23.44, 54.3};  // the June solstice, 08:24 UT
    s.moon = {0.96, 137.4};
    return s;
  }
};

void BM_BaseMap(benchmark::State& state) {
  tmap_setup m;
  for (auto _ : state) {
    traster_surface s(m.base);
    draw_base_map(s, shipped_map(), kDiameter / 360.0, m.tools, true);
  }
}
BENCHMARK(BM_BaseMap)->Unit(benchmark::kMillisecond);

void BM_EarthMap(benchmark::State& state) {
  tmap_setup m;
  m.k.tagnacht = static_cast<tTagnacht>(state.range(0));
  m.k.erdkartengradnetz = 2;
  for (auto _ : state) {
    traster_surface s(m.chart);
    draw_earth_map(s, m.scene(), m.base);
  }
}
BENCHMARK(BM_EarthMap)->Arg(fein)->Arg(crosshair)->Arg(solid)->Arg(line)->Unit(benchmark::kMillisecond);

void BM_NightCap(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(night_cap({23.44, 54.3}, 12.0));
}
BENCHMARK(BM_NightCap)->Unit(benchmark::kMicrosecond);

void BM_ShadowOutline(benchmark::State& state) {
  tzeitort z;
  z.mjd = 61262.0;  // 2026-08-10
  const tsolar_eclipse_search found = find_next_solar_eclipse({}, z);
  const tsolar_eclipse& e = found.eclipse;
  const double mjd = e.track[static_cast<std::size_t>(e.max_duration_index)].mjd;
  for (auto _ : state) benchmark::DoNotOptimize(eclipse_shadow_outline(e.fits, mjd));
}
BENCHMARK(BM_ShadowOutline)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sdro
