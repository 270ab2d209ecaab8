// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tracking_commands.h"

#include "app/main_window.h"
#include "astro/bodies.h"
#include "astro/language.h"
#include "engine/components/tracking_component.h"

namespace sdro {
namespace {

// The caption of the submenu that holds the planet entries of "&Info"; it is the same in both
// languages.
constexpr tbitext kPlanetSubmenu{"P&lanet", "P&lanet"};

// One planet entry: its caption in German and English, the body, and the function key that opens
// it together with Ctrl+Shift.
struct tbody_entry {
  tbitext caption;
  tkoerper body;
  Qt::Key key;
};

// Mercury … Pluto take F1 … F8; the Moon (F9) and the Sun (F10) are added outside this table.
constexpr tbody_entry kPlanets[] = {
    {{"&Merkur", "&Mercury"}, merkur, Qt::Key_F1}, {{"&Venus", "&Venus"}, venus, Qt::Key_F2},
    {{"M&ars", "M&ars"}, mars, Qt::Key_F3},        {{"&Jupiter", "&Jupiter"}, jupiter, Qt::Key_F4},
    {{"&Saturn", "&Saturn"}, saturn, Qt::Key_F5},  {{"&Uranus", "&Uranus"}, uranus, Qt::Key_F6},
    {{"&Neptun", "&Neptune"}, neptun, Qt::Key_F7}, {{"&Pluto", "&Pluto"}, pluto, Qt::Key_F8},
};

/// "&Sonne", a planet or "&Mond": where the body stands, and the offer to follow it.
void body_information(TKyr5Main& w, tkoerper body) {
  tengine& e = w.engine();
  // Without a tracking component in the engine the command does nothing.
  ttracking_component* tracking = tracking_component(e);
  if (!tracking) return;
  const ttracked_place p = tracked_place(e, {ttracked::tkind::body, body, {}});
  // An invalid place is reported only for Pluto; any other body goes on to the offer even when its
  // place is not valid.
  if (!p.valid && body == pluto) {
    e.messages().show(tr("Datum liegt außerhalb des für Pluto gültigen Bereichs.",
                         "No valid date for calculating Pluto`s Position."),
                      kProgramCaption, tmessage_icon::error);
    return;
  }
  // Declining the offer leaves the tracking as it was.
  if (!follow_offer(w, tracking_lines(w, p))) return;
  tracking->follow_body(e, body);
  // Following a body changes the status line, so the window texts are written again.
  w.refresh_window_texts();
}

}  // namespace

// The place is laid out by tracking_panels with the horizon chart's parameters, among them whether
// the planet theory is other than theorie_eigen and the azimuth setting. The result is the name,
// then right ascension with declination, then altitude with azimuth, then any further text; a part
// whose first value is empty is left out together with its line.
std::string tracking_lines(TKyr5Main& window, const ttracked_place& place) {
  const tengine& e = window.engine();
  const tconfig_members& k = e.config();
  // The place in full: as the horizon chart shows it.
  const tverfolgung v =
      tracking_panels(place, {200, 0, k.theorie.planet_theory != theorie_eigen, e.settings().azimut});
  std::string s = v.name;
  if (!v.rektaszension.empty()) s += "\n" + v.rektaszension + "  " + v.deklination;
  if (!v.hoehe.empty()) s += "\n" + v.hoehe + "  " + v.azimut;
  if (!v.text.empty()) s += "\n" + v.text;
  return s;
}

// The question follows the caller's text after a blank line; ask_yes_no's answer is returned
// unchanged.
bool follow_offer(TKyr5Main& window, const std::string& text) {
  return window.messages().ask_yes_no(
      text + std::string(tr("\n\nDas Objekt in der Statuszeile verfolgen?", "\n\nFollow the object in the status line?")),
      kProgramCaption, tmessage_icon::question);
}

void add_tracking_commands(TKyr5Main& w) {
  tcommand_table& t = w.commands();
  tengine& e = w.engine();
  t.add(tmenu::config_record, {{"Objekt verfolgen", "Object Coordiantes"}, {},
                               [&w, &e] {
                                 // The tick reads the setting back, and the texts are refreshed so
                                 // the panel appears or disappears at once.
                                 e.settings().tracking = !e.settings().tracking;
                                 w.refresh_window_texts();
                               },
                               {}, [&e] { return e.settings().tracking; }});
  // The body entries are enabled only while no animation runs and calculation is on, that is not
  // suspended with F2.
  const auto idle = [&e] { return !e.flags().animationlaeuft && e.flags().berechnungein; };
  t.add(tmenu::info, {{"&Sonne", "&Sun"}, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10),
                      [&w] { body_information(w, sonne); }, idle, {}, true});
  for (const tbody_entry& p : kPlanets) {
    const tkoerper body = p.body;
    // The body is copied into the lambda, so each entry keeps its own planet.
    tcommand c{p.caption, QKeySequence(Qt::CTRL | Qt::SHIFT | p.key), [&w, body] { body_information(w, body); }, idle};
    c.submenu = kPlanetSubmenu;
    t.add(tmenu::info, std::move(c));
  }
  // The Moon is added after the planet submenu, with Ctrl+Shift+F9.
  t.add(tmenu::info, {{"&Mond", "&Moon"}, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9),
                      [&w] { body_information(w, mond); }, idle});
}

}  // namespace sdro
