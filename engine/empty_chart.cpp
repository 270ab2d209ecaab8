// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/empty_chart.h"

#include <string>

#include "state/config_members.h"
#include "astro/angles.h"
#include "astro/chart_kind.h"
#include "astro/names.h"
#include "chart/surface/zeichenflaeche.h"

namespace sdro {
namespace {

tcolour colour(tcolour_value value) { return tcolour::from_value(static_cast<std::uint32_t>(value)); }

// The font spec carries name, size, height and style only; the text colour is set separately.
tfont_spec font_of(const tfont& f) { return tfont_spec::from_block(f.name, f.groesse, f.hoehe, f.stil); }

// Round charts: the horizon chart of subkind 0, the zoom chart and both polar charts; every other
// kind gets a square frame.
bool is_round(int kind, int subkind) {
  return (kind == ka_horizont && subkind == 0) || kind == ka_zoom || kind == ka_nordhimmel ||
         kind == ka_suedhimmel;
}

// Only trailing spaces go, so padded compass names centre on their text.
std::string trimmed(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// Cardinal points of the horizon chart: north at the top, east to the left
// (the sky seen from below), turned by the chart rotation and mirrored.
void draw_cardinal_points(Zeichenflaeche& chart, const tconfig_members& k, int c, int r) {
  chart.set_font(font_of(k.schriften[font_horizon]));
  chart.set_text_colour(colour(k.farben[11]));
  chart.set_text_align(thalign::centre, tvalign::top);
  // Labels sit 14 pixels inside the rim, and each is raised by 6 more.
  const int inset = r - 14;
  // i = 0, 2, 4, 6 gives the four cardinal points 90° apart; with rotation 0 and mirroring 1, i =
  // 2 gives angle 90 and x = c - inset, east at the left, while i = 0 puts north at the top.
  for (int i = 0; i < 8; i += 2) {
    const double angle = 45.0 * i + k.drehwinkel;  // 0 north, 90 east
    // take_members keeps spiegelung at 1 or -1; -1 swaps east and west.
    const int x = c - static_cast<int>(k.spiegelung * inset * sin_deg(angle));
    const int y = c - static_cast<int>(inset * cos_deg(angle)) - 6;
    chart.text_out(x, y, trimmed(compass_point(i)));
  }
}

}  // namespace

void clear_chart(Zeichenflaeche& chart) {
  const tpixel_extent size = chart.size();
  chart.fill_rect(0, 0, size.cx, size.cy, stock::black_brush);
}

void draw_empty_chart(Zeichenflaeche& chart, const tconfig_members& k, int d) {
  tstate_guard guard(chart);
  chart.set_background_mode(tbackground_mode::transparent);
  chart.set_pen(tpen::solid(colour(k.farben[10])));
  chart.set_brush(stock::null_brush);
  // With d = 400: c = 399 / 2 + 1 = 200 and r = 199, so the ellipse's box runs from 1 to 400.
  const int c = (d - 1) / 2 + 1;
  const int r = c - 1;
  if (is_round(k.kartenart, k.kartenunterart)) {
    chart.ellipse(c - r, c - r, c + r + 1, c + r + 1);
    if (k.kartenart == ka_horizont) draw_cardinal_points(chart, k, c, r);
  } else {
    // Square charts are framed over the whole diameter.
    chart.rectangle(0, 0, d, d);
  }
  // The chart title goes top left only when chart captions are on.
  if (k.beschriftungkarten) {
    chart.set_font(font_of(k.schriften[font_charts]));
    chart.set_text_colour(colour(k.schriften[font_charts].farbe));
    chart.set_text_align(thalign::left, tvalign::top);
    chart.text_out(4, 2, chart_kind_caption(k.kartenunterart == 1, k.ansichtvon, k.kartenart));
  }
}

}  // namespace sdro
