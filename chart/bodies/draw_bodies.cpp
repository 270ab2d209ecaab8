// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/bodies/draw_bodies.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "astro/angles.h"
#include "astro/horizontal.h"
#include "catalog/sky_places.h"
#include "catalog/stars.h"
#include "chart/bodies/body_style.h"
#include "chart/bodies/north_direction.h"
#include "chart/object_labels.h"
#include "chart/sky_scene.h"
#include "chart/surface/symbols.h"
#include "chart/surface/zeichenflaeche.h"

namespace sdro {
namespace {

// Label offset from the symbol's upper left corner, in pixels.
constexpr int kLabelDx = 11;
constexpr int kLabelDy = 8;
constexpr int kAntisolarRadius = 7;
/// A lunar eclipse is drawn on discs larger than this radius (pixels).
constexpr double kMinShadowRadius = 6.0;
/// Colour indices of the phase figure's edges.
constexpr int kLitEdgeColour = 37;
constexpr int kDarkEdgeColour = 38;
/// Sun altitudes below which satellites are shown, by `satellitensonnenhoehe`.
constexpr double kSatelliteSunLimit[] = {90.0, -6.0, -12.0, -18.0};

// Bundles the surface, scene, configuration, projection and label switch that every drawing helper
// below shares.
struct tpass {
  Zeichenflaeche& s;
  const tsky_scene& sc;
  const tconfig_members& k;
  const tprojection& p;
  bool labels;
};

/// The centre of a sky place on the chart, or nothing where the chart does
/// not show it: below the horizon, beyond a polar chart's rim, farther than
/// one and a half radii from the zoom chart's centre.
std::optional<tpixel_point> centre_of(const tprojection& p, double ra, double dec) {
  // The overview maps every place to a pixel without any visibility test.
  if (p.kind() == tsky_chart::overview) return p.overview_pixel(ra, dec);
  const tchart_place place = p.place(ra, dec);
  if (!p.shows(place)) return std::nullopt;
  return p.pixel(place);
}

/// The symbol's upper left corner for a centre, or nothing when it falls off
/// a circular chart.
std::optional<tpixel_point> corner_of(const tprojection& p, tpixel_point centre, int size) {
  // Discs pass size 0, so their corner equals their centre.
  const tpixel_point corner{centre.x - size / 2, centre.y - size / 2};
  // Only the circular charts clip by corner; the overview never does.
  if (p.kind() != tsky_chart::overview && !corner_on_chart(corner.x, corner.y, p.viewport())) return std::nullopt;
  return corner;
}

void label(const tpass& b, tpixel_point corner, std::string_view name, double magnitude) {
  if (!b.labels) return;
  const std::string text = object_label(name, magnitude, b.k.saobeschriftungsart);
  // An empty label text draws nothing.
  if (text.empty()) return;
  // Right of the symbol, or left of it where the label would leave the chart.
  const int left = object_label_left({corner.x + kLabelDx - kLabelGap, 0}, kLabelDx - kLabelGap, b.p.viewport().d,
                                     b.s.text_extent(text).cx);
  b.s.text_out(left, corner.y + kLabelDy, text);
}

void draw_antisolar_point(const tpass& b, const tbody_drawing_data& sun) {
  if (!b.k.gegenpunkt || !sun.valid) return;
  // The antisolar point uses the geocentric Sun: right ascension plus 180° and negated
  // declination.
  const auto c = centre_of(b.p, normalize_degrees(sun.geo_ra + 180.0), -sun.geo_dec);
  if (!c) return;
  // The guard restores pen and brush after the circle.
  tstate_guard guard(b.s);
  b.s.set_pen(b.sc.t().ecliptic);
  b.s.set_brush(tbrush::none());
  b.s.ellipse(c->x - kAntisolarRadius, c->y - kAntisolarRadius, c->x + kAntisolarRadius + 1,
              c->y + kAntisolarRadius + 1);
  if (b.labels) b.s.text_out(c->x + kLabelDx, c->y + kLabelDy, "Antisolar");
}

double wrapped(double degrees) {
  // Maps into (−180, 180], so 359.9 becomes −0.1 and a difference across 0h stays small.
  const double d = normalize_degrees(degrees);
  return d > 180.0 ? d - 360.0 : d;
}

/// The centre of the Earth's shadow at the Moon's distance, seen from the
/// observer: the antisolar point moved by the Moon's parallax.
std::pair<double, double> shadow_centre(const tprojection& p, const tbody_drawing_data& moon, const tbody_drawing_data& sun) {
  // Example: moon.ra 0.2 and geo_ra 359.9 give a shift of wrapped(−359.7) = +0.3°, added to the
  // antisolar right ascension.
  const double ra = normalize_degrees(sun.geo_ra + 180.0 + wrapped(moon.ra - moon.geo_ra));
  const double dec = -sun.geo_dec + (moon.dec - moon.geo_dec);
  if (p.kind() == tsky_chart::overview) {
    const tpixel_point px = p.overview_pixel(ra, dec);
    return {px.x, px.y};
  }
  // The other charts return fractional pixels, so the shadow is not rounded to the grid.
  return p.exact_pixel(p.place(ra, dec));
}

void draw_disc(const tpass& b, tbody_figures& figures, tkoerper body, const tbody_drawing_table& all, tpixel_point c) {
  const tbody_drawing_data& d = all[body];
  tstate_guard guard(b.s);
  // Figures are drawn with the sky colour as brush so unlit parts match the background.
  b.s.set_brush(tbrush::solid(b.sc.background.sky));
  tfigure f;
  f.x = c.x;
  f.y = c.y;
  f.rho = disc_radius(body, d.phys.diameter, b.p);
  f.body = slot_of_body(body);
  f.colour = body_colour(body, b.sc.night);
  f.phase_angle = d.phys.phase_angle;
  f.elongation_direction = d.phys.elongation_direction;
  // The phase figure is turned by the bright limb angle and the local north; a viewport with s ==
  // −1 mirrors it.
  const auto phase = [&] {
    const double turn = phase_turn(d.phys.bright_limb_angle, north_direction(b.p, d.ra, d.dec));
    figures.phasen.drawPhase(b.s, tphase_mode::screen, b.p.viewport().s == -1, turn, f);
  };
  const tzeitort& z = b.k.zeitort;
  switch (body) {
    case sonne:
      // The Sun is always drawn as a full disc, whatever its stored phase angle.
      f.phase_angle = 0.0;
      figures.phasen.drawDisc(b.s, f);
      break;
    case saturn: {
      // Ring semi-axis in pixels: ring_major in arcseconds, halved and converted to degrees, times
      // the chart scale.
      const double ring = chart_scale(b.p) * d.phys.ring_major / 3600.0 / 2.0;
      // When the minimum radius exceeds the true size, drawSaturn is told to enlarge the rings to
      // match.
      const bool enlarged = f.rho > apparent_radius(body, d.phys.diameter, b.p);
      figures.ringe.drawSaturn(b.s, f, ring, d.phys.earth_latitude, enlarged);
      break;
    }
    case mond:
      // The shadow is drawn only during an eclipse and on a disc larger than 6 pixels; otherwise
      // the normal phase is shown.
      if (z.lunar_eclipse_now && f.rho > kMinShadowRadius) {
        const auto [sx, sy] = shadow_centre(b.p, d, all[sonne]);
        figures.schatten.drawEclipsedMoon(b.s, f, sx, sy, z.penumbral_radius, z.umbral_radius);
      } else {
        phase();
      }
      break;
    default:
      phase();
      break;
  }
}

// With a sun limit active, objects fainter than m_lim are skipped.
bool faint_at_dusk(const tpass& b, double magnitude) { return b.sc.sun_limit && magnitude > b.sc.m_lim; }

/// One of the bodies 0..9; returns the corner it was drawn at.
std::optional<tpixel_point> draw_body(const tpass& b, tbody_figures& figures, tkoerper body, const tbody_drawing_table& all) {
  const tbody_drawing_data& d = all[body];
  // Bodies not computed, such as Pluto outside its range, are skipped.
  if (!d.valid) return std::nullopt;
  // The dusk magnitude cut applies only on the horizon chart and never to the Sun or Moon.
  if (body != sonne && body != mond && b.p.kind() == tsky_chart::horizon && faint_at_dusk(b, d.magnitude)) {
    return std::nullopt;
  }
  if (hidden_by_sun(body, d.distance, d.phys.elongation, all[sonne].phys.diameter)) return std::nullopt;
  const auto centre = centre_of(b.p, d.ra, d.dec);
  if (!centre) return std::nullopt;
  const tbody_slot slot = slot_of_body(body);
  const bool disc = drawn_as_disc(slot, b.k.planetenscheiben, b.sc.night, b.p.kind());
  // Discs need no symbol, so their size is 0.
  const int size = disc ? 0 : body_symbol_size(slot);
  const auto corner = corner_of(b.p, *centre, size);
  if (!corner) return std::nullopt;
  if (disc) {
    draw_disc(b, figures, body, all, *centre);
  } else {
    // bit_or lays the symbol over what is already drawn.
    b.s.draw_bitmap(corner->x, corner->y, symbol_bitmap(body_symbol_id(slot)), traster_op::bit_or);
  }
  label(b, *corner, body_name(body), d.magnitude);
  return corner;
}

void draw_small_bodies(const tpass& b, std::vector<tbody_slot_record>& list, tbody_slot slot,
                       const std::function<std::string(std::size_t)>& name) {
  // The limit is kept in hundredths of a magnitude: 850 means 8.5.
  const double limit = b.k.grenzgroessekleinkoerper / 100.0;
  const int size = body_symbol_size(slot);
  for (std::size_t i = 0; i < list.size(); ++i) {
    tbody_slot_record& r = list[i];
    // Each record starts at (−10, −10) and keeps it unless the object is drawn.
    r.x = r.y = -10;
    if (!r.valid || r.magnitude > limit || faint_at_dusk(b, r.magnitude)) continue;
    const auto centre = centre_of(b.p, r.ra, r.dec);
    if (!centre) continue;
    const auto corner = corner_of(b.p, *centre, size);
    if (!corner) continue;
    b.s.draw_bitmap(corner->x, corner->y, symbol_bitmap(body_symbol_id(slot)), traster_op::bit_or);
    r.x = corner->x;
    r.y = corner->y;
    // Without a name function the label gets an empty name.
    label(b, *corner, name ? name(i) : std::string(), r.magnitude);
  }
}

void satellite_circle(const tpass& b, tpixel_point c, int radius, bool sunlit) {
  b.s.set_brush(sunlit ? b.sc.t().satellite_lit : b.sc.t().satellite_shadow);
  b.s.ellipse(c.x - radius, c.y - radius, c.x + radius, c.y + radius);
}

void draw_satellite_track(const tpass& b, const tspurliste& track) {
  const tzeitort& z = b.k.zeitort;
  for (const tsatellite_track_point& pt : track) {
    if (!pt.valid) continue;
    tchart_place place;
    if (b.k.satbahnradec) {  // among the stars: the stored place for the current sidereal time
      place = b.p.place(pt.ra, pt.dec);
    } else {
      // Otherwise the stored altitude and azimuth are turned into a place for the current sidereal
      // time.
      const tequatorial eq =
          horizontal_to_equatorial(pt.altitude, pt.azimuth, z.sin_latitude, z.cos_latitude, z.sidereal_time);
      place = b.p.place(eq.ra, eq.dec);
    }
    if (place.e < 0.0) continue;
    satellite_circle(b, b.p.pixel(place), satellite_radius(pt.range), pt.sunlit);
  }
}

void draw_satellites(const tpass& b, const tbody_sources& sources) {
  const tconfig_members& k = b.k;
  // Satellites need the star container, the satellitenein switch and an allowing callback that
  // returns true.
  if (!b.sc.stars || !k.satellitenein || !sources.satellites_allowed || !sources.satellites_allowed()) return;
  // The setting is clamped to 3, so 5 uses −18°; setting 0 (90°) shows them at any sun altitude
  // below 90°.
  const double sun_limit = kSatelliteSunLimit[std::min<int>(k.satellitensonnenhoehe, 3)];
  if (b.sc.light.sun_altitude >= sun_limit) return;
  tstate_guard guard(b.s);
  select_object_label_font(b.s, k);
  std::vector<tsatellite_record>& sats = b.sc.stars->satellites();
  for (std::size_t i = 0; i < sats.size(); ++i) {
    tsatellite_record& r = sats[i];
    r.x = r.y = -10;
    // Only selected, valid satellites above the horizon are drawn.
    if (!satellite_selected(k, static_cast<long>(i)) || !r.valid || r.elevation <= 0.0) continue;
    const tpixel_point c = b.p.pixel(b.p.place(r.ra, r.dec));
    const int radius = satellite_radius(r.range);
    satellite_circle(b, c, radius, r.illuminated);
    r.x = c.x;
    r.y = c.y;
    // A name is written only when the circle is larger than satellitenbeschriftung: a setting of 2
    // names satellites closer than 10000 km.
    if (k.satellitenbeschriftung < radius && sources.satellite_name) {
      b.s.text_out(c.x + radius + 3, c.y, sources.satellite_name(i));
    }
  }
  if (sources.satellite_track) draw_satellite_track(b, *sources.satellite_track);
}

}  // namespace

// Example: 15000 km lies between 10000 and 23000 and gives radius 2.
int satellite_radius(double range_km) {
  if (range_km > 23000.0) return 1;
  if (range_km > 10000.0) return 2;
  if (range_km > 1800.0) return 3;
  if (range_km > 800.0) return 4;
  if (range_km > 500.0) return 5;
  return 6;
}

void store_body_places(const tsky_scene& scene, const tbody_drawing_table& bodies) {
  if (!scene.stars) return;
  tbody_slot_records& records = scene.stars->bodies();
  const thorizon_frame& frame = scene.stars->horizon();
  for (tkoerper body : kBodies) {
    tbody_slot_record& r = records[body];
    const tbody_drawing_data& d = bodies[body];
    r.valid = d.valid;
    r.ra = d.ra;
    r.dec = d.dec;
    r.distance = d.distance;
    r.magnitude = d.magnitude;
    // The altitude and azimuth come from the unit vector of the topocentric place in the
    // container's horizon frame.
    const thorizontal_place h = horizontal_place(polar_to_cartesian(d.ra, d.dec, 1.0), frame);
    r.altitude = h.altitude;
    r.sin_azimuth = h.sin_azimuth;
    r.cos_azimuth = h.cos_azimuth;
    // Screen positions are reset here; draw_bodies sets them only for bodies it draws.
    r.x = r.y = -10;
  }
}

void draw_bodies(Zeichenflaeche& s, const tsky_scene& scene, const tbody_drawing_table& bodies,
                 tbody_figures& figures, const tbody_sources& sources) {
  const tconfig_members& k = scene.k();
  // One style is shared by the phase, ring and shadow figures.
  const tphase_style style{k.mondphasenfuellen, scene.t().colour(kLitEdgeColour),
                          scene.t().colour(kDarkEdgeColour), scene.night};
  figures.phasen.set_style(style);
  figures.ringe.set_style(style);
  figures.schatten.set_style(style);
  tstate_guard guard(s);
  const tpass b{s, scene, k, scene.projection, k.beschriftungsonnensystem};
  if (b.labels) select_object_label_font(s, k);

  // The antisolar point is drawn first, so the bodies lie over it.
  draw_antisolar_point(b, bodies[sonne]);
  if (k.planeten) {
    for (tkoerper body : kBodies) {
      const auto corner = draw_body(b, figures, body, bodies);
      // A record's pixel position is updated only when the body was actually drawn.
      if (corner && scene.stars) {
        scene.stars->bodies()[body].x = corner->x;
        scene.stars->bodies()[body].y = corner->y;
      }
    }
  }
  if (scene.stars) {
    if (k.planetoiden) draw_small_bodies(b, scene.stars->asteroids(), asteroid_slot, sources.asteroid_name);
    if (k.kometen) draw_small_bodies(b, scene.stars->comets(), comet_slot, sources.comet_name);
  }
  // Satellites appear only on the horizon chart.
  if (scene.projection.kind() == tsky_chart::horizon) draw_satellites(b, sources);
}

}  // namespace sdro
