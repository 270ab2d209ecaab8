// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/event_search.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "astro/angles.h"
#include "astro/bodies.h"
#include "astro/brent.h"
#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/delta_t.h"
#include "astro/language.h"
#include "astro/separation.h"
#include "astro/text_format.h"
#include "astro/vector.h"
#include "elements/small_body_place.h"
#include "ephem/physical_inputs.h"
#include "ephem/planet_theory.h"
#include "ephem/sun_moon.h"

namespace sdro {
namespace {

/// The refinement stops when the instant is known to a second.
constexpr double kSolveDays = 1.0 / kSecondsPerDay;

double tt_of_ut(double jd_ut) { return jd_ut + delta_t(jd_ut) / kSecondsPerDay; }
double ut_of_tt(double jd_tt) { return jd_tt - delta_t(jd_tt) / kSecondsPerDay; }

/// x into (−180°, 180°].
double signed_degrees(double x) {
  x = std::fmod(x, 360.0);
  if (x > 180.0) x -= 360.0;
  if (x <= -180.0) x += 360.0;
  return x;
}

/// Whether a kind needs the physical ephemeris.
bool needs_physical(tereignis kind) {
  switch (kind) {
    case ev_maximalhelligkeit:
    case ev_minimalhelligkeit:
    case ev_phasenwinkel_max:
    case ev_phasenwinkel_min:
    case ev_breite_erde_extremum:
    case ev_breite_erde_null:
    case ev_breite_sonne_extremum:
    case ev_breite_sonne_null:
    case ev_zentralmeridian_null:
    case ev_libration_max:
      return true;
    default:
      return false;
  }
}

/// The angle behind a kind's cosine or sine (β, B, B☉, L), degrees.
double kind_angle(tereignis kind, const tobject_state& s) {
  switch (kind) {
    case ev_breite_extremum:
    case ev_knoten:
      return s.helio_beta;
    case ev_breite_erde_extremum:
    case ev_breite_erde_null:
      return s.earth_latitude;
    case ev_breite_sonne_extremum:
    case ev_breite_sonne_null:
      return s.sun_latitude;
    default:
      return s.central_meridian;
  }
}

bool is_elongation(tereignis kind) {
  return kind == ev_oestliche_elongation || kind == ev_westliche_elongation;
}

/// The series on which the extreme of a kind is located. A greatest
/// elongation is flat: the terms below 1e-6 (0.2") move its instant by a
/// minute or two at most, over which the elongation changes by less than a
/// thousandth of an arcsecond, so it is located without them and only its
/// value is computed on the solve's series.
int locating_series(tereignis kind) {
  return is_elongation(kind) ? tsuchobjekt::kSolveSeries - 2 : tsuchobjekt::kSolveSeries;
}

/// The sampled quantity of an extremum kind.
double sampled_quantity(tereignis kind, const tobject_state& s) {
  switch (kind) {
    case ev_perihel:
    case ev_aphel:
      return s.helio_r;
    case ev_erdnaehe:
    case ev_erdferne:
      return s.distance;
    case ev_maximalhelligkeit:
    case ev_minimalhelligkeit:
      return s.magnitude;
    case ev_oestliche_elongation:
    case ev_westliche_elongation:
      return sin_deg(s.elongation);
    case ev_stationaer_ruecklaeufig:
    case ev_stationaer_rechtlaeufig:
      return s.ra;
    case ev_phasenwinkel_max:
    case ev_phasenwinkel_min:
      return s.phase_angle;
    case ev_libration_max:
      return sin_deg(std::abs(s.central_meridian));
    default:
      return cos_deg(kind_angle(kind, s));
  }
}

/// The kinds whose quantity is the cosine of an angle at its zero: they are
/// solved as the zero of the angle.
bool is_zero_crossing(tereignis kind) {
  return kind == ev_knoten || kind == ev_breite_erde_null || kind == ev_breite_sonne_null ||
         kind == ev_zentralmeridian_null;
}

/// The kinds whose quantity is the cosine (or sine of the absolute value) of
/// an angle at its extreme: they are solved on the angle itself.
bool is_angle_extremum(tereignis kind) {
  return kind == ev_breite_extremum || kind == ev_breite_erde_extremum || kind == ev_breite_sonne_extremum ||
         kind == ev_libration_max;
}

/// What the refinement minimises for an extremum kind: the continuous
/// quantity of the kind with the sign that makes its extreme a minimum.
/// `reference` is the middle sample's state (the unwrapping of α and the
/// side of an angle's extreme are taken from it).
double refined_quantity(tereignis kind, const tobject_state& s, const tobject_state& reference) {
  switch (kind) {
    case ev_oestliche_elongation:
      return -s.elongation;
    case ev_westliche_elongation:
      return s.elongation;
    case ev_stationaer_ruecklaeufig:
      return -signed_degrees(s.ra - reference.ra);
    case ev_stationaer_rechtlaeufig:
      return signed_degrees(s.ra - reference.ra);
    default:
      break;
  }
  if (is_angle_extremum(kind)) {
    const double side = kind_angle(kind, reference) < 0.0 ? -1.0 : 1.0;
    return -side * kind_angle(kind, s);
  }
  const double q = sampled_quantity(kind, s);
  return event_goal(kind) == tevent_goal::maximum ? -q : q;
}

/// The value reported for a kind at its event.
void set_value(tereignis kind, int body, const tobject_state& s, tsearch_result& r) {
  switch (kind) {
    case ev_perihel:
    case ev_aphel:
      r.value = s.helio_r;
      r.unit = tvalue_unit::au;
      return;
    case ev_erdnaehe:
    case ev_erdferne:
      r.value = s.distance;
      r.unit = body == sk_mond ? tvalue_unit::earth_radii : tvalue_unit::au;
      return;
    case ev_maximalhelligkeit:
    case ev_minimalhelligkeit:
      r.value = s.magnitude;
      r.unit = tvalue_unit::magnitude;
      return;
    case ev_oestliche_elongation:
    case ev_westliche_elongation:
      r.value = std::abs(s.elongation);
      r.unit = tvalue_unit::degrees;
      return;
    case ev_phasenwinkel_max:
    case ev_phasenwinkel_min:
      r.value = s.phase_angle;
      r.unit = tvalue_unit::degrees;
      return;
    case ev_libration_max:
      r.value = std::abs(s.central_meridian);
      r.unit = tvalue_unit::degrees;
      return;
    case ev_breite_extremum:
    case ev_breite_erde_extremum:
    case ev_breite_sonne_extremum:
      r.value = kind_angle(kind, s);
      r.unit = tvalue_unit::degrees;
      return;
    default:
      r.unit = tvalue_unit::none;
      return;
  }
}

bool involves_pluto(int body1, int body2) { return body1 == sk_pluto || body2 == sk_pluto; }

/// Whether the target has what it needs to be computed.
bool has_elements(const tsearch_target& target) {
  if (target.code == sk_planetoid) return target.asteroid.has_value();
  if (target.code == sk_komet) return target.comet.has_value();
  return true;
}

/// The common frame of both searches: the checks before the first sample,
/// and the samples in steps of h from start − h on, each checked and shown.
class tsampler {
 public:
  tsampler(tsuchobjekt& engine, const tsearch_target& target, bool physical, double start_jd_ut, double h,
           const tsearch_progress& progress, bool elongation_only = false)
      : engine_(engine), target_(target), physical_(physical), elongation_only_(elongation_only),
        start_tt_(tt_of_ut(start_jd_ut)), h_(h), progress_(progress) {}

