// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/render_options.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/option_text.h"
#include "engine/engine.h"
#include "astro/bodies.h"
#include "astro/chart_kind.h"
#include "astro/language.h"
#include "astro/text_format.h"
#include "chart/colour_tables.h"
#include "chart/view_commands.h"
#include "state/horizon_file.h"

namespace sdro {
namespace {

// The accepted --limit magnitudes, checked by read_limit.
constexpr double kLowestLimit = -2.0;
constexpr double kHighestLimit = 9.7;
/// The faintest loading level the star file offers (magnitude × 10).
constexpr int kHighestLevel = 97;

// Always returns at least one part: "" gives one empty part, "a,,b" gives a, "", b, and a trailing
// separator gives a trailing empty part.
std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  while (true) {
    const std::size_t at = s.find(sep);
    out.push_back(s.substr(0, at));
    if (at == std::string_view::npos) return out;
    s.remove_prefix(at + 1);
  }
}

// Rejects NaN and infinities even where parse_real accepts them, so the range checks below only
// see finite values.
std::optional<double> number(std::string_view s) {
  const treal_text r = parse_real(s);
  if (!r.ok || !std::isfinite(r.value)) return std::nullopt;
  return r.value;
}

// Exact and case-sensitive: "On" is rejected.
std::optional<bool> on_off(std::string_view s) {
  if (s == "on") return true;
  if (s == "off") return false;
  return std::nullopt;
}

// An absent value leaves the configuration member as it was.
void take_switch(bool& member, const std::optional<bool>& value) {
  if (value) member = *value;
}

// Precedence: an explicit --chart, then a zoom implying the zoom chart, then a grid body implying
// the grid chart. The grid body is stored in every case.
void take_chart_kind(tconfig_members& k, const tchart_render_options& o) {
  if (o.grid_body) k.gradnetzkoerper = *o.grid_body;
  std::optional<int> chart = o.chart;
  if (!chart && o.zoom) chart = ka_zoom;
  if (!chart && o.grid_body) chart = ka_gradnetz;
  // With no chart at all, only --equatorial changes anything: a horizon chart with subkind 1.
  if (!chart) {
    if (o.equatorial) {
      k.kartenart = ka_horizont;
      k.kartenunterart = 1;
    }
    return;
  }
  // The overview is stored as the horizon kind with subkind 1, the same pair an equatorial horizon
  // gets; every other chart gets subkind 0.
  k.kartenart = *chart == ka_uebersicht ? ka_horizont : *chart;
  k.kartenunterart = *chart == ka_uebersicht || (*chart == ka_horizont && o.equatorial) ? 1 : 0;
}

/// A star limit above the loading level raises "Level" and reloads the catalogue.
void take_limit(tengine& engine, double limit) {
  // The limit is held in hundredths of a magnitude. (hundredths + 9) / 10 rounds up to tenths for
  // the level: 6.51 gives 651 and level 66, 6.50 gives level 65. The level is capped at 97.
  const int hundredths = static_cast<int>(std::lround(limit * 100.0));
  const int level = std::min(kHighestLevel, (hundredths + 9) / 10);
  // The level only rises, never falls, and the catalogue is rebuilt at the largest chart size.
  if (level > engine.settings().level) {
    engine.settings().level = level;
    engine.grafikNeuAnlegen(engine.max_chart_size(), engine.max_chart_size());
  }
  // The limit is capped at the loaded level, converted to hundredths: at level 97, a 9.7 limit
  // gives 970.
  engine.config().grenzgroessesterne = std::min(hundredths, engine.settings().level * 10);
}

}  // namespace

