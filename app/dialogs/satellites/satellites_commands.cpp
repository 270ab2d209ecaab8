// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/satellites/satellites_commands.h"

#include "app/dialogs/places/places_commands.h"
#include "app/dialogs/satellites/satellite_chooser.h"
#include "app/dialogs/satellites/satellite_dialog.h"
#include "app/main_window.h"
#include "astro/calendar.h"
#include "astro/instant.h"
#include "engine/components/tracking_component.h"
#include "engine/components/bodies_component.h"
#include "engine/components/satellites_component.h"

namespace sdro {
namespace {

// Wires up the satellite commands of the main window. `choose_satellites` hands the configured
// selection to the chooser and writes it back on OK. `show_satellite` builds the dialog state from
// the config and settings. On OK it writes back index, step and track mode, marks the found and
// shown satellites, applies the instant and installs the track. `add_satellites_commands`
// registers both functions with the toggle of satellite display. Each path ends by setting the
// position and picture flags and running a cycle.
void choose_satellites(TKyr5Main& w) {
  tengine& e = w.engine();
  tsatellites_component* c = satellites_component(e);
  if (!c) return;
  tconfig_members& k = e.config();
  TSatellitenwahlform::tshown shown{};
  // `shown` starts all zero, then takes the configured flags in order.
  std::copy(k.satellitenauswahl.begin(), k.satellitenauswahl.end(), shown.begin());
  TSatellitenwahlform d(c->table(), shown, jd_from_mjd(e.zeitort().mjd),
                        [&e, c](const std::filesystem::path& file) { return c->open_file(e, file); }, &w);
  const bool ok = d.exec() == QDialog::Accepted;
  // A cancelled chooser still redraws when it opened a new file, since the table changed; the
  // selection itself is kept.
  if (!ok && !d.new_file()) return;
  if (ok) {
    const auto chosen = d.shown();
    std::copy(chosen.begin(), chosen.end(), k.satellitenauswahl.begin());
  }
  e.flags().positionenneu = true;
  e.flags().bildneu = true;
  w.run_cycle();
}

void show_satellite(TKyr5Main& w) {
  tengine& e = w.engine();
  tsatellites_component* c = satellites_component(e);
  tbodies_component* bodies = bodies_component(e);
  if (!c || !bodies) return;
  tconfig_members& k = e.config();
  // The old track is cleared first, so a cancelled dialog leaves no track on the chart.
  bodies->satellite_track().clear();
  tsatellite_dialog_state s;
  s.instant = e.zeitort();
  s.satindex = k.satindex;
  s.satzeitschritt = k.satzeitschritt;
  s.satbahnradec = k.satbahnradec;
  s.satbahnintervall = k.satbahnintervall;
  s.satbahnpunkte = k.satbahnpunkte;
  s.satellitentage = k.satellitentage;
  s.satellitensonnenhoehe = k.satellitensonnenhoehe;
  s.azimuth_from_north = e.settings().azimut == azimutNord;
  const auto saved = k.satellitenauswahl;
  TSatellitensuche d(c->table(), s, &w);
  if (d.exec() != QDialog::Accepted) return;
  const tsatellite_dialog_state& r = d.state();
  k.satindex = r.satindex;
  k.satzeitschritt = r.satzeitschritt;
  k.satbahnradec = r.satbahnradec;
  // The selection goes back to its value at opening; only the found and the shown satellite are
  // added below.
  k.satellitenauswahl = saved;
  // The status line follows the satellite while "&Verfolgen" is checked.
  if (r.follow) {
    // Any other tracking is stopped before the satellite is followed.
    if (ttracking_component* tracking = tracking_component(e)) tracking->stop();
    c->follow(r.satindex);
  } else {
    c->follow(-1);
  }
  // `found` is -1 when no visibility was found, which the range check skips.
  if (r.found >= 0 && static_cast<std::size_t>(r.found) < k.satellitenauswahl.size())
    k.satellitenauswahl[static_cast<std::size_t>(r.found)] = 1;
  if (r.satindex >= 0 && static_cast<std::size_t>(r.satindex) < k.satellitenauswahl.size())
    k.satellitenauswahl[static_cast<std::size_t>(r.satindex)] = 1;
  tzeitort z = r.instant;
  civil_from_instant(z);
  e.flags().positionenneu = true;
  // When `take_instant` returns false, a cycle is run here so the new positions are computed
  // before the track is set.
  if (!take_instant(w, z)) w.run_cycle();
  // The track lives from here until the next change of date or time.
  bodies->satellite_track() = r.track;
  e.flags().bildneu = true;
  w.run_cycle();
}

}  // namespace

void add_satellites_commands(TKyr5Main& w) {
  tcommand_table& t = w.commands();
  tengine& e = w.engine();
  t.add(tmenu::objekte, {{"&Erdsatelliten...", "&Earth Satellites..."}, QKeySequence(Qt::Key_F7),
                         [&w] { choose_satellites(w); }});
  t.add(tmenu::objekte, {{"Erdsatelliten &zeigen", "Show Earth Satellites"},
                         QKeySequence(Qt::CTRL | Qt::Key_F7),
                         [&w, &e] {
                           // Toggles satellite display; the checked state below reads the same
                           // flag.
                           e.config().satellitenein = !e.config().satellitenein;
                           e.flags().positionenneu = true;
                           e.flags().bildneu = true;
                           w.run_cycle();
                         },
                         {},
                         [&e] { return e.config().satellitenein; }});
  t.add(tmenu::info, {{"S&atellit", "Earth Satellit"}, QKeySequence(Qt::SHIFT | Qt::Key_F7),
                      [&w] { show_satellite(w); },
                      [&e] {
                        // Enabled only with satellites on and a component that allows it.
                        const tsatellites_component* c = satellites_component(e);
                        return e.config().satellitenein && c && c->allowed(e);
                      }});
}

}  // namespace sdro
