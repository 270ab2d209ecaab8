// The user labels on the sky charts (`beschriftungbenutzer`): each label's
// J2000.0 position precessed to the date and projected by the chart (the
// horizon chart with refraction, dropping what lies below the horizon); the
// text at (x + 3, y + 3) in the font "Benutzerdefinierte Beschriftungen", a
// 4 × 4 marker square at (x − 2, y − 2) for labels with the marker flag.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "catalog/user_labels.h"

namespace sdro {

class Zeichenflaeche;
struct tsky_scene;

/// Draws the labels when the configuration switches them on; `t` is the
/// instant in Julian centuries (TT) from J2000.0.
void draw_user_labels(Zeichenflaeche& surface, const tsky_scene& scene, std::span<const tlabel> labels, double t);

}  // namespace sdro
