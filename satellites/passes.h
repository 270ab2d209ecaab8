// Passes of a satellite over the observer: the visibility rule, the search
// for the next visible instant (the satellite dialog) and the list of the
// visible passes in a span of time (the command line).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include "satellites/satellite_view.h"

namespace sdro {

/// The Sun's altitude below which satellites count as visible, by the
/// setting `satellitensonnenhoehe` 0..3: 90° (any daylight), −6°, −12°, −18°.
double sun_limit_of(int satellitensonnenhoehe);

/// Visible to the eye: a valid view above the horizon, in sunlight, with
/// the Sun below `sun_limit`.
bool visible(const tsatellite_view& v, double sun_limit);

/// Called every `kProgressEvery` steps with the current Julian date; true
/// stops the search (cancelled).
using tsearch_progress = std::function<bool(double jd_ut)>;
inline constexpr int kProgressEvery = 40;

/// The first visible instant from `jd_start` on, in steps of `step_seconds`,
/// at most `max_steps` steps after the first. With `skip_pass` the pass in
/// progress at the start is skipped: a find needs the satellite to have been
/// at or below the horizon first.
struct tvisibility_find {
  bool found = false;
  bool cancelled = false;
  double jd_ut = 0.0;  ///< the visible instant; where the search stopped otherwise
  int steps = 0;
};

tvisibility_find find_visibility(const tsgp4_model& model, double jd_start,
                                 const tview_settings& settings, double sun_limit,
                                 bool skip_pass, double step_seconds, int max_steps,
                                 const tsearch_progress& progress = {});

/// One pass above the horizon (geometric elevation 0) with a visible part.
struct tpass {
  double start_jd = 0.0, max_jd = 0.0, end_jd = 0.0;  ///< Julian dates of UT
  double max_elevation = 0.0;                          ///< with refraction by the settings
  double start_azimuth = 0.0, max_azimuth = 0.0, end_azimuth = 0.0;  ///< from north
  double visible_from_jd = 0.0, visible_to_jd = 0.0;  ///< the first visible part
};

struct tpass_list {
  std::vector<tpass> passes;
  bool cancelled = false;
};

/// The passes between `jd_from` and `jd_to` (at most 36600 days) that have a
/// visible part; times to 0.01 s. The elevation is sampled every 20 s, in
/// longer steps (up to 600 s) while the satellite is so far below the
/// horizon that it cannot rise sooner; a pass shorter than a step is found
/// from the highest sample between its neighbours. The first visible part
/// of a pass is found even when it lasts only a few seconds between two
/// samples (visible_part.h). A pass under way at `jd_from` starts there.
tpass_list find_passes(const tsgp4_model& model, double jd_from, double jd_to,
                       const tview_settings& settings, double sun_limit,
                       const tsearch_progress& progress = {});

}  // namespace sdro
