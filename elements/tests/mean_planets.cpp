// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/tests/mean_planets.h"

#include "astro/orbits.h"

namespace sdro::testing {
namespace {

/// a (AU), e, i, mean longitude L, longitude of perihelion ϖ, node Ω
/// (degrees) at J2000.0, and their rates per Julian century.
struct tmean_orbit {
  double a, e, i, l, varpi, node;
  // The elements at t are each value plus its rate times t.
  double da, de, di, dl, dvarpi, dnode;
};

// There are nine rows, indexed by the same slot numbers that mean_planet and the perturber
// selection use.
constexpr tmean_orbit kPlanets[9] = {
    {0.38709927, 0.20563593, 7.00497902, 252.25032350, 77.45779628, 48.33076593, 0.00000037, 0.00001906,
     -0.00594749, 149472.67411175, 0.16047689, -0.12534081},
    {0.72333566, 0.00677672, 3.39467605, 181.97909950, 131.60246718, 76.67984255, 0.00000390, -0.00004107,
     -0.00078890, 58517.81538729, 0.00268329, -0.27769418},
    {1.00000261, 0.01671123, -0.00001531, 100.46457166, 102.93768193, 0.0, 0.00000562, -0.00004392,
     -0.01294668, 35999.37244981, 0.32327364, 0.0},
    {1.52371034, 0.09339410, 1.84969142, -4.55343205, -23.94362959, 49.55953891, 0.00001847, 0.00007882,
     -0.00813131, 19140.30268499, 0.44441088, -0.29257343},
    {5.20288700, 0.04838624, 1.30439695, 34.39644051, 14.72847983, 100.47390909, -0.00011607, -0.00013253,
     -0.00183714, 3034.74612775, 0.21252668, 0.20469106},
    {9.53667594, 0.05386179, 2.48599187, 49.95424423, 92.59887831, 113.66242448, -0.00125060, -0.00050991,
     0.00193609, 1222.49362201, -0.41897216, -0.28867794},
    {19.18916464, 0.04725744, 0.77263783, 313.23810451, 170.95427630, 74.01692503, -0.00196176, -0.00004397,
     -0.00242939, 428.48202785, 0.40805281, 0.04240589},
    {30.06992276, 0.00859048, 1.77004347, -55.12002969, 44.96476227, 131.78422574, 0.00026291, 0.00005105,
     0.00035372, 218.45945325, -0.32241464, -0.00508664},
    {39.48211675, 0.24882730, 17.14001206, 238.92903833, 224.06891629, 110.30393684, -0.00031596, 0.00005170,
     0.00004818, 145.20780515, -0.04062942, -0.01183482},
};

}  // namespace

// Each element drifts linearly with t, counted in Julian centuries from J2000.0. For example, at t
// = 1 the first row's mean longitude is 252.25032350 + 149472.67411175 = 149724.92443525°. The
// orbit state takes the mean anomaly L − ϖ, and the orientation takes the argument of perihelion ϖ
// − Ω together with the inclination and node. slot must lie in 0..8.
tvektor mean_planet(int slot, double t) {
  const tmean_orbit& o = kPlanets[slot];
  const double a = o.a + o.da * t;
  const double e = o.e + o.de * t;
  const double i = o.i + o.di * t;
  const double l = o.l + o.dl * t;
  const double varpi = o.varpi + o.dvarpi * t;
  const double node = o.node + o.dnode * t;
  const torbit_state s = orbit_elliptic(e, a, l - varpi);
  return heliocentric_state(gauss_vectors(varpi - node, i, node), s).position;
}

tplanet_source mean_planet_source() {
  // Only selected slots are written; the other entries of out keep whatever they held.
  return [](double t, const tperturber_selection& selected, tplanet_positions& out) {
    for (int slot = 0; slot < kPerturberCount; ++slot)
      if (selected[slot]) out[slot] = mean_planet(slot, t);
  };
}

// With all false, no slot is selected and the source writes nothing, which the tests use as
// unperturbed two-body motion.
tperturbers mean_perturbers(bool all) {
  tperturbers p;
  p.selected.fill(all);
  p.positions = mean_planet_source();
  return p;
}

}  // namespace sdro::testing
