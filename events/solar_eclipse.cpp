// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/solar_eclipse.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/delta_t.h"
#include "astro/time_search.h"
#include "ephem/sun_moon.h"
#include "events/moon_phases.h"

namespace sdro {
namespace {

constexpr double kHoursPerCentury = 24.0 * kDaysPerCentury;
/// The fits reach about an hour past the sampled window.
constexpr double kFitMargin = 1.14e-6;
/// A new moon farther than this from the node (the Moon's ecliptic latitude
/// at conjunction, degrees) cannot eclipse the Sun; the geocentric limit is
/// about 1.58°, and the quick lunar latitude is good to a few minutes of arc.
constexpr double kEclipseLatitudeLimit = 1.65;
/// The days of one lunation (mean synodic month).
constexpr double kSynodicMonth = 29.530588861;
/// JDE of the mean new moon of lunation 0 (2000-01-06).
constexpr double kNewMoonEpoch = 2451550.09766;

/// Searches in time run to 0.01 s (in centuries).
constexpr double kRefineCenturies = 0.01 / kSecondsPerCentury;

/// The moment in (a, b) (centuries TT) where `inside` changes from its value at a.
template <class Pred>
double boundary(double a, double b, Pred inside) {
  return refine(a, b, inside(a), inside, kRefineCenturies);
}

/// Higher type first, then the longer duration.
bool ranks_above(const tfinsternisergebnis& a, const tfinsternisergebnis& b) {
  if (a.type != b.type) return a.type > b.type;
  return a.duration > b.duration;
}

/// The central phase, refined between the samples that bracket it.
void refine_central_phase(tsolar_eclipse& e, double step) {
  auto axis_meets = [&e](double t) { return shadow_margin(e.fits, t, 2) < 0.0; };
  double central_first = 0.0, central_last = 0.0;
  bool central = false;
  for (const tfinsternisergebnis& r : e.track) {
    if (r.type < eclipse_annular) continue;
    if (!central) central_first = eclipse_t_tt(e.fits, r.mjd);
    central_last = eclipse_t_tt(e.fits, r.mjd);
    central = true;
  }
  if (!central) return;
  e.central_begin_mjd = eclipse_mjd_ut(e.fits, boundary(central_first - step, central_first, axis_meets));
  e.central_end_mjd = eclipse_mjd_ut(e.fits, boundary(central_last, central_last + step, axis_meets));
}

/// When the penumbra touches the Earth within [a, b] (centuries TT).
struct tpenumbral_interval {
  bool found = false;
  double first = 0.0, last = 0.0;
  double closest = 0.0;  ///< the moment the penumbra reaches farthest over the limb
};

/// The penumbra passes the Earth once, so its margin (shadow_margin, mode
/// 0) has one least value in the window: found from coarse samples and a
/// golden section, the contacts then by bisection on either side. Far
/// cheaper than sampling every minute, and a short grazing eclipse is not
/// lost between the samples.
tpenumbral_interval penumbral_interval(const teclipse_fits& fits, double a, double b) {
  constexpr int kCoarse = 32;
  auto margin = [&fits](double t) { return shadow_margin(fits, t, 0); };
  const double width = (b - a) / kCoarse;
  int least = 0;
  double least_margin = margin(a);
  for (int i = 1; i <= kCoarse; ++i) {
    const double m = margin(a + i * width);
    if (m < least_margin) least = i, least_margin = m;
  }
  tpenumbral_interval r;
  r.closest = maximum_of([&margin](double t) { return -margin(t); }, a + std::max(0, least - 1) * width,
                         a + std::min(kCoarse, least + 1) * width, kRefineCenturies);
  if (!(margin(r.closest) < 0.0)) return r;
  auto inside = [&margin](double t) { return margin(t) < 0.0; };
  r.found = true;
  r.first = inside(a) ? a : boundary(a, r.closest, inside);
  r.last = inside(b) ? b : boundary(r.closest, b, inside);
  return r;
}

/// The greatest central duration, refined between the neighbouring samples.
void refine_max_duration(tsolar_eclipse& e, double step) {
  for (int i = 0; i < static_cast<int>(e.track.size()); ++i)
    if (e.track[i].type >= eclipse_annular &&
        (e.max_duration_index < 0 || ranks_above(e.track[i], e.track[e.max_duration_index])))
      e.max_duration_index = i;
  if (e.max_duration_index < 0) return;
  const tfinsternisergebnis& best = e.track[e.max_duration_index];
  e.max_duration = best;
  const double t = eclipse_t_tt(e.fits, best.mjd);
  auto duration = [&](double x) {
    const tglobal_moment m = GlobalCircumstances(e.fits, x);
    return m.type == best.type ? m.duration : 0.0;
  };
  const double x = maximum_of(duration, t - step, t + step, kRefineCenturies);
  const tglobal_moment m = GlobalCircumstances(e.fits, x);
  if (m.type == best.type && m.duration > best.duration)
    e.max_duration = {eclipse_mjd_ut(e.fits, x), m.longitude, m.latitude, m.duration, static_cast<std::uint8_t>(m.type)};
}

/// ΔT for the JD: by the rule of the record, or its stored value.
double delta_t_for(const tzeitort& z, double jd) { return z.automatic_delta_t ? delta_t(jd) : z.delta_t; }

teclipse_place place_of(const tzeitort& z) {
  return {z.latitude, z.longitude, static_cast<double>(z.height)};
}

/// Lunation number of the first new moon at or after the JD (TT), less one
/// for safety (the caller skips new moons before the start).
double first_lunation(double jd_tt) { return std::floor((jd_tt - kNewMoonEpoch) / kSynodicMonth) - 1.0; }

/// Examines the new moons from lunation k on; stops at the first eclipse
/// passing the filter, after `limit` new moons or past `end_jd_tt`.
tsolar_eclipse_search examine(const tsolar_eclipse_options& options, const tzeitort& z, double& k,
                              double start_jd_tt, double end_jd_tt, int limit) {
  tsolar_eclipse_search s;
  for (; s.lunations_examined < limit; k += 1.0) {
    const double jde = phase_jde(k);
    if (jde < start_jd_tt) continue;
    if (std::isfinite(end_jd_tt) && jde >= end_jd_tt) break;
    ++s.lunations_examined;
    if (options.keep_going && !options.keep_going(jde)) {
      s.status = teclipse_search_status::cancelled;
      return s;
    }
    const double t = centuries_from_j2000(jde);
    if (std::fabs(moon_low_precision_ecliptic(t).beta) * kRadToDeg >= kEclipseLatitudeLimit) continue;
    tsolar_eclipse e = GlobalCourse(options, t, delta_t_for(z, jde));
    if (e.track.empty()) continue;
    const double t_reference = eclipse_t_tt(e.fits, e.track[e.reference_index].mjd);
    s.local = LocalEclipse{};
    if (options.local_circumstances || options.filter == filter_lokal_sichtbar)
      s.local = LocalCircumstances(options.selection, options.precision, place_of(z), e.delta_t, t_reference);
    if (options.filter == filter_lokal_sichtbar && s.local.type == local_none) continue;
    s.eclipse = std::move(e);
    s.status = teclipse_search_status::found;
    k += 1.0;
    return s;
  }
  s.local = LocalEclipse{};
  s.status = teclipse_search_status::not_found;
  return s;
}

double jd_tt_of(const tzeitort& z, double mjd_ut) {
  const double jd = jd_from_mjd(mjd_ut);
  return jd + delta_t_for(z, jd) / kSecondsPerDay;
}

}  // namespace

bool passes_filter(int filter, int type) {
  if (type == eclipse_none) return false;
  if (filter == filter_zentral) return type >= eclipse_noncentral_total;
  if (filter == filter_total) return type == eclipse_noncentral_total || type == eclipse_total;
  return true;
}

tsolar_eclipse GlobalCourse(const tsolar_eclipse_options& options, double t, double delta_t) {
  tsolar_eclipse e;
  e.new_moon_t = t;
  e.delta_t = delta_t;
  const double h = options.half_width_hours / kHoursPerCentury;
  const double step = options.step_minutes / 60.0 / kHoursPerCentury;
  e.fits = fit_eclipse(options.selection, options.precision, t - h - kFitMargin, t + h + kFitMargin, 8, 3,
                       delta_t, options.apparent_sidereal_time);
  const tpenumbral_interval contact = penumbral_interval(e.fits, t - h, t + h);
  if (!contact.found) return e;
  e.first_contact_mjd = eclipse_mjd_ut(e.fits, contact.first);
  e.last_contact_mjd = eclipse_mjd_ut(e.fits, contact.last);
  // The samples of the fixed grid t − h + i·step within the contacts; an
  // eclipse shorter than a step keeps its closest moment.
  auto add = [&](double ti) {
    const tglobal_moment m = GlobalCircumstances(e.fits, ti);
    if (m.type == eclipse_none) return;
    e.track.push_back({eclipse_mjd_ut(e.fits, ti), m.longitude, m.latitude, m.duration,
                       static_cast<std::uint8_t>(m.type)});
    if (m.type > e.type) e.type = m.type;
    if (e.reference_index < 0 && passes_filter(options.filter, m.type))
      e.reference_index = static_cast<int>(e.track.size()) - 1;
  };
  const int first_step = static_cast<int>(std::ceil((contact.first - (t - h)) / step));
  const int last_step = static_cast<int>(std::floor((contact.last - (t - h)) / step));
  for (int i = first_step; i <= last_step; ++i) add(t - h + i * step);
  if (e.track.empty()) add(contact.closest);
  // A candidate is kept only when one of its moments passes the filter.
  if (e.reference_index < 0) {
    e.track.clear();
    e.type = eclipse_none;
    e.first_contact_mjd = e.last_contact_mjd = kNoInstant;
    return e;
  }
  refine_central_phase(e, step);
  refine_max_duration(e, step);
  // Greatest eclipse: the axis passes closest to the Earth's centre.
  const double greatest = maximum_of(
      [&e](double x) { return -ShadowAxisPoint(sun_moon_vectors(e.fits, x)).axis_distance; },
      eclipse_t_tt(e.fits, e.first_contact_mjd), eclipse_t_tt(e.fits, e.last_contact_mjd), kRefineCenturies);
  e.greatest_mjd = eclipse_mjd_ut(e.fits, greatest);
  return e;
}

tsolar_eclipse_search find_next_solar_eclipse(const tsolar_eclipse_options& options, const tzeitort& z,
                                              double end_mjd) {
  const double start = jd_tt_of(z, z.mjd - 1.0);
  const double end = std::isfinite(end_mjd) ? jd_tt_of(z, end_mjd) : kNoInstant;
  double k = first_lunation(start);
  return examine(options, z, k, start, end, std::max(0, options.lunation_limit));
}

tsolar_eclipse_list solar_eclipses_between(const tsolar_eclipse_options& options, const tzeitort& z,
                                           double from_mjd, double to_mjd) {
  tsolar_eclipse_list list;
  const double start = jd_tt_of(z, from_mjd);
  const double end = jd_tt_of(z, to_mjd);
  double k = first_lunation(start);
  // Every new moon in the interval is examined once.
  const int limit = static_cast<int>((end - start) / kSynodicMonth) + 3;
  int examined = 0;
  while (examined < limit) {
    tsolar_eclipse_search s = examine(options, z, k, start, end, limit - examined);
    examined += s.lunations_examined;
    if (s.status == teclipse_search_status::cancelled) list.cancelled = true;
    if (s.status != teclipse_search_status::found) break;
    list.eclipses.push_back(std::move(s));
  }
  return list;
}

bool tSonnenfinsternis::SearchEclipse(const tsolar_eclipse_options& options, const tzeitort& z) {
  zeitort_ = z;
  has_searched_ = true;
  last_ = find_next_solar_eclipse(options, z);
  if (last_.status != teclipse_search_status::found) last_.eclipse.track.clear();
  return last_.status == teclipse_search_status::found;
}

}  // namespace sdro
