// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/local_eclipse.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/horizontal.h"
#include "astro/interpolation.h"
#include "astro/refraction.h"
#include "astro/time_search.h"
#include "astro/topocentric.h"
#include "events/eclipse_geometry.h"

namespace sdro {
namespace {

constexpr double kHour = 1.0 / (24.0 * kDaysPerCentury);  // in centuries
constexpr double kScanHalfWidth = 10.0 * kHour;
constexpr double kScanStep = 0.2 * kHour;
/// The contacts are refined to 0.03 s.
constexpr double kContactAccuracy = 1e-11;
/// C2 and C3 lie within this of the maximum (the longest annular phase
/// lasts about 12.5 minutes).
constexpr double kCentralSearch = 0.25 * kHour;

/// Degrees into (0°, 360°].
double positive_degrees(double x) {
  x = normalize_degrees(x);
  return x <= 0.0 ? x + 360.0 : x;
}

/// One place on the fundamental planes of one eclipse.
class tlocal_view {
 public:
  tlocal_view(const teclipse_fits& fits, const teclipse_place& place) : fits_(fits), place_(place) {
    const tobserver_place o = observer_geocentric(place.height, place.latitude);
    double cos_phi = 0.0;
    const double sin_phi = sincos_deg(o.geocentric_latitude, cos_phi);
    rho_cos_ = o.rho * cos_phi;
    rho_sin_ = o.rho * sin_phi;
  }
  tplane_observer at(double t) const {
    return observer_on_plane(fits_, fundamental_plane(fits_, t), t, rho_cos_, rho_sin_, place_.longitude);
  }
  /// (x − ξ)² + (y − η)² − L², L the penumbral (mode 0) or umbral (mode 1) radius.
  double distance(int mode, double t) const {
    const tplane_observer o = at(t);
    const double l = mode == 0 ? o.big_l1 : o.big_l2;
    return o.dx * o.dx + o.dy * o.dy - l * l;
  }
  /// (L1 − m)/(L1 + L2): the part of the Sun's diameter covered.
  double magnitude(double t) const {
    const tplane_observer o = at(t);
    return (o.big_l1 - std::hypot(o.dx, o.dy)) / (o.big_l1 + o.big_l2);
  }
  double sun_altitude(double t) const {
    const tapparentplace sun = chebyshev_place(fits_.sun, t);
    const double mjd = eclipse_mjd_ut(fits_, t);
    const double lst = (eclipse_greenwich_sidereal_degrees(fits_, mjd) - place_.longitude) / 15.0;
    double cos_lat = 0.0;
    const double sin_lat = sincos_deg(place_.latitude, cos_lat);
    return equatorial_to_horizontal(0.0, false, sun.ra, sun.dec, normalize_hours(lst), sin_lat, cos_lat,
                                    kStandardTemperature, kStandardPressure)
        .altitude;
  }

