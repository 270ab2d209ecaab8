// The drawing pass on the recording surface: which objects are drawn, where
// their pixel positions are kept, the drawing order of each chart, the hooks,
// the scale bar and Telrad circles, and sizes that could divide by zero.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "astro/chart_kind.h"
#include "astro/instant_text.h"
#include "astro/language.h"
#include "catalog/designations.h"
#include "catalog/stars.h"
#include "chart/chart_frame.h"
#include "chart/deep_sky_layer.h"
#include "chart/surface/recording_surface.h"
#include "chart/surface/rnd.h"
#include "chart/surface/symbols.h"
#include "chart/symbol_sizes.h"
#include "engine/tests/sky_engine_fixture.h"

namespace sdro {
namespace {

using testing::kKassel;

// SetUp saves the whole configuration, then draws the horizon chart for Kassel at 22h so pixel
// positions exist before each test records. TearDown restores the configuration but keeps the time
// and place set during the test, and it clears the Telrad marker.
class SkyDrawing : public testing::SharedSkyEngine<> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sky_->ok());
    ASSERT_NE(sky_->catalogue(), nullptr);
    saved_ = sky_->k();
    tconfig_members& k = sky_->k();
    k.kartenart = 200;
    k.kartenunterart = 0;
    k.kartengroesse = 1170;
    sky_->set(kKassel, 2024, 1, 15, 22.0);
    sky_->draw();
  }
  void TearDown() override {
    const tzeitort z = sky_->k().zeitort;
    sky_->k() = saved_;
    sky_->k().zeitort = z;
    sky_->chart().marker().reset();
  }
  /// Draws the engine's current chart onto a recording surface.
  const trecording_surface& record(const tsky_hooks& hooks = {}) {
    // Each call replaces the fixture's previous recording, so a reference returned earlier must
    // not be used after the next record().
    recording_ = std::make_unique<trecording_surface>(tpixel_extent{1222, 1222});
    // draw_sky also writes each object's kept pixel back to the catalogue. Tests read x and y
    // after record(), for example to see a star beyond the limit get -10.
    draw_sky(*recording_, sky_->chart().scene(sky_->engine()), hooks);
    return *recording_;
  }
  static tsterne_list& stars() { return sky_->catalogue()->stars(); }
  // This returns a mutable record, so a test can alter a star's magnitude; the change must be
  // undone, because the catalogue is shared.
  static tsternrecord& star(const std::string& name) {
    for (tsternrecord& s : stars()) {
      if (s.designation == name) return s;
    }
    static tsternrecord none;
    ADD_FAILURE() << name;
    return none;
  }

  tconfig_members saved_;
  std::unique_ptr<trecording_surface> recording_;
};

// A star bitmap is blitted at its top-left corner, the kept pixel minus the symbol's half size.
// This helper looks for a blit at exactly that corner.
bool blit_at(const trecording_surface& s, tpixel_point corner) {
  for (const tdraw_call* c : s.calls_of(tdraw_op::bit_blt)) {
    if (c->points[0] == corner) return true;
  }
  return false;
}

// The chart's title, date and place are written once more at the end, on the
// sky's colour: no star, label or body drawn before covers them.
TEST_F(SkyDrawing, TitleDateAndPlaceStayOnTopOfEverything) {
  // The check runs for the horizon, zoom and northern charts.
  for (const int kind : {200, 204, 206}) {
    sky_->k().kartenart = kind;
    sky_->k().beschriftungkarten = true;
    sky_->draw();
    const trecording_surface& s = record();
    const auto texts = s.calls_of(tdraw_op::text);
    ASSERT_GE(texts.size(), 3u) << kind;
    const tsky_scene scene = sky_->chart().scene(sky_->engine());
    // The place name is the last text written, and it is drawn opaquely on the sky colour, so
    // nothing drawn earlier shows through it.
    const tdraw_call& place = *texts.back();
    EXPECT_EQ(place.text, "Kassel") << kind;
    EXPECT_EQ(place.state.background_mode, tbackground_mode::opaque) << kind;
    EXPECT_EQ(place.state.background_colour, scene.background.sky) << kind;
    // This checks the whole call list, not only text calls.
    const auto last_call = s.calls().back();
    EXPECT_EQ(last_call.op, tdraw_op::text) << "nothing is drawn after the titles: " << kind;
  }
}

