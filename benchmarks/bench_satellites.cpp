// Earth satellites in the engine: the recompute and redraw of the horizon
// chart with 1300 satellites shown, and the search of the visible passes of
// 1300 sets over seven days (propagation alone: bench_sgp4).
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "engine/tests/sky_engine.h"
#include "satellites/passes.h"
#include "satellites/satellite_table.h"
#include "satellites/tle.h"

namespace sdro {
namespace {

const char* kNear1 = "1 06251U 62025E   06176.82412014  .00008885  00000-0  12808-3 0  3985";
const char* kNear2 = "2 06251  58.0579  54.0425 0030035 139.1568 221.1854 15.56387291  6774";

/// 1300 sets: the near-Earth set with its node and mean anomaly spread.
std::string many_sets() {
  std::string text;
  for (int i = 0; i < 1300; ++i) {
    std::string l2 = kNear2;
    char field[16];
    std::snprintf(field, sizeof field, "%8.4f", (i * 137) % 360 + 0.5);
    l2.replace(17, 8, field);  // node
    std::snprintf(field, sizeof field, "%8.4f", (i * 71) % 360 + 0.25);
    l2.replace(43, 8, field);  // mean anomaly
    l2[68] = static_cast<char>('0' + tle_checksum(l2));
    text += "SAT " + std::to_string(i) + "\n" + kNear1 + "\n" + l2 + "\n";
  }
  return text;
}

void BM_PassSearch1300SetsSevenDays(benchmark::State& state) {
  tsatellite_table table;
  table.take(many_sets(), "many.tle");
  tview_settings s;
  s.place = {51.19, 9.30, 0.2};
  const double from = table[0].model.el.epoch_jd;
  for (auto _ : state) {
    std::size_t passes = 0;
    for (const auto& e : table.entries()) passes += find_passes(e.model, from, from + 7.0, s, -6.0).passes.size();
    benchmark::DoNotOptimize(passes);
  }
}
BENCHMARK(BM_PassSearch1300SetsSevenDays)->Unit(benchmark::kSecond)->Iterations(1);

testing::SkyEngine& sky() {
  static testing::SkyEngine engine(testing::kWithBodies);
  return engine;
}

void BM_HorizonChartWith1300Satellites(benchmark::State& state) {
  if (!sky().ok()) {
    state.SkipWithError("start-up failed");
    return;
  }
  const std::filesystem::path file = sky().engine().data_directory() / "many.tle";
  std::ofstream(file) << many_sets();
  satellites_component(sky().engine())->open_file(sky().engine(), file);
  tconfig_members& k = sky().k();
  k.kartenart = 200;
  k.kartenunterart = 0;
  k.kartengroesse = 1170;
  k.satellitenein = true;
  sky().set_utc(2006, 6, 25, 21.0);
  for (auto _ : state) sky().draw();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HorizonChartWith1300Satellites)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sdro
