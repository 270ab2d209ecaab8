// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephem/planet_theory.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/obliquity.h"
#include "astro/precession.h"
#include "ephem/planet_series.h"
#include "ephem/pluto_fit.h"
#include "ephem/theory_libraries.h"

namespace sdro {

// Only the polar fields follow the rectangular vector; velocity is left as it is.
void set_polar_from_position(tplanetposition& p) {
  const tspherical s = cartesian_to_polar(p.position);
  p.l = s.l;
  p.b = s.b;
  p.r = s.r;
}

void set_position_from_polar(tplanetposition& p) { p.position = polar_to_cartesian(p.l, p.b, p.r); }

// Both corrections are in arcseconds and are divided by 3600 into degrees. At b = 0 the tangent
// term vanishes, so every longitude moves by −0.09033″, while the latitude shift depends only on
// lp.
void fk5_correction(double& l, double& b, double t) {
  const double lp = l - 1.397 * t - 0.00031 * t * t;
  const double c = cos_deg(lp), s = sin_deg(lp);
  const double dl = (-0.09033 + 0.03916 * (c + s) * tan_deg(b)) / 3600.0;
  const double db = 0.03916 * (c - s) / 3600.0;
  l = normalize_degrees(l + dl);
  b += db;
}

// The velocity goes through the same matrix as the position, so both stay in one frame.
// has_velocity tells later steps that the rates are present.
tplanetposition pluto_from_fit(double t) {
  const tplutostate s = pluto_fit_equatorial_j2000(jd_from_centuries(t));
  // Equator of J2000.0 → ecliptic of J2000.0 → ecliptic of date.
  const tdrehmatrix m =
      matrix_product(precession_matrix_ecliptic(t, 0.0), rotation_x(-mean_obliquity(0.0)));
  tplanetposition p;
  p.position = transformed(m, s.position);
  p.velocity = transformed(m, s.velocity);
  p.has_velocity = true;
  set_polar_from_position(p);
  return p;
}

namespace {

// has_velocity stays false and velocity stays zero, since the series give no rates.
tplanetposition from_own_series(tplanetnummer n, double t) {
  const tseriesposition s = own_series_heliocentric(n, t);
  tplanetposition p;
  p.l = s.l;
  p.b = s.b;
  p.r = s.r;
  set_position_from_polar(p);
  return p;
}

}  // namespace

// Tries VSOP87 D, then VSOP87 C, each only if it is selected and its library call succeeds. Every
// other case, including a failed call, ends in the own series.
tplanetposition planet_heliocentric(tplanetnummer n, const ttheoriewahl& sel, int precision, double t) {
  if (!is_planet_number(n) || n == pn_erde) return {};
  // Pluto never reaches the VSOP87 libraries; every theory other than the own series uses the fit.
  if (n == pn_pluto) return sel.planet_theory == theorie_eigen ? from_own_series(n, t) : pluto_from_fit(t);
  tplanetposition p;
  if (sel.planet_theory == theorie_vsop87d && library_planet_d(n, t, precision, p.l, p.b, p.r)) {
    set_position_from_polar(p);
    return p;
  }
  if (sel.planet_theory == theorie_vsop87c &&
      library_planet_c(n, t, precision, p.position, p.velocity)) {
    p.has_velocity = true;
    set_polar_from_position(p);
    // The frame shift is applied to the angles. The vector is then rebuilt so that position and l,
    // b, r agree.
    fk5_correction(p.l, p.b, t);
    set_position_from_polar(p);
    return p;
  }
  return from_own_series(n, t);
}

bool pluto_valid(const ttheoriewahl& sel, double t) {
  if (sel.planet_theory == theorie_eigen) return pluto_series_covers(t);
  // For the fit the range is a fixed open interval in Julian centuries, with both ends excluded.
  return t > -2.999931554 && t < 1.000616016;
}

}  // namespace sdro
