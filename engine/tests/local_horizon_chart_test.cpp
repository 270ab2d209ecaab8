// The local horizon in the cycle: a profile that gives no ground region is
// reported with the question whether to report such errors again, and the
// rest of the chart is drawn.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cmath>

#include "astro/language.h"
#include "chart/viewport.h"
#include "engine/chart_point.h"
#include "engine/tests/sky_engine_fixture.h"

namespace sdro {
namespace {

using testing::kKassel;

constexpr testing::tsky_engine_setup kWithGrids{false, testing::tzone_files::left_out, true};

class LocalHorizonChart : public testing::SharedSkyEngine<kWithGrids> {
 protected:
  /// Pixels of the chart in the colour (a colour no other layer uses).
  int pixels_of(tcolour_value colour) {
    const QImage& image = sky_->draw();
    const QRgb wanted = qRgb(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
    const int d = sky_->k().kartengroesse;
    int n = 0;
    for (int y = 0; y < d; ++y) {
      for (int x = 0; x < d; ++x) n += (image.pixel(x, y) & 0xffffff) == (wanted & 0xffffff);
    }
    return n;
  }
};

TEST_F(LocalHorizonChart, AProfileWithoutGroundAsksWhetherToReportAgainAndTheChartIsDrawn) {
  LanguageScope german_texts(german);
  tengine& e = sky_->engine();
  tconfig_members& k = sky_->k();
  sky_->set(kKassel, 2024, 1, 15, 22.0);
  k.kartenart = 200;
  k.kartenunterart = 0;
  k.lokalerhorizont = true;
  k.horizontprofil.fill(10.0);
  constexpr tcolour_value kGround = colour_rgb(3, 250, 7), kTelrad = colour_rgb(251, 5, 249);
  k.farben[25] = kGround;
  k.farben[8] = kTelrad;
  // Telrad circles (drawn after the local horizon) around the zenith.
  const tviewport vp = make_viewport(k.kartengroesse, e.max_chart_size(), k.spiegelung, k.drehwinkel);
  sky_->draw();
  ASSERT_TRUE(set_telrad_marker_at(e, vp.c, vp.c));
  e.settings().show_fatal_grafic_errors = true;
  tscripted_messages& messages = sky_->messages();
  messages.clear();
  EXPECT_GT(pixels_of(kGround), 1000);
  EXPECT_TRUE(messages.records().empty());

  k.horizontprofil[123] = std::nan("");
  messages.script_answers({true, false});
  EXPECT_EQ(pixels_of(kGround), 0) << "no ground without a region";
  EXPECT_GT(pixels_of(kTelrad), 100) << "the layers after the horizon are drawn";
  // Three drawings so far with the damaged profile: Yes keeps asking, No stops it.
  ASSERT_EQ(messages.records().size(), 2u);
  const tmessage_record& asked = messages.records()[0];
  EXPECT_TRUE(asked.question);
  EXPECT_EQ(asked.icon, tmessage_icon::error);
  EXPECT_EQ(asked.caption, "Sidaro 3.0");
  EXPECT_EQ(asked.text,
            "Grafikfehler bei Darstellung des lokalen Horizonts. Sie sollten die Darstellung des lokalen "
            "Horizontverlaufes abschalten. Soll Sidaro 3.0 diese oder ähnliche Fehlermeldungen weiterhin "
            "anzeigen?");
  EXPECT_FALSE(e.settings().show_fatal_grafic_errors);
  sky_->draw();
  EXPECT_EQ(messages.records().size(), 2u) << "not asked once switched off";

  // The same question in English; the local horizon switched off asks nothing.
  {
    LanguageScope english_texts(english);
    e.settings().show_fatal_grafic_errors = true;
    messages.script_answers({true});
    sky_->draw();
    ASSERT_EQ(messages.records().size(), 3u);
    EXPECT_EQ(messages.records()[2].text,
              "Error while painting horizon-line. You should disable the local-horizon option. Shall Sidaro 3.0 "
              "show this or similar messages again?");
  }
  k.lokalerhorizont = false;
  sky_->draw();
  EXPECT_EQ(messages.records().size(), 3u);
  k.horizontprofil.fill(0.0);
  sky_->chart().marker().reset();
}

}  // namespace
}  // namespace sdro
