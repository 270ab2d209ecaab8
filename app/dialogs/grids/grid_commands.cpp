// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/grids/grid_commands.h"

#include <QPainter>
#include <QPixmap>
#include <QToolBar>

#include <array>

#include "app/commands.h"
#include "app/dialogs/grids/horizon_editor.h"
#include "app/main_window.h"
#include "astro/chart_kind.h"
#include "engine/engine.h"

namespace sdro {
namespace {

// The German and English captions are shared by several commands, so that those commands group
// under the same submenu.
constexpr tbitext kGridSubmenu{"Gradnet&ze", "Grids"};
constexpr tbitext kGridForSubmenu{"&Gradnetz für", "&Grid for"};

// The drawing coordinates below (2 to 18) assume this 20-pixel square.
constexpr int kIconSize = 20;

enum class tgrid_icon { equator, horizon, ecliptic };

/// The little pictures of the grid tool buttons.
QIcon grid_icon(tgrid_icon kind) {
  // A transparent fill, so that only the strokes show on the tool button.
  QPixmap pixmap(kIconSize, kIconSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Horizon strokes are purple and the others grey; the ecliptic case replaces this pen with a
  // thicker blue one.
  p.setPen(QPen(kind == tgrid_icon::horizon ? QColor(160, 0, 160) : QColor(60, 60, 60), 1.2));
  p.setBrush(Qt::NoBrush);
  switch (kind) {
    case tgrid_icon::equator:
      // Lines at 4, 8, 12 and 16 in both directions give a four-pixel square grid.
      for (int i = 4; i <= 16; i += 4) {
        p.drawLine(i, 2, i, 18);
        p.drawLine(2, i, 18, i);
      }
      break;
    case tgrid_icon::horizon:
      // Two circles centred on (10,10) with radii 8 and 4, crossed by a vertical and a horizontal
      // line through the centre.
      p.drawEllipse(QRectF(2, 2, 16, 16));
      p.drawEllipse(QRectF(6, 6, 8, 8));
      p.drawLine(10, 2, 10, 18);
      p.drawLine(2, 10, 18, 10);
      break;
    case tgrid_icon::ecliptic:
      p.setPen(QPen(QColor(0, 0, 255), 1.6));
      // QPainter arc angles are in sixteenths of a degree: the arc starts at 30° and spans 120°
      // over the top of an ellipse centred at (10,16), which is wider than the pixmap, so a
      // shallow bow shows.
      p.drawArc(QRectF(-4, 4, 28, 24), 30 * 16, 120 * 16);
      break;
  }
  return QIcon(pixmap);
}

/// A switch of the configuration: flips it and redraws the chart.
tcommand toggle_command(TKyr5Main& w, tbitext caption, QKeySequence key, bool tconfig_members::*member) {
  // The lambdas capture the window by pointer, so the window must outlive the command. The action
  // negates the bool through the member pointer, and the check lambda reads the same member, so
  // every command built for one member shows the same state.
  TKyr5Main* window = &w;
  return {caption, key,
          [window, member] {
            tconfig_members& k = window->engine().config();
            k.*member = !(k.*member);
            // bildneu is set before run_cycle so that the cycle repaints the chart with the new
            // setting.
            window->engine().flags().bildneu = true;
            window->run_cycle();
          },
          {}, [window, member] { return window->engine().config().*member; }};
}

void add_toggles(TKyr5Main& w) {
  tcommand_table& t = w.commands();
  // Builds a toggle, sets its separator and submenu, and files it under tmenu::ansicht.
  const auto toggle = [&t, &w](tbitext caption, QKeySequence key, bool tconfig_members::*member, tbitext submenu,
                               bool separator = false) {
    tcommand c = toggle_command(w, caption, key, member);
    c.separator_before = separator;
    c.submenu = submenu;
    t.add(tmenu::ansicht, std::move(c));
  };
  // Only the first grid toggle gets a separator before it; Local Horizon gets an empty submenu
  // text instead of kGridSubmenu.
  toggle({"&Horizontsystem", "&Horizon"}, QKeySequence(Qt::Key_F6), &tconfig_members::gradnetzhorizont, kGridSubmenu,
         true);
  toggle({"&Äquatorsystem", "&Equator"}, QKeySequence(Qt::CTRL | Qt::Key_F6), &tconfig_members::gradnetzaequator,
         kGridSubmenu);
  toggle({"&Ekliptik darstellen", "Show &Ecliptic"}, QKeySequence(Qt::SHIFT | Qt::Key_F6),
         &tconfig_members::gradnetzekliptik, kGridSubmenu);
  toggle({"Lokaler Horizont", "Local Horizon"}, QKeySequence(Qt::ALT | Qt::Key_F6), &tconfig_members::lokalerhorizont,
         {});
  // The tool buttons stay pressed while their grid is on.
  if (QToolBar* bar = w.tool_bar()) {
    t.add_tool(bar, toggle_command(w, {"Gradnetz äquatorial", "Equatorial Grid"}, {}, &tconfig_members::gradnetzaequator),
               grid_icon(tgrid_icon::equator));
    t.add_tool(bar, toggle_command(w, {"Gradnetz Horizontsystem", "Horizon Grid"}, {}, &tconfig_members::gradnetzhorizont),
               grid_icon(tgrid_icon::horizon));
    t.add_tool(bar, toggle_command(w, {"Ekliptik zeichnen", "Paint Ecliptic"}, {}, &tconfig_members::gradnetzekliptik),
               grid_icon(tgrid_icon::ecliptic));
  }
}

// The editor starts from the current profile and elevation; only on Accepted are both written back
// and the chart redrawn, so Cancel leaves the configuration untouched.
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

// A body's index in this list becomes gradnetzkoerper, so the order matters: Sun is 0 and Mars is
// 3.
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
                                      // Unlike the grid toggles, this sets positionenneu as well
                                      // as bildneu, because both the chart kind and the body
                                      // change.
                                      window->engine().flags().positionenneu = true;
                                      window->engine().flags().bildneu = true;
                                      window->run_cycle();
                                    },
                                    {},
                                    [window, body] {
                                      const tconfig_members& k = window->engine().config();
                                      // Checked only while the grid chart shows this very body, so
                                      // at most one body entry is checked at a time.
                                      return k.kartenart == ka_gradnetz && k.gradnetzkoerper == body;
                                    },
                                    body == 0, kGridForSubmenu});
  }
}

}  // namespace

// Toggles are added first, then the horizon editor, then the body grids.
void add_grid_commands(TKyr5Main& w) {
  add_toggles(w);
  add_editor(w);
  add_planet_grids(w);
}

}  // namespace sdro
