// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/solar_eclipse.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/delta_t.h"
#include "astro/time_search.h"
#include "events/moon_phases.h"

namespace sdro {
namespace {

constexpr double kHoursPerCentury = 24.0 * kDaysPerCentury;
/// The fits reach about an hour past the sampled window.
constexpr double kFitMargin = 1.14e-6;
/// A new moon farther than this from the node (the Moon's ecliptic latitude
/// at conjunction, degrees) cannot eclipse the Sun; the geocentric limit is
/// about 1.58°, and the latitude below is good to a few minutes of arc.
constexpr double kEclipseLatitudeLimit = 1.65;
/// The days of one lunation (mean synodic month).
constexpr double kSynodicMonth = 29.530588861;
/// JDE of the mean new moon of lunation 0 (2000-01-06).
constexpr double kNewMoonEpoch = 2451550.09766;

/// The Moon's ecliptic latitude (degrees) at t (Julian centuries TT), from
/// its principal terms: enough to tell whether a new moon is near a node.
double moon_latitude_at_new_moon(double t) {
  auto turn = [](double x) { return kTwoPi * frac_positive(x); };
  const double l = turn(0.374897 + 1325.55241 * t);
  const double ls = turn(0.993133 + 99.997361 * t);
  const double d = turn(0.827361 + 1236.853086 * t);
  const double f = turn(0.259086 + 1342.227825 * t);
  const double dl = 22640 * std::sin(l) - 4586 * std::sin(l - 2 * d) + 2370 * std::sin(2 * d) +
                    769 * std::sin(2 * l) - 668 * std::sin(ls) - 412 * std::sin(2 * f) -
                    212 * std::sin(2 * l - 2 * d) - 206 * std::sin(l + ls - 2 * d) + 192 * std::sin(l + 2 * d) -
                    165 * std::sin(ls - 2 * d) - 125 * std::sin(d) - 110 * std::sin(l + ls) +
                    148 * std::sin(l - ls) - 55 * std::sin(2 * f - 2 * d);
  return (18520 * std::sin(f + dl / kArcsecondsPerRadian) - 526 * std::sin(f - 2 * d)) / 3600.0;
}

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

/// The first and last contacts and the central phase, refined between the
/// samples that bracket them.
void refine_contacts(tsolar_eclipse& e, double first_t, double last_t, double step) {
  auto margin_below = [&](int mode) { return [&e, mode](double t) { return shadow_margin(e.fits, t, mode) < 0.0; }; };
  e.first_contact_mjd = eclipse_mjd_ut(e.fits, boundary(first_t - step, first_t, margin_below(0)));
  e.last_contact_mjd = eclipse_mjd_ut(e.fits, boundary(last_t, last_t + step, margin_below(0)));
  double central_first = 0.0, central_last = 0.0;
  bool central = false;
  for (const tfinsternisergebnis& r : e.track) {
    if (r.type < eclipse_annular) continue;
    if (!central) central_first = eclipse_t_tt(e.fits, r.mjd);
    central_last = eclipse_t_tt(e.fits, r.mjd);
    central = true;
  }
  if (!central) return;
  e.central_begin_mjd = eclipse_mjd_ut(e.fits, boundary(central_first - step, central_first, margin_below(2)));
  e.central_end_mjd = eclipse_mjd_ut(e.fits, boundary(central_last, central_last + step, margin_below(2)));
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
    if (std::fabs(moon_latitude_at_new_moon(t)) >= kEclipseLatitudeLimit) continue;
    tsolar_eclipse e = GlobalCourse(options, t, delta_t_for(z, jde));
    if (e.track.empty()) continue;
    const double t_reference = eclipse_t_tt(e.fits, e.track[e.reference_index].mjd);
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
  const int steps = static_cast<int>(std::lround(2.0 * h / step));
  double first_t = 0.0, last_t = 0.0;
  for (int i = 0; i <= steps; ++i) {
    const double ti = t - h + i * step;
    const tglobal_moment m = GlobalCircumstances(e.fits, ti);
    if (m.type == eclipse_none) continue;
    if (e.track.empty()) first_t = ti;
    last_t = ti;
    e.track.push_back({eclipse_mjd_ut(e.fits, ti), m.longitude, m.latitude, m.duration,
                       static_cast<std::uint8_t>(m.type)});
    if (m.type > e.type) e.type = m.type;
    if (e.reference_index < 0 && passes_filter(options.filter, m.type))
      e.reference_index = static_cast<int>(e.track.size()) - 1;
  }
  // A candidate is kept only when one of its moments passes the filter.
  if (e.reference_index < 0) {
    e.track.clear();
    e.type = eclipse_none;
    return e;
  }
  refine_contacts(e, first_t, last_t, step);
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
