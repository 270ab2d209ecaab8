// The meteor showers in the recompute-redraw cycle: a component of the
// engine that reads "meteore.csv" of the data directory at start-up (the
// built-in shower without it), bounds `nmeteor` by the number of showers
// and draws the selected shower's radiant on the sky charts.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "catalog/meteor_showers.h"
#include "engine/component.h"

namespace sdro {

class tmeteor_component final : public tcomponent {
 public:
  static constexpr std::string_view kName = "meteor showers";
  std::string_view name() const override { return kName; }

  /// Reads the file and adds the radiant to the hooks of the sky charts. A
  /// refused file is reported (the message names the line) and the list
  /// holds the built-in shower; the file itself is left alone.
  void initialise(tengine& engine) override;

  const tmeteorliste& showers() const { return showers_; }
  /// The selected shower (`nmeteor`, 1-based), or nothing.
  const tmeteorstrom* selected(int nmeteor) const;

 private:
  tmeteorliste showers_;
};

/// Adds the component to an engine (after the sky chart component, before
/// initialisieren).
void add_meteor_component(tengine& engine);
/// The engine's meteor-shower component, if it has one.
const tmeteor_component* meteor_showers(const tengine& engine);

}  // namespace sdro
