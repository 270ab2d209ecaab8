// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/grids/grid_commands.h"

#include <array>

#include "app/commands.h"
#include "app/dialogs/grids/horizon_editor.h"
#include "app/main_window.h"
#include "astro/chart_kind.h"
#include "engine/engine.h"

namespace sdro {
namespace {

constexpr tbitext kGridSubmenu{"Gradnet&ze", "Grids"};
constexpr tbitext kGridForSubmenu{"&Gradnetz für", "&Grid for"};

void add_toggles(TKyr5Main& w) {
  tcommand_table& t = w.commands();
  const auto toggle = [&t, &w](tbitext caption, QKeySequence key, bool tconfig_members::*member, tbitext submenu,
                               bool separator = false) {
    TKyr5Main* window = &w;
    t.add(tmenu::ansicht, {caption, key,
                           [window, member] {
                             tconfig_members& k = window->engine().config();
                             k.*member = !(k.*member);
                             window->engine().flags().bildneu = true;
                             window->run_cycle();
                           },
                           {}, [window, member] { return window->engine().config().*member; }, separator, submenu});
  };
  toggle({"&Horizontsystem", "&Horizon"}, QKeySequence(Qt::Key_F6), &tconfig_members::gradnetzhorizont, kGridSubmenu,
         true);
  toggle({"&Äquatorsystem", "&Equator"}, QKeySequence(Qt::CTRL | Qt::Key_F6), &tconfig_members::gradnetzaequator,
         kGridSubmenu);
  toggle({"&Ekliptik darstellen", "Show &Ecliptic"}, QKeySequence(Qt::SHIFT | Qt::Key_F6),
         &tconfig_members::gradnetzekliptik, kGridSubmenu);
  toggle({"Lokaler Horizont", "Local Horizon"}, QKeySequence(Qt::ALT | Qt::Key_F6), &tconfig_members::lokalerhorizont,
         {});
}

void add_editor(TKyr5Main& w) {
  TKyr5Main* window = &w;
  w.commands().add(tmenu::einstellungen,
                   {{"Hori&zontverlauf editieren...", "Define Local Hori&zon..."}, {}, [window] {
                      tengine& e = window->engine();
                      tconfig_members& k = e.config();
                      THorizonteditor dialog(e.messages(), k.horizontprofil, k.horizontanhebung, window);
                      if (dialog.exec() != QDialog::Accepted) return;
                      k.horizontprofil = dialog.profile();
                      k.horizontanhebung = dialog.horizontanhebung();
                      e.flags().bildneu = true;
                      window->run_cycle();
                    }});
}

void add_planet_grids(TKyr5Main& w) {
  static constexpr std::array<tbitext, 9> kBodies = {{{"&Sonne", "Sun"},
                                                      {"&Merkur", "&Merkur"},
                                                      {"&Venus", "&Venus"},
                                                      {"M&ars", "M&ars"},
                                                      {"&Jupiter", "&Jupiter"},
                                                      {"Sa&turn", "Sa&turn"},
                                                      {"&Uranus", "&Uranus"},
                                                      {"&Neptun", "&Neptune"},
                                                      {"P&luto", "P&luto"}}};
  TKyr5Main* window = &w;
  for (int body = 0; body < static_cast<int>(kBodies.size()); ++body) {
    w.commands().add(tmenu::karte, {kBodies[static_cast<std::size_t>(body)], {},
                                    [window, body] {
                                      tconfig_members& k = window->engine().config();
                                      k.gradnetzkoerper = body;
                                      k.kartenart = ka_gradnetz;
                                      window->engine().flags().positionenneu = true;
                                      window->engine().flags().bildneu = true;
                                      window->run_cycle();
                                    },
                                    {},
                                    [window, body] {
                                      const tconfig_members& k = window->engine().config();
                                      return k.kartenart == ka_gradnetz && k.gradnetzkoerper == body;
                                    },
                                    body == 0, kGridForSubmenu});
  }
}

}  // namespace

void add_grid_commands(TKyr5Main& w) {
  add_toggles(w);
  add_editor(w);
  add_planet_grids(w);
}

}  // namespace sdro
