// The local horizon profile on the horizon chart (`lokalerhorizont`, drawn
// after the solar-system bodies): the ground between the profile and the
// rim filled with the local-horizon brush (colour 25), the profile outlined
// with the local-horizon pen. The profile (`horizontprofil`) holds the
// altitude of the local horizon for azimuth 0°, 1° … 360°, counted as on the
// horizon chart (0 south, 90 west).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "state/config_members.h"
#include "chart/surface/geometry.h"
#include "chart/viewport.h"

namespace sdro {

class Zeichenflaeche;
struct tsky_scene;

/// The outline of a profile on a chart of rim parameter Z: for each azimuth
/// i, r = (90 − profile[i]) / Z · (R + 1) at the angle i + v.
std::array<tpixel_point, kHorizontprofilCount> local_horizon_outline(
    const tviewport& vp, double rim, const std::array<double, kHorizontprofilCount>& profile);

/// Whether a profile gives a ground region: every altitude a number from
/// −90° to 90° (what a configuration may hold).
bool local_horizon_drawable(const std::array<double, kHorizontprofilCount>& profile);

/// drawLocalHorizon: on the horizon chart when `lokalerhorizont` is on.
/// False when the ground region cannot be built (local_horizon_drawable);
/// then nothing is drawn and the chart drawn so far stays.
bool draw_local_horizon(Zeichenflaeche& surface, const tsky_scene& scene);

}  // namespace sdro
