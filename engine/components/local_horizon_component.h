// The local horizon in the recompute-redraw cycle: a component of the engine
// that draws the profile of the local horizon (`lokalerhorizont`,
// `horizontprofil`) on the horizon chart, after the solar-system bodies.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "engine/component.h"

namespace sdro {

class tlocal_horizon_component final : public tcomponent {
 public:
  static constexpr std::string_view kName = "local horizon";
  std::string_view name() const override { return kName; }

  /// Adds the drawing to the hooks of the sky charts.
  void initialise(tengine& engine) override;
};

/// Adds the component to an engine (after the sky chart component, before
/// initialisieren).
void add_local_horizon_component(tengine& engine);

}  // namespace sdro
