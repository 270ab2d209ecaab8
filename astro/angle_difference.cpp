// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/angle_difference.h"

#include <cmath>

namespace sdro {

double angle_difference(double from, double to) {
  double d = std::fmod(to - from, 360.0);  // (−360, 360)
  // fmod keeps the sign of to − from: 1 − 359 = −358 becomes +2 here.
  if (d <= -180.0) d += 360.0;
  if (d > 180.0) d -= 360.0;
  return d;
}

}  // namespace sdro
