// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tracking_panels.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/chart_kind.h"
#include "astro/language.h"
#include "astro/sexagesimal.h"
#include "astro/text_format.h"

namespace sdro {
namespace {

// Formats v with d decimals and trailing zeros trimmed, using a decimal comma.
std::string decimals(int d, double v) { return point_to_comma(format_fixed_trimmed(d, v)); }

// True only for a non-empty run of ASCII digits. A sign, space or letter makes it false, so "224"
// gets the NGC prefix but "M31" does not.
bool plain_number(const std::string& s) {
  if (s.empty()) return false;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// RA is first brought into [0, 360) and then turned into hours. With fine set, both values go
// through the packed sexagesimal form with 5 and 4 decimals. Otherwise the declination is rounded
// first: -5.39° = -5°23.4' shows as -5°23'.
void set_ra_dec(tverfolgung& v, const ttracked_place& p, bool fine) {
  const double hours = normalize_degrees(p.ra) / 15.0;
  const std::string dk(tr("Dk: ", "Dec: "));
  if (fine) {
    v.rektaszension = " RA: " + format_ra_tenths(format_fixed_trimmed(5, decimal_to_packed(hours)));
    v.deklination = dk + format_deg_seconds(format_fixed_trimmed(4, decimal_to_packed(p.dec)));
  } else {
    v.rektaszension = " RA: " + format_ra_decimal_minutes(hours);
    const double dec = std::round(p.dec * 60.0) / 60.0;  // to the nearest arcminute
    v.deklination = dk + format_deg_minutes(format_fixed_trimmed(2, decimal_to_packed(dec)));
  }
}

}  // namespace

// There are two early returns. A satellite on a chart other than the horizon or the Earth map gets
// its name alone. An invalid place gets its name and text but no coordinates.
tverfolgung tracking_panels(const ttracked_place& p, const ttracking_view& view) {
  tverfolgung v;
  v.name = p.name;
  const bool horizon = view.kartenart == ka_horizont && view.kartenunterart == 0;
  const bool overview = view.kartenart == ka_horizont && view.kartenunterart == 1;
  const bool earth_map = view.kartenart == ka_erdkarte;
  const bool satellite = p.kind == ttracked_class::satellite;
  if (satellite && !horizon && !earth_map) return v;
  v.text = p.text;
  if (!p.valid) return v;
  const bool ra_dec_hidden = earth_map || (overview && p.kind != ttracked_class::body);
  if (!ra_dec_hidden) set_ra_dec(v, p, view.library_theory && !satellite);
  if (horizon || (satellite && earth_map)) {
    // The place's azimuth counts from the south, so north counting adds 180 and normalizes: 10°
    // from south becomes 190°.
    const double az = normalize_degrees(view.azimut == azimutNord ? p.azimuth + 180.0 : p.azimuth);
    v.hoehe = std::string(tr(" h: ", " alt:")) + decimals(1, p.altitude) + "°";
    v.azimut = "az:" + decimals(1, az) + "°";
  }
  return v;
}

std::string deep_sky_tracking_name(const std::string& designation) {
  return plain_number(designation) ? "NGC " + designation : designation;
}

std::string body_tracking_text(double magnitude) { return " " + decimals(2, magnitude) + " mag "; }

std::string moon_tracking_text(double age_days) {
  return " " + std::string(tr(" Alter: ", " Age: ")) + decimals(1, age_days) + std::string(tr(" Tage ", " Days "));
}

std::string fixed_tracking_text(int magnitude_hundredths) {
  return " " + decimals(1, magnitude_hundredths / 100.0) + " mag ";
}

}  // namespace sdro
