// The Earth map in the recompute-redraw cycle: a component of the engine that
// owns the coastlines and cities ("Sdkg.dat", "Sdkg2.dat") and the Earth
// bitmap they are drawn into once, and draws chart kind 220 and the map
// under the solar-eclipse map (214).
//
// The files are read by the Earth-map loader (load(), which the window runs
// once shortly after its first paint, with notices and the window kept
// working) or, when a map is drawn before that, on first use. The Earth
// bitmap is built at the first drawing after a change of the chart size,
// the colours, `orte` or the data, and released (as "Release Earth Bitmap"
// asks) while another chart kind is drawn.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "chart/earth_map_chart.h"
#include "engine/component.h"
#include "places/earth_map.h"

namespace sdro {

class tengine;

/// What the loader shows while it reads: a notice for the object-name panel
/// (empty when there is nothing new to show), called after every record.
using tearth_map_notice = std::function<void(const std::string& notice)>;

class tearth_map_component final : public tcomponent {
 public:
  static constexpr std::string_view kName = "earth map";
  std::string_view name() const override { return kName; }

  bool draws(int kartenart, int kartenunterart) const override;
  void draw(tengine& engine, Zeichenflaeche& chart) override;
  void before_draw(tengine& engine) override;

  /// The Earth-map loader: reads the two files unless they are loaded,
  /// showing "Lade Erdkarte" and "Lade Städte" every 1500 records. A damaged
  /// or missing file is reported through the engine's messages once and
  /// leaves the map empty. True when a map is loaded afterwards.
  bool load(tengine& engine, const tearth_map_notice& notice = {});
  /// Whether the loader is reading now (the map commands wait meanwhile).
  bool loading() const { return loading_; }
  /// The loaded map, or nothing.
  const tearth_map* map() const { return map_ ? &*map_ : nullptr; }

  /// Loads the map on first use and builds the Earth bitmap when it is out
  /// of date (chart size, colours, `orte`, data).
  void prepare_base(tengine& engine, const tdrawing_tools& tools);
  /// The Earth bitmap (1 × 1 while released or not yet built).
  const QImage& earth_bitmap() const { return base_; }

  /// The scene of the map for the engine's current state (Sun and Moon
  /// from the bodies component).
  tearth_map_scene scene(const tengine& engine, const tdrawing_tools& tools) const;

 private:
  std::optional<tearth_map> map_;
  bool tried_ = false;   ///< the files were read once (successfully or not)
  bool loading_ = false;
  QImage base_{1, 1, QImage::Format_RGB32};
  struct tbase_key {
    int d = 0;
    std::uint32_t sea = 0, cities = 0;
    bool orte = false;
    friend bool operator==(const tbase_key&, const tbase_key&) = default;
  };
  std::optional<tbase_key> built_;  ///< what the Earth bitmap was built for
};

/// Adds the component to an engine (after the bodies component).
void add_earth_map_component(tengine& engine);
/// The engine's Earth-map component, if it has one.
tearth_map_component* earth_map_component(const tengine& engine);

}  // namespace sdro
