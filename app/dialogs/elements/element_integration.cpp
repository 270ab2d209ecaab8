// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/elements/element_integration.h"

#include <cmath>

#include "astro/calendar.h"
#include "astro/language.h"
#include "engine/components/small_body_integration.h"
#include "engine/engine.h"
#include "state/messages.h"

namespace sdro {
namespace {

/// Runs the integration of one record kind with the window; the fields get
/// the new elements (the name kept) only when it succeeded.
template <class Record>
tintegration_status integrate_record(const Record& record, double epoch, tfield_record& fields,
                                     const tengine& engine, tmessage_service& messages, QWidget* parent) {
  // The target Julian date comes from the engine's instant, which is held in centuries.
  const double target = jd_from_centuries(engine.zeitort().t);
  // The near-epoch case returns before any window is made and before report_integration, so it
  // shows nothing.
  if (!integration_needed(epoch, target)) return tintegration_status::near_epoch;
  const int accuracy = engine.config().integrationsgenauigkeit;
  // The window lives until this function returns, so it is gone when the caller looks afterwards.
  const std::unique_ptr<TAbbrdlg> window = integration_window(accuracy, parent);
  const telement_integration<Record> r = run_with(*window, [&](TAbbrdlg& w) {
    return integrate_small_body(record, target, engine.config().theorie, accuracy, w.keep_going(integration_state));
  });
  if (r.status == tintegration_status::integrated) {
    // The name is saved first because fields_of copies the integrated record's name over it.
    const std::string name = fields.name;
    fields = fields_of(r.elements);
    fields.name = name;
  }
  report_integration(messages, r.status);
  return r.status;
}

}  // namespace

std::unique_ptr<TAbbrdlg> integration_window(int accuracy, QWidget* parent) {
  return std::make_unique<TAbbrdlg>(
      tr("Integration läuft", "Integration is running"),
      accuracy >= 2 ? tr("Bitte warten, verwende volle VSOP-Theorie", "Please wait, using full VSOP-Theory")
                    : tr("Bitte warten...", "Please wait..."),
      tr("&Abbruch", "&Cancel"), parent);
}

std::string integration_state(double jd) {
  // The Julian date is truncated toward zero: 2460310.93 gives "Aktuelles JD: 2460310".
  return std::string(tr("Aktuelles JD: ", "Current JD: ")) + std::to_string(static_cast<long long>(std::trunc(jd)));
}

void report_integration(tmessage_service& messages, tintegration_status status) {
  const std::string text = integration_message(status);
  // Statuses without a message text, such as cancelled or integrated, leave the user uninformed on
  // purpose by returning here.
  if (text.empty()) return;
  // Only a solver failure beeps; the other failures show their box silently.
  if (status == tintegration_status::solver_failed) messages.beep(tbeep::error);
  messages.show(text, kProgramCaption, tmessage_icon::error);
}

tintegration_status integrate_field_record(telement_kind kind, tfield_record& record, const tengine& engine,
                                           tmessage_service& messages, QWidget* parent) {
  if (kind == telement_kind::asteroid) {
    const tasteroid_elements e = asteroid_of(record);
    return integrate_record(e, e.epoch, record, engine, messages, parent);
  }
  const tcomet_elements c = comet_of(record);
  // A comet's starting epoch comes from comet_start_epoch and not simply from its epoch field.
  return integrate_record(c, comet_start_epoch(c), record, engine, messages, parent);
}

}  // namespace sdro
