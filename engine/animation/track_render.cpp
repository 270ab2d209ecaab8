// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/animation/track_render.h"

#include <cmath>
#include <optional>

#include "engine/animation/animation_steps.h"
#include "engine/animation/animator.h"
#include "engine/animation/track_session.h"
#include "engine/engine.h"
#include "astro/language.h"
#include "engine/components/bodies_component.h"

namespace sdro {
namespace {

/// The headless run asks for no names: the file given is the only one.
struct tfixed_name : ttrack_dialogs {
  std::optional<std::filesystem::path> name;
  std::optional<std::filesystem::path> open_name() override { return name; }
  std::optional<std::filesystem::path> save_name(const std::string&) override { return name; }
};

}  // namespace

bool apply_track_options(tengine& engine, const ttrack_render_options& o) {
  tbodies_component* bodies = bodies_component(engine);
  // Nothing is asked of the engine without the bodies component or when neither option is given,
  // and that counts as success.
  if (!bodies || (!o.record && o.track.empty())) return true;
  ttrack_session session(engine, bodies->track());
  tfixed_name files;
  if (!o.track.empty()) files.name = o.track;
  const auto& r = o.record;
  // Without --record the only job is to open the file; open_file shows its own message when it
  // fails.
  if (!r) return session.open_file(o.track);

  tanimation& a = engine.config().animation;
  a.systemzeit = a.sternzeit = a.rueckwaerts = false;
  // The days are split into whole days and a rest in hours: 1.5 days gives tage 1 and a time step
  // of hours_to_packed(12.0).
  a.tage = static_cast<std::int32_t>(std::trunc(r->days));
  a.zeitschritt = hours_to_packed((r->days - a.tage) * 24.0);
  a.automatisch_beenden = true;
  a.schritte = r->steps;
  a.zurueck = true;
  session.new_file(files);
  tanimator animator(engine);
  animator.draw_each_step = false;  // one chart at the end, not one per step
  animator.start(false);
  // The loop calls tick at most steps + 1 times (3 times for steps 2) and ends early as soon as
  // tick returns false.
  for (int i = 0; i <= r->steps && animator.tick(); ++i) {
  }
  animator.stop();
  // Without --track the recorded points stay in memory; with it, save_as gets the given path back
  // from the fixed-name dialogs.
  return o.track.empty() || session.save_as(files);
}

}  // namespace sdro
