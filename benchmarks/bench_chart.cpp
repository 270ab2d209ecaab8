// The sky charts: the whole cycle (recompute and draw) of the horizon chart
// at "Grafikgroesse" 1200 with the default limits and with every layer (the
// grids and the ecliptic included) on at limit 6.5, the zoom chart of a 10° field with the zone stars, the northern
// sky and the overview; and the drawing alone after a view change.
// The catalogue files are copies in a temporary folder (the zone catalogues
// are linked in from the data folder, SDRO_CHART_DATA or the source tree's).
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/render_options.h"
#include "engine/components/sky_chart_component.h"
#include "engine/engine.h"
#include "engine/tests/sky_engine.h"

namespace sdro {
namespace {

/// The engine over copies of the catalogue files, Kassel on a winter night.
class tbench_engine {
 public:
  tbench_engine() {
    tengine& e = sky_.engine();
    e.first_paint();
    tzeitort& z = e.zeitort();
    z.latitude = 51.32;
    z.longitude = -9.50;
    z.year = 2024;
    z.month = 1;
    z.day = 15;
    z.local_time = 22.0;
    e.complete_instant();
    e.config().kartengroesse = 1200;
  }
  bool ok() const { return sky_.ok(); }
  tengine& engine() { return sky_.engine(); }
  bool has_zone_files() { return engine().optional_data().sao || engine().optional_data().ppm; }

 private:
  testing::SkyEngine sky_{{false, testing::tzone_files::linked, true}, "[Settings]\nFirstRun=0\nLevel=70\nGrafikgroesse=1200\n"};
};

tbench_engine& bench_engine() {
  static tbench_engine e;
  return e;
}

/// A fresh start of the chart: the configuration defaults, then the options.
bool prepare(benchmark::State& state, const std::vector<std::string_view>& args) {
  const tparsed_command_line parsed = parse_command_line(args, "/nonexistent/sdro");
  if (!parsed.error.empty()) {
    state.SkipWithError(parsed.error.c_str());
    return false;
  }
  const tchart_render_options& options = parsed.options.chart;
  tbench_engine& b = bench_engine();
  if (!b.ok()) {
    state.SkipWithError("start-up failed");
    return false;
  }
  tengine& e = b.engine();
  tconfig_members& k = e.config();
  const tzeitort z = k.zeitort;
  k = default_config_members();
  k.zeitort = z;
  k.kartengroesse = 1200;
  apply_chart_options(e, options, 1216);
  k.kartengroesse = 1200;
  e.zyklus();
  return true;
}

/// One whole cycle per iteration: the positions recomputed, the chart drawn.
void run_cycles(benchmark::State& state) {
  tengine& e = bench_engine().engine();
  for (auto _ : state) {
    e.flags().positionenneu = true;
    e.zyklus();
  }
  state.counters["redraws/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_HorizonChartDefaultLimits(benchmark::State& state) {
  if (prepare(state, {"--chart", "200"})) run_cycles(state);
}
BENCHMARK(BM_HorizonChartDefaultLimits)->Unit(benchmark::kMillisecond);

const std::vector<std::string_view> kEveryLayer{
    "--chart", "200", "--constellations", "all", "--names", "on", "--boundaries", "on", "--milky-way", "4",
    "--outlines", "on", "--grids", "horizon,equator,ecliptic", "--limit", "6.5"};

void BM_HorizonChartEveryLayerAt65(benchmark::State& state) {
  if (prepare(state, kEveryLayer)) run_cycles(state);
}
BENCHMARK(BM_HorizonChartEveryLayerAt65)->Unit(benchmark::kMillisecond);

// The drawing alone (a view change keeps the positions).
void BM_HorizonChartEveryLayerRedrawOnly(benchmark::State& state) {
  if (!prepare(state, kEveryLayer)) return;
  tengine& e = bench_engine().engine();
  for (auto _ : state) {
    e.flags().bildneu = true;
    e.zyklus();
  }
}
BENCHMARK(BM_HorizonChartEveryLayerRedrawOnly)->Unit(benchmark::kMillisecond);

void BM_ZoomChart10DegreesWithZoneStars(benchmark::State& state) {
  if (!bench_engine().has_zone_files()) {
    state.SkipWithError("no zone catalogues in the data folder");
    return;
  }
  if (!prepare(state, {"--zoom", "83.8,-1.0,5.0", "--boundaries", "on", "--milky-way", "2"})) return;
  run_cycles(state);
  const TSAOList* zone = tsky_chart_component::zone_stars(bench_engine().engine());
  state.counters["zone_stars"] = zone ? static_cast<double>(zone->count()) : 0.0;
}
BENCHMARK(BM_ZoomChart10DegreesWithZoneStars)->Unit(benchmark::kMillisecond);

void BM_NorthernSky(benchmark::State& state) {
  if (prepare(state, {"--chart", "206", "--boundaries", "on", "--milky-way", "4"})) run_cycles(state);
}
BENCHMARK(BM_NorthernSky)->Unit(benchmark::kMillisecond);

void BM_Overview(benchmark::State& state) {
  if (prepare(state, {"--chart", "205", "--boundaries", "on", "--milky-way", "4"})) run_cycles(state);
}
BENCHMARK(BM_Overview)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sdro
