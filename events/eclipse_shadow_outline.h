// The edge of the Moon's penumbra and umbra on the Earth at one moment of a
// solar eclipse, for drawing on the eclipse map.
//
// On the fundamental plane the shadow at an observer is a circle around the
// Moon (x, y) whose radius L = l − ζ·tan f shrinks with the observer's height
// ζ above the plane. The edge is traced around that circle: for each
// direction the point (x + L cos a, y + L sin a) is put on the Earth's
// sphere, ζ = √(1 − ξ² − η²), and L recomputed for that ζ, a few times over.
// Where the circle leaves the Earth's disc the Sun is below the horizon: the
// edge ends there (the terminator bounds the shadow). The Earth is taken as a
// sphere for the edge (a few kilometres at most, far below a pixel) and the
// geographic latitude follows from the geocentric one.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "events/eclipse_geometry.h"
#include "places/earth_map.h"

namespace sdro {

/// A point of the edge: geographic latitude and longitude EAST positive, degrees.
using tshadow_edge_point = tmap_point;

struct tshadow_outline {
  /// Pieces of the penumbra's edge on the Earth, each in order around the edge.
  std::vector<std::vector<tshadow_edge_point>> penumbra;
  /// Pieces of the umbra's (or antumbra's) edge; empty while it misses the Earth.
  std::vector<std::vector<tshadow_edge_point>> umbra;
};

/// The edges at the moment `mjd_ut` (UT) from the fits of an eclipse, sampled
/// every `step_degrees` around the shadow's axis.
tshadow_outline eclipse_shadow_outline(const teclipse_fits& fits, double mjd_ut, double step_degrees = 2.0);

}  // namespace sdro
