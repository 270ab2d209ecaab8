// "Auf aktuelles Datum integrieren" of the asteroid and comet dialogs: the
// working record integrated to the chart's instant with the running window
// "Integration läuft", and what the user is told afterwards.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <memory>

#include "app/dialogs/elements/element_fields.h"
#include "app/running_window.h"
#include "elements/integration/integrate_elements.h"

namespace sdro {

class tengine;
class tmessage_service;

/// The running window of the integration: "Integration läuft", "&Abbruch",
/// and "Bitte warten, verwende volle VSOP-Theorie" at accuracy setting 2,
/// else "Bitte warten...".
std::unique_ptr<TAbbrdlg> integration_window(int accuracy, QWidget* parent);

/// "Aktuelles JD: " and the Julian date reached, cut to a whole number.
std::string integration_state(double jd);

/// The messages after an integration: a beep and "Error in DE " when the
/// solver failed, an error box when the elements gave no orbit or the end
/// no elements of the kind; nothing when integrated, cancelled or not needed.
void report_integration(tmessage_service& messages, tintegration_status status);

/// Integrates the record of the single page to the engine's instant with the
/// theory selection and accuracy setting of the configuration. The record
/// is replaced only when the integration succeeded; an epoch within 30
/// minutes of the instant changes nothing and shows no window. Returns the
/// status.
tintegration_status integrate_field_record(telement_kind kind, tfield_record& record, const tengine& engine,
                                           tmessage_service& messages, QWidget* parent);

}  // namespace sdro