TEST_F(SkyDrawing, LimitIsInclusive) {
  tsternrecord& a = star("Capella");
  tsternrecord& b = star("Rigel");
  // The original magnitudes are saved here and put back at the end, because the catalogue is
  // shared.
  const int ma = a.magnitude, mb = b.magnitude;
  // With the limit at 500, a star of exactly 500 is drawn and one of 501 is not.
  sky_->k().grenzgroessesterne = 500;
  a.magnitude = 500;
  b.magnitude = 501;
  const trecording_surface& s = record();
  ASSERT_NE(a.x, -10);
  // The corner expected for the blit is the kept pixel minus the half size of the star's symbol.
  const int half = symbol_half_size(star_bitmap(5, sky_->chart().scene(sky_->engine()).star_size));
  EXPECT_TRUE(blit_at(s, {a.x - half, a.y - half}));
  EXPECT_EQ(b.x, -10);
  EXPECT_EQ(b.y, -10);
  a.magnitude = ma;
  b.magnitude = mb;
}

TEST_F(SkyDrawing, DrawnStarsKeepThePixelTheirSymbolWasDrawnAt) {
  const trecording_surface& bitmaps = record();
  int checked = 0;
  for (const tsternrecord& s : stars()) {
    // Only placed stars not fainter than 300 are checked.
    if (s.x == -10 || s.magnitude > 300) continue;
    // The expected bitmap comes from the star's magnitude class and the scene's star size, the
    // same inputs the drawing uses.
    const int id = star_bitmap(magnitude_class(s.magnitude), sky_->chart().scene(sky_->engine()).star_size);
    EXPECT_TRUE(blit_at(bitmaps, {s.x - symbol_half_size(id), s.y - symbol_half_size(id)})) << s.designation;
    ++checked;
  }
  EXPECT_GT(checked, 20);
  // As circles: a filled circle of the star's radius around the kept pixel.
  sky_->k().sternbitmaps = false;
  const trecording_surface& circles = record();
  const tsternrecord& sirius = star("Sirius");
  const int b = sky_->chart().scene(sky_->engine()).star_size;
  const int r = star_radius(magnitude_class(sirius.magnitude), b);
  const auto ellipses = circles.calls_of(tdraw_op::ellipse);
  EXPECT_TRUE(std::any_of(ellipses.begin(), ellipses.end(), [&](const tdraw_call* c) {
    // The box runs from x−r to x+r+1. For r = 3 at (100, 100) it spans 97 to 104, a circle seven
    // pixels wide centred on the kept pixel.
    return c->points[0] == tpixel_point{sirius.x - r, sirius.y - r} &&
           c->points[1] == tpixel_point{sirius.x + r + 1, sirius.y + r + 1} && c->brush.colour == farbe::weiss;
  }));
}

TEST_F(SkyDrawing, NightDimmingDrawsRedCircles) {
  // Night dimming is switched off straight after recording, so a failed check below cannot leave
  // the shared engine dimmed.
  sky_->engine().set_night_dimming(true);
  const trecording_surface& s = record();
  sky_->engine().set_night_dimming(false);
  EXPECT_TRUE(s.calls_of(tdraw_op::bit_blt).empty());
  const auto ellipses = s.calls_of(tdraw_op::ellipse);
  ASSERT_FALSE(ellipses.empty());
  EXPECT_TRUE(std::any_of(ellipses.begin(), ellipses.end(), [](const tdraw_call* c) { return c->brush.colour == farbe::rot; }));
}

TEST_F(SkyDrawing, DeepSkyObjectsKeepTheCornerOfTheirSymbolAndHiddenGroupsNothing) {
  const trecording_surface& s = record();
  int checked = 0;
  for (const tnebelrecord& o : sky_->catalogue()->nebulae()) {
    if (o.x == -10) continue;
    // A deep-sky symbol's kept pixel is the top-left corner of its box, whose size comes from the
    // magnitude and the size setting.
    const int size = deep_sky_diameter(o.magnitude, sky_->k().nebelgroessevariation);
    const auto ellipses = s.calls_of(tdraw_op::ellipse);
    EXPECT_TRUE(std::any_of(ellipses.begin(), ellipses.end(), [&](const tdraw_call* c) {
      return c->points[0] == tpixel_point{o.x, o.y} && c->points[1] == tpixel_point{o.x + size, o.y + size};
    })) << o.designation;
    ++checked;
  }
  EXPECT_GT(checked, 5);
  // With all four groups hidden, recording alone resets every nebula's pixel to -10.
  sky_->k().gruppehaufen = sky_->k().gruppenebel = sky_->k().gruppegalaxien = sky_->k().gruppeunsicher = false;
  record();
  for (const tnebelrecord& o : sky_->catalogue()->nebulae()) EXPECT_EQ(o.x, -10) << o.designation;
}

