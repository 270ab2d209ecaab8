// The bodies on the charts and the animation: the computation of the bodies
// for one instant, the drawing of the horizon chart, and animation steps per
// second on the horizon chart with every body shown and ten orbit tracks
// growing (an animation should keep to 60 steps or more per second).
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <optional>

#include "astro/chart_kind.h"
#include "engine/animation/animation_steps.h"
#include "engine/animation/animator.h"
#include "chart/bodies/body_ephemeris.h"
#include "engine/tests/sky_engine.h"

namespace sdro {
namespace {

testing::SkyEngine& sky() {
  static testing::SkyEngine engine(testing::kWithBodies);
  return engine;
}

bool ready(benchmark::State& state) {
  if (sky().ok()) return true;
  state.SkipWithError("start-up failed");
  return false;
}

void horizon_chart() {
  tconfig_members& k = sky().k();
  k.kartenart = 200;
  k.kartenunterart = 0;
  k.kartengroesse = 1170;
  k.planeten = k.planetoiden = k.kometen = true;
  sky().set_utc(2024, 1, 15, 20.0);
}

void BM_ComputeBodies(benchmark::State& state) {
  if (!ready(state)) return;
  horizon_chart();
  const tzeitort z = sky().engine().zeitort();
  for (auto _ : state) benchmark::DoNotOptimize(compute_bodies(z, sky().k().theorie, false));
}
BENCHMARK(BM_ComputeBodies)->Unit(benchmark::kMicrosecond);

// One recompute and redraw of the horizon chart with the bodies.
void BM_HorizonChartWithBodies(benchmark::State& state) {
  if (!ready(state)) return;
  horizon_chart();
  for (auto _ : state) sky().draw();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HorizonChartWithBodies)->Unit(benchmark::kMillisecond);

// One recompute and redraw of the horizon chart with 1,600 displayed
// asteroids (the first of the shipped element file): the goal is more than
// 100 cycles a second.
void BM_HorizonChartWith1600Asteroids(benchmark::State& state) {
  if (!ready(state)) return;
  Planetoidentabelle table;
  if (!table.Neuedateiladen(std::string(SDRO_SOURCE_DIR) + "/data/planeten.csv", false, 0).ok) {
    state.SkipWithError("data/planeten.csv not read");
    return;
  }
  std::vector<tasteroid_elements> shown(table.entries().begin(), table.entries().begin() + 1600);
  tsmall_bodies_component& small = sky().small_bodies();
  small.set_active(sky().engine(), std::move(shown), {});
  horizon_chart();
  sky().k().grenzgroessekleinkoerper = 2000;  // every one bright enough
  for (auto _ : state) sky().draw();
  state.SetItemsProcessed(state.iterations());
  small.activate_from_configuration(sky().engine());
}
BENCHMARK(BM_HorizonChartWith1600Asteroids)->Unit(benchmark::kMillisecond);

// The recompute of the 1,600 asteroids alone.
void BM_Compute1600Asteroids(benchmark::State& state) {
  if (!ready(state)) return;
  Planetoidentabelle table;
  table.Neuedateiladen(std::string(SDRO_SOURCE_DIR) + "/data/planeten.csv", false, 0);
  std::vector<tasteroid_elements> shown(table.entries().begin(), table.entries().begin() + 1600);
  tsmall_bodies_component& small = sky().small_bodies();
  small.set_active(sky().engine(), std::move(shown), {});
  horizon_chart();
  for (auto _ : state) small.compute_positions(sky().engine());
  state.SetItemsProcessed(state.iterations() * 1600);
  small.activate_from_configuration(sky().engine());
}
BENCHMARK(BM_Compute1600Asteroids)->Unit(benchmark::kMillisecond);

// Animation steps of one sidereal day with a track file open recording the
// ten bodies; the tracks start afresh every 300 steps.
void BM_AnimationStepsWithTenTracks(benchmark::State& state) {
  if (!ready(state)) return;
  horizon_chart();
  tengine& e = sky().engine();
  e.config().animation = tanimation{};
  e.config().animation.schritte = 30000;
  e.config().animation.zurueck = false;
  e.config().bahndatei.objekte.fill(true);
  e.set_track_file_open(true);
  tanimator animator(e);
  animator.start(false);
  int steps = 0;
  for (auto _ : state) {
    if (++steps % 300 == 0) {
      state.PauseTiming();
      sky().bodies().track().clear();
      sky().set_utc(2024, 1, 15, 20.0);
      state.ResumeTiming();
    }
    animator.tick();
  }
  state.SetItemsProcessed(state.iterations());
  animator.stop();
  e.set_track_file_open(false);
  sky().bodies().track().clear();
}
BENCHMARK(BM_AnimationStepsWithTenTracks)->Unit(benchmark::kMillisecond)->Iterations(900);

// Records STEPS animation steps of 0.001 day from a fresh track with the ten
// bodies, on the chart already chosen; `draw_each_step` as the animator's.
// The counter steps_per_s is the recording's rate: it falls with STEPS when
// each step draws all points recorded so far, and stays when a step costs
// the same at any length.
void record_ten_tracks(benchmark::State& state, int steps, std::optional<bool> draw_each_step) {
  tengine& e = sky().engine();
  for (auto _ : state) {
    state.PauseTiming();
    sky().bodies().track().clear();
    sky().set_utc(2024, 1, 15, 20.0);
    e.config().animation = tanimation{};
    e.config().animation.tage = 0;
    e.config().animation.sternzeit = false;
    e.config().animation.zeitschritt = hours_to_packed(0.024);  // 0.001 days
    e.config().animation.schritte = steps;
    e.config().animation.automatisch_beenden = true;
    e.config().animation.zurueck = true;
    e.config().bahndatei.objekte.fill(true);
    e.set_track_file_open(true);
    state.ResumeTiming();
    tanimator animator(e);
    if (draw_each_step) animator.draw_each_step = *draw_each_step;
    animator.start(false);
    while (animator.tick()) {
    }
    benchmark::DoNotOptimize(sky().bodies().track().count());
  }
  state.counters["steps_per_s"] =
      benchmark::Counter(static_cast<double>(steps) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  e.set_track_file_open(false);
  sky().bodies().track().clear();
}

// A whole recording of the ten bodies' tracks, as "--record STEPS,0.001"
// makes it: STEPS animation steps, then the one chart with every point.
// Argument 2 is 1 when every step draws the chart (the window, and every
// recording before the headless one drew), 0 when the steps only recompute.
void BM_RecordTenTracks(benchmark::State& state) {
  if (!ready(state)) return;
  horizon_chart();
  record_ten_tracks(state, static_cast<int>(state.range(0)), state.range(1) != 0);
}
BENCHMARK(BM_RecordTenTracks)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Args({500, 1})
    ->Args({1000, 1})
    ->Args({2000, 1})
    ->Args({500, 0})
    ->Args({1000, 0})
    ->Args({2000, 0})
    ->Args({8000, 0})
    ->Args({30000, 0});

// The window's recording: every step draws the chart with the track so far
// (the animator as the window runs it). Argument 2 is the chart: 0 the
// northern sky (its projection stays from step to step), 1 the horizon
// chart (it turns with time, so every point is projected again at each
// step). steps_per_s stays level with STEPS when a step's cost does not
// grow with the track.
void BM_WindowRecording(benchmark::State& state) {
  if (!ready(state)) return;
  horizon_chart();
  if (state.range(1) == 0) sky().engine().config().kartenart = ka_nordhimmel;
  record_ten_tracks(state, static_cast<int>(state.range(0)), std::nullopt);
}
BENCHMARK(BM_WindowRecording)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Args({500, 0})
    ->Args({2000, 0})
    ->Args({8000, 0})
    ->Args({500, 1})
    ->Args({2000, 1})
    ->Args({8000, 1});

}  // namespace
}  // namespace sdro
