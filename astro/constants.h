// Physical and astronomical constants and the unit factors between angles
// and between time scales, each defined once with its unit and source.
//
// Coefficients that belong to one published formula (a series, a fit, the
// ellipsoid series of the observer's place) stay with that formula; where a
// formula deliberately takes a rounded form of a constant here, the rounded
// form has a name of its own below that says so.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sdro {

// --- Angles -----------------------------------------------------------------

inline constexpr double kPi = 3.141592653589793;
/// 2π, as the series use it on revolutions.
inline constexpr double kTwoPi = 6.283185307179586;
/// Degrees to radians (the program-wide factor, 15 significant digits).
inline constexpr double kDegToRad = 0.0174532925199433;
/// Radians to degrees.
inline constexpr double kRadToDeg = 1.0 / kDegToRad;
/// Arcseconds per radian (206264.806…).
inline constexpr double kArcsecondsPerRadian = 3600.0 * kRadToDeg;
/// Arcseconds to radians.
inline constexpr double kArcsecToRad = kDegToRad / 3600.0;
/// Arcseconds per revolution (360°).
inline constexpr double kArcsecondsPerRevolution = 1296000.0;

// --- Time -------------------------------------------------------------------

/// Seconds per day.
inline constexpr double kSecondsPerDay = 86400.0;
/// JD − MJD.
inline constexpr double kMjdOffset = 2400000.5;
/// JD of the epoch J2000.0 (2000-01-01 12h TT).
inline constexpr double kJ2000 = 2451545.0;
/// Days per Julian year.
inline constexpr double kDaysPerJulianYear = 365.25;
/// Days per Julian century.
inline constexpr double kDaysPerCentury = 36525.0;
/// Sidereal time per mean solar time: the rate of Greenwich mean sidereal
/// time in the IAU 1982 expression (Aoki et al. 1982), to ten decimals.
inline constexpr double kSiderealRate = 1.0027379093;
/// The sidereal day in mean solar days: 1 / kSiderealRate to 13 decimals,
/// the figure the animation steps by.
inline constexpr double kSiderealDay = 0.9972695663796;

// --- The astronomical unit and the speed of light ---------------------------

/// The astronomical unit in km (IAU 2012 Resolution B2, exact).
inline constexpr double kAuKm = 149597870.7;
/// The speed of light in km per second (SI, exact).
inline constexpr double kSpeedOfLightKmPerS = 299792.458;
/// The light time of one astronomical unit in days (0.0057755183, 499.005 s).
inline constexpr double kLightTimeAuDays = kAuKm / kSpeedOfLightKmPerS / kSecondsPerDay;
/// The speed of light in AU per day (173.1446327).
inline constexpr double kLightSpeedAuPerDay = 1.0 / kLightTimeAuDays;
/// The light time per AU of the approximate light-time and aberration
/// reductions (velocities from approximate rates, the observer's motion
/// during the light time): 0.00578 days, rounded 0.08 % above
/// kLightTimeAuDays. Those reductions keep this figure; the rates they
/// multiply are good to a few per cent only, far more than the rounding.
inline constexpr double kApproxLightTimeAuDays = 0.00578;

/// The constant of aberration κ in degrees (20.49552″, IAU 1976).
inline constexpr double kAberrationConstant = 0.0056932;

// --- The Earth --------------------------------------------------------------

/// The Earth's equatorial radius in km (IAU 1976 ellipsoid, f = 1/298.257);
/// also the unit of the Moon's distance.
inline constexpr double kEarthRadiusKm = 6378.14;
/// The Earth's equatorial radius in AU, for topocentric places of bodies
/// whose distance is in AU.
inline constexpr double kEarthRadiusAu = kEarthRadiusKm / kAuKm;

// --- The Earth of the satellite model (WGS-72) ------------------------------
// The constants the two-line element sets are fitted with (Hoots and
// Roehrich 1980, Spacetrack Report No. 3; as kept in Vallado, Crawford,
// Hujsak and Kelso 2006, "Revisiting Spacetrack Report #3", AIAA 2006-6753).

/// Equatorial radius in km.
inline constexpr double kWgs72RadiusKm = 6378.135;
/// Gravitational parameter GM in km³/s².
inline constexpr double kWgs72Mu = 398600.8;
/// Second, third and fourth zonal harmonics.
inline constexpr double kWgs72J2 = 0.001082616;
inline constexpr double kWgs72J3 = -0.00000253881;
inline constexpr double kWgs72J4 = -0.00000165597;
/// Flattening.
inline constexpr double kWgs72Flattening = 1.0 / 298.26;
/// The Earth's rotation in radians per second.
inline constexpr double kWgs72EarthRotation = 7.292115855e-5;
/// The Sun's radius in km (the shadow model: 689621.865 km more than the
/// Earth's).
inline constexpr double kSunRadiusKm = 696000.0;

// --- The Sun and the Moon ---------------------------------------------------

/// The Gaussian gravitational constant k, radians per day (AU, solar mass;
/// IAU 1976, exact by definition).
inline constexpr double kGauss = 0.01720209895;
/// The Sun's semi-diameter at 1 AU in degrees (961.18″, 16′01″).
inline constexpr double kSunSemiDiameter = 0.26699444;
/// The Sun's Schwarzschild radius 2GM/c² in AU (1.97412574336e-8; from
/// the heliocentric gravitational constant 1.32712440041e20 m³/s², IAU 2009
/// system), the scale of the light deflection by the Sun.
inline constexpr double kSunSchwarzschildRadiusAu = 1.97412574336e-8;
/// The Moon's semi-diameter in degrees times its distance in Earth radii:
/// the semi-diameter is this divided by the distance (0.2590° at 60.27).
inline constexpr double kMoonSemiDiameterEarthRadii = 15.61247778;

// --- The shadow of the Moon (solar eclipses) --------------------------------
// Lengths in the Earth's equatorial radius (the classical shadow-cone model
// of the Besselian elements).

/// The Moon's radius k (0.2725076, IAU 1982, as used for the penumbra).
inline constexpr double kEclipseMoonRadius = 0.2725076;
/// The Sun's radius plus the Moon's (the penumbral cone, 109.3952076).
inline constexpr double kEclipseSunPlusMoon = 109.3952076;
/// The Sun's radius less the Moon's (the umbral cone, 108.8501924).
inline constexpr double kEclipseSunMinusMoon = 108.8501924;
/// The astronomical unit in Earth radii of the eclipse model (23454.77992).
inline constexpr double kEclipseAuEarthRadii = 23454.77992;
/// The Earth's polar radius over its equatorial radius (0.996633).
inline constexpr double kEarthAxisRatio = 0.996633;
/// The Earth's rotation in radians per second of time (0.00043755 rad in 6 s).
inline constexpr double kEarthRotationRadPerS = 0.00043755 / 6.0;
/// Seconds per Julian century (3.15576e9).
inline constexpr double kSecondsPerCentury = 3.15576e9;

// --- The planets' masses ----------------------------------------------------

/// Reciprocal masses of the planets, Sun / planet, in the order Mercury,
/// Venus, Earth with Moon, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto
/// (IAU 1976 system of astronomical constants; Pluto 1/3000000 as there).
/// The perturbations of the numerical orbit integration use them.
inline constexpr double kReciprocalPlanetMasses[9] = {6023600.0, 408523.5, 328900.5, 3098710.0, 1047.355,
                                                      3498.5,    22869.0,  19314.0,  3000000.0};

}  // namespace sdro
