// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephem/ephemeris_row.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "astro/angles.h"
#include "astro/bodies.h"
#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/horizontal.h"
#include "astro/nutation.h"
#include "astro/obliquity.h"
#include "astro/refraction.h"
#include "astro/sidereal.h"
#include "astro/text_format.h"
#include "astro/topocentric.h"
#include "ephem/body_positions.h"
#include "ephem/ephemeris_cache.h"
#include "ephem/planet_theory.h"
#include "ephem/sun_moon.h"

namespace sdro {
namespace {

/// The precision the chart passes to the theories.
constexpr int kChartPrecision = -1;

/// The geocentric apparent α, δ and distance as the chart has them: the Sun
/// by sun_apparent, the planets and the Moon by body_apparent (nutation and
/// aberration on), their positions from the table's cache. Distance in AU
/// (the Moon's in Earth radii).
tapparentplace geocentric_place(tkoerper body, const ttheoriewahl& sel, double t) {
  // The cache is the thread's shared one for this selection, so successive rows with the same
  // selection reuse its fitted segments instead of recomputing the theories.
  tephemeris_cache& cache = shared_ephemeris_cache(sel);
  // The Sun needs no aberration or nutation handling through body_apparent, so its apparent place
  // is returned as sun_apparent gives it, distance in AU.
  if (body == sonne) return sun_apparent(cache, t);
  const tbodyposition p = body_apparent(cache, body, t);
  return {p.ra, p.dec, p.distance};
}

}  // namespace

// Goes from the geocentric place to the topocentric place using the observer's geocentric latitude
// and radius rho, then to the horizontal coordinates. Refraction is added only as a separate
// column. distance and earth_radius must share units, because only their ratio sets the parallax.
void add_place(const tephemerisplace& pl, tephemerisrow& row, double distance, double earth_radius) {
  const double mjd = mjd_from_jd(row.jd_ut);
  // Apparent sidereal time: the places are of the true equinox.
  const double lst = local_sidereal_time(true, pl.west_longitude, mjd);
  const tobserver_place o = observer_geocentric(pl.height, pl.latitude);
  const ttopocentric top = topocentric_place(row.ra, row.dec, distance, o.geocentric_latitude, lst,
                                             o.rho, earth_radius);
  row.has_place = true;
  row.ra_topo = top.ra;
  row.dec_topo = top.dec;
  double cphi;
  const double sphi = sincos_deg(pl.latitude, cphi);
  const double north = azimuth_offset(azimutNord);
  // Refraction is off here (false), so altitude stays geometric; altitude_refracted below applies
  // the place's temperature and pressure on top of it.
  const thorizontal h = equatorial_to_horizontal(north, false, top.ra, top.dec, lst, sphi, cphi,
                                                 pl.temperature, pl.pressure);
  row.altitude = h.altitude;
  row.azimuth_north = h.azimuth;
  row.altitude_refracted = refraction(pl.temperature, pl.pressure, h.altitude);
}

void true_ecliptic(double ra, double dec, double t, double& lon, double& lat) {
  const tnutation n = nutation(t);
  // True obliquity is the mean obliquity plus the nutation in obliquity; deps comes in radians and
  // is turned into degrees.
  const double eps = mean_obliquity(t) + n.deps * kRadToDeg;
  const tvektor v = polar_to_cartesian(ra, dec, 1.0);
  double ce;
  const double se = sincos_deg(eps, ce);
  // A rotation about the x axis (the equinox direction) by ε takes equatorial coordinates to
  // ecliptic ones. x is unchanged, while y and z mix with cos ε and sin ε.
  const tvektor e{v.x, ce * v.y + se * v.z, -se * v.y + ce * v.z};
  const tspherical s = cartesian_to_polar(e);
  lon = s.l;
  lat = s.b;
}

tephemerisrow ephemeris_row(tkoerper body, const ttheoriewahl& sel, double jd_ut, double delta_t_seconds,
                            const std::optional<tephemerisplace>& place) {
  tephemerisrow row;
  row.body = body;
  row.jd_ut = jd_ut;
  // TT = UT + ΔT; for example, ΔT = 69 s adds 69 / 86400 ≈ 0.000799 day.
  row.jd_tt = jd_ut + delta_t_seconds / kSecondsPerDay;
  // A rejected row keeps its defaults, so ra, dec and the distances stay 0 and only status tells
  // it apart.
  if (body < sonne || body > mond) {
    row.status = tephemerisstatus::body_unknown;
    return row;
  }
  const double t = centuries_from_j2000(row.jd_tt);
  if (body == pluto && !pluto_series_covers(t)) {
    row.status = tephemerisstatus::pluto_out_of_range;
    return row;
  }
  const tapparentplace p = geocentric_place(body, sel, t);
  row.ra = p.ra;
  row.dec = p.dec;
  const bool moon = body == mond;
  // The Moon's distance comes in Earth radii, so km = radii × kEarthRadiusKm and AU follows from
  // km. For every other body p.distance is already in AU and distance_km stays 0.
  row.distance_km = moon ? p.distance * kEarthRadiusKm : 0.0;
  row.distance_au = moon ? row.distance_km / kAuKm : p.distance;
  true_ecliptic(p.ra, p.dec, t, row.lon, row.lat);
  if (place) add_place(*place, row, p.distance, moon ? 1.0 : kEarthRadiusAu);
  return row;
}

std::string iso_from_jd(double jd, bool milliseconds) {
  // Whole units first, so that 59.9996 s becomes the next minute.
  const long long per_second = milliseconds ? 1000LL : 1LL;
  const long long per_day = 86400LL * per_second;
  // Julian days begin at noon, so day0 is the preceding midnight. For jd 2451545.0, day0 =
  // 2451544.5, and the half day left gives u = 43 200 000 ms, which prints as 12:00:00.000.
  const double day0 = std::floor(jd - 0.5) + 0.5;
  long long u = std::llround((jd - day0) * static_cast<double>(per_day));
  double day_jd = day0;
  // Rounding can reach a whole day (23:59:59.9996 gives 86 400 000 ms), so that case carries over
  // to 00:00 of the next date.
  if (u >= per_day) {
    u -= per_day;
    day_jd += 1.0;
  }
  const tcalendar_date d = jd_to_calendar(day_jd + 1e-9);
  const long long sec = u / per_second;
  const long long h = sec / 3600LL, m = sec / 60LL % 60, s = sec % 60, f = u % per_second;
  char buf[64];
  const bool plain = d.year >= 0 && d.year <= 9999;
  // %+05d gives the sign and at least four digits, so year −44 prints as -0044 and 10000 as
  // +10000.
  std::snprintf(buf, sizeof buf, plain ? "%04d-%02d-%02dT%02lld:%02lld:%02lld" : "%+05d-%02d-%02dT%02lld:%02lld:%02lld",
                d.year, d.month, d.day, h, m, s);
  std::string text = buf;
  if (milliseconds) {
    std::snprintf(buf, sizeof buf, ".%03lld", f);
    text += buf;
  }
  return text;
}

std::string ephemeris_csv_header(bool with_place) {
  std::string s = "ut_iso,jd_ut,tt_iso,jd_tt,ra_deg,dec_deg,dist_au,dist_km,lon_deg,lat_deg";
  if (with_place) s += ",ra_topo_deg,dec_topo_deg,alt_deg,alt_refr_deg,az_north_deg";
  return s;
}

// The columns follow ephemeris_csv_header. A row without distance leaves both distance fields
// empty but keeps their commas, and the topocentric columns are appended only when has_place is
// set.
std::string ephemeris_csv_line(const tephemerisrow& r) {
  // Tables of many thousand rows: the numbers go through append_fixed,
  // which writes what "%.Nf" would, at a fraction of printf's cost.
  std::string s = iso_from_jd(r.jd_ut);
  s += ',';
  append_fixed(s, r.jd_ut, 8);
  s += ',';
  s += iso_from_jd(r.jd_tt);
  for (const auto& [value, decimals] : {std::pair{r.jd_tt, 8}, {r.ra, 7}, {r.dec, 7}}) {
    s += ',';
    append_fixed(s, value, decimals);
  }
  s += ',';
  if (r.has_distance) append_fixed(s, r.distance_au, 10);
  s += ',';
  if (r.has_distance && r.body == mond) append_fixed(s, r.distance_km, 3);
  for (const auto& [value, decimals] : {std::pair{r.lon, 7}, {r.lat, 7}}) {
    s += ',';
    append_fixed(s, value, decimals);
  }
  if (r.has_place) {
    for (double v : {r.ra_topo, r.dec_topo, r.altitude, r.altitude_refracted, r.azimuth_north}) {
      s += ',';
      append_fixed(s, v, 7);
    }
  }
  return s;
}

}  // namespace sdro
