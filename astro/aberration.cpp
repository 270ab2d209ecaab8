// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/aberration.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/vector.h"

namespace sdro {

// The eccentricity, the mean anomaly M (in radians) and the mean longitude L0 are polynomials in
// T; the equation of centre C, built from e up to its cube, is added to L0 in degrees and not
// reduced. At T = 0, e = 0.016708617 and L0 = 280.46646°.
tsun_for_aberration sun_longitude_and_eccentricity(double t) {
  const double e = 0.016708617 - 4.204e-5 * t - 1.236e-7 * t * t;
  const double m = (357.5291 + (35999.05028 - 1.561e-4 * t) * t) * kDegToRad;
  const double l0 = 280.46646 + 36000.76983 * t + 3.032e-4 * t * t;
  const double c = (2.0 - e * e / 4.0) * e * std::sin(m) + 1.25 * e * e * std::sin(2.0 * m) +
                   13.0 / 12.0 * e * e * e * std::sin(3.0 * m);
  return {l0 + c * kRadToDeg, e};
}

void annual_aberration_prepared(double& alpha, double& delta, double cos_sun, double sin_sun,
                                double cos_eps, double sin_eps) {
  // κ times the direction of the displacement, in equatorial coordinates; the
  // star moves by the part of it perpendicular to its direction.
  const double k = kAberrationConstant * kDegToRad;
  // Subtracting (shift·u)·u below keeps only the part of the shift perpendicular to the unit
  // direction u before converting back to α, δ.
  const tvektor shift{k * sin_sun, -k * cos_sun * cos_eps, -k * cos_sun * sin_eps};
  const tvektor u = polar_to_cartesian(alpha, delta, 1.0);
  const tvektor moved = u + shift - dot(shift, u) * u;
  cartesian_to_angles(moved, alpha, delta);
}

void annual_aberration(int mode, double& alpha, double& delta, double epsilon, double t) {
  const tsun_for_aberration sun = sun_longitude_and_eccentricity(t);
  double cos_sun;
  double sin_sun = sincos_deg(sun.longitude, cos_sun);
  // Mode 2 subtracts e·(cos ϖ, sin ϖ), with ϖ the perihelion longitude from its series in T; any
  // mode other than 2 gives the circular term only.
  if (mode == 2) {
    double cos_peri;
    const double sin_peri = sincos_deg(102.93735 + (1.71954 + 0.00046 * t) * t, cos_peri);
    cos_sun -= sun.eccentricity * cos_peri;
    sin_sun -= sun.eccentricity * sin_peri;
  }
  double cos_eps;
  const double sin_eps = sincos_deg(epsilon, cos_eps);
  annual_aberration_prepared(alpha, delta, cos_sun, sin_sun, cos_eps, sin_eps);
}

double sun_aberration_degrees(double r) {
  constexpr double kEarthEccentricity = 0.0167086;
  // At r = 1 AU this is −20.49552″ × (1 − 0.0167086²) ≈ −20.4898″.
  return -kAberrationConstant * (1.0 - kEarthEccentricity * kEarthEccentricity) / r;
}

}  // namespace sdro
