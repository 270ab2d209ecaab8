// A second integrator for the tests, independent of the Adams method: the
// Gragg–Bulirsch–Stoer extrapolation of the modified midpoint rule, with
// adaptive macro steps, in long double, over the same force model.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/integration/integrate_elements.h"

namespace sdro::testing {

/// The state integrated from jd0 to jd1 (TT) with the perturbers, each macro
/// step extrapolated until two successive estimates agree to `tolerance`
/// relative to the sizes of position and velocity.
tintegration_state bulirsch_stoer(const tintegration_state& start, double jd0, double jd1,
                                  const tperturbers& perturbers, double tolerance = 1e-16);

}  // namespace sdro::testing
