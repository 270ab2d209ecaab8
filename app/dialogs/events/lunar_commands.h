// The commands of the Moon's phenomena and the seasons in the main window:
// "Nächste M&ondfinsternis...", "Mondp&hasen" and "&Jahreszeiten" (menu
// "&Info").
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sdro {

class TKyr5Main;

/// Adds the three commands. Call before the window starts.
void add_lunar_commands(TKyr5Main& window);

/// The JDE of the lunar eclipse the dialog showed last, 0 before the first.
struct tlunar_eclipse_session {
  double last_shown = 0.0;
};

/// "Nächste M&ondfinsternis...": when the chart's instant lies within a day
/// of the eclipse shown last, asks first ("Finsternis gefunden": Yes moves
/// the chart 20 days on, No searches from the same instant, Cancel ends);
/// then shows the eclipses one after another from ten days before the
/// instant, on a copy: "&OK" leaves the chart as it was, "&Datum
/// übernehmen" sets it to the maximum, "&Nächste Mondfinsternis" shows the
/// next one.
void next_lunar_eclipse_command(TKyr5Main& window, tlunar_eclipse_session& session);

}  // namespace sdro
