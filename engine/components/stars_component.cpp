// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/components/stars_component.h"

#include "engine/engine.h"
#include "astro/derived_fields.h"
#include "astro/instant.h"
#include "astro/chart_kind.h"
#include "astro/file_io.h"

namespace sdro {

bool tstars_component::create(tengine& engine, bool check_year) {
  tsettings& settings = engine.settings();
  const tconfig_members& k = engine.config();
  tstars_setup setup;
  setup.data_directory = engine.data_directory();
  setup.level = settings.level;
  setup.check_year = check_year;
  setup.useaberrat = k.useaberrat;
  setup.azimut = settings.azimut;
  setup.latin = k.lateinisch;
  // A folder counts as writable only when the engine allows rewriting the catalogues, no
  // kProtectedDataMarker file lies in it and folder_is_writable agrees; the error_code form of
  // exists means a failed check reads as "no marker" instead of throwing.
  setup.folder_writable = [&engine](const std::filesystem::path& folder) {
    std::error_code ec;
    return engine.may_rewrite_catalogues() && !std::filesystem::exists(folder / kProtectedDataMarker, ec) &&
           folder_is_writable(folder);
  };
  // Captures `this`, so the setup must not outlive the component; the notice is passed on only if
  // a handler is set when the refresh runs.
  setup.on_refresh = [this] {
    if (on_refresh_notice) on_refresh_notice();
  };
  // The year check is that of the computer's clock: the caches are renewed
  // on the first start in a new calendar year.
  tzeitort z = engine.zeitort();
  // z is a copy: with the year check it takes the clock's instant, so the reload compares against
  // the current year, while the engine's own instant stays untouched.
  if (check_year) {
    instant_from_clock(z, engine.clock().now());
  }
  update_derived_fields(z, k.uselast);
  const tstars_status status = catalogue_.reload(setup, z);
  // Set on every creation, so a successful recreate clears an earlier failure.
  failed_ = status != tstars_status::ok;
  if (failed_) {
    const tfatal_message m = catalogue_fatal_message(status, setup.data_directory, catalogue_.damaged_record());
    engine.messages().show(m.text, m.caption, tmessage_icon::error);
    return false;
  }
  // The catalogue may settle on another level than requested; the settings take it back, and the
  // star limit is capped at ten times the level (level 6: a limit of 75 becomes 60).
  settings.level = catalogue_.level();
  if (k.grenzgroessesterne > settings.level * 10) engine.config().grenzgroessesterne = settings.level * 10;
  // prepare compares later instants with this one to decide on renewing the places of date.
  precessed_for_ = z;
  return true;
}

void tstars_component::initialise(tengine& engine) { create(engine, true); }

void tstars_component::recreate(tengine& engine) {
  // Only a successful recreation asks for new positions; after a failure the message has been
  // shown and failed() is true.
  if (create(engine, false)) engine.flags().positionenneu = true;
}

void tstars_component::apply(tengine& engine, tapply_step step) {
  // Names and azimuth origin change only in the settings step; an unloaded catalogue ignores every
  // step.
  if (!catalogue_.loaded() || step != tapply_step::einstellungen) return;
  catalogue_.set_latin_names(engine.config().lateinisch);
  catalogue_.set_azimuth_origin(engine.settings().azimut);
}

void tstars_component::prepare(tengine& engine) {
  if (!catalogue_.loaded()) return;
  const tzeitort& z = engine.zeitort();
  // precession_due judges from the praezession setting and both instants; only on a renewal does
  // precessed_for_ move on.
  if (precession_due(engine.config().praezession, precessed_for_, z)) {
    catalogue_.set_reprecess(true);
    precessed_for_ = z;
  }
  catalogue_.set_azimuth_origin(engine.settings().azimut);
  catalogue_.SetDateAndPlace(z, engine.config().useaberrat, true);
}

void tstars_component::compute_positions(tengine& engine) {
  // may_rebuild comes from the engine's compute_positions_step; while it is false the stars keep
  // their last positions.
  if (!catalogue_.loaded() || !engine.star_selection().may_rebuild) return;
  tconfig_members& k = engine.config();
  const toptional_data& files = engine.optional_data();
  zone_catalogue_in_use_ = UseZoneCatalogue(k.kartenart == ka_zoom, files.sao, files.ppm, k.zoomkarte[2],
                                            engine.settings().use_complete_sao,
                                            engine.flags().animationlaeuft, k.ppm);
  trecompute_request r;
  // After a new instant the engine sets both previous limits to -400, so the whole magnitude band
  // up to the current limit is recomputed.
  r.previous_star_limit = engine.star_selection().last_star_limit;
  r.star_limit = k.grenzgroessesterne;
  r.previous_nebula_limit = engine.star_selection().last_nebula_limit;
  r.nebula_limit = k.grenzgroessenebel;
  r.zone_catalogue_in_use = zone_catalogue_in_use_;
  r.animation_running = engine.flags().animationlaeuft;
  r.figures = k.sternbilder;
  r.boundaries = k.sternbildgrenzen;
  r.milky_way = k.milchstrasse;
  r.outlines = k.nebelumrisse;
  r.progress = on_progress;
  catalogue_.SetPositionsChanged(true);
  catalogue_.RecomputePositions(r);
}

// Static: it reads only configuration and installed files, not the component.
tzone_request tstars_component::zone_request(const tengine& engine) {
  const tconfig_members& k = engine.config();
  const toptional_data& files = engine.optional_data();
  tzone_request r;
  r.data_directory = engine.data_directory();
  r.catalogue = chosen_zone_catalogue(k.ppm, files.sao, files.ppm);
  r.map = {k.zoomkarte[0], k.zoomkarte[1], k.zoomkarte[2]};
  r.limit = k.grenzgroessesao;
  r.useaberrat = k.useaberrat;
  return r;
}

void add_stars_component(tengine& engine) { engine.add_component(std::make_unique<tstars_component>()); }

tstars_component* stars_component(const tengine& engine) {
  // Null when no component has this name or the one found is of another type.
  return dynamic_cast<tstars_component*>(engine.component(tstars_component::kName));
}

}  // namespace sdro
