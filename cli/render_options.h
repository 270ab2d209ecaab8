// The sky chart options of the headless chart image (sdro --render): the
// chart kind, the zoom chart's centre and radius, view direction and mirror,
// the main display switches, the star limit and night dimming. Checked first
// (nothing is applied when one is bad), then applied to the engine.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sdro {

class tengine;

/// The chart options as the command line gave them (nothing: not given).
struct tchart_render_options {
  struct tzoom {
    double ra = 0.0, dec = 0.0, radius = 0.0;  ///< degrees: 0 <= ra < 360, |dec| <= 90, radius 0.5..60
  };
  struct tgrids {
    bool horizon = false, equator = false, ecliptic = false;
  };
  enum class tfigures { off, on, all, zodiac };

  std::optional<int> chart;                 ///< 200 | 204 | 205 | 206 | 207 | 300
  bool equatorial = false;                  ///< the overview (200, sub-kind 1)
  std::optional<tzoom> zoom;
  std::optional<int> view;                  ///< a blick_* code or whole degrees 0..359
  bool mirror = false;
  std::optional<tfigures> constellations;
  std::optional<bool> names, boundaries, outlines;
  std::optional<int> milky_way;             ///< 0..4
  std::optional<tgrids> grids;
  std::optional<double> limit;              ///< magnitude, −2..9.7
  bool night = false;
  std::string horizon;                      ///< --horizon FILE.hor: a local horizon profile to draw
  std::optional<int> grid_body;             ///< --grid-for: `gradnetzkoerper` 0 Sun … 8 Pluto (chart 300)
};

/// Readers of the option values: each takes the text of its option into
/// `o` and returns "" or the message for a bad value (o unchanged).
std::string read_chart_kind(std::string_view text, tchart_render_options& o);
std::string read_zoom(std::string_view text, tchart_render_options& o);
std::string read_view(std::string_view text, tchart_render_options& o);
std::string read_constellations(std::string_view text, tchart_render_options& o);
std::string read_on_off(std::string_view flag, std::string_view text, std::optional<bool>& member);
std::string read_milky_way(std::string_view text, tchart_render_options& o);
std::string read_grids(std::string_view text, tchart_render_options& o);
std::string read_limit(std::string_view text, tchart_render_options& o);
/// --grid-for BODY: the Sun or a planet by its German or English name.
std::string read_grid_body(std::string_view text, tchart_render_options& o);

/// Applies the options to the engine (a star limit above the loading
/// level raises "Level" and reloads the catalogue) and marks the chart for
/// recomputation. The zoom chart takes the screen width − 16 as diameter;
/// a --size applied afterwards wins.
void apply_chart_options(tengine& engine, const tchart_render_options& o, int screen_width);

/// Reads the horizon file of --horizon (when one is given) over the
/// engine's profile and switches the local horizon on; a file that cannot
/// be taken changes nothing and gives its message ("" when all is well).
std::string apply_horizon_option(tengine& engine, const tchart_render_options& o);


}  // namespace sdro
