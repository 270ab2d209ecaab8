// Reading the element files: 10,000 asteroids or comets in each format,
// from memory (the file system left out).
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "elements/asteroid_formats.h"
#include "elements/builtin_elements.h"
#include "elements/comet_formats.h"

namespace sdro {
namespace {

// Each reader run below checks that exactly this many records come back, and asteroids() and
// comets() build lists of this length.
constexpr int kRecords = 10000;

// Cycles through the built-in asteroids, so record k copies entry k % n of the n built-in ones. It
// gives each copy a distinct name, from "Asteroid (1)" to "Asteroid (10000)", and a mean anomaly
// of k % 360, so record 400 gets 40.
std::vector<tasteroid_elements> asteroids() {
  const auto base = builtin_asteroids();
  std::vector<tasteroid_elements> list;
  for (int k = 0; k < kRecords; ++k) {
    tasteroid_elements e = base[static_cast<std::size_t>(k) % base.size()];
    e.name = "Asteroid (" + std::to_string(k + 1) + ")";
    e.mean_anomaly = k % 360;
    list.push_back(e);
  }
  return list;
}

// Copies the built-in comets in turn and names them by year and index. For k = 250 the name is
// "C/1910 A250"; the index part keeps all 10,000 names distinct even though the year repeats every
// 120 records.
std::vector<tcomet_elements> comets() {
  const auto base = builtin_comets();
  std::vector<tcomet_elements> list;
  for (int k = 0; k < kRecords; ++k) {
    tcomet_elements c = base[static_cast<std::size_t>(k) % base.size()];
    c.name = "C/" + std::to_string(1900 + k % 120) + " A" + std::to_string(k);
    list.push_back(c);
  }
  return list;
}

// The text is written before run is entered, so only the reading is timed. Each iteration parses
// the whole text under the source name "bench".
template <class Read>
void run(benchmark::State& state, const std::string& text, Read read) {
  for (auto _ : state) {
    auto r = read(text, "bench");
    // A reader that drops or merges records marks the run as failed instead of reporting a
    // misleading speed.
    if (r.records.size() != kRecords) state.SkipWithError("not every record was read");
    benchmark::DoNotOptimize(r);
  }
  // Records and bytes per iteration let the report show records per second and throughput. These
  // figures are comparable across formats whose texts differ in size.
  state.SetItemsProcessed(state.iterations() * kRecords);
  state.SetBytesProcessed(state.iterations() * static_cast<long long>(text.size()));
}

// Each benchmark writes the list with one format's writer and reads it back with the matching
// reader, so every format parses the same 10,000 records.
void BM_AsteroidSemicolon(benchmark::State& s) { run(s, write_kyrel_asteroids(asteroids()), read_kyrel_asteroids); }
void BM_AsteroidHomePlanet(benchmark::State& s) { run(s, write_homeplanet_asteroids(asteroids()), read_homeplanet_asteroids); }
void BM_AsteroidBinary(benchmark::State& s) { run(s, write_binary_asteroids(asteroids()), read_binary_asteroids); }
void BM_AsteroidSkyMap(benchmark::State& s) { run(s, write_skymap_asteroids(asteroids()), read_skymap_asteroids); }
void BM_AsteroidMpcorb(benchmark::State& s) { run(s, write_mpcorb(asteroids()), read_mpcorb); }
void BM_CometSemicolon(benchmark::State& s) { run(s, write_kyrel_comets(comets()), read_kyrel_comets); }
void BM_CometHomePlanet(benchmark::State& s) { run(s, write_homeplanet_comets(comets()), read_homeplanet_comets); }
void BM_CometBinary(benchmark::State& s) { run(s, write_binary_comets(comets()), read_binary_comets); }
void BM_CometGuide(benchmark::State& s) { run(s, write_guide_comets(comets()), read_guide_comets); }
void BM_CometSkyMap(benchmark::State& s) { run(s, write_skymap_comets(comets()), read_skymap_comets); }
void BM_CometVds(benchmark::State& s) { run(s, write_vds_comets(comets()), read_vds_comets); }
void BM_CometMpc(benchmark::State& s) { run(s, write_mpc_comets(comets()), read_mpc_comets); }

BENCHMARK(BM_AsteroidSemicolon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AsteroidHomePlanet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AsteroidBinary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AsteroidSkyMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AsteroidMpcorb)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CometSemicolon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CometHomePlanet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CometBinary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CometGuide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CometSkyMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CometVds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CometMpc)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sdro
