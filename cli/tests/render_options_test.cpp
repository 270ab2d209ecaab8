// The sky chart options of the headless chart image: every bad value is
// refused before anything changes; good ones set the chart.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cli/render_options.h"
#include "cli/tests/parsed.h"
#include "engine/tests/sky_engine.h"

namespace sdro {
namespace {

// Each flag/value pair is parsed on its own, and the message must name the flag it refuses.
TEST(RenderOptions, BadValuesAreNamed) {
  const LanguageScope keep(english);
  const struct {
    std::string_view flag, value;
  } bad[] = {
      {"--chart", "201"},         {"--chart", "horizon"},   {"--zoom", "360,0,10"}, {"--zoom", "10,91,10"},
      {"--zoom", "10,0,0"},       {"--zoom", "10,0"},       {"--zoom", "a,b,c"},    {"--view", "NE"},
      {"--view", "360"},          {"--view", "12.5"},       {"--constellations", "yes"},
      {"--names", "1"},           {"--boundaries", ""},     {"--milky-way", "5"},   {"--milky-way", "-1"},
      {"--grids", "horizon,poles"}, {"--limit", "12"},      {"--limit", "nan"},
      {"--chart", "301"},         {"--grid-for", "moon"},   {"--grid-for", "earth"}, {"--grid-for", "4"},
      {"--grid-for", ""},
  };
  for (const auto& b : bad) {
    const std::string message = testing::parse({b.flag, b.value}).error;
    // rfind with position 0 only matches at the start, so the check is that the message begins
    // with the flag, e.g. "--zoom …".
    EXPECT_EQ(message.rfind(b.flag, 0), 0u) << b.flag << " " << b.value << ": " << message;
  }
  // The same flags with values in range parse with no error. This shows the refusals above come
  // from the values and not from the flags.
  EXPECT_EQ(testing::parse({"--chart", "205", "--zoom", "0,-90,60", "--view", "W", "--grids", "none", "--limit", "6.5"})
                .error,
            "");
}

TEST(RenderOptions, GoodValuesSetTheChart) {
  testing::SkyEngine sky;
  ASSERT_TRUE(sky.ok());
  tengine& e = sky.engine();
  // --chart 205 ends up as kind 200 with subtype 1. The following --chart 200 resets the subtype
  // to 0.
  apply_chart_options(e, testing::parsed({"--chart", "205"}).chart, 1280);
  EXPECT_EQ(e.config().kartenart, 200);
  EXPECT_EQ(e.config().kartenunterart, 1);
  apply_chart_options(e, testing::parsed({"--chart", "200"}).chart, 1280);
  EXPECT_EQ(e.config().kartenunterart, 0);
  apply_chart_options(e,
                      testing::parsed({"--zoom", "56.75,24.12,2", "--view", "N", "--mirror", "--constellations",
                                       "zodiac", "--boundaries", "on", "--milky-way", "4", "--outlines", "off",
                                       "--grids", "equator,ecliptic"})
                          .chart,
                      1280);
  // k is a reference into the engine's configuration, so the later checks on it see the effect of
  // every later apply_chart_options call.
  const tconfig_members& k = e.config();
  EXPECT_EQ(k.kartenart, 204);
  EXPECT_DOUBLE_EQ(k.zoomkarte[2], 2.0);
  EXPECT_EQ(k.kartengroesse, std::min(1264, e.max_chart_size()));
  // --view N gives a rotation of 180 and --mirror gives a mirroring of −1.
  EXPECT_EQ(k.drehwinkel, 180);
  EXPECT_EQ(k.spiegelung, -1);
  EXPECT_TRUE(k.sternbilder);
  // "zodiac" switches constellations on but not all of them.
  EXPECT_FALSE(k.allesternbilder);
  EXPECT_TRUE(k.sternbildgrenzen);
  EXPECT_EQ(k.milchstrasse, 4);
  EXPECT_FALSE(k.nebelumrisse);
  EXPECT_FALSE(k.gradnetzhorizont);
  EXPECT_TRUE(k.gradnetzaequator);
  EXPECT_TRUE(k.gradnetzekliptik);
  // A limit beyond the loading level raises it and reloads the catalogue.
  apply_chart_options(e, testing::parsed({"--limit", "6.5"}).chart, 1280);
  // The limit 6.5 is stored as 650. The loading level, which must then be at least 65, counts in
  // tenths.
  EXPECT_EQ(k.grenzgroessesterne, 650);
  EXPECT_GE(e.settings().level, 65);
  ASSERT_NE(sky.catalogue(), nullptr);
  EXPECT_GT(sky.catalogue()->stars().size(), 6000u);
  // Night mode recolours the chart font to (255, 0, 0) and the constellation font to (128, 0, 0).
  // Switching it off restores the default chart colour.
  apply_chart_options(e, testing::parsed({"--night"}).chart, 1280);
  EXPECT_TRUE(e.night_dimming());
  EXPECT_EQ(k.schriften[font_charts].farbe, colour_rgb(255, 0, 0));
  EXPECT_EQ(k.schriften[font_constellations].farbe, colour_rgb(128, 0, 0));
  e.set_night_dimming(false);
  EXPECT_EQ(k.schriften[font_charts].farbe, default_fonts()[font_charts].farbe);
  // Drawing with all these settings must leave no message record.
  sky.draw();
  EXPECT_TRUE(sky.messages().records().empty());
}

// Body names are accepted in German or English and in any case: sonne 0, mars 3, Jupiter 4,
// neptun/neptune 7, pluto 8.
TEST(RenderOptions, TheGridOfABodyIsChart300) {
  const struct {
    std::vector<std::string_view> args;
    int kind, body;
  } cases[] = {
      {{"--grid-for", "Jupiter"}, 300, 4},
      {{"--chart", "300", "--grid-for", "mars"}, 300, 3},
      {{"--grid-for", "sonne"}, 300, 0},
      {{"--grid-for", "NEPTUN"}, 300, 7},
      {{"--grid-for", "neptune"}, 300, 7},
      {{"--chart", "300"}, 300, 7},                      // the body chosen before stays
      {{"--grid-for", "pluto", "--chart", "206"}, 206, 8},  // the chart named wins; the body is kept for later
  };
  // k carries the configuration from one case into the next engine. This is how "--chart 300"
  // alone keeps Neptune, which was chosen in the case before it.
  tconfig_members k;
  for (const auto& c : cases) {
    const tcommand_line cl = testing::parsed(c.args);
    // Each case must set a chart or a grid body, or apply_chart_options would have nothing to
    // test.
    ASSERT_TRUE(cl.chart.chart || cl.chart.grid_body);
    tscripted_messages messages;
    tengine e(messages);
    e.config() = k;
    apply_chart_options(e, cl.chart, 1280);
    EXPECT_EQ(e.config().kartenart, c.kind) << c.args.back();
    EXPECT_EQ(e.config().gradnetzkoerper, c.body) << c.args.back();
    k = e.config();
  }
}

}  // namespace
}  // namespace sdro