TEST_F(SkyDrawing, DeepSkyLabelsKeepClearOfTheirSymbolAsStarLabelsDo) {
  tconfig_members& k = sky_->k();
  k.beschriftungobjekte = true;
  // Labels are asked for up to limits of 1000 for objects and stars.
  k.beschriftungnebel = 1000;
  k.beschriftungsterne = 1000;
  k.saobeschriftungsart = 0;
  int checked = 0;
  for (const int kind : {200, 204}) {
    // Each size setting changes the symbol diameter d, so the label offset is tested for several
    // box sizes.
    for (const int size_setting : {kSizeLarge, kSizeMedium, kSizeSmall, kSizeVerySmall}) {
      k.kartenart = kind;
      k.zoomkarte = {270.0, 0.0, 30.0};  // Ophiuchus and Aquila: IC 4665, IC 4756
      k.nebelgroessevariation = size_setting;
      // A draw is needed because the kind and zoom changed; record() does not recompute the scene.
      sky_->draw();
      const trecording_surface& s = record();
      const auto texts = s.calls_of(tdraw_op::text);
      const auto label_of = [&](const std::string& name) {
        const auto t = std::find_if(texts.begin(), texts.end(), [&](const tdraw_call* c) { return c->text == name; });
        return t == texts.end() ? nullptr : *t;
      };
      for (const tnebelrecord& o : sky_->catalogue()->nebulae()) {
        if (o.x == -10) continue;
        const int d = deep_sky_diameter(o.magnitude, size_setting);
        const std::string name = deep_sky_display_name(o.designation);
        const tdraw_call* label = label_of(name);
        // Every placed object must have a label.
        ASSERT_NE(label, nullptr) << name;
        // The symbol's box is (o.x, o.y) – (o.x + d, o.y + d); the label's
        // baseline runs through its lower right corner and the text begins
        // three pixels right of it, whatever the symbol's size.
        EXPECT_EQ(label->points[0], (tpixel_point{o.x + d + 3, o.y + d})) << name << " " << size_setting;
        EXPECT_EQ(label->state.text_align.v, tvalign::baseline) << name;
        // The text cell starts at the anchor, so alignment does not shift the text.
        EXPECT_EQ(label->text_cell.left, o.x + d + 3) << name << " " << kind << " " << size_setting;
        ++checked;
      }
      // The same gap as a star's label beside its symbol.
      const tsternrecord& sirius = star("Sirius");
      // Sirius is checked only on the horizon chart, and only when it was placed.
      if (kind == 200 && sirius.x != -10) {
        const tdraw_call* label = label_of(sirius.designation);
        ASSERT_NE(label, nullptr);
        const int half = symbol_half_size(star_bitmap(magnitude_class(sirius.magnitude),
                                                      sky_->chart().scene(sky_->engine()).star_size));
        // Here too the anchor is three pixels right of the symbol's lower right corner.
        EXPECT_EQ(label->points[0], (tpixel_point{sirius.x + half + 3, sirius.y + half}));
      }
    }
  }
  // The count covers all eight runs: two kinds times four sizes.
  EXPECT_GT(checked, 40);
}

TEST_F(SkyDrawing, ConstellationNamesAreWrittenAtTheirKeptPixel) {
  // Each placed constellation name must be written with its anchor at the kept pixel.
  sky_->k().beschriftungsternbilder = true;
  const trecording_surface& s = record();
  int written = 0;
  for (const tconstellation_label& l : sky_->catalogue()->constellations()) {
    if (l.x == -10) continue;
    const auto texts = s.calls_of(tdraw_op::text);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const tdraw_call* c) {
      return c->text == l.name && c->points[0] == tpixel_point{l.x, l.y};
    })) << l.name;
    ++written;
  }
  EXPECT_GT(written, 20);
}

