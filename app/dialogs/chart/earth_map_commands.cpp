// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/chart/earth_map_commands.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#include "app/chart_view.h"
#include "app/commands.h"
#include "app/dialogs/chart/central_point_dialog.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/running_window.h"
#include "astro/calendar.h"
#include "astro/chart_kind.h"
#include "astro/language.h"
#include "astro/text_format.h"
#include "chart/earth_shading.h"
#include "chart/eclipse_map.h"
#include "engine/components/earth_map_component.h"
#include "engine/components/eclipse_map_component.h"
#include "engine/components/solar_eclipse_component.h"
#include "engine/engine.h"

namespace sdro {
namespace {

constexpr int kLoaderDelayMs = 100;  // after the first paint

// True for both Earth-drawing kinds: the Earth map and the solar eclipse map.
bool earth_chart(const tengine& e) {
  return e.config().kartenart == ka_erdkarte || e.config().kartenart == ka_sonnenfinsternis;
}

// False when there is no Earth-map component; while it loads, the chart-kind commands are
// disabled.
bool loader_busy(const tengine& e) {
  const tearth_map_component* c = earth_map_component(e);
  return c && c->loading();
}

/// The search of the eclipse map before the chart changes, in the running
/// window with its cancel button; the cycle then draws what it found.
void search_eclipse(TKyr5Main& w) {
  tengine& e = w.engine();
  tsolar_eclipse_component* c = solar_eclipse_component(e);
  if (!c) return;
  TAbbrdlg window(tr("Sonnenfinsternis", "Solar Eclipse"), tr("Suche Sonnenfinsternis", "Searching Solar Eclipse"),
                  tr("&Abbrechen", "&Cancel"), &w);
  run_with(window, [&](TAbbrdlg& r) {
    // The progress callback turns each searched Julian date (TT) into a day.month.year text for
    // the running window.
    return c->search(e, r.keep_going([](double jd_tt) {
      const tcalendar_date d = jd_to_calendar(jd_tt);
      return format_date(d.day, d.month, d.year);
    }));
  });
}

void select_map(TKyr5Main& w, int kind) {
  tengine& e = w.engine();
  e.config().kartenart = kind;
  e.config().kartenunterart = 0;
  teclipse_map_component* map = eclipse_map_component(e);
  // The eclipse search runs only when the map component exists and does not already answer for the
  // engine's state.
  if (kind == ka_sonnenfinsternis && map && !map->answers(e)) search_eclipse(w);
  e.flags().bildneu = true;
  w.run_cycle();
}

void add_kind(TKyr5Main& w, tbitext caption, QKeySequence key, int kind) {
  tengine& e = w.engine();
  w.commands().add(tmenu::karte, {caption, key, [&w, kind] { select_map(w, kind); },
                                  [&e, kind] { return e.config().kartenart != kind && !loader_busy(e); },
                                  [&e, kind] { return e.config().kartenart == kind; }});
}

/// A click on the eclipse map: the point of the central line under it.
void click_eclipse_map(TKyr5Main& w, int x, int y) {
  tengine& e = w.engine();
  const tsolar_eclipse_component* c = solar_eclipse_component(e);
  static const std::vector<tfinsternisergebnis> kNone;
  // Without the eclipse component the reference binds to the static empty track.
  const auto& track = c ? c->last().track() : kNone;
  // kartengroesse / 360.0 is the scale passed in, e.g. 720 gives 2.
  const int hit = central_line_hit(track, e.config().kartengroesse / 360.0, x, y);
  if (hit < 0) {
    e.messages().beep(tbeep::warning);
    return;
  }
  const tfinsternisergebnis point = track[static_cast<std::size_t>(hit)];
  TPunktZentrallinie dialog(point, e.zeitort(), e.config().echtzeit, &w);
  // Nothing changes unless the dialog is accepted and use_location() is true.
  if (dialog.exec() != QDialog::Accepted || !dialog.use_location()) return;
  take_central_point(e.zeitort(), point);
  e.flags().positionenneu = true;
  w.run_cycle();
}

}  // namespace

void run_earth_map_loader(TKyr5Main& w) {
  tengine& e = w.engine();
  tearth_map_component* c = earth_map_component(e);
  // Returns at once without a component or when the map is already there; otherwise an undo
  // snapshot precedes the load.
  if (!c || c->map()) return;
  e.add_undo_snapshot();
  // Real time pauses while the files are read (its ticks would start cycles
  // in the middle of the load) and goes on afterwards.
  const bool real_time = e.config().echtzeit;
  e.config().echtzeit = false;
  QLabel& panel = w.tracking_panel(0);
  // Each notice updates tracking panel 0 and pumps events so the window stays usable during the
  // load; empty notices only pump events.
  const bool loaded = c->load(e, [&panel](const std::string& notice) {
    if (!notice.empty()) panel.setText(qtext(notice));
    QCoreApplication::processEvents();
  });
  e.config().echtzeit = real_time;
  if (e.on_status) e.on_status();  // the tracking panel again
  w.commands().refresh();
  w.refresh_window_texts();
  // Redraws only when the load succeeded and an Earth chart is on screen.
  if (loaded && earth_chart(e)) {
    e.flags().bildneu = true;
    w.run_cycle();
  }
}

void add_earth_map_commands(TKyr5Main& w) {
  add_kind(w, {"Sonnen&finsternis", "Solar Eclipse"}, QKeySequence(Qt::CTRL | Qt::Key_F), ka_sonnenfinsternis);
  add_kind(w, {"&Erde", "&Earth"}, QKeySequence(Qt::CTRL | Qt::Key_E), ka_erdkarte);

  tchart_view& view = w.chart_view();
  // Each hook keeps the previously installed handler by value and hands it what it does not
  // handle, so the earlier chart hooks keep working.
  view.on_first_paint = [&w, previous = view.on_first_paint] {
    if (previous) previous();
    QTimer::singleShot(kLoaderDelayMs, &w, [&w] { run_earth_map_loader(w); });
  };
  view.on_mouse_move = [&w, previous = view.on_mouse_move](int x, int y) {
    const tengine& e = w.engine();
    // Off the Earth charts the earlier mouse handler runs; on them this one replaces it.
    if (!earth_chart(e)) {
      if (previous) previous(x, y);
      return;
    }
    w.show_coordinates(earth_map_pointer_text(x, y, e.config().kartengroesse));
  };
  view.on_click = [&w, previous = view.on_click](int x, int y) {
    // Clicks reach the central-line lookup only on the eclipse map; all others go to the earlier
    // handler.
    if (w.engine().config().kartenart == ka_sonnenfinsternis) {
      click_eclipse_map(w, x, y);
    } else if (previous) {
      previous(x, y);
    }
  };
}

}  // namespace sdro
