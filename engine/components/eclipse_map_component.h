// The solar-eclipse map in the recompute-redraw cycle: a component of the
// engine that claims chart kind 214, searches the next solar eclipse from
// the chart's instant (with the filter `finsternisauswahl`) when the last
// search no longer answers the request, and draws the map over the Earth
// map's background.
//
// A search is reused while the place, the filter and the theories are those
// it ran for and the chart's instant lies between the instant it started
// from and a day after the eclipse's last moment (a new search from there
// would find the same eclipse), so taking an eclipse's date does not search
// again.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string_view>

#include "engine/component.h"
#include "events/solar_eclipse.h"

namespace sdro {

class tengine;

class teclipse_map_component final : public tcomponent {
 public:
  static constexpr std::string_view kName = "eclipse map";
  std::string_view name() const override { return kName; }

  bool draws(int kartenart, int kartenunterart) const override;
  void draw(tengine& engine, Zeichenflaeche& chart) override;

  /// Searches unless the last search still answers; true when an eclipse is known.
  bool search(tengine& engine);
  /// The last search.
  const tSonnenfinsternis& finsternis() const { return finsternis_; }
  /// The Julian date of the first moment of the last eclipse drawn (0 before any).
  double last_drawn_jd() const { return last_drawn_jd_; }
  /// Called before each new moon the search examines (its JD, TT); false cancels.
  /// The window sets it to its running window.
  std::function<bool(double)> keep_going;

 private:
  bool still_valid(const tengine& engine) const;

  tSonnenfinsternis finsternis_;
  int filter_ = -1;
  ttheoriewahl theorie_{};
  double last_drawn_jd_ = 0.0;
};

/// Adds the component to an engine (after the Earth-map component).
void add_eclipse_map_component(tengine& engine);
/// The engine's eclipse-map component, if it has one.
teclipse_map_component* eclipse_map_component(const tengine& engine);

}  // namespace sdro
