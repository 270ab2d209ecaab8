// The commands of the asteroid and comet dialogs in the main window:
// "&Planetoiden...", "&Kometen..." and "&Bahnelemente aus MPEC" of the
// objects menu, and the choosers of the information menu.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace sdro {

class TKyr5Main;

void add_element_commands(TKyr5Main& w);

/// Opens the asteroid (comet) dialog on page −1, 0 or 1; on OK the chart
/// shows the result. Returns the dialog's result.
int show_asteroid_dialog(TKyr5Main& w, int page);
int show_comet_dialog(TKyr5Main& w, int page);

/// "&Bahnelemente aus MPEC" with a chosen file: the elements become the
/// single asteroid or comet and its dialog opens. False when nothing was taken.
bool import_mpec(TKyr5Main& w, const std::filesystem::path& file);

}  // namespace sdro
