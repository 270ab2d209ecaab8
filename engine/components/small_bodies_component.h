// The asteroids and comets in the recompute-redraw cycle: the element
// tables and object configurations (the files of the configuration record),
// the active lists the chart shows (the single object of the configuration
// or the displayed entries of the object configuration), their places for
// every new instant in the catalogue container's slots, and their names for
// the drawing, the track recording and the information window.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "elements/element_tables.h"
#include "elements/object_configuration.h"
#include "engine/component.h"

namespace sdro {

class tengine;

/// At most this many asteroids (comets) are displayed at once.
inline constexpr std::size_t kMaxDisplayedSmallBodies = 1600;

class tsmall_bodies_component final : public tcomponent {
 public:
  static constexpr std::string_view kName = "small bodies";
  std::string_view name() const override { return kName; }

  /// Loads the element files and object configurations the configuration
  /// names and makes the active lists; hands the names to the drawing.
  void initialise(tengine& engine) override;
  /// planetoiden / kometen: the files again; aktive_kleinkoerper: the active
  /// lists from the single element sets or the object configurations.
  void apply(tengine& engine, tapply_step step) override;
  /// The places of the active objects for the instant.
  void compute_positions(tengine& engine) override;

  Planetoidentabelle& asteroid_table() { return asteroid_table_; }
  Kometentabelle& comet_table() { return comet_table_; }
  const Planetoidentabelle& asteroid_table() const { return asteroid_table_; }
  const Kometentabelle& comet_table() const { return comet_table_; }
  tasteroid_configuration& asteroid_configuration() { return asteroid_configuration_; }
  tcomet_configuration& comet_configuration() { return comet_configuration_; }
  const std::vector<tasteroid_elements>& active_asteroids() const { return active_asteroids_; }
  const std::vector<tcomet_elements>& active_comets() const { return active_comets_; }

  /// Makes these the objects on the chart (at most 1600 of each kind; the
  /// rest is left out) and marks the positions for recomputing.
  void set_active(tengine& engine, std::vector<tasteroid_elements> asteroids, std::vector<tcomet_elements> comets);
  /// Changes one kind only.
  void set_active_asteroids(tengine& engine, std::vector<tasteroid_elements> asteroids) {
    set_active(engine, std::move(asteroids), active_comets_);
  }
  void set_active_comets(tengine& engine, std::vector<tcomet_elements> comets) {
    set_active(engine, active_asteroids_, std::move(comets));
  }
  /// The active lists from the configuration record: the single object of
  /// `planetoid` / `komet` when `einplanetoid` / `einkomet` is set (none
  /// for "Kein Planetoid" / "Kein Komet"), else the displayed entries of the
  /// object configuration.
  void activate_from_configuration(tengine& engine);
  /// Adds the entries of an element file (either kind) to the tables, for
  /// one run of a headless mode. Empty on success, else the message.
  std::string add_element_file(const std::filesystem::path& file);
  /// Shows exactly the named objects (by name or number); the message
  /// names the first name that is found in neither table.
  std::string show(tengine& engine, const std::vector<std::string>& names);

 private:
  void load_asteroids(const tengine& engine);
  void load_comets(const tengine& engine);

  Planetoidentabelle asteroid_table_;
  Kometentabelle comet_table_;
  tasteroid_configuration asteroid_configuration_;
  tcomet_configuration comet_configuration_;
  std::vector<tasteroid_elements> active_asteroids_;
  std::vector<tcomet_elements> active_comets_;
};

void add_small_bodies_component(tengine& engine);
tsmall_bodies_component* small_bodies_component(const tengine& engine);

/// "Kein Planetoid" / "Kein Komet": the names of no single object.
inline constexpr std::string_view kNoAsteroid = "Kein Planetoid";
inline constexpr std::string_view kNoComet = "Kein Komet";

}  // namespace sdro
