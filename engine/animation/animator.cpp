// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/animation/animator.h"

#include "engine/animation/animation_steps.h"
#include "engine/engine.h"
#include "astro/language.h"

namespace sdro {

bool tanimator::running() const { return engine_.flags().animationlaeuft; }

bool tanimator::may_start() const {
  // An unset busy callback counts as not busy.
  return !engine_.config().echtzeit && engine_.flags().berechnungein && !(busy && busy());
}

void tanimator::start(bool backwards) {
  // The start command toggles: a running animation is stopped instead.
  if (running()) {
    stop();
    return;
  }
  if (!may_start()) return;
  tanimation& a = engine_.config().animation;
  a.rueckwaerts = backwards;
  // The counter starts at 1, so with schritte = 3 the ticks step with counters 1, 2 and 3, and the
  // fourth tick sees 3 < 4 and stops: exactly schritte steps.
  counter_ = 1;
  first_tick_ = true;
  // The total is 0 when the animation has no automatic end.
  engine_.animation_progress() = {0, a.automatisch_beenden ? a.schritte : 0};
  if (clear_satellite_track) clear_satellite_track();
  // The start instant is kept so that stop() can return to it.
  if (engine_.flags().berechnungein) a.startzeit = engine_.zeitort();
  engine_.flags().animationlaeuft = true;
  if (engine_.flags().bahndateioffen && on_recording) on_recording();
  if (view_) view_->animation_started(backwards, animation_interval_ms(a));
}

void tanimator::stop() {
  // Stopping twice does nothing the second time.
  if (!running()) return;
  if (view_) view_->animation_stopped();
  engine_.flags().animationlaeuft = false;
  engine_.animation_progress() = {};
  const tanimation& a = engine_.config().animation;
  // With zurueck set, the instant goes back to the start and its civil fields are rebuilt before
  // the final cycle.
  if (a.zurueck) {
    engine_.zeitort() = a.startzeit;
    engine_.complete_instant();
  }
  engine_.flags().positionenneu = true;
  // One full cycle redraws the chart, even when the steps only recomputed.
  engine_.zyklus();
}

bool tanimator::tick() {
  if (!running()) return false;
  const tanimation& a = engine_.config().animation;
  if (a.automatisch_beenden && a.schritte < counter_) {
    stop();
    return false;
  }
  ++counter_;
  engine_.animation_progress().step = counter_ - 1;
  // A step that would leave the valid dates stops the animation and shows the message.
  if (advance()) return true;
  stop();
  report_range_left();
  return false;
}

void tanimator::single_step(bool backwards) {
  // Ignored while the timer drives the animation.
  if (running()) return;
  engine_.config().animation.rueckwaerts = backwards;
  // Cleared so that a single step always moves, even with a track file open.
  first_tick_ = false;
  if (!advance()) report_range_left();
}

void tanimator::settings_changed() {
  if (running() && view_) view_->interval_changed(animation_interval_ms(engine_.config().animation));
}

bool tanimator::advance() {
  const tanimation& a = engine_.config().animation;
  if (a.systemzeit) {
    // Following the clock makes no range check and never fails.
    engine_.set_from_clock();
  } else {
    // With a track file open, the first tick records the starting instant.
    const bool hold = first_tick_ && engine_.flags().bahndateioffen;
    first_tick_ = false;
    if (!hold) {
      const auto next = animation_step(engine_.zeitort().mjd, animation_step_days(a), a.rueckwaerts);
      if (!next) return false;  // the instant stays at the last valid step
      set_instant_mjd(engine_.zeitort(), *next);
    }
  }
  engine_.flags().positionenneu = true;
  // Without drawing, recompute() refreshes the places alone.
  if (draw_each_step) {
    engine_.zyklus();
  } else {
    engine_.recompute();
  }
  return true;
}

void tanimator::report_range_left() {
  engine_.messages().show(tr("Der für Zeitraum, in dem Sidaro 3.0 gültige Ergebnisse liefert, wurde überschritten.",
                             "Invalid Date for Calculations with Sidaro 3.0."),
                          tr("Die Animation wurde beendet", "Animation stoped"), tmessage_icon::information);
}

}  // namespace sdro
