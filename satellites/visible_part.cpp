// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/visible_part.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "astro/constants.h"
#include "satellites/passes.h"
#include "astro/time_search.h"

namespace sdro {
namespace {

constexpr double kSampleDays = 20.0 / kSecondsPerDay;

/// A quantity is on the visible side at 0 and above.
bool on_visible_side(double x) { return x >= 0.0; }

/// The instants strictly between `lo` and `hi` where `f` changes sign. `v`
/// holds f at the evenly spaced instants `t`, which begin one step before
/// `lo` and end one step after `hi`, so that an extremum near either end is
/// seen between samples too.
template <class F>
void sign_changes(F f, const std::vector<double>& t, const std::vector<double>& v, double lo, double hi,
                  std::vector<double>& out) {
  const auto side = [&](double jd) { return on_visible_side(f(jd)); };
  const auto add = [&](double jd) {
    if (jd > lo && jd < hi) out.push_back(jd);
  };
  for (std::size_t i = 1; i < t.size(); ++i) {
    if (on_visible_side(v[i - 1]) != on_visible_side(v[i])) add(refine(t[i - 1], t[i], on_visible_side(v[i - 1]), side));
  }
  for (std::size_t i = 1; i + 1 < t.size(); ++i) {
    // Between samples a smooth quantity passes its sampled extreme by about
    // an eighth of the second difference; half of it leaves a wide margin.
    const double curvature = v[i - 1] + v[i + 1] - 2.0 * v[i];
    const bool reaches = on_visible_side(v[i] - 0.5 * curvature) != on_visible_side(v[i]);
    const bool top = v[i] >= v[i - 1] && v[i] >= v[i + 1];
    const bool bottom = v[i] <= v[i - 1] && v[i] <= v[i + 1];
    if (!reaches || top == bottom) continue;
    const double a = t[i - 1], b = t[i + 1];
    const double x = top ? maximum_of(f, a, b) : maximum_of([&](double jd) { return -f(jd); }, a, b);
    const bool at_x = side(x);
    if (at_x == on_visible_side(v[i])) continue;
    add(refine(a, x, !at_x, side));
    add(refine(x, b, at_x, side));
  }
}

}  // namespace

tvisible_part first_visible_part(const tsgp4_model& model, double start, double end, const tview_settings& s,
                                 double sun_limit) {
  const auto view = [&](double jd) { return view_satellite(model, jd, s); };
  const auto shadow = [&](double jd) { return view(jd).shadow.distance_km; };
  const auto sun = [&](double jd) { return sun_limit - view(jd).sun_elevation; };
  const auto seen = [&](double jd) { return visible(view(jd), sun_limit); };

  // Samples from one step before the rise to one step after the set.
  const int k = std::max(1, static_cast<int>(std::ceil((end - start) / kSampleDays)));
  const double step = (end - start) / k;
  std::vector<double> t(static_cast<std::size_t>(k) + 3), shadows(t.size()), suns(t.size());
  std::vector<char> seen_at(t.size());
  for (std::size_t j = 0; j < t.size(); ++j) {
    t[j] = j == 1 ? start : j == t.size() - 2 ? end : start + (static_cast<double>(j) - 1.0) * step;
    const tsatellite_view v = view(t[j]);
    shadows[j] = v.shadow.distance_km;
    suns[j] = sun_limit - v.sun_elevation;
    seen_at[j] = visible(v, sun_limit);
  }
  std::vector<double> edges;
  sign_changes(shadow, t, shadows, start, end, edges);
  sign_changes(sun, t, suns, start, end, edges);
  for (std::size_t j = 2; j + 1 < t.size(); ++j) {
    if (seen_at[j - 1] == seen_at[j]) continue;
    const bool explained =
        std::any_of(edges.begin(), edges.end(), [&](double e) { return e >= t[j - 1] && e <= t[j]; });
    if (!explained) edges.push_back(refine(t[j - 1], t[j], seen_at[j - 1] != 0, seen));
  }
  std::sort(edges.begin(), edges.end());
  edges.push_back(end);

  tvisible_part part;
  double from = start;
  for (const double to : edges) {
    if (!(to > from)) continue;
    const bool on = seen(0.5 * (from + to));
    if (on && !part.found) {
      part.found = true;
      part.from_jd = from;
    }
    if (part.found) {
      if (!on) break;
      part.to_jd = to;
    }
    from = to;
  }
  return part;
}

}  // namespace sdro