// The overview (subkind 1) is drawn with constellation boundaries and the Milky Way on.
TEST_F(SkyDrawing, OverviewBreaksLinesAtTheMapEdge) {
  tconfig_members& k = sky_->k();
  k.kartenunterart = 1;
  k.sternbildgrenzen = true;
  k.milchstrasse = 4;
  // A figure segment from α = 359.5° to 0.5° crosses 0h.
  tstars& cat = *sky_->catalogue();
  // Points 1 and 2 are saved to restore afterwards, since the test overwrites them in the shared
  // catalogue.
  const tline_point p1 = cat.line_point(1), p2 = cat.line_point(2);
  const auto set = [&cat](std::size_t n, double ra, std::uint8_t pen) {
    tline_point& p = cat.line_point(n);
    p.ra_date = static_cast<float>(ra);
    p.dec_date = 10.0f;
    // 0.017453292519943295 is π/180, converting degrees to radians.
    p.x1950 = static_cast<float>(std::cos(ra * 0.017453292519943295));
    p.y1950 = static_cast<float>(std::sin(ra * 0.017453292519943295));
    p.z1950 = 0.0f;
    p.pen = pen;
  };
  set(1, 359.5, 1);
  set(2, 0.5, 0);
  // At each centre offset the 0h line falls elsewhere on the map. A segment joined across the wrap
  // would jump almost the full width, so consecutive points must be less than d/2 apart, for
  // example 585 pixels when d = 1170.
  for (const int offset : {0, 75, 180}) {
    k.uebersichtzentrum = offset;
    const trecording_surface& s = record();
    const int d = k.kartengroesse;
    for (const tdraw_call* c : s.calls_of(tdraw_op::polyline)) {
      for (std::size_t i = 1; i < c->points.size(); ++i) {
        // This applies to every polyline, not only the changed segment.
        EXPECT_LT(std::abs(c->points[i].x - c->points[i - 1].x), d / 2) << offset;
      }
    }
  }
  cat.line_point(1) = p1;
  cat.line_point(2) = p2;
}

TEST_F(SkyDrawing, ZoomChartLinesStayOnTheNearHemisphere) {
  tconfig_members& k = sky_->k();
  k.kartenart = 204;
  k.zoomkarte = {83.8, -1.0, 30.0};
  k.sternbildgrenzen = true;
  k.milchstrasse = 4;
  sky_->draw();
  const tsky_scene scene = sky_->chart().scene(sky_->engine());
  const tviewport& vp = scene.viewport();
  // At a 30° zoom radius there are R/30 pixels per degree, so 90° is 3R. With R = 584 that is 1752
  // pixels, and one more pixel covers rounding.
  const double reach = 90.0 / 30.0 * vp.R + 1.0;  // 90° from the centre
  const trecording_surface& s = record();
  int segments = 0;
  for (const tdraw_call* c : s.calls_of(tdraw_op::polyline)) {
    for (const tpixel_point& p : c->points) {
      EXPECT_LE(std::hypot(p.x - vp.c, p.y - vp.c), reach);
      ++segments;
    }
  }
  EXPECT_GT(segments, 100);
}

TEST_F(SkyDrawing, ALineLayerSwitchedOnWithoutARecomputeIsDrawnWhereARecomputeDrawsIt) {
  tconfig_members& k = sky_->k();
  const auto polylines = [](const trecording_surface& s) {
    std::vector<std::vector<tpixel_point>> out;
    for (const tdraw_call* c : s.calls_of(tdraw_op::polyline)) out.push_back(c->points);
    return out;
  };
  // Figures stay on in both states; the other three line layers are switched together.
  const auto layers = [&k](bool on) {
    k.sternbilder = true;
    k.sternbildgrenzen = on;
    k.milchstrasse = on ? 4 : 0;
    k.nebelumrisse = on;
  };
  for (const int kind : {200, 206}) {
    k.kartenart = kind;
    layers(true);
    sky_->set(kKassel, 2024, 1, 15, 22.0);
    // The 22h draw stores the placed points that stay untouched by the later draw.
    sky_->draw();  // every point placed for 22h
    layers(false);
    sky_->set(kKassel, 2024, 1, 16, 3.0);
    sky_->draw();  // the figures placed anew for 3h, the rest left as it was
    layers(true);
    // The layers are switched on and recorded without a draw, so their lines must come from
    // positions placed now, not the stale 22h ones.
    const auto switched_on = polylines(record());
    sky_->draw();
    const auto recomputed = polylines(record());
    // A minimum count ensures the comparison is not between two empty lists.
    EXPECT_GT(recomputed.size(), 100u) << kind;
    EXPECT_EQ(switched_on, recomputed) << kind;
  }
}

