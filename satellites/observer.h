// The observer's view of a satellite: the observer's place in the model's
// frame, azimuth, elevation, range and range rate, the topocentric right
// ascension and declination, the sub-satellite point, the Sun and the
// Earth's shadow.
//
// Frame: the satellite's TEME frame; the Earth turns by the IAU 1982 mean
// sidereal time (gmst_iau82) of UT, on the WGS-72 ellipsoid. Angles in
// degrees, distances in km, velocities in km/s, times as Julian dates of UT.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace sdro {

using tvec3 = std::array<double, 3>;

/// A place on the ground: geodetic latitude and longitude (east positive),
/// degrees; height above the ellipsoid in km.
struct tground_place {
  double latitude = 0.0;
  double longitude_east = 0.0;
  double height_km = 0.0;
};

/// The observer in the satellite's frame at one instant.
struct tobserver_state {
  tvec3 r{};                    ///< km
  tvec3 v{};                    ///< km/s (the Earth's rotation)
  double local_sidereal = 0.0;  ///< radians: mean sidereal angle + east longitude
  double latitude = 0.0;        ///< geodetic, radians
};

tobserver_state observer_state(const tground_place& place, double jd_ut);

/// The satellite seen from the observer (no refraction).
struct tlook_angles {
  double azimuth = 0.0;     ///< from north through east, 0..360
  double elevation = 0.0;   ///< geometric
  double range = 0.0;       ///< km
  double range_rate = 0.0;  ///< km/s, positive receding
  double ra = 0.0;          ///< topocentric right ascension, 0..360 (equinox of the frame)
  double dec = 0.0;         ///< topocentric declination
};

tlook_angles look_angles(const tvec3& r, const tvec3& v, const tobserver_state& observer);

/// The elevation with refraction for the air (°C, hPa) when `refraction` is
/// on and the geometric elevation is 0 or more; otherwise the geometric one.
double apparent_elevation(double geometric, bool refraction, double temperature, double pressure);

/// The point below the satellite: geodetic latitude, longitude (east
/// positive, −180..180) and height above the ellipsoid. The latitude is found
/// by at most 20 steps of the usual fixed-point iteration; a position of zero
/// length gives the centre's values (0, 0, −radius) and never NaN.
struct tsub_point {
  double latitude = 0.0;
  double longitude_east = 0.0;
  double height_km = 0.0;
};

tsub_point sub_point(const tvec3& r, double jd_ut);

/// The geocentric Sun in km, equator and equinox of date, by the
/// low-precision solar theory (Newcomb's elements; about 0.01°).
tvec3 sun_vector_km(double jd_ut);

/// The Earth's umbra as a cone: the Sun (radius 696000 km) and the Earth
/// (6378.135 km) as spheres, the cone of their outer common tangents behind
/// the Earth. `distance_km` is the satellite's distance from the cone's
/// surface, negative inside; on the day side the distance from the
/// terminator's disc.
struct tshadow {
  bool eclipsed = false;
  double distance_km = 0.0;
};

tshadow earth_umbra(const tvec3& satellite, const tvec3& sun);

}  // namespace sdro
