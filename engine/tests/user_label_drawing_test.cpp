// The user labels on the sky charts: placed where the star they name is,
// text and marker square beside the point, nothing below the horizon or with
// the labels switched off.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "catalog/stars.h"
#include "chart/draw_sky.h"
#include "chart/surface/recording_surface.h"
#include "chart/user_label_layer.h"
#include "engine/tests/sky_engine_fixture.h"

namespace sdro {
namespace {

using testing::kKassel;

class UserLabelDrawing : public testing::SharedSkyEngine<> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sky_->ok());
    saved_ = sky_->k();
    sky_->k().kartengroesse = 1170;
    sky_->k().beschriftungbenutzer = true;
    sky_->set(kKassel, 2024, 1, 15, 22.0);  // Orion high in the south
  }
  void TearDown() override {
    const tzeitort z = sky_->k().zeitort;
    sky_->k() = saved_;
    sky_->k().zeitort = z;
  }
  const trecording_surface& record(std::span<const tlabel> labels) {
    sky_->draw();
    recording_ = std::make_unique<trecording_surface>(tpixel_extent{1222, 1222});
    draw_user_labels(*recording_, sky_->chart().scene(sky_->engine()), labels, sky_->engine().zeitort().t);
    return *recording_;
  }
  static const tsternrecord& star(const std::string& name) {
    for (const tsternrecord& s : sky_->catalogue()->stars()) {
      if (s.designation == name) return s;
    }
    static tsternrecord none;
    ADD_FAILURE() << name;
    return none;
  }
  tconfig_members saved_;
  std::unique_ptr<trecording_surface> recording_;
};

// Rigel at its Hipparcos place (J2000.0), and a point that never rises
// at Kassel.
const tlabel kLabels[] = {
    {78.634467, -8.201638, "Rigel hier", true, {}},
    {120.0, -80.0, "unten", true, {}},
    {83.82, -5.39, "M42 ohne Marke", false, {}},
};

TEST_F(UserLabelDrawing, LabelsSitWhereTheirStarsAreOnEveryChart) {
  // The point near the south pole is below the horizon; the overview and the
  // southern sky show it.
  const struct {
    int kind, sub;
    std::size_t drawn;
  } charts[] = {{200, 0, 2}, {200, 1, 3}, {207, 0, 3}};
  for (const auto& c : charts) {
    sky_->k().kartenart = c.kind;
    sky_->k().kartenunterart = c.sub;
    const trecording_surface& s = record(kLabels);
    const auto texts = s.calls_of(tdraw_op::text);
    const auto squares = s.calls_of(tdraw_op::fill_rect);
    ASSERT_EQ(texts.size(), c.drawn) << c.kind << "/" << c.sub;
    ASSERT_EQ(squares.size(), c.drawn - 1) << "only labels with the marker flag have a square";
    EXPECT_EQ(texts[0]->text, "Rigel hier");
    EXPECT_EQ(texts.back()->text, "M42 ohne Marke");
    const tpixel_point p{texts[0]->points[0].x - 3, texts[0]->points[0].y - 3};
    EXPECT_EQ(squares[0]->points[0], (tpixel_point{p.x - 2, p.y - 2}));
    EXPECT_EQ(squares[0]->points[1], (tpixel_point{p.x + 2, p.y + 2}));
    const tsternrecord& rigel = star("Rigel");
    const auto scene = sky_->chart().scene(sky_->engine());
    const auto at = scene.object_pixel(rigel, rigel.ra_date, rigel.dec_date, false);
    ASSERT_TRUE(at);
    EXPECT_LE(std::abs(at->x - p.x), 1) << c.kind;
    EXPECT_LE(std::abs(at->y - p.y), 1) << c.kind;
  }
}

TEST_F(UserLabelDrawing, SwitchedOffDrawsNothing) {
  sky_->k().kartenart = 200;
  sky_->k().kartenunterart = 0;
  sky_->k().beschriftungbenutzer = false;
  EXPECT_TRUE(record(kLabels).calls().empty());
}

}  // namespace
}  // namespace sdro
