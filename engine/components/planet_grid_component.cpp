// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/components/planet_grid_component.h"

#include <algorithm>
#include <memory>

#include "astro/chart_kind.h"
#include "chart/drawing_tools.h"
#include "chart/planet_grid.h"
#include "chart/viewport.h"
#include "engine/components/bodies_component.h"
#include "engine/engine.h"

namespace sdro {

bool tplanet_grid_component::draws(int kartenart, int) const { return kartenart == ka_gradnetz; }

void tplanet_grid_component::draw(tengine& engine, Zeichenflaeche& chart) {
  const tbodies_component* bodies = bodies_component(engine);
  const tconfig_members& k = engine.config();
  // An out-of-range body is clamped, so 12 gives Pluto and −1 gives the Sun.
  const auto body = static_cast<tkoerper>(std::clamp(k.gradnetzkoerper, 0, static_cast<int>(pluto)));
  // Only the viewport's size vp.d is used below.
  const tviewport vp = make_viewport(k.kartengroesse, engine.max_chart_size(), k.spiegelung, k.drehwinkel);
  const tdrawing_tools tools = build_tools(k.farben, k.milchstrassebreite, engine.night_dimming());
  // The style takes its colour from the tools, with the label and moon-phase-fill settings.
  const tplanet_grid_style style{tools.colour(12), k.beschriftungkarten, k.mondphasenfuellen};
  // Without a bodies component, default body data are drawn.
  draw_planet_grid(chart, k, vp.d, body, bodies ? bodies->bodies()[body] : tbody_drawing_data{}, style);
}

void add_planet_grid_component(tengine& engine) { engine.add_component(std::make_unique<tplanet_grid_component>()); }

}  // namespace sdro
