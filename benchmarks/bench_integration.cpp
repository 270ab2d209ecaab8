// The numerical integration of small-body orbits: Ceres over 50 years with
// all nine perturbers at each accuracy setting (own series; the selected
// theory at reduced precision; at full precision through the ephemeris
// cache), and a Jupiter-family comet through a close approach to Jupiter.
// Each run reports the solver's steps and force evaluations.
//   build/release/benchmarks/bench_integration
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <cmath>

#include "astro/calendar.h"

#include "elements/builtin_elements.h"
#include "elements/integration/integrate_elements.h"
#include "ephem/ephemeris_cache.h"
#include "ephem/integration_planets.h"
#include "ephem/planet_theory.h"
#include "ephem/theory_libraries.h"

namespace {

using namespace sdro;

constexpr double kFiftyYears = 50.0 * 365.25;

ttheoriewahl selection(std::uint8_t theory) {
  ttheoriewahl request;
  request.planet_theory = theory;
  return accepted_theory(request, identify_theory_libraries());
}

tasteroid_elements ceres() {
  for (const tasteroid_elements& e : builtin_asteroids())
    if (e.name.starts_with("Ceres")) return e;
  return {};
}

/// A constructed Jupiter-family comet (q = 1.5 AU, i = 0.5°) whose aphelion,
/// 1000 days after J2000.0, lies at Jupiter's place: drawn in by Jupiter it
/// passes 0.005 AU (eleven Jupiter radii) from the planet, 52 days before
/// that aphelion; integrated from its perihelion over eight years.
tcomet_elements comet_meeting_jupiter() {
  const double aphelion_jd = kJ2000 + 1000.0;
  const tplanetposition jupiter = planet_heliocentric(pn_jupiter, ttheoriewahl{}, -1, centuries_from_j2000(aphelion_jd));
  tcomet_elements c;
  c.name = "Jupiter-family comet";
  c.q = 1.5;
  const double big_q = jupiter.r;
  const double a = 0.5 * (c.q + big_q);
  c.e = (big_q - c.q) / (big_q + c.q);
  c.i = 0.5;
  c.node = 0.0;
  c.perihelion = jupiter.l + 180.0;
  c.equinox = 2000.0 + 100.0 * centuries_from_j2000(aphelion_jd);
  c.perihelion_time = aphelion_jd - 0.5 * kDaysPerJulianYear * a * std::sqrt(a);
  c.epoch = c.perihelion_time;
  return c;
}

template <class Record>
void integrate(benchmark::State& state, const Record& record, double days, std::uint8_t theory, int accuracy,
               bool perturbed = true) {
  const ttheoriewahl sel = selection(theory);
  if (sel.planet_theory != theory) {
    state.SkipWithError("theory library not usable");
    return;
  }
  tintegration_counts counts;
  for (auto _ : state) {
    tintegration_planets planets(sel, accuracy);
    tperturbers perturbers;
    perturbers.selected.fill(perturbed);
    perturbers.positions = [&planets](double t, const tperturber_selection& s, tplanet_positions& out) {
      planets.positions(t, s, out);
    };
    const auto result = integrate_elements(record, record.epoch + days, perturbers);
    if (result.status != tintegration_status::integrated) {
      state.SkipWithError("integration failed");
      return;
    }
    counts = result.counts;
    benchmark::DoNotOptimize(result.elements.e);
  }
  state.counters["steps"] = static_cast<double>(counts.steps);
  state.counters["evaluations"] = static_cast<double>(counts.evaluations);
}

void ceres_50_years(benchmark::State& state, std::uint8_t theory, int accuracy) {
  integrate(state, ceres(), kFiftyYears, theory, accuracy);
}

/// The same without perturbers: the steps two-body motion needs. (The
/// perturbed runs take about seven times as many: Mercury's pull on the Sun,
/// 1e-5 of the Sun's attraction on Ceres and varying over 88 days, must be
/// followed to the solver's tolerance.)
void ceres_50_years_two_body(benchmark::State& state) {
  integrate(state, ceres(), kFiftyYears, theorie_eigen, 0, false);
}

void comet_near_jupiter(benchmark::State& state, std::uint8_t theory, int accuracy) {
  integrate(state, comet_meeting_jupiter(), 8.0 * 365.25, theory, accuracy);
}

BENCHMARK(ceres_50_years_two_body)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ceres_50_years, own_series, theorie_eigen, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ceres_50_years, vsop87d_reduced, theorie_vsop87d, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ceres_50_years, vsop87d_full, theorie_vsop87d, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(comet_near_jupiter, own_series, theorie_eigen, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(comet_near_jupiter, vsop87d_full, theorie_vsop87d, 2)->Unit(benchmark::kMillisecond);

}  // namespace
