// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephem/satellite_views.h"

#include <cmath>

#include "astro/constants.h"
#include "ephem/physical_inputs.h"
#include "ephem/sun_moon.h"

namespace sdro {

// Dividing y by ratio stretches the ellipse into the unit circle. The test is strict, so with
// ratio 0.9 the point (0, 0.9) gives yy = 1 and counts as outside.
bool inside_planet_outline(double x, double y, double ratio) {
  const double yy = y / ratio;
  return x * x + yy * yy < 1.0;
}

// z is positive away from the viewer, so on the disk z > 0 means hidden and z < 0 means in front.
// A z of exactly 0 sets neither flag.
void set_satellite_flags(tsatelliteoffset& m, double ratio) {
  const bool on_disk = inside_planet_outline(m.x, m.y, ratio);
  const bool on_disk_from_sun = inside_planet_outline(m.x_sun, m.y_sun, ratio);
  m.behind_planet = on_disk && m.z > 0.0;
  m.in_transit = on_disk && m.z < 0.0;
  m.in_shadow = on_disk_from_sun && m.z_sun > 0.0;
  m.shadow_on_disk = on_disk_from_sun && m.z_sun < 0.0;
}

// The Sun is computed once and passed to both body_apparent calls, so the planet's place, the
// Sun's place and the physical ephemeris all share it.
std::optional<tplanetinstant> planet_instant(tkoerper planet, const ttheoriewahl& selection, double jd_ut,
                                             double delta_t_seconds) {
  if (!std::isfinite(jd_ut) || !std::isfinite(delta_t_seconds)) return std::nullopt;
  tplanetinstant p;
  // ΔT in seconds becomes days and is added to the UT Julian Date.
  p.jde = jd_ut + delta_t_seconds / kSecondsPerDay;
  p.big_t = (p.jde - kJ2000) / kDaysPerCentury;
  p.sun = sun_geocentric(selection, -1, p.big_t);
  p.place = body_apparent(planet, selection, -1, p.big_t, p.sun, true);
  const tbodyposition sun_place = body_apparent(sonne, selection, -1, p.big_t, p.sun, true);
  p.physical = planet_physical(physical_place(p.place, sun_place, p.big_t));
  return p;
}

}  // namespace sdro
