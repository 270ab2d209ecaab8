// Rise, set and twilight: one day of the Sun with its twilights, of the
// Moon, of a planet and of a fixed place; the daily overview that is refilled
// after every recompute while it is shown; a year of the command-line table;
// the location list's load and search; solar eclipses: the search with the
// global course of one eclipse, and the local circumstances at a place.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "events/daily_overview.h"
#include "events/rise_set.h"
#include "events/tests/midsummer.h"
#include "events/riseset_table.h"
#include "events/solar_eclipse.h"
#include "places/location_table.h"

namespace {

using namespace sdro;

const triseset_context kKassel{2460480.0, 69.0, 51.19, -9.30, 2.0};

void BM_RiseSetSunWithTwilights(benchmark::State& state) {
  triseset_context c = kKassel;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RiseSetSunMoon({}, kDefaultReferenceAltitudes, 2, 5, c));
    c.jd += 1.0;
  }
}
BENCHMARK(BM_RiseSetSunWithTwilights)->Unit(benchmark::kMicrosecond);

void BM_RiseSetMoon(benchmark::State& state) {
  triseset_context c = kKassel;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RiseSetSunMoon({}, kDefaultReferenceAltitudes, 1, 1, c));
    c.jd += 1.0;
  }
}
BENCHMARK(BM_RiseSetMoon)->Unit(benchmark::kMicrosecond);

void BM_RiseSetPlanet(benchmark::State& state) {
  triseset_context c = kKassel;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RiseSetPlanet(kDefaultReferenceAltitudes, {}, pn_jupiter, c));
    c.jd += 1.0;
  }
}
BENCHMARK(BM_RiseSetPlanet)->Unit(benchmark::kMicrosecond);

void BM_RiseSetFixed(benchmark::State& state) {
  triseset_context c = kKassel;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RiseSetFixed(kDefaultReferenceAltitudes, 88.79, 7.41, c));
    c.jd += 1.0;
  }
}
BENCHMARK(BM_RiseSetFixed)->Unit(benchmark::kMicrosecond);

void BM_DailyOverview(benchmark::State& state) {
  const tzeitort z = testing::kassel_midsummer();
  for (auto _ : state) benchmark::DoNotOptimize(daily_overview(z, {}, kDefaultReferenceAltitudes, azimutSued, true, {}));
}
BENCHMARK(BM_DailyOverview)->Unit(benchmark::kMillisecond);

void BM_RisesetTableYearOfTwilights(benchmark::State& state) {
  triseset_request q;
  q.subject = {triseset_subject::twilight, {}};
  q.from_year = q.to_year = 2024;
  q.to_month = 12;
  q.to_day = 31;
  q.latitude = 51.19;
  q.longitude = -9.30;
  q.zone = 1.0;
  for (auto _ : state) {
    std::ostringstream out;
    write_riseset_table(out, q, {}, kDefaultReferenceAltitudes);
    benchmark::DoNotOptimize(out.str().size());
  }
}
BENCHMARK(BM_RisesetTableYearOfTwilights)->Unit(benchmark::kMillisecond);

void BM_LocationListLoad(benchmark::State& state) {
  const std::string file = std::string(SDRO_SOURCE_DIR) + "/data/Orte.csv";
  for (auto _ : state) {
    Orttabelle t;
    benchmark::DoNotOptimize(t.Neuedateiladen(file, 0).ok);
  }
}
BENCHMARK(BM_LocationListLoad)->Unit(benchmark::kMillisecond);

void BM_LocationListSearch(benchmark::State& state) {
  Orttabelle t;
  std::vector<tlocation> places;
  for (int i = 0; i < 32000; ++i) places.push_back({"Ort " + std::to_string(i * 7919 % 32000), {0, 0, 0}});
  t.set_entries(std::move(places));
  t.ganzwortsuche = state.range(0) != 0;
  for (auto _ : state) benchmark::DoNotOptimize(t.find("ort 3199"));
}
BENCHMARK(BM_LocationListSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// The next eclipse with its global course, from successive new moons of
/// 2000–2100 (a day after the last one found), without local circumstances.
void BM_SolarEclipseGlobal(benchmark::State& state) {
  tzeitort z;
  z.mjd = 51544.0;
  tsolar_eclipse_options o;
  o.local_circumstances = false;
  for (auto _ : state) {
    const tsolar_eclipse_search s = find_next_solar_eclipse(o, z);
    z.mjd = s.eclipse.last_contact_mjd + 2.0;
    if (z.mjd > 88069.0) z.mjd = 51544.0;
    benchmark::DoNotOptimize(s.eclipse.track.size());
  }
}
BENCHMARK(BM_SolarEclipseGlobal)->Unit(benchmark::kMicrosecond);

/// The local circumstances at Kassel of the total eclipse of 2026-08-12.
void BM_SolarEclipseLocal(benchmark::State& state) {
  const teclipse_place kassel{51.3167, -9.5, 160.0};
  const double t = 0.2661322;  // 2026-08-12 17:47 TT, centuries
  for (auto _ : state) benchmark::DoNotOptimize(LocalCircumstances({}, -1, kassel, 74.0, t).magnitude);
}
BENCHMARK(BM_SolarEclipseLocal)->Unit(benchmark::kMicrosecond);

}  // namespace
