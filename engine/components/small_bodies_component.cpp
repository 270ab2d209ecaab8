// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/components/small_bodies_component.h"

#include <memory>

#include "astro/constants.h"
#include "astro/topocentric.h"
#include "catalog/sky_places.h"
#include "catalog/stars.h"
#include "chart/bodies/draw_bodies.h"
#include "elements/small_body_place.h"
#include "engine/components/bodies_component.h"
#include "engine/components/sky_chart_component.h"
#include "engine/components/small_body_sun.h"
#include "engine/engine.h"
#include "ephem/physical_ephemeris.h"

namespace sdro {
namespace {

// An empty name is rejected before the filesystem is asked. The error_code overload makes a
// failing check return false instead of throwing.
bool exists(const std::string& file) {
  std::error_code ec;
  return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

/// The element file of the configuration, else the data directory's default.
std::filesystem::path element_file(const tengine& engine, const std::string& named, std::string_view fallback) {
  // A named file that is missing or not a regular file falls back to the data directory's default
  // without any message.
  return exists(named) ? std::filesystem::path(named) : engine.data_file(fallback);
}

// The list is truncated to its first kMaxDisplayedSmallBodies entries, so 2000 entries keep
// entries 0 to 1599.
template <class R>
void limit(std::vector<R>& list) {
  if (list.size() > kMaxDisplayedSmallBodies) list.resize(kMaxDisplayedSmallBodies);
}

/// The single element set of the configuration, when it names an object.
template <class R, class Decode, class Fault>
std::optional<R> single_object(const std::uint8_t* bytes, std::size_t size, Decode decode, Fault fault) {
  auto r = decode(std::string_view(reinterpret_cast<const char*>(bytes), size));
  // The result is rejected when decoding fails, the name is empty, or the fault check returns any
  // text. An empty record therefore yields nothing, and the caller keeps the configured list.
  if (!r || r->name.empty() || !fault(*r).empty()) return std::nullopt;
  return r;
}

/// The slot of one small body: the topocentric place, the horizontal
/// direction, the distance and the magnitude.
void fill_slot(const tzeitort& z, const thorizon_frame& frame, const tsmall_body_place& p, double magnitude,
               tbody_slot_record& r) {
  // The slot is reset first, so when the place is invalid nothing from an earlier instant remains
  // in it.
  r = tbody_slot_record{};
  if (!p.valid) return;
  // The place is corrected from geocentric to topocentric using the observer's geocentric
  // latitude, the sidereal time and the geocentric distance, with the Earth radius in AU.
  const ttopocentric top = topocentric_place(p.ra, p.dec, p.distance, z.geocentric_latitude, z.sidereal_time,
                                             z.geocentric_distance, kEarthRadiusAu);
  r.valid = true;
  r.ra = top.ra;
  r.dec = top.dec;
  // The distance stays geocentric, while ra and dec are topocentric.
  r.distance = p.distance;
  r.magnitude = magnitude;
  // The horizontal direction is taken from the unit vector of the topocentric place.
  const thorizontal_place h = horizontal_place(polar_to_cartesian(top.ra, top.dec, 1.0), frame);
  r.altitude = h.altitude;
  r.sin_azimuth = h.sin_azimuth;
  r.cos_azimuth = h.cos_azimuth;
}

}  // namespace

// Both tables and configurations must be loaded before activation, because activation copies their
// displayed lists. The name callbacks capture this component and return an empty name for any
// index outside the active lists.
void tsmall_bodies_component::initialise(tengine& engine) {
  load_asteroids(engine);
  load_comets(engine);
  activate_from_configuration(engine);
  if (tbodies_component* bodies = bodies_component(engine)) {
    bodies->sources().asteroid_name = [this](std::size_t i) {
      return i < active_asteroids_.size() ? active_asteroids_[i].name : std::string();
    };
    bodies->sources().comet_name = [this](std::size_t i) {
      return i < active_comets_.size() ? active_comets_[i].name : std::string();
    };
  }
}

void tsmall_bodies_component::apply(tengine& engine, tapply_step step) {
  // The steps act independently. Reloading a file only refreshes the table and its configuration,
  // and the active lists change only with the aktive_kleinkoerper step.
  if (step == tapply_step::planetoiden) load_asteroids(engine);
  if (step == tapply_step::kometen) load_comets(engine);
  if (step == tapply_step::aktive_kleinkoerper) activate_from_configuration(engine);
}

void tsmall_bodies_component::load_asteroids(const tengine& engine) {
  const tconfig_members& k = engine.config();
  asteroid_table_.Neuedateiladen(element_file(engine, k.pldateiname, "planeten.csv"), false, 0);
  // When the object configuration cannot be read, every entry of the table is displayed and the
  // second member is left empty.
  if (auto c = read_asteroid_configuration(k.plkonfiguration)) {
    asteroid_configuration_ = std::move(*c);
  } else {
    asteroid_configuration_ = {asteroid_table_.entries(), {}};
  }
}

void tsmall_bodies_component::load_comets(const tengine& engine) {
  const tconfig_members& k = engine.config();
  comet_table_.Neuedateiladen(element_file(engine, k.kodateiname, "kometen.csv"), false, 0);
  if (auto c = read_comet_configuration(k.kokonfiguration)) {
    comet_configuration_ = std::move(*c);
  } else {
    comet_configuration_ = {comet_table_.entries(), {}};
  }
}

void tsmall_bodies_component::activate_from_configuration(tengine& engine) {
  const tconfig_members& k = engine.config();
  // These are copies, so a single object replacing them leaves the object configuration unchanged.
  std::vector<tasteroid_elements> asteroids = asteroid_configuration_.displayed;
  std::vector<tcomet_elements> comets = comet_configuration_.displayed;
  // A single object only when the record names one; an empty record (a
  // fresh configuration) leaves the object configuration's list.
  if (k.einplanetoid) {
    if (auto a = single_object<tasteroid_elements>(k.planetoid.data(), k.planetoid.size(), decode_asteroid_record,
                                                   asteroid_fault)) {
      // A valid single record replaces the whole list. Its "no object" name leaves the list empty.
      asteroids.clear();
      if (a->name != kNoAsteroid) asteroids.push_back(std::move(*a));
    }
  }
  if (k.einkomet) {
    if (auto c = single_object<tcomet_elements>(k.komet.data(), k.komet.size(), decode_comet_record, comet_fault)) {
      comets.clear();
      if (c->name != kNoComet) comets.push_back(std::move(*c));
    }
  }
  set_active(engine, std::move(asteroids), std::move(comets));
}

void tsmall_bodies_component::set_active(tengine& engine, std::vector<tasteroid_elements> asteroids,
                                         std::vector<tcomet_elements> comets) {
  // Each kind is truncated to 1600 before it is stored. The flag then makes the next cycle
  // recompute the positions.
  limit(asteroids);
  limit(comets);
  active_asteroids_ = std::move(asteroids);
  active_comets_ = std::move(comets);
  engine.flags().positionenneu = true;
}

std::string tsmall_bodies_component::add_element_file(const std::filesystem::path& file) {
  return sdro::add_element_file(file, asteroid_table_, comet_table_);
}

// The asteroid table is searched first, so a name found in both tables counts as an asteroid. The
// first unknown name is returned and the active lists are left as they were. An empty list of
// names clears both kinds.
std::string tsmall_bodies_component::show(tengine& engine, const std::vector<std::string>& names) {
  std::vector<tasteroid_elements> asteroids;
  std::vector<tcomet_elements> comets;
  for (const std::string& n : names) {
    if (const tasteroid_elements* a = asteroid_table_.find(n)) {
      asteroids.push_back(*a);
    } else if (const tcomet_elements* c = comet_table_.find(n)) {
      comets.push_back(*c);
    } else {
      return n;
    }
  }
  set_active(engine, std::move(asteroids), std::move(comets));
  return {};
}

// Without a catalogue, the slots are left untouched. Otherwise they are resized to the active
// lists, so slot i belongs to active object i; small_body_info relies on this.
void tsmall_bodies_component::compute_positions(tengine& engine) {
  tstars* stars = tsky_chart_component::catalogue(engine);
  if (!stars) return;
  const tconfig_members& k = engine.config();
  const tzeitort& z = engine.zeitort();
  // The sun reference is computed once per instant and shared by all the bodies.
  const tsun_reference sun = small_body_sun(k.theorie, z.t);
  const thorizon_frame& frame = stars->horizon();
  auto& asteroid_slots = stars->asteroids();
  asteroid_slots.resize(active_asteroids_.size());
  for (std::size_t i = 0; i < active_asteroids_.size(); ++i) {
    const tasteroid_elements& e = active_asteroids_[i];
    const tsmall_body_place p = asteroid_apparent(e, z.t, sun, k.useaberrat);
    fill_slot(z, frame, p, minor_body_magnitude(e.h, e.g, p.sun_distance, p.distance, p.phase_angle),
              asteroid_slots[i]);
  }
  auto& comet_slots = stars->comets();
  comet_slots.resize(active_comets_.size());
  for (std::size_t i = 0; i < active_comets_.size(); ++i) {
    const tcomet_elements& c = active_comets_[i];
    const tsmall_body_place p = comet_apparent(c, z.t, sun, k.useaberrat);
    fill_slot(z, frame, p, comet_magnitude(c.m0, c.n, p.sun_distance, p.distance), comet_slots[i]);
  }
}

void add_small_bodies_component(tengine& engine) { engine.add_component(std::make_unique<tsmall_bodies_component>()); }

tsmall_bodies_component* small_bodies_component(const tengine& engine) {
  return dynamic_cast<tsmall_bodies_component*>(engine.component(tsmall_bodies_component::kName));
}

}  // namespace sdro