TEST_F(SkyDrawing, PointsFarApartAreNeverJoined) {
  // Two consecutive figure points 72° apart, both above the horizon.
  tstars& cat = *sky_->catalogue();
  const tline_point p1 = cat.line_point(1), p2 = cat.line_point(2);
  // The sidereal time in hours times 15 gives degrees. Points at LST ± 70° lie on opposite sides
  // of the meridian, both high enough above Kassel to be placed.
  const double lst = sky_->engine().zeitort().sidereal_time * 15.0;
  const auto set = [&cat](std::size_t n, double ra, double dec, std::uint8_t pen) {
    tline_point& p = cat.line_point(n);
    p.ra_date = static_cast<float>(ra);
    p.dec_date = static_cast<float>(dec);
    const double r = ra * 0.017453292519943295, d = dec * 0.017453292519943295;
    p.x1950 = static_cast<float>(std::cos(d) * std::cos(r));
    p.y1950 = static_cast<float>(std::cos(d) * std::sin(r));
    p.z1950 = static_cast<float>(std::sin(d));
    p.pen = pen;
  };
  set(1, lst - 70.0, 51.0, 1);
  set(2, lst + 70.0, 51.0, 0);
  // Only polylines drawn in the colour from farben[1] are searched.
  sky_->k().tierkreishervorheben = true;
  const trecording_surface& s = record();
  const tcolour zodiac = tcolour::from_value(static_cast<std::uint32_t>(sky_->k().farben[1]));
  const tsky_scene scene = sky_->chart().scene(sky_->engine());
  // a and b are the pixels of the two points as the projection places them. No polyline may step
  // directly from a to b.
  const tpixel_point a = scene.projection.pixel(scene.projection.place(lst - 70.0, 51.0));
  const tpixel_point b = scene.projection.pixel(scene.projection.place(lst + 70.0, 51.0));
  for (const tdraw_call* c : s.calls_of(tdraw_op::polyline)) {
    if (c->state.pen.colour != zodiac) continue;
    for (std::size_t i = 1; i < c->points.size(); ++i) {
      EXPECT_FALSE(c->points[i - 1] == a && c->points[i] == b);
    }
  }
  // The changed points are restored so later tests see the catalogue as loaded.
  cat.line_point(1) = p1;
  cat.line_point(2) = p2;
}

// The first call drawn with a pen of this colour and width.
std::ptrdiff_t first_line(const trecording_surface& s, tcolour colour, int width) {
  // This returns the index of that call, or -1 when there is none.
  const auto& calls = s.calls();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].op == tdraw_op::polyline && calls[i].state.pen.colour == colour && calls[i].state.pen.width == width) {
      return static_cast<std::ptrdiff_t>(i);
    }
  }
  return -1;
}

// This returns the index of the first call with this op, or -1.
std::ptrdiff_t first_of(const trecording_surface& s, tdraw_op op) {
  const auto& calls = s.calls();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].op == op) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

TEST_F(SkyDrawing, EachChartDrawsInItsOwnOrder) {
  tconfig_members& k = sky_->k();
  k.milchstrasse = 1;
  k.tierkreishervorheben = false;
  // Figures are drawn in farben[0] at width 1. The Milky Way uses farben[20] at the width
  // milchstrassebreite[0], so the colour plus the width tells the two kinds of line apart.
  const tcolour figure = tcolour::from_value(static_cast<std::uint32_t>(k.farben[0]));
  const tcolour milky = tcolour::from_value(static_cast<std::uint32_t>(k.farben[20]));
  const int width = k.milchstrassebreite[0];
  {
    const trecording_surface& s = record();
    ASSERT_GE(first_line(s, figure, 1), 0);
    ASSERT_GE(first_line(s, milky, width), 0);
    EXPECT_LT(first_line(s, milky, width), first_line(s, figure, 1));  // horizon chart: Milky Way first
  }
  // A draw is needed because the kind changed.
  k.kartenart = 206;
  sky_->draw();
  {
    const trecording_surface& s = record();
    EXPECT_LT(first_line(s, figure, 1), first_line(s, milky, width));  // northern sky: figures first
  }
  k.kartenart = 204;
  k.zoomkarte = {83.8, -1.0, 20.0};
  k.sternbitmaps = true;
  sky_->draw();
  {
    // Zoom chart: stars (blits) before deep-sky objects (ellipses without outline).
    const trecording_surface& s = record();
    const auto& calls = s.calls();
    std::ptrdiff_t first_nebula = -1;
    for (std::size_t i = 0; i < calls.size(); ++i) {
      // Deep-sky objects are taken to be ellipses drawn without an outline.
      if (calls[i].op == tdraw_op::ellipse && !calls[i].state.pen.draws()) {
        first_nebula = static_cast<std::ptrdiff_t>(i);
        break;
      }
    }
    ASSERT_GE(first_of(s, tdraw_op::bit_blt), 0);
    ASSERT_GE(first_nebula, 0);
    EXPECT_LT(first_of(s, tdraw_op::bit_blt), first_nebula);
  }
}

