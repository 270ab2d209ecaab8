// The object the status line follows when it is not a satellite: a body of
// the solar system (the Sun after start-up), a star or a deep-sky object.
// The component fills the tracking panel from the positions of the last
// cycle; following one of these ends following a satellite and the other
// way round (the satellite component fills the panel after this one).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "astro/bodies.h"
#include "engine/component.h"
#include "engine/tracking_panels.h"

namespace sdro {

class tengine;

/// What is followed.
struct ttracked {
  enum class tkind { none, body, star, nebula };
  tkind kind = tkind::none;
  int index = -1;           ///< tkoerper, or the entry of the star or deep-sky list
  std::string designation;  ///< of a star or deep-sky object: finds it again in a new list
};

class ttracking_component final : public tcomponent {
 public:
  static constexpr std::string_view kName = "tracking";
  std::string_view name() const override { return kName; }

  /// After a successful start-up the Sun is followed.
  void initialise(tengine&) override { tracked_ = {ttracked::tkind::body, sonne, {}}; }
  void status(const tengine& engine, tstatuszeile& line) const override;

  void follow_body(tengine& engine, tkoerper body);
  void follow_star(tengine& engine, int index);
  void follow_nebula(tengine& engine, int index);
  /// Nothing is followed ("Kein Objekt"); a satellite takes over this way.
  void stop() { tracked_ = {}; }
  const ttracked& tracked() const { return tracked_; }


 private:
  void follow(tengine& engine, ttracked t);
  ttracked tracked_;
};

/// An object at the engine's instant, from the positions of the last cycle;
/// the name is empty when nothing is followed or the object is gone.
ttracked_place tracked_place(const tengine& engine, const ttracked& t);

/// Adds the component to an engine (before the satellite component).
void add_tracking_component(tengine& engine);
/// The engine's tracking component, if it has one.
ttracking_component* tracking_component(const tengine& engine);

}  // namespace sdro
