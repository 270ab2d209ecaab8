// The meteor radiant on the sky charts: the three dotted circles around the
// radiant precessed to the date, the label with the local rate on the
// horizon chart, and nothing where the chart does not show the radiant.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "astro/language.h"
#include "astro/precession.h"
#include "chart/meteor_radiant.h"
#include "chart/surface/recording_surface.h"
#include "chart/tests/grid_scene.h"

namespace sdro {
namespace {

using testing::kassel_observer;
using testing::tgrid_scene;

const tmeteorstrom kPerseids{"Perseiden", 12, 8, 100, 3.2, 58.0};

TEST(MeteorRadiant, LabelTexts) {
  const LanguageScope german_texts(german);
  const double altitude = 30.0;
  EXPECT_EQ(meteor_radiant_label(kPerseids, nullptr), "Perseiden 12.8., 100.0/h");
  EXPECT_EQ(meteor_radiant_label(kPerseids, &altitude), "Perseiden 12.8., 50.0/h (lokal)");
  tmeteorstrom unknown = kPerseids;
  unknown.rate = 0;
  EXPECT_EQ(meteor_radiant_label(unknown, &altitude), "Perseiden 12.8., unbekannte Rate");
  const LanguageScope english_texts(english);
  EXPECT_EQ(meteor_radiant_label(kPerseids, &altitude), "Perseiden 12.8., 50.0/h (local)");
  EXPECT_EQ(meteor_radiant_label(unknown, nullptr), "Perseiden 12.8., unknown Rate");
}

TEST(MeteorRadiant, DottedCirclesAroundTheRadiantOfDate) {
  tgrid_scene f;
  const tviewport vp = make_viewport(601, 1200, 1, 0);
  // Sidereal time 3.25 h at Kassel: the radiant (3.2 h, +58°) stands near
  // the meridian, high in the north.
  const tsky_scene scene = f.scene(tprojection::horizon(vp, kassel_observer()));
  const double t = 0.265;
  trecording_surface s;
  draw_meteor_radiant(s, scene, kPerseids, t);
  const auto circles = s.calls_of(tdraw_op::ellipse);
  ASSERT_EQ(circles.size(), 3u);
  double ra = 48.0, dec = 58.0;
  precess_ra_dec(ra, dec, 0.0, t);
  const auto at = scene.projection.object_pixel(ra, dec);
  ASSERT_TRUE(at);
  for (std::size_t i = 0; i < 3; ++i) {
    const int r = kRadiantCircles[i];
    EXPECT_EQ(circles[i]->points[0], (tpixel_point{at->x - r, at->y - r}));
    EXPECT_EQ(circles[i]->points[1], (tpixel_point{at->x + r + 1, at->y + r + 1}));
    EXPECT_EQ(circles[i]->state.pen, f.t.telrad_dotted);
    EXPECT_EQ(circles[i]->state.background_mode, tbackground_mode::transparent);
  }
  const auto texts = s.calls_of(tdraw_op::text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->points[0], (tpixel_point{at->x + kRadiantLabelOffset, at->y}));
  const double altitude = scene.projection.place(ra, dec).e;
  EXPECT_EQ(texts[0]->text, meteor_radiant_label(kPerseids, &altitude));
  // Without object labels the circles only.
  f.k.beschriftungobjekte = false;
  trecording_surface quiet;
  draw_meteor_radiant(quiet, scene, kPerseids, t);
  EXPECT_EQ(quiet.calls_of(tdraw_op::ellipse).size(), 3u);
  EXPECT_TRUE(quiet.calls_of(tdraw_op::text).empty());
}

TEST(MeteorRadiant, NothingBelowTheHorizonOrBeyondTheRim) {
  tgrid_scene f;
  const tviewport vp = make_viewport(601, 1200, 1, 0);
  // A southern radiant (δ −70°) never rises at Kassel, and lies beyond the
  // rim of the northern sky.
  const tmeteorstrom southern{"Suedlich", 1, 1, 10, 3.2, -70.0};
  for (const tprojection& p : {tprojection::horizon(vp, kassel_observer()), tprojection::north(vp, 0)}) {
    trecording_surface s;
    draw_meteor_radiant(s, f.scene(p), southern, 0.0);
    EXPECT_TRUE(s.calls().empty());
  }
  // On the northern sky the label carries the rate at the maximum.
  trecording_surface s;
  const LanguageScope english_texts(english);
  draw_meteor_radiant(s, f.scene(tprojection::north(vp, 0)), kPerseids, 0.0);
  const auto texts = s.calls_of(tdraw_op::text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, "Perseiden 12.8., 100.0/h");
}

}  // namespace
}  // namespace sdro
