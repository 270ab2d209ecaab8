// The coordinate grids in the recompute-redraw cycle: a component of the
// engine that draws, through the hooks of the sky charts, the
// altitude–azimuth grid, the polar grids, the overview's frame and grid
// (frame layer) and the ecliptic and the equatorial grid with its labels
// (grids layer). The equatorial grid is projected anew for each drawing.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "engine/component.h"
#include "chart/equator_grid.h"

namespace sdro {

class tgrids_component final : public tcomponent {
 public:
  static constexpr std::string_view kName = "grids";
  std::string_view name() const override { return kName; }

  /// Adds the drawing to the hooks of the sky charts.
  void initialise(tengine& engine) override;

  /// The equatorial grid of the last drawing.
  const tgradnetz& equator_grid() const { return grid_; }

 private:
  tgradnetz grid_;
};

/// Adds the component to an engine (after the sky chart component, before
/// initialisieren).
void add_grids_component(tengine& engine);

}  // namespace sdro
