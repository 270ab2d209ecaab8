// The numerical integration of an asteroid's or a comet's orbit as the
// program runs it: the planets of the theory selection and the accuracy
// setting (ephem/integration_planets.h), the perturbing planets of the
// selection's perturber bytes, and the driver of elements/integration. The
// element dialogs and `sdro --integrate` both come here.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/integration/integrate_elements.h"
#include "ephem/theory_selection.h"

namespace sdro {

/// The perturbing planets of a selection: slot j perturbs when byte j of
/// its perturber bytes is 1.
tperturber_selection perturbers_of(const ttheoriewahl& selection);

/// The elements integrated to target_jd_tt (Julian date of TT) with the
/// planets of `selection` at the accuracy setting (0..2). `progress` is
/// called after every tenth solver step and cancels by returning false.
tasteroid_integration integrate_small_body(const tasteroid_elements& e, double target_jd_tt,
                                           const ttheoriewahl& selection, int accuracy,
                                           const tintegration_progress& progress = {});
tcomet_integration integrate_small_body(const tcomet_elements& c, double target_jd_tt, const ttheoriewahl& selection,
                                        int accuracy, const tintegration_progress& progress = {});

}  // namespace sdro
