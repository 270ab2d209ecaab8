// Passes of a satellite over the observer.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/passes.h"

#include <cmath>

#include "astro/constants.h"

namespace sdro {
namespace {

constexpr double kSampleDays = 20.0 / kSecondsPerDay;
constexpr double kRefineDays = 0.01 / kSecondsPerDay;

/// The geometric elevation, or −90° where the view is not valid.
double elevation_at(const tsgp4_model& m, double jd, const tview_settings& s) {
  const tsatellite_view v = view_satellite(m, jd, s);
  return v.valid() ? v.look.elevation : -90.0;
}

/// The instant in [a, b] where `pred` changes, `pred(a) != pred(b)`;
/// bisection to 0.01 s (at most 40 steps).
template <class Pred>
double refine(double a, double b, bool at_a, Pred pred) {
  for (int i = 0; i < 40 && b - a > kRefineDays; ++i) {
    const double mid = 0.5 * (a + b);
    if (pred(mid) == at_a) a = mid; else b = mid;
  }
  return 0.5 * (a + b);
}

/// The highest point of a pass by golden-section search (at most 60 steps).
double culmination(const tsgp4_model& m, double a, double b, const tview_settings& s) {
  const double g = 0.5 * (std::sqrt(5.0) - 1.0);
  double c = b - g * (b - a), d = a + g * (b - a);
  double fc = elevation_at(m, c, s), fd = elevation_at(m, d, s);
  for (int i = 0; i < 60 && b - a > kRefineDays; ++i) {
    if (fc > fd) {
      b = d; d = c; fd = fc; c = b - g * (b - a); fc = elevation_at(m, c, s);
    } else {
      a = c; c = d; fc = fd; d = a + g * (b - a); fd = elevation_at(m, d, s);
    }
  }
  return 0.5 * (a + b);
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
  const auto up = [&](double jd) { return elevation_at(model, jd, s) > 0.0; };
  const auto seen = [&](double jd) { return visible(view_satellite(model, jd, s), sun_limit); };
  const double span_steps = std::ceil((jd_to - jd_from) / kSampleDays);
  if (!(span_steps > 0.0) || span_steps > 1.0e8) return list;
  const int steps = static_cast<int>(span_steps);

  bool was_up = up(jd_from);
  double start = jd_from;
  for (int n = 1; n <= steps; ++n) {
    const double jd = std::fmin(jd_from + n * kSampleDays, jd_to);
    if (progress && n % kProgressEvery == 0 && progress(jd)) {
      list.cancelled = true;
      return list;
    }
    const bool is_up = up(jd);
    const double prev = jd_from + (n - 1) * kSampleDays;
    if (is_up && !was_up) start = refine(prev, jd, false, up);
    const bool ends = was_up && (!is_up || n == steps);
    if (ends) {
      const double end = is_up ? jd : refine(prev, jd, true, up);
      // The visible part: sampled, its edges refined.
      tpass p;
      bool any = false, was_seen = seen(start);
      if (was_seen) { p.visible_from_jd = start; any = true; }
      const int k = std::max(1, static_cast<int>(std::ceil((end - start) / kSampleDays)));
      for (int i = 1; i <= k; ++i) {
        const double a = start + (i - 1) * (end - start) / k, b = start + i * (end - start) / k;
        const bool now = seen(b);
        if (now && !was_seen && !any) {
          p.visible_from_jd = refine(a, b, false, seen);
          any = true;
        }
        if (!now && was_seen && any) {
          p.visible_to_jd = refine(a, b, true, seen);
          break;
        }
        if (now && i == k) p.visible_to_jd = end;
        was_seen = now;
      }
      if (any) {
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
    }
    was_up = is_up;
  }
  return list;
}

}  // namespace sdro
