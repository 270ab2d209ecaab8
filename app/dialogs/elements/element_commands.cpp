// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/elements/element_commands.h"

#include <QAction>
#include <QFileDialog>

#include <algorithm>

#include "app/commands.h"
#include "app/dialogs/elements/element_dialog.h"
#include "app/dialogs/elements/small_body_info_window.h"
#include "app/dialogs/places/instant_dialogs.h"
#include "app/dialogs/places/places_session.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "astro/calendar.h"
#include "astro/file_io.h"
#include "astro/instant.h"
#include "astro/language.h"
#include "astro/text_format.h"
#include "catalog/stars.h"
#include "elements/mpec_import.h"
#include "engine/components/sky_chart_component.h"
#include "engine/components/small_bodies_component.h"
#include "engine/components/small_body_info.h"
#include "engine/engine.h"
#include "state/messages.h"

namespace sdro {
namespace {

/// MPEC texts are small; a larger file is no circular.
constexpr std::size_t kMaxMpecBytes = std::size_t(4) << 20;

/// The day-fraction date dialog on the instant of a Julian date (on the
/// computer's date when it is 0); the Julian date entered, nothing when cancelled.
std::optional<double> day_fraction_date(TKyr5Main& w, double jd) {
  // Works on a copy of the engine's time and place, so the engine stays as it was; a Julian date
  // of 0 starts from the clock, any other from that date.
  tengine& e = w.engine();
  tzeitort z = e.zeitort();
  if (jd == 0.0) {
    instant_from_clock(z, e.clock().now());
  } else {
    z.mjd = mjd_from_jd(jd);
  }
  tplaces_session session(e);
  TTagbrForm dialog(session, z, &w);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The dialog edits an MJD; the Julian date of its result is returned.
  return jd_from_mjd(dialog.edited().mjd);
}

// Opens the element dialog, wires its date and day-fraction buttons to the main window, and on OK
// applies the result and runs a cycle so the chart shows it.
template <class Dialog>
int show_dialog(TKyr5Main& w, int page) {
  Dialog d(w.engine(), w.messages(), &w);
  d.set_change_date([&w] {
    // If the date action is missing, the button does nothing.
    if (QAction* a = w.commands().action("&Datum und Ort eingeben...")) a->trigger();
  });
  d.set_day_fraction_entry([&w](double jd) { return day_fraction_date(w, jd); });
  // Page -1 lets the dialog pick its page from the single-object flag.
  d.show_page(page);
  const int result = d.exec();
  if (result == QDialog::Accepted) {
    d.apply_result();
    w.run_cycle();
  }
  return result;
}

/// "&Planetoiden..." / "&Kometen..." of the information menu: the chooser of
/// the displayed objects, then the information window on the chosen one.
void show_small_body(TKyr5Main& w, bool asteroids) {
  // Without the small-body component the command does nothing.
  tengine& e = w.engine();
  const tsmall_bodies_component* small = small_bodies_component(e);
  if (!small) return;
  std::vector<std::string> names;
  if (asteroids) {
    for (const auto& a : small->active_asteroids()) names.push_back(a.name);
  } else {
    for (const auto& c : small->active_comets()) names.push_back(c.name);
  }
  // The chooser lists only the active objects, so its index refers to their order.
  TPlanetoidenSuchenDialog d(names, 0, asteroids ? telement_kind::asteroid : telement_kind::comet, &w);
  // An empty list leaves no current row and index() is -1, so nothing is shown.
  if (d.exec() != QDialog::Accepted || d.index() < 0) return;
  const tsmall_body_info info = small_body_info(e, asteroids, static_cast<std::size_t>(d.index()));
  if (!info.valid) return;
  tsmall_body_info_window window(info, &w);
  window.exec();
}

void choose_mpec(TKyr5Main& w) {
  const QString file = QFileDialog::getOpenFileName(
      &w, qtext(tr("Bahnelemente aus MPEC laden", "Load orbital Elements from MPEC")), QString(),
      QStringLiteral("MPE-Circular (HTML) (*.htm*);;MPE-Circular (*.txt) (*.txt)"));
  // An empty name means the file dialog was cancelled.
  if (!file.isEmpty()) import_mpec(w, file.toStdString());
}

}  // namespace

int show_asteroid_dialog(TKyr5Main& w, int page) { return show_dialog<TPgsPlanetoiden>(w, page); }
int show_comet_dialog(TKyr5Main& w, int page) { return show_dialog<TPgsKometen>(w, page); }

bool import_mpec(TKyr5Main& w, const std::filesystem::path& file) {
  // The read is capped at 4 MiB; a file that is larger or cannot be read gets the "no circular"
  // message.
  const auto text = read_whole_file(file, kMaxMpecBytes);
  if (!text) {
    w.messages().show(std::string(tr("Dies ist kein MPE-Zirkular mit Bahnelementen.",
                                     "This is no MPE-Cirkular with orbital Elements.")),
                      std::string(), tmessage_icon::error);
    return false;
  }
  tmpec_result r = read_mpec(*text, false);
  // A page that needs converting is read a second time with conversion only after the user agrees;
  // on No nothing changes.
  if (r.status == tmpec_status::needs_conversion) {
    // The page is converted in memory; the user's file stays as it is.
    if (!w.messages().ask_yes_no(r.message, std::string(tr("Hinweis", "Note")), tmessage_icon::question)) return false;
    r = read_mpec(*text, true);
  }
  tconfig_members& k = w.engine().config();
  switch (r.status) {
    case tmpec_status::comet: {
      const std::string bytes = encode_comet_record(r.comet);
      // The encoded record is written over the start of the engine's record buffer, and the
      // single-object flag is set, so page 0 of the opened dialog shows it.
      std::copy(bytes.begin(), bytes.end(), k.komet.begin());
      k.einkomet = true;
      show_comet_dialog(w, 0);
      return true;
    }
    case tmpec_status::asteroid: {
      const std::string bytes = encode_asteroid_record(r.asteroid);
      std::copy(bytes.begin(), bytes.end(), k.planetoid.begin());
      k.einplanetoid = true;
      show_asteroid_dialog(w, 0);
      return true;
    }
    // An incomplete circular gives false without a message here.
    case tmpec_status::incomplete:
      return false;
    default:
      w.messages().show(r.message, std::string(), tmessage_icon::error);
      return false;
  }
}

void add_element_commands(TKyr5Main& w) {
  tcommand_table& t = w.commands();
  tengine& e = w.engine();
  // Every command of this file is disabled while an animation runs.
  const auto idle = [&e] { return !e.flags().animationlaeuft; };
  t.add(tmenu::objekte, {{"&Planetoiden...", "&Asteroids..."}, {}, [&w] { show_asteroid_dialog(w, -1); }, idle});
  t.add(tmenu::objekte, {{"&Kometen...", "&Comets..."}, {}, [&w] { show_comet_dialog(w, -1); }, idle});
  t.add(tmenu::objekte, {{"&Bahnelemente aus MPEC", "&Orbital Elements from MPEC"}, {}, [&w] { choose_mpec(w); }, idle});
  t.add(tmenu::info, {{"&Planetoiden...", "&Asteroids..."}, {}, [&w] { show_small_body(w, true); }, idle, {}, true});
  t.add(tmenu::info, {{"&Kometen...", "&Comets..."}, {}, [&w] { show_small_body(w, false); }, idle});
}

}  // namespace sdro
