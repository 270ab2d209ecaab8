// The solar-eclipse map in the recompute-redraw cycle: a component of the
// engine that claims chart kind 214 and draws, over the Earth map's
// background, the eclipse the solar-eclipse component keeps.
//
// The kept eclipse is drawn while it still answers the chart: after
// "&Datum übernehmen" (`reuse_track`), or while the place, the filter and
// the theories are those it was found for and the chart's instant lies
// between the instant its search started from and a day after its last
// moment (a new search from there finds the same eclipse). Otherwise the map
// searches anew from the chart's instant (bounded by the lunation limit, a
// fraction of a second); the commands search beforehand in the running
// window, so the map then only draws.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "engine/component.h"
#include "ephem/theory_selection.h"

namespace sdro {

class tengine;
class tsolar_eclipse_component;

class teclipse_map_component final : public tcomponent {
 public:
  static constexpr std::string_view kName = "eclipse map";
  std::string_view name() const override { return kName; }

  bool draws(int kartenart, int kartenunterart) const override;
  void draw(tengine& engine, Zeichenflaeche& chart) override;

  /// Makes the kept eclipse answer the chart, searching when it does not;
  /// true when an eclipse is known.
  bool search(tengine& engine);
  /// Whether the kept eclipse answers the chart as it is (no search needed).
  bool answers(const tengine& engine);

 private:
  bool still_valid(const tengine& engine, const tsolar_eclipse_component& found);

  double seen_mjd_ = 0.0;  ///< first track moment of the search the settings below belong to
  int filter_ = -1;
  ttheoriewahl theorie_{};
};

/// Adds the component to an engine (after the Earth-map component; it adds
/// the solar-eclipse component when the engine has none).
void add_eclipse_map_component(tengine& engine);
/// The engine's eclipse-map component, if it has one.
teclipse_map_component* eclipse_map_component(const tengine& engine);

}  // namespace sdro
