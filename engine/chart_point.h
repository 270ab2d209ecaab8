// What the chart's popup menu does at the point the right mouse button was
// pressed on: the sky under the point, the Telrad marker set there, and the
// magnitude or designation of the zone star there written on the chart.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "chart/projection.h"

namespace sdro {

class tengine;
class TSAOList;

/// The sky under chart pixel (x, y) of the current sky chart (apparent place
/// of date); nothing outside the sky or on the special chart kinds.
std::optional<tsky_point> sky_point_at(const tengine& engine, int x, int y);

/// "&Telrad®-Kreise": the Telrad marker at the sky under (x, y), the chart
/// marked for redrawing. Where the chart shows no sky: a beep, nothing changed.
bool set_telrad_marker_at(tengine& engine, int x, int y);

/// The zone star drawn at (x, y): the boxes of half-width 8, 4 and 0 pixels
/// around the point are searched in turn, and within a box a later star
/// replaces an earlier one, so the last star of the smallest box holding
/// one wins. −1 when none is within 8 pixels.
int zone_star_at(const TSAOList& stars, int x, int y);

enum class twritten_kind { magnitude, name };

/// "Helligkeit eintragen" / "&Beschriften": writes the magnitude or the
/// designation of the zone star at (x, y) on the zoom chart, or removes it
/// when it is written already; the chart is marked for redrawing. Without a
/// zone star there (or without zone stars on the chart): a beep, nothing changed.
bool write_at(tengine& engine, int x, int y, twritten_kind kind);

}  // namespace sdro