 private:
  const teclipse_fits& fits_;
  teclipse_place place_;
  double rho_cos_ = 1.0;
  double rho_sin_ = 0.0;
};

/// The scan of ±10 h around the reference moment in windows of 0.2 h, each
/// sampled at its ends and centre: the first two roots of the mode-0
/// distance (parabolas through the three values; a window may hold both).
std::vector<double> scan_contacts(const tlocal_view& view, double t_reference) {
  std::vector<double> roots;
  const double half = 0.5 * kScanStep;
  const int windows = static_cast<int>(std::ceil(2.0 * kScanHalfWidth / kScanStep - 1e-9)) + 1;
  for (int n = 0; n < windows && roots.size() < 2; ++n) {
    const double centre = t_reference - kScanHalfWidth + n * kScanStep;
    const tparabola p = parabola_through_three(view.distance(0, centre - half), view.distance(0, centre),
                                               view.distance(0, centre + half));
    // A root on the edge of two windows is found by both.
    auto add = [&](double x) {
      if (roots.empty() || std::fabs(centre + x * half - roots.back()) > 0.01 * half) roots.push_back(centre + x * half);
    };
    if (p.zero_count >= 1) add(p.zero1);
    if (p.zero_count == 2) add(p.zero2);
  }
  return roots;
}

/// A root of f near `guess` within [lower, upper], refined by Pegasus when
/// the bracket holds a sign change; otherwise the guess.
template <class F>
double refined_root(F f, double guess, double lower, double upper) {
  const troot r = pegasus_root(f, lower, upper, kContactAccuracy);
  return r.success ? r.x : guess;
}

/// Position angle of the contact point and its vertex angle at t.
void contact_angles(const tlocal_view& view, double t, bool umbral, double& p, double& v) {
  const tplane_observer o = view.at(t);
  const double l = umbral ? o.big_l2 : o.big_l1;
  // Measured from +y (north) towards +x (east): the angle of the point (y, x).
  p = positive_degrees(atan2_deg(o.dy / l, o.dx / l));
  v = positive_degrees(p - atan2_deg(o.eta, o.xi));
}

}  // namespace

double partial_obscuration(double l1, double l2, double m) {
  if (!(m > 0.0)) return 0.0;
  // Rounding can push the arguments just past ±1 at the contacts.
  auto clamped_acos = [](double x) { return std::acos(std::clamp(x, -1.0, 1.0)); };
  const double b = clamped_acos((l1 * l2 + m * m) / (m * (l1 + l2)));
  const double c = clamped_acos((l1 * l1 + l2 * l2 - 2.0 * m * m) / (l1 * l1 - l2 * l2));
  const double a = kPi - (b + c);
  const double g = (l1 - l2) / (l1 + l2);
  return std::clamp((g * g * a + b - g * std::sin(c)) / kPi, 0.0, 1.0);
}

double local_eclipse_mjd(double centuries_ut) { return mjd_from_jd(jd_from_centuries(centuries_ut)); }

troot pegasus_root(const std::function<double(double)>& f, double lower, double upper, double accuracy,
                   int max_iterations) {
  double x1 = lower, x2 = upper;
  double f1 = f(x1), f2 = f(x2);
  if (f1 == 0.0) return {x1, true};
  if (f2 == 0.0) return {x2, true};
  if (!(f1 * f2 < 0.0)) return {lower, false};
  for (int i = 0; i < max_iterations; ++i) {
    const double x3 = x2 - f2 * (x2 - x1) / (f2 - f1);
    const double f3 = f(x3);
    if (f3 * f2 > 0.0) {
      f1 = f1 * f2 / (f2 + f3);
    } else {
      x1 = x2;
      f1 = f2;
    }
    x2 = x3;
    f2 = f3;
    if (std::fabs(x2 - x1) <= accuracy || f2 == 0.0) return {std::fabs(f1) < std::fabs(f2) ? x1 : x2, true};
  }
  return {std::fabs(f1) < std::fabs(f2) ? x1 : x2, false};
}

LocalEclipse LocalCircumstances(const ttheoriewahl& selection, int precision, const teclipse_place& place,
                                double delta_t, double t_reference) {
  LocalEclipse e;
  const double margin = kScanHalfWidth + 2.0 * kHour;
  const teclipse_fits fits = fit_eclipse(selection, precision, t_reference - margin, t_reference + margin, 8,
                                         8, delta_t, true);
  const tlocal_view view(fits, place);
  const double to_ut = delta_t / kSecondsPerCentury;

  const std::vector<double> roots = scan_contacts(view, t_reference);
  if (roots.size() < 2) return e;
  auto d0 = [&](double t) { return view.distance(0, t); };
  auto d1 = [&](double t) { return view.distance(1, t); };
  const double c1_guess = roots[0], c4_guess = roots[1];
  const double max_guess = maximum_of([&](double t) { return view.magnitude(t); }, c1_guess, c4_guess, kContactAccuracy);
  const double c1 = refined_root(d0, c1_guess, c1_guess - kScanStep, max_guess);
  const double c4 = refined_root(d0, c4_guess, max_guess, c4_guess + kScanStep);
  const double t_max = maximum_of([&](double t) { return view.magnitude(t); }, c1, c4, kContactAccuracy);

  const tplane_observer o = view.at(t_max);
  const double m = std::hypot(o.dx, o.dy);
  e.type = local_partial;
  if (m < o.big_l2) e.type = local_annular;
  if (-o.big_l2 > m) e.type = local_total;
  e.magnitude = (o.big_l1 - (e.type == local_partial ? m : o.big_l2)) / (o.big_l1 + o.big_l2);
  const double g = (o.big_l1 - o.big_l2) / (o.big_l1 + o.big_l2);
  e.obscuration = e.type == local_partial ? partial_obscuration(o.big_l1, o.big_l2, m)
                  : e.type == local_annular ? g * g : 1.0;

  std::array<double, 4> tt{c1, 0.0, 0.0, c4};
  if (e.type != local_partial) {
    tt[1] = refined_root(d1, t_max, t_max - kCentralSearch, t_max);
    tt[2] = refined_root(d1, t_max, t_max, t_max + kCentralSearch);
  }
  bool visible = view.sun_altitude(t_max) >= 0.0;
  for (int i = 0; i < 4; ++i) {
    if (tt[i] == 0.0) continue;
    e.contact[i] = tt[i] - to_ut;
    contact_angles(view, tt[i], i == 1 || i == 2, e.p[i], e.v[i]);
    e.sun_altitude[i] = view.sun_altitude(tt[i]);
    if (e.sun_altitude[i] >= 0.0) visible = true;
  }
  e.maximum = t_max - to_ut;
  if (!visible) e.type = local_none;
  return e;
}

}  // namespace sdro