TEST_F(SkyDrawing, HooksRunAtTheirPlaceWithTheScene) {
  std::vector<std::string> seen;
  tsky_hooks hooks;
  // One probe is added per layer, in this order. Each records its layer number and writes "probe"
  // at the chart centre.
  for (const auto layer : {tsky_layer::frame, tsky_layer::grids, tsky_layer::user_labels, tsky_layer::meteor_radiant,
                           tsky_layer::bodies, tsky_layer::local_horizon, tsky_layer::after}) {
    hooks.add(layer, "probe", [&seen, layer](Zeichenflaeche& s, const tsky_scene& scene) {
      seen.push_back(std::to_string(static_cast<int>(layer)));
      s.text_out(scene.viewport().c, scene.viewport().c, "probe");
    });
  }
  const trecording_surface& s = record(hooks);
  // The layers' numbers run from 0 to 6, and the hooks fire in exactly that order.
  EXPECT_EQ(seen, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6"}));
  // The bodies come after the stars.
  const auto& calls = s.calls();
  std::ptrdiff_t last_star = -1, probe_bodies = -1;
  int probes = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].op == tdraw_op::bit_blt) last_star = static_cast<std::ptrdiff_t>(i);
    // The bodies layer is the fifth in the list, so its probe is the fifth "probe" text written.
    if (calls[i].op == tdraw_op::text && calls[i].text == "probe" && ++probes == 5) probe_bodies = static_cast<std::ptrdiff_t>(i);
  }
  EXPECT_LT(last_star, probe_bodies);
}

TEST_F(SkyDrawing, ScaleBarHasTheLengthOfItsLabel) {
  tconfig_members& k = sky_->k();
  k.kartenart = 204;
  // Six zoom radii are tried at two chart sizes.
  for (const double radius : {30.0, 15.0, 7.0, 4.0, 2.0, 0.5}) {
    for (const int d : {1170, 700}) {
      k.zoomkarte = {83.8, -1.0, radius};
      k.kartengroesse = d;
      sky_->draw();
      const tsky_scene scene = sky_->chart().scene(sky_->engine());
      const tscale_bar bar = scale_bar(scene);
      // The bar begins at x = 10, so its length is x_end − 10. It must match the labelled degrees
      // at the projection's scale to within half a pixel.
      const double degrees = scale_bar_degrees(radius);
      const double pixels_per_degree = scene.viewport().R / radius;  // the projection's scale
      EXPECT_NEAR(bar.x_end - 10, degrees * pixels_per_degree, 0.5) << radius << " " << d;
      const trecording_surface& s = record();
      const auto lines = s.calls_of(tdraw_op::line);
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const tdraw_call* c) {
        return c->points[0] == tpixel_point{10, 10} && c->points[1] == tpixel_point{bar.x_end, 10};
      }));
    }
  }
  // No draw is needed here: the label depends only on the zoom radius, 0.5 giving "0.5°" and 30
  // giving "10°".
  k.zoomkarte[2] = 0.5;
  EXPECT_EQ(scale_bar(sky_->chart().scene(sky_->engine())).label, "0.5°");
  k.zoomkarte[2] = 30.0;
  EXPECT_EQ(scale_bar(sky_->chart().scene(sky_->engine())).label, "10°");
}

