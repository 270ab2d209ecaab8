// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/horizon_preview.h"

#include <algorithm>
#include <string>

#include "astro/language.h"
#include "chart/horizon_grid.h"
#include "chart/local_horizon.h"
#include "chart/surface/region.h"
#include "chart/surface/zeichenflaeche.h"

namespace sdro {
namespace {

constexpr int kCentre = 200;
constexpr double kRim = 201.0;
constexpr double kLetterRadius = 170.0;
constexpr tcolour kGround = tcolour::rgb(128, 128, 128);
constexpr tcolour kOverlay = tcolour::rgb(192, 192, 192);
constexpr tcolour kLetters = tcolour::rgb(255, 255, 0);

/// The preview as a chart: centre 200, rim radius 200 (the outline uses
/// R + 1 = 201), south at the bottom.
tviewport preview_viewport() {
  tviewport vp;
  vp.d = kHorizonPreviewSize;
  vp.c = kCentre;
  vp.R = kCentre;
  // s = 1 means no mirroring, and v = 0 means no rotation, so azimuth 0° lies at the bottom.
  vp.s = 1;
  vp.v = 0;
  return vp;
}

/// Writes a text centred on a point, moved inside the picture where it
/// would stick out.
void text_inside(Zeichenflaeche& surface, tpixel_point at, const std::string& text) {
  const tpixel_extent e = surface.text_extent(text);
  // The upper bound is kept at 0 or more, so std::clamp gets lo ≤ hi even for text wider than the
  // picture. Such text is then put at the left edge.
  const int left = std::clamp(at.x - e.cx / 2, 0, std::max(0, kHorizonPreviewSize - e.cx));
  const int top = std::clamp(at.y - e.cy / 2, 0, std::max(0, kHorizonPreviewSize - e.cy));
  surface.text_out(left, top, text);
}

}  // namespace

void draw_horizon_preview(Zeichenflaeche& surface, const thorizon_profile& profile) {
  const tviewport vp = preview_viewport();
  tstate_guard guard(surface);
  surface.fill_rect(0, 0, kHorizonPreviewSize, kHorizonPreviewSize, tbrush::solid(farbe::schwarz));
  // A rim parameter of 90 maps altitude h to radius (90 − h) / 90 · 201. For example, 0° reaches
  // 201 and 90° lies at the centre.
  const auto outline = local_horizon_outline(vp, 90.0, profile);
  // XOR keeps what lies in exactly one of the disc and the profile polygon. That is the ground
  // between the profile and the rim, on either side of it.
  const tregion ground = tregion::ellipse(1, 1, kHorizonPreviewSize, kHorizonPreviewSize) ^
                         tregion::polygon(outline, tfill_mode::alternate);
  surface.fill_region(ground, tbrush::solid(kGround));
  surface.set_pen(tpen::solid(kGround));
  // The outline is drawn in the ground colour, so the edge of the filled region is covered too.
  surface.polyline(outline);

  surface.set_pen(tpen::solid(kOverlay));
  surface.set_brush(stock::null_brush);
  surface.set_background_mode(tbackground_mode::transparent);
  surface.set_text_colour(kOverlay);
  surface.set_text_align(thalign::left, tvalign::top);
  // a = 0 … 170 gives 18 diameters. Each is labelled at both ends, a and a + 180, which covers 0°
  // … 350°.
  for (int a = 0; a < 180; a += 10) {
    const tpixel_point p = polar_pixel(vp, kRim, a);
    const tpixel_point q = polar_pixel(vp, kRim, a + 180);
    surface.move_to(p.x, p.y);
    surface.line_to(q.x, q.y);
    text_inside(surface, p, std::to_string(a) + "°");
    text_inside(surface, q, std::to_string(a + 180) + "°");
  }
  // This draws the small circle of radius 20 around the centre (200, 200).
  surface.ellipse(180, 180, 220, 220);
  surface.set_text_colour(kLetters);
  const char* const letters[] = {"S", "W", "N", tr("O", "E").data()};
  for (int i = 0; i < 4; ++i) {
    // Angles 0, 90, 180 and 270 put S at the bottom, W at the right, N at the top and O/E at the
    // left.
    const tpixel_point p = polar_pixel(vp, kLetterRadius, 90 * i);
    text_inside(surface, p, letters[i]);
  }
}

}  // namespace sdro
