// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/components/satellites_component.h"

#include <cmath>
#include <memory>

#include "astro/calendar.h"
#include "astro/sexagesimal.h"
#include "astro/chart_kind.h"
#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/language.h"
#include "catalog/stars.h"
#include "engine/components/bodies_component.h"
#include "engine/components/sky_chart_component.h"
#include "engine/engine.h"
#include "engine/status_line.h"
#include "engine/tracking_panels.h"
#include "astro/text_format.h"

namespace sdro {

tview_settings view_settings_of(const tzeitort& z, int satellitentage) {
  tview_settings s;
  // The longitude is negated to turn the program's east-negative longitude around. The height is
  // divided by 1000 for the kilometre place.
  s.place = {z.latitude, -z.longitude, z.height / 1000.0};
  s.refraction = z.use_refraction;
  s.temperature = z.temperature;
  s.pressure = z.pressure;
  s.epoch_window_days = satellitentage;
  // The equation of the equinoxes is the product dpsi·cos(obliquity), converted from radians to
  // degrees.
  s.equation_of_equinoxes = z.dpsi_cos_obliquity * kRadToDeg;
  return s;
}

tsatellite_record satellite_record_of(const tsatellite_view& v) {
  tsatellite_record r;
  r.valid = v.valid();
  // An invalid view gives a default record with only valid set, false.
  if (!r.valid) return r;
  r.illuminated = v.illuminated;
  r.ra = v.look.ra;
  r.dec = v.look.dec;
  r.elevation = v.elevation;
  // The azimuth is turned by 180° to count from south: 90 becomes 270, and 270 becomes 450 mod 360
  // = 90.
  r.azimuth = std::fmod(v.look.azimuth + 180.0, 360.0);
  r.range = v.look.range;
  r.range_rate = v.look.range_rate;
  r.shadow_distance = v.shadow.distance_km;
  r.latitude = v.sub.latitude;
  r.longitude = -v.sub.longitude_east;  // east negative, as every longitude of the program
  r.height = v.sub.height_km;
  return r;
}

void tsatellites_component::load_configured(tengine& engine) {
  tconfig_members& k = engine.config();
  // The file is not reread when the configured name is the one already loaded from disk. After the
  // built-in set, the name is reloaded every time.
  if (!k.tledateiname.empty() && k.tledateiname == table_.file_name() && !table_.builtin()) return;
  const ttle_read r = table_.load(k.tledateiname);
  // When the file gives no sets, including an empty name, the built-in set is used, and the
  // configuration then names the built-in file so the next check matches it.
  if (r.sets.empty()) {
    table_.use_builtin(engine.data_file("*.tle").string());
    k.tledateiname = table_.file_name();
  }
}

void tsatellites_component::initialise(tengine& engine) {
  load_configured(engine);
  if (tbodies_component* bodies = bodies_component(engine)) {
    // The bodies component receives callbacks that capture this and the engine, so this component
    // must outlive them. A name beyond the table is empty.
    bodies->sources().satellite_name = [this](std::size_t i) {
      return i < table_.size() ? table_[i].set.name : std::string();
    };
    bodies->sources().satellites_allowed = [this, &engine] { return allowed(engine); };
  }
}

void tsatellites_component::apply(tengine& engine, tapply_step step) {
  if (step == tapply_step::satelliten) load_configured(engine);
}

bool tsatellites_component::allowed(const tengine& engine) const {
  // The check is whether any set's epoch lies within satellitentage days of the instant's Julian
  // date.
  return table_.any_within(jd_from_mjd(engine.zeitort().mjd), engine.config().satellitentage);
}

void tsatellites_component::compute_positions(tengine& engine) {
  tstars* stars = tsky_chart_component::catalogue(engine);
  if (!stars) return;
  std::vector<tsatellite_record>& records = stars->satellites();
  const tconfig_members& k = engine.config();
  const bool on = k.satellitenein && allowed(engine);
  const tview_settings s = view_settings_of(engine.zeitort(), k.satellitentage);
  const double jd = jd_from_mjd(engine.zeitort().mjd);
  // The loop runs over the catalogue's records, not the table. Each record is cleared when
  // satellites are off or not allowed, its index is beyond the table, or it is not selected.
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (!on || i >= table_.size() || !satellite_selected(k, static_cast<long>(i))) {
      records[i] = tsatellite_record{};
      continue;
    }
    records[i] = satellite_record_of(view_satellite(table_[i].model, jd, s));
  }
}

