// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/sky_light.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/horizontal.h"
#include "astro/zeitort.h"
#include "ephem/sun_moon.h"

namespace sdro {
namespace {

/// The precision the chart passes to the theories.
constexpr int kChartPrecision = -1;

// Returns the altitude of an apparent place from the local sidereal time and the sine and cosine
// of the latitude, passing the site's temperature and pressure along.
double geometric_altitude(const tzeitort& z, const tapparentplace& p) {
  return equatorial_to_horizontal(0.0, false, p.ra, p.dec, z.sidereal_time, z.sin_latitude, z.cos_latitude,
                                  z.temperature, z.pressure)
      .altitude;
}

// Uses the spherical law of cosines; `acos_deg` gives 0..180°. For example, two points on the
// equator 90° apart in RA give c = 0, so the result is 90°.
double separation(const tapparentplace& a, const tapparentplace& b) {
  const double c = sin_deg(a.dec) * sin_deg(b.dec) + cos_deg(a.dec) * cos_deg(b.dec) * cos_deg(a.ra - b.ra);
  return acos_deg(c);
}

}  // namespace

// `delta` turns the Moon's distance from Earth radii into the same unit as `sun_distance` by the
// factor kEarthRadiusKm / kAuKm. The result is (1 + cos of the phase angle) / 2, so it lies
// between 0 and 1.
double moon_illuminated_fraction(double elongation, double sun_distance, double moon_distance) {
  const double delta = moon_distance * kEarthRadiusKm / kAuKm;
  double c = 1.0;
  // `sincos_deg` returns the sine and writes the cosine into `c`.
  const double s = sincos_deg(elongation, c);
  const double phase_angle = atan2_deg(delta - sun_distance * c, sun_distance * s);
  return (1.0 + cos_deg(phase_angle)) / 2.0;
}

// Both bodies are computed for the instant `z.t` with the chart precision. Their separation on the
// sky serves as the elongation.
tsky_light compute_sky_light(const tzeitort& z, const ttheoriewahl& theorie) {
  const tapparentplace sun = sun_apparent(theorie, kChartPrecision, z.t);
  const tapparentplace moon = moon_apparent(theorie, kChartPrecision, z.t);
  tsky_light light;
  light.sun_altitude = geometric_altitude(z, sun);
  light.moon_altitude = geometric_altitude(z, moon);
  light.moon_fraction = moon_illuminated_fraction(separation(sun, moon), sun.distance, moon.distance);
  return light;
}

}  // namespace sdro
