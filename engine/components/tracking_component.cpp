// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/components/tracking_component.h"

#include <memory>

#include "astro/horizontal.h"
#include "catalog/stars.h"
#include "engine/components/bodies_component.h"
#include "engine/components/satellites_component.h"
#include "engine/components/sky_chart_component.h"
#include "engine/engine.h"
#include "events/moon_phases.h"

namespace sdro {
namespace {

/// The entry of a list the tracked object names: its index while the
/// designation still matches, else the first entry with the designation.
template <class List>
const typename List::value_type* entry_of(const List& list, const ttracked& t) {
  // The conversion happens first, but i is used only after t.index >= 0 has been checked.
  const auto i = static_cast<std::size_t>(t.index);
  // Fast path: the stored index still holds the same designation, e.g. a star remembered at entry
  // 12 is still entry 12.
  if (t.index >= 0 && i < list.size() && list[i].designation == t.designation) return &list[i];
  // Otherwise the first entry with the designation, so the object is found again after the list
  // was rebuilt in another order; null when it is gone, which leaves the place nameless.
  for (const auto& e : list) {
    if (e.designation == t.designation) return &e;
  }
  return nullptr;
}

void set_horizontal(ttracked_place& p, const tzeitort& z) {
  // Always computed with the south origin; the user's azimuth origin is passed to tracking_panels
  // in status.
  const thorizontal h = equatorial_to_horizontal(z, azimutSued, p.ra, p.dec);
  p.altitude = h.altitude;
  p.azimuth = h.azimuth;
}

/// A star or deep-sky object at its place of date.
ttracked_place fixed_place(std::string name, double ra, double dec, int magnitude_hundredths, const tzeitort& z) {
  ttracked_place p;
  p.name = std::move(name);
  // `valid` keeps its default here; only bodies copy it from the drawing data.
  p.kind = ttracked_class::fixed;
  p.ra = ra;
  p.dec = dec;
  set_horizontal(p, z);
  p.text = fixed_tracking_text(magnitude_hundredths);
  return p;
}

}  // namespace

void ttracking_component::follow(tengine& engine, ttracked t) {
  tracked_ = std::move(t);
  // Following a body, star or deep-sky object ends following a satellite.
  if (tsatellites_component* s = satellites_component(engine)) s->follow(-1);
}

void ttracking_component::follow_body(tengine& engine, tkoerper body) {
  follow(engine, {ttracked::tkind::body, body, {}});
}

void ttracking_component::follow_star(tengine& engine, int index) {
  const tstars* stars = tsky_chart_component::catalogue(engine);
  // Without a catalogue or with an index out of range nothing changes; the previous object stays
  // followed.
  if (!stars || index < 0 || static_cast<std::size_t>(index) >= stars->stars().size()) return;
  // The designation is kept so entry_of can find the star again in a rebuilt list.
  follow(engine, {ttracked::tkind::star, index, stars->stars()[static_cast<std::size_t>(index)].designation});
}

void ttracking_component::follow_nebula(tengine& engine, int index) {
  const tstars* stars = tsky_chart_component::catalogue(engine);
  if (!stars || index < 0 || static_cast<std::size_t>(index) >= stars->nebulae().size()) return;
  follow(engine, {ttracked::tkind::nebula, index, stars->nebulae()[static_cast<std::size_t>(index)].designation});
}

ttracked_place tracked_place(const tengine& engine, const ttracked& t) {
  ttracked_place p;
  const tzeitort& z = engine.zeitort();
  switch (t.kind) {
    case ttracked::tkind::none:
      break;
    case ttracked::tkind::body: {
      const tbodies_component* bodies = bodies_component(engine);
      // No bodies component or an index outside 0..kBodyCount-1 leaves p empty, so status keeps
      // "Kein Objekt".
      if (!bodies || t.index < 0 || t.index >= kBodyCount) break;
      const tbody_drawing_data& d = bodies->bodies()[static_cast<std::size_t>(t.index)];
      p.name = std::string(body_name(t.index));
      // Validity and place are those of the last cycle's drawing data, not recomputed here.
      p.valid = d.valid;
      p.ra = d.ra;
      p.dec = d.dec;
      set_horizontal(p, z);
      // The Moon shows its age at the instant; every other body its magnitude.
      p.text = t.index == mond ? moon_tracking_text(MoonAge(z)) : body_tracking_text(d.magnitude);
      break;
    }
    case ttracked::tkind::star: {
      const tstars* stars = tsky_chart_component::catalogue(engine);
      if (const tsternrecord* s = stars ? entry_of(stars->stars(), t) : nullptr) {
        // Stars use their apparent place, deep-sky objects below their place of date.
        p = fixed_place(s->designation, s->ra_apparent, s->dec_apparent, s->magnitude, z);
      }
      break;
    }
    case ttracked::tkind::nebula: {
      const tstars* stars = tsky_chart_component::catalogue(engine);
      if (const tnebelrecord* n = stars ? entry_of(stars->nebulae(), t) : nullptr) {
        p = fixed_place(deep_sky_tracking_name(n->designation), n->ra_date, n->dec_date, n->magnitude, z);
      }
      break;
    }
  }
  return p;
}

void ttracking_component::status(const tengine& engine, tstatuszeile& line) const {
  const ttracked_place p = tracked_place(engine, tracked_);
  // An empty name means nothing is followed or the entry was not found.
  if (p.name.empty()) return;  // "Kein Objekt" stays
  const tconfig_members& k = engine.config();
  // The third value tells tracking_panels whether a planet theory other than the own series is
  // selected.
  line.verfolgung = tracking_panels(p, {k.kartenart, k.kartenunterart, k.theorie.planet_theory != theorie_eigen,
                                        engine.settings().azimut});
}

void add_tracking_component(tengine& engine) { engine.add_component(std::make_unique<ttracking_component>()); }

ttracking_component* tracking_component(const tengine& engine) {
  return dynamic_cast<ttracking_component*>(engine.component(ttracking_component::kName));
}

}  // namespace sdro
