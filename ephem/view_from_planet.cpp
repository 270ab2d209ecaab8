// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephem/view_from_planet.h"

#include "astro/bodies.h"
#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/nutation.h"
#include "astro/obliquity.h"
#include "ephem/planet_theory.h"
#include "ephem/sun_moon.h"

namespace sdro {
namespace {

/// The theories' full precision, as the chart asks for it.
constexpr int kFullPrecision = -1;

// Valid indices are 0..9, with 0 the Sun.
bool is_view_body(int v) { return v >= 0 && v < kViewBodyCount; }

/// Rates of target v: the planet's own, zero for the Sun.
trates target_rates(int v, double t) {
  // Indices at or below 0 give zero rates, since the Sun does not move in the heliocentric frame.
  return v <= 0 ? trates{} : approximate_rates(static_cast<tplanetnummer>(v), t);
}

/// The apparent places of a record from its vectors.
void set_apparent_places(tviewrecord& rec, double t) {
  // Converts a copy, so rec.apparent stays ecliptic while ra and dec refer to the true equator.
  tvektor eq = rec.apparent;
  ecliptic_to_equatorial_vector(eq, t);
  nutate_equatorial_vector(eq, t);
  const tspherical s = cartesian_to_polar(eq);
  rec.ra = s.l;
  rec.dec = s.b;
  rec.apparent_distance = s.r;
  // The nutated place belongs to the true equator, so it goes back to the
  // ecliptic by the true obliquity (the mean one would tilt β by up to 9″).
  true_ecliptic(rec.ra, rec.dec, t, rec.lon, rec.lat);
}

}  // namespace

tplanetposition body_heliocentric(const tplanetposition& sun, const ttheoriewahl& sel, int v, int precision,
                                  double t) {
  // The Sun and out-of-range indices both yield the zero position.
  if (!is_view_body(v) || v == 0) return {};
  if (v != pn_erde) return planet_heliocentric(static_cast<tplanetnummer>(v), sel, precision, t);
  tplanetposition earth;
  // The Earth's heliocentric longitude is the geocentric Sun's plus 180°, wrapped into [0, 360):
  // Sun at 270° gives 90°, Sun at 100° gives 280°.
  earth.l = sun.l + 180.0 >= 360.0 ? sun.l - 180.0 : sun.l + 180.0;
  earth.b = -sun.b;
  earth.r = sun.r;
  set_position_from_polar(earth);
  return earth;
}

tplanetposition viewpoint_sun(const tplanetposition& sun, const ttheoriewahl& sel, int w, int precision,
                              double t) {
  // With the Sun as viewpoint, S is zero, so the reduction gives heliocentric vectors.
  if (w <= 0) return {};
  tplanetposition s = body_heliocentric(sun, sel, w, precision, t);
  s.l = s.l + 180.0 >= 360.0 ? s.l - 180.0 : s.l + 180.0;
  s.b = -s.b;
  // The velocity is cleared; planetocentric_reduction takes the Sun's motion from
  // viewpoint_sun_rates instead.
  s.velocity = tvektor{};
  s.has_velocity = false;
  set_position_from_polar(s);
  return s;
}

trates viewpoint_sun_rates(int w, double t) {
  trates q = target_rates(w, t);
  // Reversing the direction adds 180° to L, which leaves L̇ and Ṙ, but negates B and therefore Ḃ.
  q.b_dot = -q.b_dot;
  return q;
}

tplanetocentric planetocentric_reduction(int w, int v, bool light_time, const tplanetposition& sun_from_w,
                                         const tplanetposition& target, double t) {
  tplanetocentric p;
  // Both velocities come from the polar places and the approximate rates, not from the theories.
  const tvektor v_sun = velocity_from_rates(sun_from_w.r, sun_from_w.b, sun_from_w.l, viewpoint_sun_rates(w, t));
  const tvektor v_target = velocity_from_rates(target.r, target.b, target.l, target_rates(v, t));
  p.viewpoint_sun = polar_to_cartesian(sun_from_w.l, sun_from_w.b, sun_from_w.r);
  p.heliocentric = polar_to_cartesian(target.l, target.b, target.r);
  // The viewpoint as target returns zero light_time, apparent and distance.
  if (v == w) return p;
  // G = P + S: the target from the Sun plus the Sun from the viewpoint is the target from the
  // viewpoint.
  const tvektor g = p.heliocentric + p.viewpoint_sun;
  p.distance = length(g);
  // τ is proportional to Δ. Without light_time τ is 0, so both corrected vectors equal G.
  const double tau = light_time ? kApproxLightTimeAuDays * p.distance : 0.0;
  p.light_time = g - tau * v_target;
  // Since S = −W, v_sun is minus the viewpoint's velocity, so the sum is the target's motion
  // relative to the viewpoint.
  p.apparent = g - tau * (v_target + v_sun);
  return p;
}

tviewstatus view_from_planet(const tplanetposition& sun, const ttheoriewahl& sel, int w, double t,
                             tviewrecords& records) {
  // Reset before the early returns, so a failed status leaves every record invalid.
  records = tviewrecords{};
  if (!is_view_body(w)) return tviewstatus::viewpoint_unknown;
  if (w == pn_pluto && !pluto_series_covers(t)) return tviewstatus::viewpoint_out_of_range;
  const tplanetposition s = viewpoint_sun(sun, sel, w, kFullPrecision, t);
  for (int v = 0; v < kViewBodyCount; ++v) {
    // Pluto's record stays invalid here; Pluto as viewpoint was already refused above.
    if (v == pn_pluto && !pluto_series_covers(t)) continue;
    tviewrecord& rec = records[static_cast<std::size_t>(v)];
    const tplanetposition h = body_heliocentric(sun, sel, v, kFullPrecision, t);
    const tplanetocentric p = planetocentric_reduction(w, v, true, s, h, t);
    rec.valid = true;
    rec.l = h.l;
    rec.b = h.b;
    rec.r = h.r;
    rec.heliocentric = p.heliocentric;
    rec.viewpoint_sun = p.viewpoint_sun;
    rec.apparent = p.apparent;
    rec.light_time = p.light_time;
    rec.distance = p.distance;
    // The viewpoint's own record keeps zero angles, since its zero vector has no direction.
    if (v != w) set_apparent_places(rec, t);
  }
  // Set whatever the viewpoint, including the Sun itself.
  records[0].magnitude_centi = kSunMagnitudeCenti;
  return tviewstatus::ok;
}

tephemerisrow view_from_row(int v, int w, const ttheoriewahl& sel, double jd_ut, double delta_t_seconds) {
  tephemerisrow row;
  row.jd_ut = jd_ut;
  // ΔT in seconds is converted to days and added to UT to give TT.
  row.jd_tt = jd_ut + delta_t_seconds / kSecondsPerDay;
  if (!is_view_body(v) || !is_view_body(w)) {
    row.status = tephemerisstatus::body_unknown;
    return row;
  }
  const double t = centuries_from_j2000(row.jd_tt);
  tviewrecords rec;
  // All ten bodies are computed for this one row.
  const tviewstatus s = view_from_planet(sun_geocentric(sel, kFullPrecision, t), sel, w, t, rec);
  const tviewrecord& r = rec[static_cast<std::size_t>(v)];
  if (s != tviewstatus::ok || !r.valid) {
    // Both indices were checked above, so the only remaining cause is Pluto, as viewpoint or
    // target, outside its series.
    row.status = tephemerisstatus::pluto_out_of_range;
    return row;
  }
  row.ra = r.ra;
  row.dec = r.dec;
  // The distance is the length of the light-time vector, not the geometric or apparent one.
  row.distance_au = length(r.light_time);
  row.lon = r.lon;
  row.lat = r.lat;
  return row;
}

}  // namespace sdro