TEST_F(SkyDrawing, OutlinesOnTheZoomChartFollowTheChartDiameter) {
  tconfig_members& k = sky_->k();
  k.kartenart = 204;
  k.zoomkarte = {83.8, -5.4, 2.0};
  const tnebelrecord* m42 = nullptr;
  for (const tnebelrecord& o : sky_->catalogue()->nebulae()) {
    if (o.designation == "M 42") m42 = &o;
  }
  ASSERT_NE(m42, nullptr);
  // The outline is compared in size only when M 42 is larger than 30 in the catalogue.
  ASSERT_GT(m42->major, 30);
  double extent[2];
  int i = 0;
  for (const int d : {1170, 585}) {
    k.kartengroesse = d;
    const tdeep_sky_outline o = deep_sky_outline(sky_->chart().scene(sky_->engine()), *m42);
    // The outline is a closed polygon of 61 points.
    ASSERT_EQ(o.points.size(), 61u);
    // The extent is the largest coordinate minus the smallest, taken over both x and y.
    int lo = 1 << 20, hi = -(1 << 20);
    for (const tpixel_point& p : o.points) {
      lo = std::min({lo, p.x, p.y});
      hi = std::max({hi, p.x, p.y});
    }
    extent[i++] = hi - lo;
    // The major axis in pixels is the catalogue's arcminutes at R / ρ pixels per degree.
    const double R = chart_centre(d) - 1;
    EXPECT_NEAR(hi - lo, m42->major / 60.0 * R / 2.0, m42->major / 60.0 * R / 2.0 * 0.25) << d;
  }
  // Halving the chart diameter halves the outline, giving a ratio of 2 within 0.1.
  EXPECT_NEAR(extent[0] / extent[1], 2.0, 0.1);
}

TEST_F(SkyDrawing, TelradCirclesAroundTheMarker) {
  // The marker is placed on Sirius. Only the first and third circles are enabled, so two circles
  // are expected.
  sky_->chart().marker() = ttelrad_marker{star("Sirius").ra_apparent, star("Sirius").dec_apparent};
  tconfig_members& k = sky_->k();
  k.telrad_ein = {true, false, true};
  const tsky_scene scene = sky_->chart().scene(sky_->engine());
  const trecording_surface& s = record();
  // The expected centre is computed from Sirius's horizontal coordinates through the same
  // projection the chart uses.
  const auto at = scene.projection.object_pixel(scene.projection.place_from_horizontal(
      star("Sirius").altitude, star("Sirius").sin_azimuth, star("Sirius").cos_azimuth));
  ASSERT_TRUE(at);
  std::vector<int> radii;
  for (const tdraw_call* c : s.calls_of(tdraw_op::ellipse)) {
    if (c->state.pen.colour == scene.t().telrad.colour && !c->brush.fills()) {
      // The box is 2r + 1 pixels wide, so r is recovered by subtracting one and halving.
      const int r = (c->points[1].x - c->points[0].x - 1) / 2;
      EXPECT_NEAR(c->points[0].x + r, at->x, 1);
      radii.push_back(r);
    }
  }
  // On the horizon chart the rim lies 90° from the centre, so there are R/90 pixels per degree.
  // Each radius is half the configured value in pixels.
  const double ppd = scene.viewport().R / 90.0;
  ASSERT_EQ(radii.size(), 2u);
  EXPECT_EQ(radii[0], rnd(k.telrad[0] * ppd / 2));
  EXPECT_EQ(radii[1], rnd(k.telrad[2] * ppd / 2));
}

