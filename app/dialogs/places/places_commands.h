// The commands of the date, time and place entry in the main window's menu
// "&Zeit und Ort", and taking a dialog's result into the chart's instant.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sdro {

class TKyr5Main;
struct tzeitort;

/// Adds "&Datum und Ort eingeben...", "&Julianisches Datum...", "S&ystemdatum",
/// "&Tagesbruchteil...", "UT Eingeben...", "&Sommerzeit", "&Ort wählen...",
/// "&Zurück zu Heimatort" and "Aktueller Ort als &Heimatort", and the tool
/// buttons of the place, the date entry and the system time.
void add_places_commands(TKyr5Main& window);

/// "S&ystemdatum": date and time from the computer's clock.
void set_system_date(TKyr5Main& window);
/// "&Sommerzeit": daylight saving on or off; the clock time stays.
void toggle_daylight_saving(TKyr5Main& window);

/// A dialog's copy becomes the chart's instant and place: the instant is
/// completed from the civil fields, and when instant or place changed the
/// positions are recomputed and the chart redrawn. True when something changed.
bool take_instant(TKyr5Main& window, const tzeitort& z);

}  // namespace sdro
