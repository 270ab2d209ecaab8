// The satellites of Jupiter and Saturn at one instant, as the satellite views
// compute them on every redraw and --moons for every row: the four Galilean
// satellites (all periodic terms, both views, Jupiter and the Sun by the
// selected theory) and Saturn's five.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "ephem/galilean_satellites.h"
#include "ephem/saturn_satellites.h"
#include "ephem/theory_libraries.h"

namespace {

using namespace sdro;

ttheoriewahl selection(std::uint8_t theory) {
  ttheoriewahl request;
  request.planet_theory = theory;
  return accepted_theory(request, identify_theory_libraries());
}

/// One instant per iteration, 14.4 minutes apart; `compute` returns one
/// number of the result so the computation is kept.
template <typename Compute>
void satellites(benchmark::State& state, std::uint8_t theory, Compute compute) {
  const ttheoriewahl sel = selection(theory);
  double jd = 2459031.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(compute(sel, jd));
    jd += 0.01;
  }
}

double galilean_x(const ttheoriewahl& sel, double jd) { return galilean_satellites(sel, jd, 69.4).moons[3].x; }
double saturnian_x(const ttheoriewahl& sel, double jd) { return saturn_satellites(sel, jd, 69.4).moons[4].x; }

void galilean(benchmark::State& state, std::uint8_t theory) { satellites(state, theory, galilean_x); }
void saturnian(benchmark::State& state, std::uint8_t theory) { satellites(state, theory, saturnian_x); }

BENCHMARK_CAPTURE(galilean, own_series, theorie_eigen);
BENCHMARK_CAPTURE(galilean, vsop87d, theorie_vsop87d);
BENCHMARK_CAPTURE(saturnian, own_series, theorie_eigen);
BENCHMARK_CAPTURE(saturnian, vsop87d, theorie_vsop87d);

}  // namespace
