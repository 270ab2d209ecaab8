// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/components/sky_chart_component.h"

#include "engine/components/stars_component.h"
#include "engine/engine.h"

#include <cmath>
#include "astro/angles.h"
#include "astro/chart_kind.h"
#include "astro/language.h"
#include "astro/text_format.h"
#include "chart/sky_light.h"
#include "chart/surface/rnd.h"
#include "chart/symbol_sizes.h"

namespace sdro {
namespace {

/// The star size the automatic choice takes on the zoom chart for its radius.
int zoom_star_size(double radius) {
  // The more the zoom chart is magnified (the smaller its radius), the larger the stars are drawn:
  // a radius of 5 gives large, 10 medium, 20 small and 40 or more very small.
  if (radius < 8.0) return kSizeLarge;
  if (radius < 17.0) return kSizeMedium;
  if (radius < 35.0) return kSizeSmall;
  return kSizeVerySmall;
}

// The configured size is used whenever the automatic choice is off. When it is on, the overview
// always uses very small and the zoom chart a size taken from its radius. The remaining charts
// keep the configured size only when star bitmaps are drawn, and otherwise use very small.
int effective_star_size(const tconfig_members& k, tsky_chart chart, bool bitmaps) {
  const int chosen = usable_size_setting(k.sterngroessevariation);
  if (!k.groesseautomatisch) return chosen;
  switch (chart) {
    case tsky_chart::overview:
      return kSizeVerySmall;
    case tsky_chart::zoom:
      return zoom_star_size(usable_zoom_radius(k.zoomkarte[2]));
    default:
      return bitmaps ? chosen : kSizeVerySmall;
  }
}

}  // namespace

tsky_chart_component::tsky_chart_component() = default;

tsky_chart_component::~tsky_chart_component() = default;

void add_sky_chart_component(tengine& engine) { engine.add_component(std::make_unique<tsky_chart_component>()); }

// The lookup goes by kName; the result is null when the engine has no component under that name,
// or when the component under it is of another type.
tsky_chart_component* sky_chart(tengine& engine) {
  return dynamic_cast<tsky_chart_component*>(engine.component(tsky_chart_component::kName));
}

const tsky_chart_component* sky_chart(const tengine& engine) {
  return dynamic_cast<const tsky_chart_component*>(engine.component(tsky_chart_component::kName));
}

tstars* tsky_chart_component::catalogue(const tengine& engine) {
  tstars_component* c = stars_component(engine);
  return c ? c->stars() : nullptr;
}

TSAOList* tsky_chart_component::zone_stars(const tengine& engine) {
  tstars_component* c = stars_component(engine);
  return c ? &c->zone_stars() : nullptr;
}

// The light is stored for scene() and light(). It describes the instant of the last prepare call,
// so prepare has to run before drawing for a new instant.
void tsky_chart_component::prepare(tengine& engine) {
  light_ = compute_sky_light(engine.zeitort(), engine.config().theorie);
}

void tsky_chart_component::compute_positions(tengine& engine) {
  const tconfig_members& k = engine.config();
  const tstars_component* c = stars_component(engine);
  // This flag decides in draw() whether the zoom chart reads the zone catalogues. It is set only
  // when a catalogue component exists, reports its zone catalogue in use, and the chart kind is
  // zoom.
  zone_in_use_ = c && c->zone_catalogue_in_use() && k.kartenart == ka_zoom;
  engine.star_selection().from_zoom_chart = k.kartenart == ka_zoom;
}

bool tsky_chart_component::draws(int kartenart, int kartenunterart) const {
  return sky_chart_of(kartenart, kartenunterart).has_value();
}

std::optional<tprojection> tsky_chart_component::projection(const tengine& engine) const {
  const tconfig_members& k = engine.config();
  const tviewport vp = make_viewport(k.kartengroesse, engine.max_chart_size(), k.spiegelung, k.drehwinkel);
  return chart_projection(k, vp, engine.settings().azimut);
}

tsky_scene tsky_chart_component::scene(const tengine& engine) {
  const tconfig_members& k = engine.config();
  // The tools are rebuilt on every call, and the scene only points at tools_. A later scene() call
  // therefore changes the tools an earlier scene sees.
  tools_ = build_tools(k.farben, k.milchstrassebreite, engine.night_dimming());
  tsky_scene sc;
  sc.config = &k;
  // For chart kinds without a projection, the scene keeps its default projection.
  if (auto p = projection(engine)) sc.projection = *p;
  sc.tools = &tools_;
  sc.light = light_;
  sc.night = engine.night_dimming();
  sc.sixteen_colours = effective_colour_mode(engine.settings().color_mode, colour_depth_) == colour_mode_16;
  const tsky_palette palette = sky_palette(engine.settings().color_mode, colour_depth_, sc.night);
  // The zoom chart without night dimming takes the default-constructed background rather than one
  // derived from the palette and the sky light.
  const bool zoom_black = sc.chart() == tsky_chart::zoom && !sc.night;
  sc.background = zoom_black ? tsky_background{} : sky_background(palette, light_, moonlight(k, light_), sc.night);
  sc.sun_limit = k.sonnenhoehegrenze;
  sc.m_lim = limiting_magnitude(k.grenzgroesseauge, k.teleskopzusatz, light_.sun_altitude);
  sc.star_bitmaps = k.sternbitmaps && !sc.night;
  // This has to follow star_bitmaps, because on charts other than zoom and overview the automatic
  // size depends on it.
  sc.star_size = effective_star_size(k, sc.chart(), sc.star_bitmaps);
  sc.show_scale = engine.settings().show_scale;
  sc.stars = catalogue(engine);
  sc.marker = marker_;
  sc.azimut = engine.settings().azimut;
  return sc;
}

void tsky_chart_component::draw(tengine& engine, Zeichenflaeche& chart) {
  tsky_scene sc = scene(engine);
  background_ = sc.background;
  TSAOList* zone_list = zone_stars(engine);
  // The zone source is filled only on the zoom chart when zone stars exist. Its map request is
  // centred on the projection and bounded by its rim, so the reading covers the drawn field. zone_
  // is a member, so sc.zone stays valid throughout draw_sky.
  if (zone_in_use_ && zone_list && sc.chart() == tsky_chart::zoom) {
    zone_.list = zone_list;
    zone_.request = tstars_component::zone_request(engine);
    zone_.request.map = {sc.projection.centre_ra(), sc.projection.centre_dec(), sc.projection.rim()};
    zone_.zeitort = &engine.zeitort();
    zone_.written = &written_;
    zone_.progress = on_zone_progress;
    sc.zone = &zone_;
  }
  draw_sky(chart, sc, hooks_);
}

void tsky_chart_component::status(const tengine& engine, tstatuszeile& s) const {
  const tconfig_members& k = engine.config();
  // The status panel gets a centre entry only for kartenart ka_horizont with kartenunterart 1.
  if (k.kartenart == ka_horizont && k.kartenunterart == 1) {
    s.aequatorzentrum = std::to_string(overview_centre_hours(k.uebersichtzentrum)) + "h";
  }
}

int overview_centre_hours(int uebersichtzentrum) {
  // The angle is measured from 180°, normalised, rounded and then truncated to hours by integer
  // division. For example, uebersichtzentrum 100 gives 80°, and 80 / 15 = 5.
  return rnd(normalize_degrees(180.0 - uebersichtzentrum)) / 15;
}

namespace {

/// One decimal, without a sign on a value that rounds to zero.
std::string tenths(double x) { return format_fixed_trimmed(1, std::fabs(x) < 0.05 ? 0.0 : x); }

}  // namespace

// RA is passed to the formatter in hours, that is degrees / 15. On the horizon chart, a north
// origin adds 180° to the azimuth. The azimuth is also lowered by 0.05° before normalising, so
// 359.97 becomes 359.92 before it is formatted to one decimal.
std::string mouse_coordinates_text(const tprojection& projection, double x, double y, tazimutzaehlung origin) {
  const auto sky = projection.sky_at(x, y);
  if (!sky) return {};
  std::string s = "RA: " + format_ra_decimal_minutes(sky->ra / 15.0);
  s += tr(" Dk: ", " Dec: ");
  s += tenths(sky->dec) + "°";
  if (projection.kind() == tsky_chart::horizon) {
    const double o = origin == azimutNord ? 180.0 : 0.0;
    s += tr("  h: ", "  alt: ");
    s += tenths(sky->altitude) + "°";
    s += "  az: " + tenths(normalize_degrees(o + sky->azimuth - 0.05)) + "°";
  }
  return s;
}

}  // namespace sdro