  /// The state at the k-th sample (k = −1 is start − h); a status other than
  /// found when the search must stop there.
  tsearch_status sample(long k, tobject_state& s) {
    const double tt = start_tt_ + static_cast<double>(k) * h_;
    const double ut = ut_of_tt(tt);
    if (k >= 0 && progress_ && !progress_(ut)) return stop(tsearch_status::cancelled, tt);
    if (const tsearch_status v = tsuchobjekt::CheckValidity(target_.code, sk_sonne, ut);
        v != tsearch_status::found) {
      return stop(v, tt);
    }
    s = elongation_only_ ? engine_.ElongationSample(target_, tt, tsuchobjekt::kSamplingSeries)
                         : engine_.ObjectState(target_, tt, physical_, tsuchobjekt::kSamplingSeries);
    if (!s.valid) return stop(tsearch_status::no_elements, tt);
    return tsearch_status::found;
  }
  /// The state at tt with the series of the solve, or with another precision.
  tobject_state state(double tt, int precision = tsuchobjekt::kSolveSeries) {
    return engine_.ObjectState(target_, tt, physical_, precision);
  }
  double start_tt() const { return start_tt_; }
  double h() const { return h_; }

  /// The result of a search that ended at tt with `status`.
  tsearch_result stopped() const { return stopped_; }
  tsearch_result stop_result(tsearch_status status, double tt) {
    stop(status, tt);
    return stopped_;
  }

