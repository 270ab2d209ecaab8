// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/sky_places.h"

#include <cmath>

#include "astro/aberration.h"
#include "astro/angles.h"
#include "astro/light_deflection.h"
#include "astro/nutation.h"
#include "astro/refraction.h"

namespace sdro {
namespace {

// Builds per-instant transforms that take catalogue directions to apparent and horizontal places,
// then applies them to unit vectors. apparent_transform and observer_frame (or centred_frame) are
// prepared once for an instant. After that, apparent_direction and horizontal_place run for each
// object using only matrix products and a few scalar terms. Each linear map is built column by
// column from what an astro routine gives for one vector of kBasis.
constexpr tvektor kBasis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// Column `column` of m receives v, so m maps the basis vector with that index onto v.
void set_column(tdrehmatrix& m, int column, const tvektor& v) {
  m.m[0][column] = v.x;
  m.m[1][column] = v.y;
  m.m[2][column] = v.z;
}

// The aberrated direction of a basis place, by astro's routine.
tvektor aberrated(double ra, const tzeitort& z) {
  double alpha = ra;
  double delta = 0.0;
  // With δ = 0 the place lies on the equator; the routine shifts alpha and delta through its
  // reference arguments.
  annual_aberration_prepared(alpha, delta, z.cos_aberration_sun, z.sin_aberration_sun, z.cos_obliquity,
                             z.sin_obliquity);
  return polar_to_cartesian(alpha, delta, 1.0);
}

// The horizontal direction (south, west, zenith) of a place, by astro's routine.
tvektor horizon_direction(double ra, double dec, double sidereal_time, double sin_lat, double cos_lat) {
  const thorizontal h = equatorial_to_horizontal(0.0, false, ra, dec, sidereal_time, sin_lat, cos_lat, 10.0, 0.0);
  return polar_to_cartesian(h.azimuth, h.altitude, 1.0);
}

// Column 0 is the image of x̂ (α 0°, δ 0°), column 1 of ŷ (α 90°) and column 2 of ẑ (δ 90°). The
// matrix therefore turns equatorial components into (south, west, zenith) ones. sidereal_time is
// in hours, as the division by 15 in centred_frame shows.
tdrehmatrix horizon_matrix(double sidereal_time, double sin_lat, double cos_lat) {
  tdrehmatrix m;
  set_column(m, 0, horizon_direction(0.0, 0.0, sidereal_time, sin_lat, cos_lat));
  set_column(m, 1, horizon_direction(90.0, 0.0, sidereal_time, sin_lat, cos_lat));
  set_column(m, 2, horizon_direction(0.0, 90.0, sidereal_time, sin_lat, cos_lat));
  return m;
}

}  // namespace

tvektor moved_and_precessed(double ra0, double dec0, double pm_ra, double pm_dec, double years,
                            const tdrehmatrix& precession) {
  return transformed(precession, polar_to_cartesian(ra0 + years * pm_ra, dec0 + years * pm_dec, 1.0));
}

tequatorial place_of(const tvektor& d) {
  // As cartesian_to_angles, with the right ascension brought from (−180, 180]
  // into [0, 360) by one addition (the recompute converts every star).
  tequatorial place;
  place.dec = atan2_deg(std::sqrt(d.x * d.x + d.y * d.y), d.z);
  place.ra = atan2_deg(d.x, d.y);
  if (place.ra < 0.0) place.ra += 360.0;
  // Adding 360 to a tiny negative angle such as −1e-17 rounds to exactly 360.0, which is set to 0
  // to keep the range half-open.
  if (place.ra >= 360.0) place.ra = 0.0;
  return place;
}

float float_ra(double ra) {
  // Only values outside [0, 360) are normalised. The float conversion can still round a value such
  // as 359.999999 up to 360.0f, which the next line turns into 0.
  const float f = static_cast<float>(ra >= 0.0 && ra < 360.0 ? ra : normalize_degrees(ra));
  return f >= 360.0f ? 0.0f : f;
}

tapparent_transform apparent_transform(const tzeitort& z, bool useaberrat) {
  tapparent_transform t;
  t.active = useaberrat;
  if (!useaberrat) return t;
  for (int i = 0; i < 3; ++i) {
    tvektor v = kBasis[i];
    nutate_equatorial_vector(v, z.t);
    set_column(t.nutation, i, v);
  }
  // u = x̂ moves to x̂ + (0, Vy, Vz), u = ŷ to ŷ + (Vx, 0, Vz).
  const tvektor at_x = aberrated(0.0, z);
  const tvektor at_y = aberrated(90.0, z);
  // To first order at_x is a unit vector proportional to (1, Vy, Vz), so dividing by its x
  // component removes the normalisation; at_y gives Vx the same way.
  t.aberration = {at_y.x / at_y.y, at_x.y / at_x.x, at_x.z / at_x.x};
  // The Earth opposite the Sun's true longitude at 1 AU: the light
  // deflection scales with 1/R, so the Earth's eccentricity changes it by
  // 1.7 % at most (0.03" at the Sun's limb).
  t.observer = {-z.cos_aberration_sun, -z.sin_aberration_sun * z.cos_obliquity,
                -z.sin_aberration_sun * z.sin_obliquity};
  return t;
}

tvektor apparent_direction(const tvektor& mean, const tapparent_transform& transform) {
  if (!transform.active) return mean;
  // The order is nutation first, then deflection by the Sun as seen from transform.observer, then
  // aberration of that result.
  const tvektor u = deflect_star_by_sun(transformed(transform.nutation, mean), transform.observer);
  const tvektor& v = transform.aberration;
  // This is first-order aberration, left unnormalised. place_of and horizontal_place use only
  // atan2 and ratios, so vector length does not matter to them.
  return u + v - dot(v, u) * u;
}

tequatorial apparent_place(const tequatorial& mean, const tapparent_transform& transform) {
  if (!transform.active) return mean;
  return place_of(apparent_direction(polar_to_cartesian(mean.ra, mean.dec, 1.0), transform));
}

thorizon_frame observer_frame(const tzeitort& z, double azimuth_offset) {
  thorizon_frame f;
  // Local sidereal time and latitude fix the rotation. The offset is kept as a sine and cosine so
  // horizontal_place can rotate the azimuth without trigonometric calls.
  f.to_horizon = horizon_matrix(z.sidereal_time, z.sin_latitude, z.cos_latitude);
  f.sin_offset = sincos_deg(azimuth_offset, f.cos_offset);
  f.refraction = z.use_refraction;
  f.temperature = z.temperature;
  f.pressure = z.pressure;
  return f;
}

thorizon_frame centred_frame(double ra0, double dec0) {
  thorizon_frame f;
  double cos_lat;
  const double sin_lat = sincos_deg(dec0, cos_lat);
  // α0 in degrees becomes sidereal hours (225° → 15 h), which puts the chart centre (α0, δ0) at
  // the fictitious observer's zenith.
  f.to_horizon = horizon_matrix(normalize_degrees(ra0) / 15.0, sin_lat, cos_lat);
  return f;
}

thorizontal_place horizontal_place(const tvektor& direction, const thorizon_frame& frame) {
  const tvektor h = transformed(frame.to_horizon, direction);
  const double rho = std::sqrt(h.x * h.x + h.y * h.y);
  // atan2 of the zenith component against the horizontal radius gives the altitude for a vector of
  // any length.
  double altitude = atan2_deg(rho, h.z);
  if (frame.refraction) altitude = refraction(frame.temperature, frame.pressure, altitude);
  // At the zenith or nadir rho is 0, and the azimuth falls back to 0° (sine 0, cosine 1).
  const double sin_a = rho > 0.0 ? h.y / rho : 0.0;
  const double cos_a = rho > 0.0 ? h.x / rho : 1.0;
  thorizontal_place out;
  out.altitude = static_cast<float>(altitude);
  // Angle addition rotates the azimuth by the frame offset; with 180° the sine and cosine both
  // change sign.
  out.sin_azimuth = static_cast<float>(sin_a * frame.cos_offset + cos_a * frame.sin_offset);
  out.cos_azimuth = static_cast<float>(cos_a * frame.cos_offset - sin_a * frame.sin_offset);
  return out;
}

thorizontal_place horizontal_place(const tequatorial& place, const thorizon_frame& frame) {
  return horizontal_place(polar_to_cartesian(place.ra, place.dec, 1.0), frame);
}

}  // namespace sdro
