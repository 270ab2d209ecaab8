// The Earth satellites in the recompute-redraw cycle: a component of the
// engine that owns the satellite table, loads the element file the
// configuration names (the built-in set when it gives none), computes every
// shown satellite into its result record of the catalogue container for
// each new instant, and gives the drawing of the bodies the satellites'
// names and whether they may be shown.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>

#include "astro/enums.h"
#include "catalog/body_records.h"
#include "engine/component.h"
#include "engine/status_line.h"
#include "satellites/satellite_table.h"
#include "satellites/satellite_view.h"

namespace sdro {

class tengine;
struct tzeitort;

class tsatellites_component final : public tcomponent {
 public:
  static constexpr std::string_view kName = "satellites";
  std::string_view name() const override { return kName; }

  /// Loads the configured file; hands names and permission to the bodies.
  void initialise(tengine& engine) override;
  /// At the step `satelliten`: loads the file the configuration names.
  void apply(tengine& engine, tapply_step step) override;
  /// The shown satellites at the instant.
  void compute_positions(tengine& engine) override;

  const tsatellite_table& table() const { return table_; }

  /// Opens an element file chosen by the user. A file with sets replaces the
  /// table, becomes `tledateiname` and every satellite is shown; a file
  /// without sets is reported (error box) and changes nothing; damaged sets
  /// are reported as a warning. True when the table was replaced.
  bool open_file(tengine& engine, const std::filesystem::path& file);

  /// Whether satellites may be shown at the engine's instant: some set's
  /// epoch lies within `satellitentage` days (`satellitenerlaubt`).
  bool allowed(const tengine& engine) const;

  /// The satellite the status line follows (−1: none); a new file ends it.
  void follow(int index) { followed_ = index; }
  int followed() const { return followed_; }
  /// The panel of the followed satellite: its name and where it is.
  void status(const tengine& engine, tstatuszeile& line) const override;

 private:
  /// Reads the configured file without report; the built-in set when it
  /// gives none (and `tledateiname` becomes the data directory's "*.tle").
  void load_configured(tengine& engine);
  tsatellite_table table_;
  int followed_ = -1;
};

/// The text field of a followed satellite: "  Ungültige Bahnelemente." /
/// "  Invalid orbital Elements." for a record that is not valid, else a
/// blank, the range, height, sub-satellite point and lighting.
std::string followed_satellite_text(const tsatellite_record& r);

/// The tracking panel of a followed satellite on a chart of kind `kartenart`
/// (`kartenunterart`), azimuths counted as `azimut`: the name always; α and
/// δ on the horizon chart (sub-kind 0); altitude and azimuth there and on the
/// Earth map; the text field on both, or alone when the record is not valid.
tverfolgung followed_satellite_panels(const std::string& name, const tsatellite_record& r,
                                      int kartenart, int kartenunterart, tazimutzaehlung azimut);

/// How the engine's instant and place observe satellites.
tview_settings view_settings_of(const tzeitort& z, int satellitentage);

/// The result record of a satellite view (azimuth from south).
tsatellite_record satellite_record_of(const tsatellite_view& v);

/// Adds the component to an engine (after the bodies component).
void add_satellites_component(tengine& engine);
/// The engine's satellite component, if it has one.
tsatellites_component* satellites_component(const tengine& engine);

}  // namespace sdro