// Only the exact decimal text of a code matches, so "0200" or " 200" is rejected.
std::string read_chart_kind(std::string_view text, tchart_render_options& o) {
  for (const int kind : {ka_horizont, ka_zoom, ka_uebersicht, ka_nordhimmel, ka_suedhimmel, ka_sonnenfinsternis,
                         ka_erdkarte, ka_gradnetz}) {
    if (text == std::to_string(kind)) {
      o.chart = kind;
      return {};
    }
  }
  return bad_value("--chart", text,
                   tr("erwartet 200 (Horizont), 204 (Ausschnitt), 205 (Übersicht), 206 (Nordhimmel), 207 "
                      "(Südhimmel), 214 (Sonnenfinsternis), 220 (Erdkarte) oder 300 (Gradnetz eines Körpers)",
                      "expected 200 (horizon), 204 (zoom), 205 (overview), 206 (northern), 207 (southern), "
                      "214 (solar eclipse), 220 (Earth map) or 300 (grid of a body)"));
}

std::string read_zoom(std::string_view text, tchart_render_options& o) {
  const auto parts = split(text, ',');
  // Needs exactly three comma-separated parts, each a finite number within its range; anything
  // else is refused as a whole.
  if (parts.size() == 3) {
    const auto ra = number(parts[0]), dec = number(parts[1]), radius = number(parts[2]);
    if (ra && dec && radius && *ra >= 0.0 && *ra < 360.0 && std::fabs(*dec) <= 90.0 && *radius >= 0.5 &&
        *radius <= 60.0) {
      o.zoom = tchart_render_options::tzoom{*ra, *dec, *radius};
      return {};
    }
  }
  return bad_value("--zoom", text,
                   tr("erwartet RA,DEC,RADIUS in Grad mit 0 <= RA < 360, |DEC| <= 90, RADIUS 0.5..60",
                      "expected RA,DEC,RADIUS in degrees with 0 <= RA < 360, |DEC| <= 90, RADIUS 0.5..60"));
}

std::string read_view(std::string_view text, tchart_render_options& o) {
  // Only upper-case letters match. A number must be a whole degree, so "90.0" is accepted as 90
  // and "90.5" is rejected.
  const std::pair<std::string_view, int> directions[] = {
      {"S", view_south}, {"E", view_east}, {"N", view_north}, {"W", view_west}};
  for (const auto& [name, code] : directions) {
    if (text == name) {
      o.view = code;
      return {};
    }
  }
  const auto v = number(text);
  if (v && *v >= 0.0 && *v < 360.0 && *v == std::floor(*v)) {
    o.view = static_cast<int>(*v);
    return {};
  }
  return bad_value("--view", text, tr("erwartet S, E, N, W oder ganze Grad 0..359", "expected S, E, N, W or whole degrees 0..359"));
}

std::string read_constellations(std::string_view text, tchart_render_options& o) {
  using tfigures = tchart_render_options::tfigures;
  const std::pair<std::string_view, tfigures> kinds[] = {
      {"off", tfigures::off}, {"on", tfigures::on}, {"all", tfigures::all}, {"zodiac", tfigures::zodiac}};
  for (const auto& [name, kind] : kinds) {
    if (text == name) {
      o.constellations = kind;
      return {};
    }
  }
  return bad_value("--constellations", text, tr("erwartet on, off, all oder zodiac", "expected on, off, all or zodiac"));
}

std::string read_on_off(std::string_view flag, std::string_view text, std::optional<bool>& member) {
  if (const auto v = on_off(text)) {
    member = v;
    return {};
  }
  return bad_value(flag, text, tr("erwartet on oder off", "expected on or off"));
}

std::string read_milky_way(std::string_view text, tchart_render_options& o) {
  // Exactly one digit from 0 to 4; "04" is rejected.
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '4') {
    o.milky_way = text[0] - '0';
    return {};
  }
  return bad_value("--milky-way", text, tr("erwartet eine Stufe 0..4", "expected a level 0..4"));
}

