// The first visible part of a pass: from the first instant the satellite is
// seen (in sunlight, the Sun below the limit, above the horizon) to the
// first instant after it that it is not.
//
// Sunlight and twilight change smoothly: the satellite's distance from the
// surface of the Earth's umbra and the Sun's height below the limit are
// sampled every 20 s or less. Each change of sign between two samples is
// refined by bisection; where a sample is the highest (or lowest) of its
// neighbours and the curvature there allows the quantity to reach zero
// between them, its extremum is looked up, so that a sunlit moment of a few
// seconds between two samples in the shadow (or a dip into the shadow
// between two sunlit ones) is found too. Changes that the smooth quantities
// do not show (the end of the element set's window, an error of the model)
// are found by bisection of the visibility itself.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "satellites/satellite_view.h"

namespace sdro {

struct tvisible_part {
  bool found = false;
  double from_jd = 0.0;  ///< Julian dates of UT
  double to_jd = 0.0;
};

/// The first visible part between `start` and `end`, the rise and set of a
/// pass (the satellite above the horizon in between); times to 0.01 s.
tvisible_part first_visible_part(const tsgp4_model& model, double start, double end, const tview_settings& s,
                                 double sun_limit);

}  // namespace sdro
