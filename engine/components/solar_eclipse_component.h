// The last solar eclipse found, kept for the eclipse map and the commands:
// the search object `tSonnenfinsternis` with its track and local result, the
// Julian date of the first track entry of the last eclipse found, and
// whether the next drawing of the map reuses the track ("&Datum übernehmen")
// instead of searching. The search itself runs from the commands, in the
// running window, never inside the recompute.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <functional>
#include <string_view>

#include "engine/component.h"
#include "events/solar_eclipse.h"

namespace sdro {

class tsolar_eclipse_component : public tcomponent {
 public:
  static constexpr std::string_view kName = "solar eclipse";
  std::string_view name() const override { return kName; }

  /// The search options of the engine's settings: theory, `finsternisauswahl`
  /// and the apparent sidereal time (`uselast`); half-width 8 h, step 1 min.
  static tsolar_eclipse_options options_of(const tengine& engine);

  /// Searches the next eclipse from the engine's instant and place (on a
  /// copy: the chart is not touched), cancellable by `keep_going`. On a find
  /// the first track entry's Julian date is remembered.
  bool search(const tengine& engine, std::function<bool(double)> keep_going);

  const tSonnenfinsternis& last() const { return search_; }
  /// Julian date (UT) of the first track entry of the last eclipse found; NaN before any.
  double last_eclipse_jd() const { return last_jd_; }
  /// Whether the instant JD lies within a day of the last eclipse found.
  bool near_last_eclipse(double jd) const { return std::fabs(jd - last_jd_) <= 1.0; }

  /// Set by "&Datum übernehmen": the next drawing of the map uses the kept
  /// track; the map clears it when it has drawn.
  bool reuse_track = false;

 private:
  tSonnenfinsternis search_;
  double last_jd_ = std::nan("");
};

void add_solar_eclipse_component(tengine& engine);
tsolar_eclipse_component* solar_eclipse_component(const tengine& engine);

}  // namespace sdro