std::string read_grids(std::string_view text, tchart_render_options& o) {
  tchart_render_options::tgrids g;
  bool ok = true;
  // "none" turns all three grids off. In a list, names may repeat, but an empty part (an empty
  // text, or a doubled or trailing comma) makes it invalid.
  if (text != "none") {
    for (const std::string_view part : split(text, ',')) {
      if (part == "horizon") g.horizon = true;
      else if (part == "equator") g.equator = true;
      else if (part == "ecliptic") g.ecliptic = true;
      else ok = false;
    }
  }
  if (ok) {
    o.grids = g;
    return {};
  }
  return bad_value("--grids", text,
                   tr("erwartet none oder eine durch Kommas getrennte Liste aus horizon, equator, ecliptic",
                      "expected none or a comma list of horizon, equator, ecliptic"));
}

std::string read_limit(std::string_view text, tchart_render_options& o) {
  const auto m = number(text);
  if (m && *m >= kLowestLimit && *m <= kHighestLimit) {
    o.limit = *m;
    return {};
  }
  return bad_value("--limit", text, tr("erwartet eine Größe -2..9.7", "expected a magnitude -2..9.7"));
}

std::string read_grid_body(std::string_view text, tchart_render_options& o) {
  const int body = find_body_by_name(text);
  // Accepts any body whose code lies between sonne and pluto inclusive.
  if (body >= sonne && body <= pluto) {
    o.grid_body = body;
    return {};
  }
  return bad_value("--grid-for", text,
                   tr("erwartet die Sonne oder einen Planeten: sonne, merkur, venus, mars, jupiter, saturn, uranus, "
                      "neptun, pluto (oder englisch)",
                      "expected the Sun or a planet: sun, mercury, venus, mars, jupiter, saturn, uranus, neptune, "
                      "pluto (or German)"));
}

void apply_chart_options(tengine& engine, const tchart_render_options& o, int screen_width) {
  using tfigures = tchart_render_options::tfigures;
  tconfig_members& k = engine.config();
  // The chart kind is set first, so the zoom branch below sees the new kartenart.
  take_chart_kind(k, o);
  if (o.zoom) {
    zoom_to(k, o.zoom->ra, o.zoom->dec, o.zoom->radius, screen_width, engine.max_chart_size());
  } else if (k.kartenart == ka_zoom) {
    enter_zoom_chart(k, screen_width, engine.max_chart_size());
  }
  if (o.view) set_view_direction(k, *o.view);
  // Mirroring can only be switched on here; without --mirror the configured value stays.
  if (o.mirror) k.spiegelung = -1;
  if (o.constellations) {
    // "on" shows the figures but keeps the all/zodiac choice; "all" and "zodiac" also set that
    // choice; "off" only hides them.
    k.sternbilder = *o.constellations != tfigures::off;
    if (*o.constellations == tfigures::all || *o.constellations == tfigures::zodiac) {
      k.allesternbilder = *o.constellations == tfigures::all;
    }
  }
  take_switch(k.beschriftungsternbilder, o.names);
  take_switch(k.sternbildgrenzen, o.boundaries);
  take_switch(k.nebelumrisse, o.outlines);
  if (o.milky_way) k.milchstrasse = static_cast<std::uint8_t>(*o.milky_way);
  if (o.grids) {
    k.gradnetzhorizont = o.grids->horizon;
    k.gradnetzaequator = o.grids->equator;
    k.gradnetzekliptik = o.grids->ecliptic;
  }
  // This may reload the star catalogue (see take_limit).
  if (o.limit) take_limit(engine, *o.limit);
  if (o.night) engine.set_night_dimming(true);
  // Both flags are set unconditionally, so the next cycle recomputes positions and redraws.
  engine.flags().positionenneu = true;
  engine.flags().bildneu = true;
}

std::string apply_horizon_option(tengine& engine, const tchart_render_options& o) {
  if (o.horizon.empty()) return {};
  // The current profile is passed to the reader; on failure its message is returned and the
  // configuration stays untouched.
  const thorizon_read r = read_horizon_file(o.horizon, engine.config().horizontprofil);
  if (!r.ok) return r.message;
  engine.config().horizontprofil = r.profile;
  engine.config().lokalerhorizont = true;
  engine.flags().bildneu = true;
  return {};
}

}  // namespace sdro
