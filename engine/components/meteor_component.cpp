// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/components/meteor_component.h"

#include <memory>

#include "astro/language.h"
#include "chart/meteor_radiant.h"
#include "engine/components/sky_chart_component.h"
#include "engine/engine.h"

namespace sdro {

void tmeteor_component::initialise(tengine& engine) {
  // The file is read into showers_. On failure the list becomes just the built-in shower, and the
  // loader's message is shown with a note saying so.
  const tmeteorload r = load_meteor_showers(engine.data_file(kMeteorFileName), showers_);
  if (!r.ok) {
    showers_ = {builtin_meteor_shower()};
    engine.messages().show(r.message + std::string(tr(". Es gilt nur der eingebaute Meteorstrom.",
                                                      ". Only the built-in meteor shower is available.")),
                           "Sidaro 3.0", tmessage_icon::warning);
  }
  // The engine receives the number of showers, which is the upper bound of nmeteor.
  engine.set_meteor_count(static_cast<int>(showers_.size()));
  tsky_chart_component* chart = sky_chart(engine);
  if (!chart) return;
  chart->hooks().add(tsky_layer::meteor_radiant, "meteor radiant",
                     [this, &engine](Zeichenflaeche& s, const tsky_scene& scene) {
                       // The hook captures this and the engine by reference. It draws nothing when
                       // nmeteor selects no shower.
                       if (const tmeteorstrom* m = selected(scene.k().nmeteor))
                         draw_meteor_radiant(s, scene, *m, engine.zeitort().t);
                     });
}

const tmeteorstrom* tmeteor_component::selected(int nmeteor) const {
  // nmeteor is 1-based: 1 picks showers_[0]. With three showers, 0 and 4 give null.
  if (nmeteor < 1 || static_cast<std::size_t>(nmeteor) > showers_.size()) return nullptr;
  return &showers_[static_cast<std::size_t>(nmeteor - 1)];
}

void add_meteor_component(tengine& engine) { engine.add_component(std::make_unique<tmeteor_component>()); }

const tmeteor_component* meteor_showers(const tengine& engine) {
  return dynamic_cast<const tmeteor_component*>(engine.component(tmeteor_component::kName));
}

}  // namespace sdro
