// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/bodies/body_style.h"

#include <optional>
#include <string_view>

#include "astro/bodies.h"
#include "chart/surface/symbols.h"

namespace sdro {
namespace {

// Minimum disc radii in pixels: on the overview and zoom charts a smaller true size is raised to
// these, and on the other charts they are the radius drawn.
constexpr double kMinSunMoonRadius = 6.0;
constexpr double kMinPlanetRadius = 4.0;
constexpr double kArcminute = 1.0 / 60.0;

// Only these two charts scale discs to their apparent size; disc_radius uses the fixed minimum
// everywhere else.
bool true_size_chart(tsky_chart chart) { return chart == tsky_chart::overview || chart == tsky_chart::zoom; }

}  // namespace

int body_symbol_id(tbody_slot slot) {
  if (slot == asteroid_slot) return kAsteroidSymbol;
  if (slot == comet_slot) return kCometSymbol;
  const std::optional<tkoerper> body = body_of_slot(slot);
  // Planets map to consecutive bitmaps from kFirstBodySymbol, so Mercury (body 1) gets
  // kFirstBodySymbol itself; the Sun and Moon fall through to 0.
  if (body && *body >= merkur && *body <= pluto) return kFirstBodySymbol - 1 + *body;
  return 0;
}

int body_symbol_size(tbody_slot slot) {
  const int id = body_symbol_id(slot);
  // Id 0 means no bitmap, so the size is 0 without asking symbol_size.
  return id == 0 ? 0 : symbol_size(id);
}

bool drawn_as_disc(tbody_slot slot, bool planetenscheiben, bool night, tsky_chart chart) {
  const std::optional<tkoerper> body = body_of_slot(slot);
  if (!body) return false;
  // The Sun and Moon are always discs, and the planetenscheiben or night flag makes every body a
  // disc.
  if (planetenscheiben || night || *body == sonne || *body == mond) return true;
  return chart == tsky_chart::zoom && (*body == merkur || *body == venus || *body == mars || *body == saturn);
}

double chart_scale(const tprojection& projection) {
  const double k = projection.viewport().d / 360.0;
  // Example: d = 720 gives 2 pixels per degree; a zoom chart with rim 10 gives 2 × 180 / 10 = 36.
  return projection.kind() == tsky_chart::zoom ? k * 180.0 / projection.rim() : k;
}

double apparent_radius(tkoerper body, double apparent, const tprojection& projection) {
  // Sun and Moon: a semi-diameter in degrees; planets: a full diameter in arcseconds.
  const double semi_diameter = body == sonne || body == mond ? apparent : apparent / 3600.0 / 2.0;
  return semi_diameter * chart_scale(projection);
}

double disc_radius(tkoerper body, double apparent, const tprojection& projection) {
  const double minimum = body == sonne || body == mond ? kMinSunMoonRadius : kMinPlanetRadius;
  if (!true_size_chart(projection.kind())) return minimum;
  const double rho = apparent_radius(body, apparent, projection);
  return rho < minimum ? minimum : rho;
}

bool hidden_by_sun(tkoerper body, double distance, double elongation, double sun_semi_diameter) {
  if (body == sonne || body == mond) return false;
  // A planet closer than 1 AU is never hidden, but Saturn always goes on to the elongation test.
  if (distance < 1.0 && body != saturn) return false;
  // Example: a solar semi-diameter of 0.27° hides a planet at 0.2° elongation, since 0.2 < 0.27 −
  // 0.0167.
  return elongation < sun_semi_diameter - kArcminute;
}

tcolour body_colour(tkoerper body, bool night) {
  // Night dimming overrides every body colour.
  if (night) return farbe::rot;
  switch (body) {
    case sonne:
    case merkur: return farbe::gelb;
    case mars: return farbe::rot;
    default: return farbe::weiss;
  }
}

int track_colour_index(std::string_view name) {
  constexpr int kFirstTrackColour = 26;
  constexpr int kOtherTrackColour = 36;
  const int body = find_body_by_name(name);
  // Unknown names get index 36; known bodies get 26 plus their index.
  return body < 0 ? kOtherTrackColour : kFirstTrackColour + body;
}

bool corner_on_chart(int x, int y, const tviewport& vp) {
  // The negative bounds let a symbol hang partly past the left and top edges.
  const int limit = 3 * vp.c;
  return x >= -19 && x < limit && y >= -9 && y < limit;
}

}  // namespace sdro
