// The lunar formation lists of the Moon map for the engine's instant: the
// three files of the data directory, read on every layout, placed on the map
// of the current chart diameter with the Moon's distance, libration and axis.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/moon_map_layout.h"

namespace sdro {

class tengine;

/// The Moon map's geometry for the engine's instant and chart.
tmoon_map_geometry moon_map_geometry(const tengine& engine);

/// A layout pass without drawing: the crater and mare lists (empty where a
/// file is missing).
tlunar_formation_lists lunar_formation_layout(const tengine& engine);

}  // namespace sdro
