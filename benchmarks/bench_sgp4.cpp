// SGP4/SDP4 propagations per second for a near-Earth and a deep-space set,
// minutes 0..1440 in steps of one minute (peer: benchmarks/peers/
// satellite_js_propagate.mjs with the same sets and steps).
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "satellites/sgp4.h"
#include "satellites/tle.h"

namespace sdro {
namespace {

const char* kNear1 = "1 06251U 62025E   06176.82412014  .00008885  00000-0  12808-3 0  3985";
const char* kNear2 = "2 06251  58.0579  54.0425 0030035 139.1568 221.1854 15.56387291  6774";
const char* kDeep1 = "1 28129U 03058A   06175.57071136 -.00000104  00000-0  10000-3 0   459";
const char* kDeep2 = "2 28129  54.7298 324.8098 0048506 266.2640  93.1663  2.00562768 18443";

void propagate(benchmark::State& state, const char* l1, const char* l2) {
  const tsgp4_model m = sgp4_init(parse_tle(l1, l2).el);
  double t = 0.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sgp4_propagate(m, t));
    t = t < 1440.0 ? t + 1.0 : 0.0;
  }
  state.SetItemsProcessed(state.iterations());
}
void BM_PropagateNearEarth(benchmark::State& state) { propagate(state, kNear1, kNear2); }
void BM_PropagateDeepSpace(benchmark::State& state) { propagate(state, kDeep1, kDeep2); }
BENCHMARK(BM_PropagateNearEarth);
BENCHMARK(BM_PropagateDeepSpace);

}  // namespace
}  // namespace sdro
