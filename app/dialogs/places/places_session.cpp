// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/places/places_session.h"

#include "engine/components/earth_map_component.h"
#include "engine/engine.h"
#include "astro/instant.h"
#include "astro/language.h"

namespace sdro {

tmessage_service& tplaces_session::messages() { return engine_.messages(); }

// The zone is taken from the chart's own place, so this is now_at applied to the engine's current
// zeitort.
tclock_reading tplaces_session::today() const { return now_at(engine_.zeitort()); }

tclock_reading tplaces_session::now_at(const tzeitort& place) const {
  // The place is copied so the caller's record keeps its fields. Only the civil date and local
  // time are read back after instant_from_clock has filled the copy from the engine clock's
  // reading.
  tzeitort z = place;
  instant_from_clock(z, engine_.clock().now());
  return {z.day, z.month, z.year, z.local_time};
}

Orttabelle& tplaces_session::locations() {
  const std::string& remembered = engine_.config().ort_dateiname;
  // A reload happens when no load was tried yet, or when the configuration's file name differs
  // from the one the list was last loaded for. The flag is set even when the load fails, so a
  // failing file is not tried again until the configuration names another one.
  if (!locations_tried_ || remembered != remembered_) {
    locations_tried_ = true;
    remembered_ = remembered;
    // The load result is ignored here, so this implicit load never shows a message. An empty
    // configured name falls back to "Orte.csv" in the data directory.
    locations_.Neuedateiladen(remembered.empty() ? engine_.data_file("Orte.csv").string() : remembered, 0);
  }
  return locations_;
}

std::string tplaces_session::location_file() const {
  // An empty list reports no file name, even if a load of some file was tried.
  return locations_.empty() ? std::string() : locations_.Ortdateiname();
}

bool tplaces_session::load_locations(const std::string& file) {
  locations();  // the first load stays the first
  const tlocation_load r = locations_.Neuedateiladen(file, 0);
  if (!r.ok) {
    messages().show(r.message, r.caption, tmessage_icon::error);
    return false;
  }
  // The configuration and remembered_ get the same name, so the next locations() call sees no
  // change and does not reload over this file.
  engine_.config().ort_dateiname = remembered_ = file;
  return true;
}

const tearth_map* tplaces_session::earth_map() {
  // The Earth map's own copy when the engine keeps one (loaded at most once).
  if (tearth_map_component* c = earth_map_component(engine_)) {
    c->load(engine_);
    return c->map();
  }
  // map_tried_ makes a failing read show its message only once; later calls return nullptr without
  // a message.
  if (!map_tried_) {
    map_tried_ = true;
    tearth_map_load r = read_earth_map(engine_.data_directory());
    if (r.ok) {
      map_ = std::make_unique<tearth_map>(std::move(r.map));
    } else {
      messages().show(r.message, kProgramCaption, tmessage_icon::error);
    }
  }
  return map_.get();
}

bool tplaces_session::set_home(const tzeitort& z) {
  // The caption names the home place as it is before any change.
  const std::string caption = std::string(sdro::tr("Heimatort: ", "Home Location: ")) + engine_.settings().home.name;
  if (!messages().ask_yes_no(sdro::tr("Aktuellen Ort als Heimatort neu festlegen?",
                                "Define current settings as new Home Location?"),
                             caption, tmessage_icon::question)) {
    return false;
  }
  engine_.settings().home = home_from(z);
  write_home(engine_.ini(), engine_.settings().home);
  // The new home is always written into the in-memory ini. It is saved to disk only when a
  // settings path exists. A failed save only warns, and true is still returned.
  if (!engine_.settings_path().empty() && !engine_.ini().save(engine_.settings_path())) {
    messages().show(engine_.settings_path().string() +
                        std::string(sdro::tr(" kann nicht geschrieben werden.", " cannot be written.")),
                    kProgramCaption, tmessage_icon::warning);
  }
  return true;
}

void tplaces_session::return_home(tzeitort& z) const { set_place(z, engine_.settings().home); }

}  // namespace sdro
