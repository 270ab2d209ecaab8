// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/events/events_commands.h"

#include <memory>

#include "app/dialogs/events/daily_overview_window.h"
#include "app/dialogs/events/time_place_dialog.h"
#include "app/dialogs/places/places_commands.h"
#include "engine/component.h"
#include "app/main_window.h"
#include "app/tool_icon.h"
#include "events/time_place_info.h"
#include "engine/components/small_bodies_component.h"

namespace sdro {
namespace {

/// Refills the overview after every recompute of the positions while it is shown.
class toverview_component : public tcomponent {
 public:
  // Holds a reference to the overview window, so the window has to stay alive as long as the
  // engine can call this component; add_events_commands gives it the main window as its parent.
  explicit toverview_component(TTagesuebers& window) : window_(window) {}
  std::string_view name() const override { return "daily overview"; }
  // Runs after each recompute of the positions. A hidden overview is skipped, which is why the F3
  // command refills it itself before showing it again.
  void compute_positions(tengine&) override {
    if (window_.isVisible()) window_.refill();
  }

 private:
  TTagesuebers& window_;
};

}  // namespace

tsmall_body_counts small_body_counts(const tengine& e) {
  tsmall_body_counts n;
  // Without the small-bodies component, all four counts keep the values a fresh tsmall_body_counts
  // starts with.
  if (const tsmall_bodies_component* small = small_bodies_component(e)) {
    n.asteroids = static_cast<long>(small->asteroid_table().count());
    n.comets = static_cast<long>(small->comet_table().count());
    n.shown_asteroids = static_cast<long>(small->active_asteroids().size());
    n.shown_comets = static_cast<long>(small->active_comets().size());
  }
  return n;
}

tinfo_settings info_settings(const tengine& e) {
  const tconfig_members& k = e.config();
  tinfo_settings s;
  s.apparent_sidereal_time = k.uselast;
  s.star_limit = k.grenzgroessesterne;
  s.deep_sky_limit = k.grenzgroessenebel;
  s.small_body_limit = k.grenzgroessekleinkoerper;
  // The zone catalogue counts as present when either the SAO or the PPM data is loaded; its limit
  // is copied either way.
  s.zone_catalogue = e.optional_data().sao || e.optional_data().ppm;
  s.zone_catalogue_limit = k.grenzgroessesao;
  s.small_bodies = small_body_counts(e);
  return s;
}

void show_time_place_info(TKyr5Main& w, bool compact) {
  tengine& e = w.engine();
  const tconfig_members& k = e.config();
  // The information is built from the chart's current instant and place, the theory selection, the
  // reference heights and the engine's settings.
  const ttime_place_info info = time_place_info(e.zeitort(), k.theorie, k.referenzhoehen, info_settings(e));
  TInfozeitortdlg dialog(info, compact ? TInfozeitortdlg::tmode::compact : TInfozeitortdlg::tmode::full, &w);
  // Nothing changes on Cancel, on closing, or on OK with no event chosen; the chart moves only
  // when the dialog was accepted and an event was picked.
  if (dialog.exec() != QDialog::Accepted || !dialog.chosen_hours()) return;
  // Works on a copy of the chart's instant: set_clock_to_event sets the clock on the copy, and
  // take_instant hands the copy to the chart.
  tzeitort z = e.zeitort();
  set_clock_to_event(z, *dialog.chosen_hours());
  take_instant(w, z);
}

void add_events_commands(TKyr5Main& w) {
  tcommand_table& t = w.commands();
  tengine& e = w.engine();
  // The overview lives as long as the window and is only hidden and shown.
  auto* overview = new TTagesuebers(e, &w);
  e.add_component(std::make_unique<toverview_component>(*overview));
  // Passed only to "A&uf Ereignis setzen...", tying that command to real time (echtzeit) being
  // off.
  const auto not_real_time = [&e] { return !e.config().echtzeit; };

  t.add(tmenu::info, {{"&Zeit und Ort", "Time and Location"},
                      QKeySequence(Qt::ALT | Qt::Key_F3),
                      [&w] { show_time_place_info(w, false); }});
  t.add(tmenu::info, {{"Tagesübersicht Planeten", "Planets Today"},
                      QKeySequence(Qt::Key_F3),
                      [overview] {
                        // A toggle. The refill before show is needed because the component skipped
                        // every recompute while the overview was hidden.
                        if (overview->isVisible()) {
                          overview->hide();
                        } else {
                          overview->refill();
                          overview->show();
                        }
                      },
                      {},
                      [overview] { return overview->isVisible(); }});
  // The tool button and the popup item run the same full-mode information as Alt+F3; only "A&uf
  // Ereignis setzen..." opens it compact.
  t.add_tool(w.tool_bar(), {{"Information zu Zeit u. Ort", "Information to Time and Location"}, {},
                            [&w] { show_time_place_info(w, false); }},
             symbol_icon("i"));
  t.add_popup({{"Info &Zeit und Ort", "Info Time and Location"}, {}, [&w] { show_time_place_info(w, false); }});
  t.add(tmenu::zeit_und_ort, {{"A&uf Ereignis setzen...", "&Set Time on Event..."},
                              {},
                              [&w] { show_time_place_info(w, true); },
                              not_real_time});
}

}  // namespace sdro
