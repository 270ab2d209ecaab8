// The solar-eclipse commands of the main window: "N&ächste Sonnenfinsternis..."
// (menu "&Info") and the filter "&Welche Finsternisse suchen?" (menu
// "&Einstellungen", `finsternisauswahl`).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sdro {

class TKyr5Main;

/// Adds the commands and the component that keeps the last eclipse found.
/// Call before the window starts.
void add_solar_eclipse_commands(TKyr5Main& window);

/// The search in the running window (with its cancel button) from the
/// chart's instant and place; the chart is not changed. True when an
/// eclipse was found; a search that finds none within its bound says so.
bool search_solar_eclipse(TKyr5Main& window);

/// "N&ächste Sonnenfinsternis...": asks before moving a date that lies in
/// the last eclipse found on by 10 days, searches, switches to the eclipse
/// map (chart kind 214, when a component draws it; it reuses the track) and
/// shows "Sonnenfinsternis gefunden"; "&Datum übernehmen" sets the chart's
/// instant to the first moment of the eclipse.
void next_solar_eclipse(TKyr5Main& window);

}  // namespace sdro
