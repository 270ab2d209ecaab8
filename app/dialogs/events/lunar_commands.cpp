// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/events/lunar_commands.h"

#include <cmath>
#include <memory>

#include "app/dialogs/events/lunar_dialogs.h"
#include "app/dialogs/places/places_commands.h"
#include "app/main_window.h"
#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/instant.h"
#include "astro/language.h"
#include "events/lunar_eclipse.h"

namespace sdro {
namespace {

/// The search starts this far before the instant, so an eclipse just past is found.
constexpr double kLookBackDays = 10.0;
/// "&Ja" of "Finsternis gefunden" moves the chart on by this much.
constexpr double kStepPastEclipseDays = 20.0;
/// More eclipses than anyone steps through in one command.
constexpr int kMaxShown = 10000;

// Converts the chart's MJD to a Julian date and adds delta_t turned from seconds into days; for
// example, a delta_t of 69 s adds 69/86400 ≈ 0.0008 days.
double jde_of(const tzeitort& z) { return jd_from_mjd(z.mjd) + z.delta_t / kSecondsPerDay; }

}  // namespace

void next_lunar_eclipse_command(TKyr5Main& w, tlunar_eclipse_session& session) {
  tengine& e = w.engine();
  // last_shown is 0 until the first eclipse is shown, so the question is asked only when the
  // instant lies within one day of the maximum shown last.
  if (session.last_shown != 0.0 && std::abs(jde_of(e.zeitort()) - session.last_shown) < 1.0) {
    e.messages().beep(tbeep::information);
    const tanswer answer = e.messages().ask_yes_no_cancel(
        tr("Zum momentan verwendeten Datum findet bereits eine Finsternis statt. Um die nächste Finsternis zu "
           "finden, muß Sidaro 3.0 das verwendete Datum ändern. Soll das Datum verändert werden?",
           "There is already an ecplipse at the actually used date. To find the next eclipse Sidaro 3.0 must "
           "change the date. Do you want to change the actually used date?"),
        tr("Finsternis gefunden", "Eclipse found"), tmessage_icon::question);
    // Cancel ends the command. No falls through and searches from the unchanged instant, which
    // finds the same eclipse again because the search starts ten days back.
    if (answer == tanswer::cancel) return;
    if (answer == tanswer::yes) {
      tzeitort z = e.zeitort();
      // Moves 20 days on; civil_from_instant brings the civil date fields in line with the new MJD
      // before the chart takes it.
      z.mjd += kStepPastEclipseDays;
      civil_from_instant(z);
      take_instant(w, z);
    }
  }
  // The copy is taken after the possible move, so the search and its texts use the instant the
  // chart now holds.
  const tzeitort copy = e.zeitort();
  const ttheoriewahl selection = e.config().theorie;
  double from = jde_of(copy) - kLookBackDays;
  for (int shown = 0; shown < kMaxShown; ++shown) {
    const tlunar_eclipse eclipse = next_lunar_eclipse(selection, from);
    // When no eclipse is found, the command ends without a message.
    if (eclipse.type == tlunar_eclipse_type::none) return;
    // Recorded before the dialog opens, so the next call of the command recognizes this eclipse
    // whichever button the user presses.
    session.last_shown = eclipse.maximum;
    TMondfinsternisformular dialog(lunar_eclipse_text(eclipse, copy), &w);
    const int result = dialog.exec();
    if (result == TMondfinsternisformular::use_date) {
      // The chart takes the copy's place with the instant of the eclipse's maximum.
      take_instant(w, zeitort_at_jde(copy, eclipse.maximum));
      return;
    }
    if (result != TMondfinsternisformular::next_eclipse) return;  // "&OK": the chart stays as it was
    // The next search starts 10 days after this maximum: for example, a maximum of 2460000.0 gives
    // 2460000.0 + 20 − 10 = 2460010.0.
    from = eclipse.maximum + kStepPastEclipseDays - kLookBackDays;
  }
}

void add_lunar_commands(TKyr5Main& w) {
  tcommand_table& t = w.commands();
  tengine& e = w.engine();
  // The session is shared with the command's lambda, so last_shown persists from one call of the
  // command to the next.
  auto session = std::make_shared<tlunar_eclipse_session>();
  t.add(tmenu::info, {{"Nächste M&ondfinsternis...", "Next Lunar Eclipse..."},
                      {},
                      [&w, session] { next_lunar_eclipse_command(w, *session); }});
  t.add(tmenu::info, {{"Mondp&hasen", "Phases of the Moon"}, {}, [&w, &e] {
                        TMondphasen dialog(e.config().theorie, e.zeitort(), &w);
                        dialog.exec();
                      }});
  t.add(tmenu::info, {{"&Jahreszeiten", "Seasons"}, {}, [&w, &e] {
                        TJahreszeitform dialog(e.config().theorie, e.zeitort(), &w);
                        dialog.exec();
                      }});
}

}  // namespace sdro
