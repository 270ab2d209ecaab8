// The planetographic grid view in the recompute-redraw cycle: a component of
// the engine that claims chart kind 300 and draws the grid of the body
// `gradnetzkoerper` (0 Sun … 8 Pluto) from the bodies the bodies component
// computed for the instant.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "engine/component.h"

namespace sdro {

class tplanet_grid_component final : public tcomponent {
 public:
  static constexpr std::string_view kName = "planet grid";
  std::string_view name() const override { return kName; }

  bool draws(int kartenart, int kartenunterart) const override;
  void draw(tengine& engine, Zeichenflaeche& chart) override;
};

/// Adds the component to an engine (after the bodies component, before
/// initialisieren).
void add_planet_grid_component(tengine& engine);

}  // namespace sdro
