// The preview of the horizon editor: a 400 × 400 picture of a local horizon
// profile, azimuth 0° (south) at the bottom, neither turned nor mirrored.
// A black disc; the ground between the profile (radius (90 − altitude) / 90
// · 201 around (200, 200)) and the rim filled grey and outlined; over it in
// light grey 18 diameters every 10°, a small circle at the centre and the
// azimuths 0° … 350° at the ends of the diameters; the directions S, W, N
// and O (English E) in yellow.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/horizon_file.h"

namespace sdro {

class Zeichenflaeche;

inline constexpr int kHorizonPreviewSize = 400;

void draw_horizon_preview(Zeichenflaeche& surface, const thorizon_profile& profile);

}  // namespace sdro
