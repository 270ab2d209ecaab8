// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/components/bodies_component.h"

#include <memory>

#include "engine/engine.h"
#include "astro/calendar.h"
#include "catalog/stars.h"
#include "engine/components/sky_chart_component.h"

namespace sdro {
namespace {

/// The satellite views record no track.
bool records_on(int kartenart) { return kartenart != 210 && kartenart != 211; }

// Slots not marked valid are skipped; without a name function the points get empty names,
// otherwise the slot index picks the name.
void record_small_bodies(ttrack_list& track, const std::vector<tbody_slot_record>& list,
                         const std::function<std::string(std::size_t)>& name, const tzeitort& z) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i].valid) continue;
    add_track_point(track, {name ? name(i) : std::string(), list[i].ra, list[i].dec, z.year, jd_from_mjd(z.mjd)});
  }
}

}  // namespace

void tbodies_component::initialise(tengine& engine) {
  tsky_chart_component* chart = sky_chart(engine);
  if (!chart) return;
  // The places are stored before drawing, so they match what is drawn for this scene.
  chart->hooks().add(tsky_layer::bodies, "bodies", [this](Zeichenflaeche& s, const tsky_scene& scene) {
    store_body_places(scene, bodies_);
    draw_bodies(s, scene, bodies_, figures_, sources_);
  });
  chart->hooks().add(tsky_layer::after, "orbit track", [this, &engine](Zeichenflaeche& s, const tsky_scene& scene) {
    const truntime_flags& f = engine.flags();
    // With no file open the marks and the kept drawing are dropped, so a file opened later starts
    // from nothing.
    if (!f.bahndateioffen) {
      track_marks_.clear();
      track_layer_.reset();
      return;
    }
    const tzeitort& z = engine.zeitort();
    track_marks_.update(track_, track_mark_rules(scene, z, pluto_shown_));
    // During an animation the layer draws the track, keeping it from step to step; otherwise the
    // kept drawing is reset and all marks are drawn again.
    if (f.animationlaeuft) {
      track_layer_.draw(s, scene, track_, track_marks_, z);
    } else {
      track_layer_.reset();
      tlabel_spacing labels;
      draw_track_marks(s, scene, track_, track_marks_.marks(), z, labels);
    }
  });
}

void tbodies_component::compute_positions(tengine& engine) {
  const tconfig_members& k = engine.config();
  pluto_shown_ = pluto_in_range(k.theorie, engine.zeitort().t);
  bodies_ = compute_bodies(engine.zeitort(), k.theorie, k.useaberrat);
  const truntime_flags& f = engine.flags();
  // Recording needs a running animation, an open file and a chart kind other than 210 and 211.
  if (f.animationlaeuft && f.bahndateioffen && records_on(k.kartenart)) record(engine);
}

void tbodies_component::record(const tengine& engine) {
  const tzeitort& z = engine.zeitort();
  const double jd = jd_from_mjd(z.mjd);
  // Only the last point's Julian date is compared, so a second cycle at the same instant adds
  // nothing, but a return to an earlier instant records again.
  if (!track_.empty() && track_.object(track_.count() - 1)->jd == jd) return;
  const ttrack_file_settings& o = engine.config().bahndatei;
  for (tkoerper body : kBodies) {
    const tbody_drawing_data& d = bodies_[body];
    // A body is recorded only when the bahndatei block selects it and its computed place is valid.
    if (!o.objekte[body] || !d.valid) continue;
    add_track_point(track_, {std::string(body_name(body)), d.ra, d.dec, z.year, jd});
  }
  tstars* stars = tsky_chart_component::catalogue(engine);
  // Without the star catalogue only the bodies above are recorded, never asteroids or comets.
  if (!stars) return;
  if (o.objekte[asteroid_slot]) record_small_bodies(track_, stars->asteroids(), sources_.asteroid_name, z);
  if (o.objekte[comet_slot]) record_small_bodies(track_, stars->comets(), sources_.comet_name, z);
}

void add_bodies_component(tengine& engine) { engine.add_component(std::make_unique<tbodies_component>()); }

tbodies_component* bodies_component(const tengine& engine) {
  // The result is null when the component under this name is not a tbodies_component.
  return dynamic_cast<tbodies_component*>(engine.component(tbodies_component::kName));
}

void clear_satellite_track(const tengine& engine) {
  if (tbodies_component* b = bodies_component(engine)) b->satellite_track().clear();
}

}  // namespace sdro
