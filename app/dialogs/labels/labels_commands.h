// The commands of the user labels: "Ob&jektliste editieren..." in the objects
// menu and "&Objekt hinzufügen" in the chart's popup menu, at the sky
// position the menu was opened on.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "app/dialogs/labels/label_editor.h"

namespace sdro {

class TKyr5Main;

/// Opens the label editor (in add mode with a position of date), then
/// recomputes and redraws; a database opened in the editor becomes
/// `labeldateiname`.
void edit_user_labels(TKyr5Main& w, std::optional<tsky_position> position);

void add_labels_commands(TKyr5Main& w);

}  // namespace sdro
