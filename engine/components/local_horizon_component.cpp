// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/components/local_horizon_component.h"

#include <memory>

#include "engine/components/sky_chart_component.h"
#include "engine/engine.h"
#include "chart/local_horizon.h"

namespace sdro {

void tlocal_horizon_component::initialise(tengine& engine) {
  tsky_chart_component* chart = sky_chart(engine);
  if (!chart) return;
  // A profile that gives no ground region is reported (while the user
  // wants such reports) and the rest of the chart is drawn.
  chart->hooks().add(tsky_layer::local_horizon, "local horizon", [&engine](Zeichenflaeche& s, const tsky_scene& scene) {
    if (!draw_local_horizon(s, scene)) engine.report_drawing_error();
  });
}

void add_local_horizon_component(tengine& engine) {
  engine.add_component(std::make_unique<tlocal_horizon_component>());
}

}  // namespace sdro
