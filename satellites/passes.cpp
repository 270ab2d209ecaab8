// Passes of a satellite over the observer.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/passes.h"

#include <cmath>

#include "astro/constants.h"
#include "astro/time_search.h"
#include "satellites/visible_part.h"

namespace sdro {
namespace {

constexpr double kSampleDays = 20.0 / kSecondsPerDay;
/// The longest step of the scan below the horizon.
constexpr double kMaxSkipDays = 600.0 / kSecondsPerDay;

/// The geometric elevation and how long the satellite needs at least to
/// reach the horizon (days; 0 above it). The elevation cannot change faster
/// than the relative velocity across the line of sight allows; a quarter of
/// that bound covers the growth of the rate while the satellite comes closer.
struct televation {
  double degrees = -90.0;
  double skip = 0.0;
};

televation elevation_and_skip(const tsgp4_model& m, double jd, const tview_settings& s) {
  televation e;
  if (!(std::fabs(jd - m.el.epoch_jd) <= s.epoch_window_days)) return e;
  const tsgp4_state st = sgp4_propagate(m, (jd - m.el.epoch_jd) * 1440.0);
  if (!st.ok()) return e;
  const tobserver_state o = observer_state(s.place, jd);
  const tlook_angles a = look_angles(st.r, st.v, o);
  e.degrees = a.elevation;
  const double dv = std::hypot(st.v[0] - o.v[0], st.v[1] - o.v[1], st.v[2] - o.v[2]);
  if (a.elevation < 0.0 && dv > 0.0) {
    const double seconds = 0.25 * (-a.elevation * kDegToRad) * a.range / dv;
    e.skip = std::fmin(seconds / kSecondsPerDay, kMaxSkipDays);
  }
  return e;
}

/// The geometric elevation, or −90° where the model gives no position.
double elevation_at(const tsgp4_model& m, double jd, const tview_settings& s) {
  return elevation_and_skip(m, jd, s).degrees;
}

/// The instant in [a, b] where the elevation crosses the horizon, ea and eb
/// the elevations at a and b of opposite signs: false position with the
/// Illinois step until the bracket is 0.01 s wide (at most 40 steps), and
/// its end above the horizon. The elevation is smooth, so this takes a few
/// propagations where bisection takes a dozen.
double horizon_crossing(const tsgp4_model& m, double a, double ea, double b, double eb,
                        const tview_settings& s) {
  int side = 0;
  for (int i = 0; i < 40 && b - a > kRefineDays; ++i) {
    double x = (a * eb - b * ea) / (eb - ea);
    // Keep each new point clear of the ends, so that both ends move.
    const double margin = 0.25 * kRefineDays;
    if (!(x > a + margin && x < b - margin)) x = x <= a + margin ? a + margin : b - margin;
    if (!(x > a && x < b)) x = 0.5 * (a + b);
    const double ex = elevation_at(m, x, s);
    if ((ex > 0.0) == (ea > 0.0)) {
      a = x;
      ea = ex;
      if (side == -1) eb *= 0.5;
      side = -1;
    } else {
      b = x;
      eb = ex;
      if (side == 1) ea *= 0.5;
      side = 1;
    }
  }
  return ea > 0.0 ? a : b;
}

/// The highest point of a pass.
double culmination(const tsgp4_model& m, double a, double b, const tview_settings& s) {
  return maximum_of([&](double jd) { return elevation_at(m, jd, s); }, a, b);
}

/// Adds the pass from `start` to `end` when it has a visible part.
void add_pass(const tsgp4_model& model, double start, double end, const tview_settings& s, double sun_limit,
              tpass_list& list) {
  const tvisible_part part = first_visible_part(model, start, end, s, sun_limit);
  if (!part.found) return;
  tpass p;
  p.visible_from_jd = part.from_jd;
  p.visible_to_jd = part.to_jd;
  p.start_jd = start;
  p.end_jd = end;
  p.max_jd = culmination(model, start, end, s);
  const tsatellite_view vs = view_satellite(model, start, s);
  const tsatellite_view vm = view_satellite(model, p.max_jd, s);
  const tsatellite_view ve = view_satellite(model, end, s);
  p.max_elevation = vm.elevation;
  p.start_azimuth = vs.look.azimuth;
  p.max_azimuth = vm.look.azimuth;
  p.end_azimuth = ve.look.azimuth;
  list.passes.push_back(p);
}

}  // namespace

double sun_limit_of(int satellitensonnenhoehe) {
  switch (satellitensonnenhoehe) {
    case 1: return -6.0;
    case 2: return -12.0;
    case 3: return -18.0;
    default: return 90.0;
  }
}

bool visible(const tsatellite_view& v, double sun_limit) {
  return v.valid() && v.illuminated && v.elevation > 0.0 && v.sun_elevation < sun_limit;
}

tvisibility_find find_visibility(const tsgp4_model& model, double jd_start,
                                 const tview_settings& settings, double sun_limit,
                                 bool skip_pass, double step_seconds, int max_steps,
                                 const tsearch_progress& progress) {
  tvisibility_find f;
  const double step = std::fmax(step_seconds, 1.0) / kSecondsPerDay;
  bool in_pass = skip_pass;
  for (int n = 0; n <= max_steps; ++n) {
    const double jd = jd_start + n * step;
    f.jd_ut = jd;
    f.steps = n + 1;
    if (progress && n % kProgressEvery == 0 && progress(jd)) {
      f.cancelled = true;
      return f;
    }
    const tsatellite_view v = view_satellite(model, jd, settings);
    if (!v.valid() || v.elevation <= 0.0) in_pass = false;
    if (!in_pass && visible(v, sun_limit)) {
      f.found = true;
      return f;
    }
  }
  return f;
}

tpass_list find_passes(const tsgp4_model& model, double jd_from, double jd_to,
                       const tview_settings& s, double sun_limit,
                       const tsearch_progress& progress) {
  tpass_list list;
  if (!(jd_to > jd_from) || jd_to - jd_from > 36600.0) return list;

  // Samples every 20 s, or farther while the satellite cannot reach the
  // horizon in between. A pass shorter than a step shows as a highest
  // sample below the horizon from which the horizon was within reach: the
  // maximum between its neighbours is then looked up.
  televation e = elevation_and_skip(model, jd_from, s);
  bool was_up = e.degrees > 0.0;
  double start = jd_from, prev = jd_from, prev_e = e.degrees;
  double before = jd_from, before_e = e.degrees;
  bool reachable = e.skip < kSampleDays;
  for (int n = 1; prev < jd_to; ++n) {
    const double jd = std::fmin(prev + std::fmax(kSampleDays, e.skip), jd_to);
    if (progress && n % kProgressEvery == 0 && progress(jd)) {
      list.cancelled = true;
      return list;
    }
    e = elevation_and_skip(model, jd, s);
    const bool is_up = e.degrees > 0.0;
    if (is_up && !was_up) start = horizon_crossing(model, prev, prev_e, jd, e.degrees, s);
    const bool ends = was_up && (!is_up || jd >= jd_to);
    if (ends) {
      add_pass(model, start, is_up ? jd : horizon_crossing(model, prev, prev_e, jd, e.degrees, s), s,
               sun_limit, list);
    }
    if (!was_up && !is_up && reachable && prev > before && prev_e >= before_e && prev_e >= e.degrees) {
      const double top = culmination(model, before, jd, s);
      const double top_e = elevation_at(model, top, s);
      if (top_e > 0.0) {
        add_pass(model, horizon_crossing(model, before, before_e, top, top_e, s),
                 horizon_crossing(model, top, top_e, jd, e.degrees, s), s, sun_limit, list);
      }
    }
    reachable = e.skip < kSampleDays;
    before = prev;
    before_e = prev_e;
    was_up = is_up;
    prev = jd;
    prev_e = e.degrees;
  }
  return list;
}

}  // namespace sdro