namespace {

// The value is shown with one decimal, trimmed, and with a comma as decimal separator, for example
// "12,5".
std::string one_decimal(double v) { return point_to_comma(format_fixed_trimmed(1, v)); }

}  // namespace

std::string followed_satellite_text(const tsatellite_record& r) {
  if (!r.valid) return std::string(tr("  Ungültige Bahnelemente.", "  Invalid orbital Elements."));
  // The text starts with a blank and gives range, height and the sub-satellite point in kilometres
  // and degrees, then the lighting.
  return " " + one_decimal(r.range) + " km " + std::string(tr(" Flughöhe: ", " Altitude: ")) +
         one_decimal(r.height) + " km " + std::string(tr(" Breite: ", " Latitude: ")) +
         one_decimal(r.latitude) + std::string(tr("° Länge ", "° Longitude ")) + one_decimal(r.longitude) +
         "°" + std::string(r.illuminated ? tr(", beleuchtet ", ", illuminated ") : tr(", unbeleuchtet ", ", eclipsed "));
}

tverfolgung followed_satellite_panels(const std::string& name, const tsatellite_record& r,
                                      int kartenart, int kartenunterart, tazimutzaehlung azimut) {
  ttracked_place p;
  p.name = name;
  p.kind = ttracked_class::satellite;
  p.valid = r.valid;
  p.ra = r.ra;
  p.dec = r.dec;
  p.altitude = r.elevation;
  p.azimuth = r.azimuth;
  p.text = followed_satellite_text(r);
  // Only the satellite's class, validity, coordinates and text reach the shared tracking-panel
  // layout.
  return tracking_panels(p, {kartenart, kartenunterart, false, azimut});
}

void tsatellites_component::status(const tengine& engine, tstatuszeile& line) const {
  // The followed index must lie within both the table and the catalogue's records, or no panel is
  // set.
  if (followed_ < 0 || static_cast<std::size_t>(followed_) >= table_.size()) return;
  tstars* stars = tsky_chart_component::catalogue(engine);
  if (!stars || static_cast<std::size_t>(followed_) >= stars->satellites().size()) return;
  const auto i = static_cast<std::size_t>(followed_);
  const tconfig_members& k = engine.config();
  line.verfolgung = followed_satellite_panels(table_[i].set.name, stars->satellites()[i], k.kartenart,
                                              k.kartenunterart, engine.settings().azimut);
}

bool tsatellites_component::open_file(tengine& engine, const std::filesystem::path& file) {
  const ttle_read r = table_.load(file);
  const std::string message = tle_read_message(r, file.string());
  // A read without sets shows an error box and returns false.
  if (r.sets.empty()) {
    engine.messages().show(message, tr("Keine gültige *.tle-Datei", ""), tmessage_icon::error);
    return false;
  }
  // Damaged sets in an otherwise usable file give a warning, which is shown only when the message
  // is not empty.
  if (!message.empty()) engine.messages().show(message, "Sidaro 3.0", tmessage_icon::warning);
  // A new file ends following, selects every satellite and flags the positions for recomputing.
  followed_ = -1;
  tconfig_members& k = engine.config();
  k.tledateiname = table_.file_name();
  k.satellitenauswahl.fill(1);
  engine.flags().positionenneu = true;
  return true;
}

void add_satellites_component(tengine& engine) {
  engine.add_component(std::make_unique<tsatellites_component>());
}

tsatellites_component* satellites_component(const tengine& engine) {
  // The cast yields null when the component under this name is not the satellite component.
  return dynamic_cast<tsatellites_component*>(engine.component(tsatellites_component::kName));
}

}  // namespace sdro