 private:
  tsearch_status stop(tsearch_status status, double tt) {
    stopped_.status = status;
    stopped_.jd_tt = tt;
    stopped_.jd_ut = ut_of_tt(tt);
    return status;
  }

  tsuchobjekt& engine_;
  const tsearch_target& target_;
  bool physical_;
  bool elongation_only_;  ///< the samples need the elongation alone
  double start_tt_;
  double h_;
  const tsearch_progress& progress_;
  tsearch_result stopped_;
};

tsearch_result found_at(double tt, tereignis kind, int body, const tobject_state& s) {
  tsearch_result r;
  r.status = tsearch_status::found;
  r.jd_tt = tt;
  r.jd_ut = ut_of_tt(tt);
  set_value(kind, body, s, r);
  return r;
}

/// Whether the middle of three samples is the extreme the goal seeks.
bool middle_is_extreme(tevent_goal goal, double y_minus, double y0, double y_plus) {
  if (goal == tevent_goal::maximum) return y0 > y_minus && y0 >= y_plus;
  return y0 < y_minus && y0 <= y_plus;
}

/// The difference of the longitudes of body and Sun that a conjunction kind
/// brings to zero, in (−180°, 180°].
double longitude_difference(tereignis kind, const tobject_state& s) {
  return signed_degrees(s.lambda - s.sun_lambda - (kind == ev_opposition ? 180.0 : 0.0));
}

/// The zero of g(t, precision) between a and b, where the samples changed
/// sign, on the solve's series.
template <class G>
double solve_zero(G&& g, double a, double b, double h) {
  const auto fine = [&](double x) { return g(x, tsuchobjekt::kSolveSeries); };
  double ga = fine(a), gb = fine(b);
  if ((ga < 0.0) == (gb < 0.0)) {
    // A zero within a hair of a sample may lie just outside the step.
    if (std::abs(ga) < std::abs(gb)) {
      b = a;
      gb = ga;
      a -= h;
      ga = fine(a);
    } else {
      a = b;
      ga = gb;
      b += h;
      gb = fine(b);
    }
  }
  return brent_zero(fine, a, b, ga, gb, kSolveDays);
}

/// The minimum of g(t, precision) in [a, b], whose samples put it near t0,
/// on the series of `precision`; the first step goes to the vertex of the
/// parabola through the three. Nothing when the minimum lies at an end: the
/// samples showed an extreme that the finer series does not have.
template <class G>
std::optional<double> solve_minimum(G&& g, double a, double t0, double b, int precision) {
  const auto fine = [&](double x) { return g(x, precision); };
  const double fa = fine(a), f0 = fine(t0), fb = fine(b);
  // The samples bracket the extreme; the solve's series may move it by a
  // hair towards an end.
  const double x0 = f0 <= std::min(fa, fb) ? t0 : (fa < fb ? 0.5 * (a + t0) : 0.5 * (t0 + b));
  const double x = brent_minimum(fine, a, fa, b, fb, x0, x0 == t0 ? f0 : fine(x0), kSolveDays).first;
  if (x - a < 2.0 * kSolveDays || b - x < 2.0 * kSolveDays) return std::nullopt;
  return x;
}

}  // namespace

double search_interval(int body, tereignis kind, double h) {
  if (body == sk_mond) {
    if (kind == ev_breite_extremum || kind == ev_knoten || kind == ev_phasenwinkel_min ||
        kind == ev_breite_erde_null) {
      return 1.0;
    }
    return kind == ev_phasenwinkel_max ? 4.0 : 2.0;
  }
  if (kind == ev_zentralmeridian_null && body == sk_sonne) return 2.0;
  if (body == sk_merkur) return 10.0;
  return h;
}

tsuchobjekt::tsuchobjekt(const ttheoriewahl& selection) : selection_(selection) {}

tobject_state tsuchobjekt::ObjectState(const tsearch_target& target, double jd_tt, bool physical, int precision) {
  tobject_state s;
  s.jd_tt = jd_tt;
  const double t = centuries_from_j2000(jd_tt);
  const tplanetposition earth = sun_geocentric(selection_, precision, t);
  const tbodyposition sun = body_apparent(sonne, selection_, precision, t, earth, true);
  s.sun_lambda = sun.lambda;
  s.sun_distance = sun.distance;
  const int code = target.code;
  if (code == sk_planetoid || code == sk_komet) {
    if (!has_elements(target)) return s;
    const tplanetposition e = sun_geocentric(full_precision_earth(selection_), precision, t);
    const tsun_reference reference{e.position, e.l, e.b, e.r};
    const tsmall_body_place p = code == sk_planetoid ? asteroid_apparent(*target.asteroid, t, reference, true)
                                                     : comet_apparent(*target.comet, t, reference, true);
    if (!p.valid) return s;
    s.lambda = p.lambda;
    s.beta = p.beta;
    s.ra = p.ra;
    s.dec = p.dec;
    s.distance = p.distance;
    s.helio_r = p.sun_distance;
    s.helio_beta = asin_deg(p.heliocentric.z / std::max(length(p.heliocentric), 1e-300));
    s.physical = physical;
    s.phase_angle = p.phase_angle;
    s.magnitude = code == sk_planetoid ? minor_body_magnitude(target.asteroid->h, target.asteroid->g,
                                                              p.sun_distance, p.distance, p.phase_angle)
                                       : comet_magnitude(target.comet->m0, target.comet->n, p.sun_distance,
                                                         p.distance);
  } else if (code >= sk_sonne && code <= sk_mond) {
    if (code == sk_pluto && !pluto_series_covers(t)) return s;
    const tkoerper body = static_cast<tkoerper>(code);
    const tbodyposition b = body == sonne ? sun : body_apparent(body, selection_, precision, t, earth, true);
    s.lambda = b.lambda;
    s.beta = b.beta;
    s.ra = b.ra;
    s.dec = b.dec;
    s.distance = b.distance;
    s.helio_r = b.heliocentric.r;
    s.helio_beta = body == mond ? b.beta : b.heliocentric.b;
    if (physical) {
      s.physical = true;
      if (body == mond) {
        const tphysephem m = moon_physical(moon_physical_place(b, sun, t, b.distance));
        s.magnitude = m.magnitude;
        s.phase_angle = m.phase_angle;
        s.earth_latitude = m.libration_latitude;
        s.sun_latitude = m.sun_selenographic_latitude;
        s.central_meridian = m.libration_longitude;
      } else {
        const tphysephem p = planet_physical(physical_place(b, sun, t));
        s.magnitude = p.magnitude;
        s.phase_angle = p.phase_angle;
        s.earth_latitude = p.earth_latitude;
        s.sun_latitude = p.sun_latitude;
        s.central_meridian = signed_degrees(p.central_meridian[0]);
      }
    }
  } else {
    return s;
  }
  if (code != sk_sonne) {
    const double side = sin_deg(s.lambda - s.sun_lambda) > 0.0 ? 1.0 : -1.0;
    s.elongation = side * std::abs(angular_separation(s.ra, sun.ra, s.dec, sun.dec));
  }
  s.valid = true;
  return s;
}

tobject_state tsuchobjekt::ElongationSample(const tsearch_target& target, double jd_tt, int precision) {
  if (target.code <= sk_sonne || target.code > sk_pluto) return ObjectState(target, jd_tt, false, precision);
  tobject_state s;
  s.jd_tt = jd_tt;
  const double t = centuries_from_j2000(jd_tt);
  if (target.code == sk_pluto && !(t > -1.1 && t < 1.0)) return s;
  const tvektor sun = sun_geocentric(selection_, precision, t).position;
  const tplanetnummer n = planet_number_of_body(static_cast<tkoerper>(target.code));
  const tvektor body = planet_heliocentric(n, selection_, precision, t).position + sun;
  const tvektor normal = cross(sun, body);
  // Both vectors lie in the ecliptic frame: the body is east of the Sun when
  // it is turned from the Sun towards increasing longitude.
  s.elongation = (normal.z > 0.0 ? 1.0 : -1.0) * atan2_deg(dot(sun, body), length(normal));
  s.valid = true;
  return s;
}

tsearch_status tsuchobjekt::CheckValidity(int body1, int body2, double jd_ut) {
  if (past_search_end(jd_ut)) return tsearch_status::end_of_time;
  if (involves_pluto(body1, body2) && !pluto_computable(jd_ut)) {
    return tsearch_status::pluto_range;
  }
  return tsearch_status::found;
}

tsearch_result tsuchobjekt::FindExtremum(double start_jd_ut, double h, int n, const tsearch_target& target,
                                         tereignis kind, const tsearch_progress& progress) {
  tsampler sampler(*this, target, needs_physical(kind), start_jd_ut, h, progress, is_elongation(kind));
  if (!event_allowed(kind, target.code) || is_conjunction_kind(kind)) {
    return sampler.stop_result(tsearch_status::not_allowed, sampler.start_tt());
  }
  if (!has_elements(target)) return sampler.stop_result(tsearch_status::no_elements, sampler.start_tt());
  const tevent_goal goal = event_goal(kind);
  tobject_state previous, middle, next;
  if (sampler.sample(-1, previous) != tsearch_status::found) return sampler.stopped();
  if (sampler.sample(0, middle) != tsearch_status::found) return sampler.stopped();
  const bool right_ascension = kind == ev_stationaer_ruecklaeufig || kind == ev_stationaer_rechtlaeufig;
  for (long k = 1; k <= n; ++k) {
    if (sampler.sample(k, next) != tsearch_status::found) return sampler.stopped();
    double y_minus = sampled_quantity(kind, previous), y0 = sampled_quantity(kind, middle),
           y_plus = sampled_quantity(kind, next);
    if (right_ascension) {  // across 0h: the samples continue the middle one
      y_minus = y0 + signed_degrees(y_minus - y0);
      y_plus = y0 + signed_degrees(y_plus - y0);
    }
    if (middle_is_extreme(goal, y_minus, y0, y_plus)) {
      const double t0 = middle.jd_tt, a = previous.jd_tt, b = next.jd_tt;
      const tobject_state reference = middle;
      const auto angle = [&](double x, int precision) { return kind_angle(kind, sampler.state(x, precision)); };
      const double angle_a = kind_angle(kind, previous), angle_b = kind_angle(kind, next);
      double tt = t0;
      if (is_zero_crossing(kind) && (angle_a < 0.0) != (angle_b < 0.0)) {
        tt = solve_zero(angle, a, b, h);
      } else {
        const std::optional<double> extreme = solve_minimum(
            [&](double x, int precision) { return refined_quantity(kind, sampler.state(x, precision), reference); },
            a, t0, b, locating_series(kind));
        tt = extreme ? *extreme : sampler.start_tt();  // no extreme here: the search goes on
      }
      if (tt > sampler.start_tt()) return found_at(tt, kind, target.code, sampler.state(tt));
    }
    previous = middle;
    middle = next;
  }
  return sampler.stop_result(tsearch_status::not_found, middle.jd_tt);
}

tsearch_result tsuchobjekt::FindConjunction(double start_jd_ut, double h, int n, const tsearch_target& target,
                                            tereignis kind, const tsearch_progress& progress) {
  tsampler sampler(*this, target, false, start_jd_ut, h, progress);
  if (!event_allowed(kind, target.code) || !is_conjunction_kind(kind)) {
    return sampler.stop_result(tsearch_status::not_allowed, sampler.start_tt());
  }
  if (!has_elements(target)) return sampler.stop_result(tsearch_status::no_elements, sampler.start_tt());
  tobject_state previous, next;
  if (sampler.sample(0, previous) != tsearch_status::found) return sampler.stopped();
  for (long k = 1; k <= n; ++k) {
    if (sampler.sample(k, next) != tsearch_status::found) return sampler.stopped();
    const double d0 = longitude_difference(kind, previous), d1 = longitude_difference(kind, next);
    if (std::abs(d0) <= 90.0 && std::abs(d1) <= 90.0 && (d0 < 0.0) != (d1 < 0.0)) {
      const double tt = solve_zero(
          [&](double x, int precision) { return longitude_difference(kind, sampler.state(x, precision)); },
          previous.jd_tt, next.jd_tt, h);
      const tobject_state s = sampler.state(tt);
      const bool side_ok = kind == ev_untere_konjunktion   ? s.distance < s.sun_distance
                           : kind == ev_obere_konjunktion ? s.distance > s.sun_distance
                                                          : true;
      if (tt > sampler.start_tt() && side_ok) return found_at(tt, kind, target.code, s);
    }
    previous = next;
  }
  return sampler.stop_result(tsearch_status::not_found, previous.jd_tt);
}

tsearch_result tsuchobjekt::find(double start_jd_ut, double h, int n, const tsearch_target& target,
                                 tereignis kind, const tsearch_progress& progress) {
  return is_conjunction_kind(kind) ? FindConjunction(start_jd_ut, h, n, target, kind, progress)
                                   : FindExtremum(start_jd_ut, h, n, target, kind, progress);
}

tsearch_status search_range(tsuchobjekt& search, const tsearch_target& target, tereignis kind, double from_jd,
                            double to_jd, double h, int n, const std::function<void(const tsearch_result&)>& row,
                            const tsearch_progress& progress) {
  for (double start = from_jd; start <= to_jd;) {
    // No search runs far past the end (nor into a validity stop beyond it).
    const int steps = static_cast<int>(std::min<double>(n, std::ceil((to_jd - start) / h) + 2.0));
    const tsearch_result r = search.find(start, h, steps, target, kind, progress);
    if (r.status == tsearch_status::found) {
      if (r.jd_ut > to_jd) break;
      row(r);
      // The next event of the kind lies more than half a step later: two
      // closer ones cannot be told apart by the sampling.
      start = r.jd_ut + 0.5 * h;
    } else if (r.status == tsearch_status::not_found) {
      start = r.jd_ut;
    } else {
      return r.status;
    }
  }
  return tsearch_status::found;
}

std::string event_value_text(const tsearch_result& r) {
  switch (r.unit) {
    case tvalue_unit::au:
      return point_to_comma(format_fixed_trimmed(4, r.value)) + std::string(tr(" AE", " AU"));
    case tvalue_unit::earth_radii:
      return point_to_comma(format_fixed_trimmed(2, r.value)) + " RD";
    case tvalue_unit::magnitude:
      return point_to_comma(format_fixed_trimmed(1, r.value)) + " mag";
    case tvalue_unit::degrees:
      return point_to_comma(format_fixed_trimmed(1, r.value)) + "°";
    case tvalue_unit::none:
      break;
  }
  return {};
}

std::string_view value_unit_keyword(tvalue_unit unit) {
  switch (unit) {
    case tvalue_unit::au: return "au";
    case tvalue_unit::earth_radii: return "earth_radii";
    case tvalue_unit::magnitude: return "mag";
    case tvalue_unit::degrees: return "deg";
    case tvalue_unit::none: break;
  }
  return "";
}

std::string_view search_status_message(tsearch_status status) {
  switch (status) {
    case tsearch_status::end_of_time:
      return tr("Der Zeitraum für Berechnungen in Sidaro 3.0 wurde bei der Suche überschritten.",
                "Invalid Time for Calculations in Sidaro 3.0 was reached during Search.");
    case tsearch_status::pluto_range:
      return tr("Der Zeitraum für die Berechnung von Plutoephemeriden wurde überschritten.",
                "Invalid Time for Calculations of Pluto Ephemerides was reached during Search.");
    case tsearch_status::not_allowed:
      return tr("Dieses Ereignis gibt es für diesen Körper nicht.", "This event does not exist for this body.");
    case tsearch_status::no_elements:
      return tr("Für diesen Körper lassen sich keine Örter berechnen.",
                "No places can be computed for this body.");
    case tsearch_status::cancelled:
    case tsearch_status::found:
    case tsearch_status::not_found:
      break;
  }
  return {};
}

}  // namespace sdro