TEST_F(SkyDrawing, DateAndPlaceStayInsideTheChartAtTheRuleOrRightAligned) {
  tconfig_members& k = sky_->k();
  k.beschriftungkarten = true;
  const std::string saved_place = k.zeitort.place_name;
  // A long place name is used so that some charts cannot fit it at its rule.
  k.zeitort.place_name = "51.320° N, 9.500° O";
  struct tkind {
    int kind;
    std::array<double, 3> zoom;
  };
  const tkind kinds[] = {{200, {}}, {204, {83.8, -5.4, 1.0}}, {206, {}}, {207, {}}};
  int moved = 0, kept = 0, shrunk = 0;
  for (const tlanguage language : {german, english}) {
    const LanguageScope scope(language);
    for (const tkind& c : kinds) {
      // The sizes straddle 420, 600 and 900, where the offset b changes.
      for (const int d : {100, 160, 300, 420, 421, 600, 601, 900, 901, 1170}) {
        k.kartenart = c.kind;
        if (c.kind == 204) k.zoomkarte = c.zoom;
        k.kartengroesse = d;
        sky_->draw();
        const tsky_scene scene = sky_->chart().scene(sky_->engine());
        ASSERT_EQ(scene.viewport().d, d);
        trecording_surface s(tpixel_extent{d, d});
        draw_sky(s, scene, {});
        const std::string date = format_instant(k.zeitort, instant_hh_mm);
        // For d = 1170, b = −30. The date's rule x is about −16.7 + 767.8 ≈ 751, and the place's
        // about 585 + 238.8 − 30 ≈ 794.
        const int b = d > 900 ? -30 : d > 600 ? 5 : d > 420 ? 18 : 30;
        const struct {
          std::string text;
          int rule_x, y;
        } header[] = {{date, rnd(b / 1.8) + rnd(d / 2.0 + d / 6.4), 0},
                      {k.zeitort.place_name, rnd(d / 2.0 + d / 4.9 + b), 16}};
        for (const auto& h : header) {
          const auto texts = s.calls_of(tdraw_op::text);
          const auto call = std::find_if(texts.begin(), texts.end(), [&](const tdraw_call* t) { return t->text == h.text; });
          ASSERT_NE(call, texts.end()) << h.text << " " << c.kind << " " << d;
          const tpixel_rect& cell = (*call)->text_cell;
          EXPECT_GE(cell.left, 0) << h.text << " " << c.kind << " " << d;
          EXPECT_LE(cell.right, d) << h.text << " " << c.kind << " " << d;
          EXPECT_EQ(cell.top, h.y) << h.text << " " << c.kind << " " << d;
          const int width = cell.right - cell.left;
          // A text fits at its rule when it ends at least four pixels before the right edge;
          // otherwise it is set flush against d − 4.
          const bool fits_at_rule = h.rule_x + width <= d - 4;
          if (fits_at_rule) {
            EXPECT_EQ(cell.left, h.rule_x) << h.text << " " << c.kind << " " << d;
            ++kept;
          } else {
            EXPECT_EQ(cell.right, d - 4) << h.text << " " << c.kind << " " << d;  // against the right edge
            ++moved;
          }
          // This counts texts drawn in a font other than the chart font.
          if ((*call)->state.font != chart_font(k, font_charts)) ++shrunk;
        }
        // The title at the bottom left must also lie inside the chart.
        const std::string title = chart_kind_caption(false, k.ansichtvon, k.kartenart);
        for (const tdraw_call* t : s.calls_of(tdraw_op::text)) {  // the title at the bottom left too
          if (t->text != title) continue;
          EXPECT_GE(t->text_cell.left, 0) << t->text << " " << c.kind << " " << d;
          EXPECT_LE(t->text_cell.right, d) << t->text << " " << c.kind << " " << d;
        }
      }
    }
  }
  EXPECT_GT(kept, 0);
  EXPECT_GT(moved, 0);
  EXPECT_GT(shrunk, 0);  // the smallest charts need a smaller font
  // TearDown keeps the test's time and place, so the place name has to be put back here.
  k.zeitort.place_name = saved_place;
}

TEST_F(SkyDrawing, SizesFromADamagedSourceNeitherDivideByZeroNorVanish) {
  tconfig_members& k = sky_->k();
  for (const int kind : {200, 204, 206, 207}) {
    k.kartenart = kind;
    // The values are impossible: zero size, a NaN centre, a declination of 200, a zero radius, and
    // out-of-range size settings and Telrad values.
    k.kartengroesse = 0;
    k.zoomkarte = {std::nan(""), 200.0, 0.0};
    k.polkartengrenze = 900;
    k.sterngroessevariation = 9;
    k.nebelgroessevariation = -77;
    k.telrad = {-1.0, std::nan(""), 1e300};
    sky_->chart().marker() = ttelrad_marker{10.0, 10.0};
    const tsky_scene scene = sky_->chart().scene(sky_->engine());
    // A zero size is raised to the smallest diameter, and the radius and rim stay within bounds.
    EXPECT_EQ(scene.viewport().d, kMinChartDiameter);
    EXPECT_GT(scene.viewport().R, 0);
    EXPECT_GE(scene.projection.rim(), 0.5);
    EXPECT_LE(scene.projection.rim(), 130.0);
    const trecording_surface& s = record();
    // Each kind must still draw something.
    EXPECT_FALSE(s.calls().empty());
  }
}

}  // namespace
}  // namespace sdro
