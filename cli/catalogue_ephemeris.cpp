// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/catalogue_ephemeris.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "engine/components/stars_component.h"
#include "engine/engine.h"
#include "astro/derived_fields.h"
#include "astro/instant.h"
#include "cli/start_options.h"
#include "state/messages.h"
#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/enums.h"
#include "astro/language.h"
#include "astro/refraction.h"
#include "catalog/designations.h"
#include "catalog/sky_places.h"
#include "catalog/stars.h"
#include "catalog/zone_catalogue.h"

namespace sdro {
namespace {

/// A magnitude band no object of the catalogue lies in (hundredths).
constexpr int kNoMagnitude = -400;

/// Upper case without blanks: "sao 151 881" and "SAO151881" are one designation.
std::string compact(std::string_view text) {
  // The designation is upper-cased first, then every blank is dropped, so "hip 32 349" and
  // "HIP32349" give the same query.
  std::string out;
  for (const char c : upper_ascii(text)) {
    if (c != ' ') out += c;
  }
  return out;
}

bool all_digits(std::string_view s) {
  // An empty remainder counts as no number, so a bare "HIP" stays a plain designation and is not
  // expanded into zone-file queries.
  if (s.empty()) return false;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

/// A recompute pass that positions only the objects of one magnitude band
/// (the places of date of everything are renewed all the same).
trecompute_request band_request(int star_magnitude, int nebula_magnitude) {
  // The recompute covers only the band above magnitude − 1 up to magnitude, in hundredths. A star
  // of magnitude 1.85 gives the band 184..185, so only that star and any others of the same
  // magnitude are positioned. Passing kNoMagnitude for the other kind leaves that kind out
  // entirely.
  trecompute_request r;
  r.previous_star_limit = star_magnitude - 1;
  r.star_limit = star_magnitude;
  r.previous_nebula_limit = nebula_magnitude - 1;
  r.nebula_limit = nebula_magnitude;
  // Figures, boundaries, Milky Way and outlines are switched off because a table row needs none of
  // the drawing data, and leaving them off keeps each row's recompute small.
  r.figures = false;
  r.boundaries = false;
  r.milky_way = 0;
  r.outlines = false;
  return r;
}

double azimuth_of(float sin_azimuth, float cos_azimuth) {
  const double a = normalize_degrees(atan2_deg(cos_azimuth, sin_azimuth));
  // Maps a result of exactly 360 to 0, so the azimuth column always lies in 0 ≤ A < 360.
  return a >= 360.0 ? 0.0 : a;
}

}  // namespace

tzeitort ephemeris_instant(double jd_ut, const std::optional<tephemerisplace>& place) {
  tzeitort z;
  // Zone, extra minutes and daylight saving are all zero, so the civil time derived from the MJD
  // equals UT.
  z.zone = 0;
  z.additional_minutes = 0;
  z.daylight_saving = 0;
  z.automatic_delta_t = true;
  z.use_refraction = false;
  z.mjd = mjd_from_jd(jd_ut);
  // Without a place the observer stands at 0°, 0°, height 0. Temperature and pressure then keep
  // their defaults, because only the horizontal columns use them and those are left empty without
  // a place.
  z.latitude = place ? place->latitude : 0.0;
  z.longitude = place ? place->west_longitude : 0.0;
  z.height = place ? static_cast<std::int32_t>(std::lround(place->height)) : 0;
  if (place) {
    z.temperature = place->temperature;
    z.pressure = place->pressure;
  }
  z.place_name.clear();
  // The civil date is derived from the MJD just set, and only then are the dependent fields
  // refreshed. This order lets the derived fields see the final date.
  civil_from_instant(z);
  update_derived_fields(z, true);
  return z;
}

tcatalogue_ephemeris::tcatalogue_ephemeris() = default;

tcatalogue_ephemeris::~tcatalogue_ephemeris() = default;

std::string tcatalogue_ephemeris::start(const tcommand_line& cl) {
  // Engine messages go to standard error, which keeps standard output free for the CSV rows.
  headless_ = std::make_unique<theadless_engine>(&std::cerr);
  if (std::string failed = headless_->start(cl, false, add_stars_component); !failed.empty()) return failed;
  // The engine can start yet have no star container. That case is reported with the catalogue
  // message rather than as success.
  if (!stars_component(engine())->stars()) return catalogues_failed();
  // Azimuths are counted from north. azimuth_of and the "azimuth from north" column rely on this
  // origin, and it must be set again whenever the container is recreated.
  stars().set_azimuth_origin(azimutNord);
  return {};
}

tengine& tcatalogue_ephemeris::engine() { return headless_->engine(); }
const tengine& tcatalogue_ephemeris::engine() const { return headless_->engine(); }

std::filesystem::path tcatalogue_ephemeris::data_directory() const { return engine().data_directory(); }

tstars& tcatalogue_ephemeris::stars() { return *stars_component(engine())->stars(); }

const tsternrecord* tcatalogue_ephemeris::star_record() {
  // Checks the index against the current star list, because a reload by find replaces the
  // container. Any object that is not a star of the star file gives null.
  if (object_.kind != tsky_object_kind::star || object_.index >= stars().stars().size()) return nullptr;
  return &stars().stars()[object_.index];
}

tcatalogue_ephemeris::tfound tcatalogue_ephemeris::find(std::string_view designation, double jd_ut,
                                                         std::string& why) {
  why.clear();
  const std::string query = compact(designation);
  // The zone files carry Hipparcos stars as "HIPn": the PPM files every
  // one, the SAO files those without an SAO number.
  std::vector<std::string> queries;
  // For example, "hip 32349" becomes "HIP32349", and the queries tried are "PPMHIP32349" and then
  // "SAOHIP32349": PPM first, SAO only if PPM finds nothing or is not installed.
  if (query.size() > 3 && query.rfind("HIP", 0) == 0 && all_digits(query.substr(3))) {
    queries = {"PPM" + query, "SAO" + query};
  } else {
    queries = {query};
  }
  const toptional_data& files = engine().optional_data();
  // The look-up uses the instant without a place; the place matters only later, for each row's
  // horizontal columns.
  const tzeitort z = ephemeris_instant(jd_ut, std::nullopt);
  for (const std::string& q : queries) {
    const bool sao = q.rfind("SAO", 0) == 0, ppm = q.rfind("PPM", 0) == 0;
    // A zone catalogue that is not installed is skipped. `why` keeps only the first such reason
    // and is cleared as soon as a later query finds the object.
    if ((sao && !files.sao) || (ppm && !files.ppm)) {
      if (why.empty()) {
        why = std::string(sao ? tr("der SAO-Zonenkatalog ist nicht installiert in ",
                                   "the SAO zone catalogue is not installed in ")
                              : tr("der PPM-Zonenkatalog ist nicht installiert in ",
                                   "the PPM zone catalogue is not installed in ")) +
              engine().data_directory().string();
      }
      continue;
    }
    stars().set_reprecess(true);
    object_ = find_sky_object(stars(), q, z, true);
    // A star of the file fainter than the loading level of the settings:
    // the whole file is loaded, as the memory settings would load it.
    if (!object_.found() && !sao && !ppm && stars().level() < stars().levels().max_level) {
      engine().settings().level = stars().levels().max_level;
      stars_component(engine())->recreate(engine());
      // Recreating the component can fail to load the star file. The caller must then end the run,
      // as the header requires.
      if (!stars_component(engine())->stars()) return tfound::catalogue_failed;
      // The new container starts with its own state, so the azimuth origin and reprecession are
      // set again before the second look-up.
      stars().set_azimuth_origin(azimutNord);
      stars().set_reprecess(true);
      object_ = find_sky_object(stars(), q, z, true);
    }
    if (object_.found()) {
      if (object_.kind == tsky_object_kind::zone_star) {
        zone_catalogue_ = sao ? tzone_catalogue::sao : tzone_catalogue::ppm;
        // The three-letter prefix is dropped to get the designation as the zone file carries it:
        // "SAO151881" gives "151881" and "PPMHIP32349" gives "HIP32349". row() searches the file
        // again with it at every instant.
        zone_designation_ = q.substr(3);
      }
      why.clear();
      return tfound::object;
    }
  }
  return tfound::nothing;
}

bool tcatalogue_ephemeris::zone_search(tzone_catalogue catalogue, const std::string& designation,
                                       const tzeitort& z) {
  const tzone_star_found f = FindZoneStar(stars().data_directory(), catalogue, z, true, designation);
  if (!f.found) return false;
  // The zone search already returns the place of the instant, so the apparent and the mean place
  // are set equal.
  object_.apparent = {f.ra, f.dec};
  object_.mean = object_.apparent;
  return true;
}

std::optional<tephemerisrow> tcatalogue_ephemeris::row(double jd_ut,
                                                       const std::optional<tephemerisplace>& place) {
  const tzeitort z = ephemeris_instant(jd_ut, place);
  tstars& s = stars();
  tephemerisrow row;
  row.body = std::nullopt;
  row.has_distance = false;
  row.jd_ut = jd_ut;
  // ΔT is in seconds. For example, ΔT = 69 s adds 69 / 86400 ≈ 0.000799 days to give TT.
  row.jd_tt = jd_ut + z.delta_t / kSecondsPerDay;
  thorizontal_place h;
  switch (object_.kind) {
    case tsky_object_kind::star: {
      // The recompute of the chart: mean place of date, then nutation,
      // aberration and the horizontal place of the container's frame.
      const tsternrecord& star = s.stars()[object_.index];
      // Date and place must be set before the recompute, which reads them for precession and the
      // horizontal frame.
      s.SetDateAndPlace(z, true, true);
      s.set_reprecess(true);
      s.RecomputePositions(band_request(star.magnitude, kNoMagnitude));
      row.ra = star.ra_apparent;
      row.dec = star.dec_apparent;
      h = {star.altitude, star.sin_azimuth, star.cos_azimuth};
      break;
    }
    case tsky_object_kind::deep_sky: {
      // The chart draws deep-sky objects at their mean place of date; the
      // table gives the apparent place by the stars' transform.
      const tnebelrecord& nebula = s.nebulae()[object_.index];
      s.SetDateAndPlace(z, true, true);
      s.set_reprecess(true);
      s.RecomputePositions(band_request(kNoMagnitude, nebula.magnitude));
      // The mean place of date, renewed by the recompute above, is turned into the apparent place
      // with the same transform the stars use.
      const tequatorial apparent =
          apparent_place({nebula.ra_date, nebula.dec_date}, apparent_transform(z, true));
      row.ra = apparent.ra;
      row.dec = apparent.dec;
      h = horizontal_place(apparent, s.horizon());
      break;
    }
    case tsky_object_kind::zone_star: {
      s.SetDateAndPlace(z, true, false);
      // The zone file is read again for each row. If it can no longer be read, no row is produced.
      if (!zone_search(zone_catalogue_, zone_designation_, z)) return std::nullopt;
      row.ra = object_.apparent.ra;
      row.dec = object_.apparent.dec;
      h = horizontal_place(object_.apparent, s.horizon());
      break;
    }
    case tsky_object_kind::none:
      return std::nullopt;
  }
  // λ and β are taken from the apparent α and δ at the instant's time argument z.t.
  true_ecliptic(row.ra, row.dec, z.t, row.lon, row.lat);
  if (place) {
    row.has_place = true;
    // The catalogue has no parallaxes, so the topocentric place is the geocentric one.
    row.ra_topo = row.ra;
    row.dec_topo = row.dec;
    row.altitude = h.altitude;
    // The refracted altitude is computed from the geometric altitude with the place's temperature
    // and pressure. The instant itself has refraction switched off.
    row.altitude_refracted = refraction(z.temperature, z.pressure, row.altitude);
    row.azimuth_north = azimuth_of(h.sin_azimuth, h.cos_azimuth);
  }
  return row;
}

}  // namespace sdro
