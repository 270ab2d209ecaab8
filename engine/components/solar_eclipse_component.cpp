// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/components/solar_eclipse_component.h"

#include <memory>
#include <utility>

#include "astro/calendar.h"
#include "engine/engine.h"

namespace sdro {

// Copies the three settings the search depends on (theory, `finsternisauswahl`, `uselast`) into a
// fresh options record; every other field keeps the default of tsolar_eclipse_options.
tsolar_eclipse_options tsolar_eclipse_component::options_of(const tengine& engine) {
  const tconfig_members& k = engine.config();
  tsolar_eclipse_options o;
  o.selection = k.theorie;
  o.filter = k.finsternisauswahl;
  o.apparent_sidereal_time = k.uselast;
  return o;
}

bool tsolar_eclipse_component::search(const tengine& engine, std::function<bool(double)> keep_going) {
  tsolar_eclipse_options o = options_of(engine);
  o.keep_going = std::move(keep_going);
  // Cleared before the search, whether or not it finds anything, so the next map drawing does not
  // reuse a track kept for an earlier eclipse.
  reuse_track = false;
  if (!search_.SearchEclipse(o, engine.zeitort())) return false;
  // Only a successful search moves last_jd_; a failed or cancelled one leaves the previous date
  // (NaN before any find).
  last_jd_ = jd_from_mjd(search_.track().front().mjd);
  return true;
}

void add_solar_eclipse_component(tengine& engine) {
  engine.add_component(std::make_unique<tsolar_eclipse_component>());
}

tsolar_eclipse_component* solar_eclipse_component(const tengine& engine) {
  return dynamic_cast<tsolar_eclipse_component*>(engine.component(tsolar_eclipse_component::kName));
}

}  // namespace sdro
