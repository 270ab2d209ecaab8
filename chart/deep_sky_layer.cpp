// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/deep_sky_layer.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "catalog/designations.h"
#include "catalog/stars.h"
#include "chart/object_labels.h"
#include "chart/sky_scene.h"
#include "chart/surface/rnd.h"
#include "chart/surface/zeichenflaeche.h"
#include "chart/symbol_sizes.h"

namespace sdro {
namespace {

/// Step of the numerical north and east directions at an object, degrees.
constexpr double kDirectionStep = 0.1;
/// Outlines smaller than this (pixels) are drawn as small circles…
constexpr double kSmallestOutline = 3.0;
/// …of this radius.
constexpr double kSmallOutlineRadius = 2.125;
// Sixty-one points at 6° steps run from 0° to 360°, so the last point repeats the first and the
// outline closes.
constexpr int kOutlinePoints = 61;

struct tvec2 {
  double x = 0.0;
  double y = 0.0;
};

// When both projected directions fall on the same point, the zero-length vector becomes (0, −1),
// pointing up on the screen, so later products stay finite.
tvec2 unit(tvec2 v) {
  const double n = std::hypot(v.x, v.y);
  if (n <= 0.0) return {0.0, -1.0};
  return {v.x / n, v.y / n};
}

// Keeps the unrounded pixel position, because the 0.1° direction steps differ from the centre by
// only fractions of a pixel.
tvec2 screen(const tprojection& p, double ra, double dec) {
  const auto [x, y] = p.exact_pixel(p.place(ra, dec));
  return {x, y};
}

tvec2 minus(tvec2 a, tvec2 b) { return {a.x - b.x, a.y - b.y}; }

// Types 0 and 1 take the cluster brush, 2 the galaxy brush, 3 and 4 the nebula brush, and any
// other value the brush for undetermined objects.
const tbrush& type_brush(const tdrawing_tools& t, int type) {
  switch (type) {
    case 0:
    case 1:
      return t.cluster;
    case 2:
      return t.galaxy;
    case 3:
    case 4:
      return t.nebula;
    default:
      return t.unknown;
  }
}

// With the null brush only the outline is drawn, so the filled symbol beneath stays visible; the
// pen tells known from undetermined sizes.
void draw_outline(Zeichenflaeche& surface, const tsky_scene& scene, const tnebelrecord& o) {
  const tdeep_sky_outline outline = deep_sky_outline(scene, o);
  surface.set_pen(outline.size_known ? scene.t().outline_known : scene.t().outline_unknown);
  surface.set_brush(stock::null_brush);
  surface.polygon(outline.points);
}

}  // namespace

// Types whose group is none are never shown, whatever the settings.
bool deep_sky_group_shown(const tconfig_members& k, int type) {
  switch (nebula_group(type)) {
    case tnebula_group::clusters: return k.gruppehaufen;
    case tnebula_group::nebulae: return k.gruppenebel;
    case tnebula_group::galaxies: return k.gruppegalaxien;
    case tnebula_group::uncertain: return k.gruppeunsicher;
    case tnebula_group::none: break;
  }
  return false;
}

tdeep_sky_outline deep_sky_outline(const tsky_scene& scene, const tnebelrecord& o) {
  const tprojection& p = scene.projection;
  const double ra = o.ra_date;
  const double dec = o.dec_date;
  const tvec2 centre = screen(p, ra, dec);
  const double step_north = dec + kDirectionStep > 90.0 ? -kDirectionStep : kDirectionStep;
  const tvec2 north = unit(minus(screen(p, ra, dec + step_north), centre));
  const tvec2 n = step_north > 0 ? north : tvec2{-north.x, -north.y};
  // Dividing by cos dec makes the RA step about 0.1° on the sky; the 0.01 floor keeps it at most
  // 10° at the poles.
  const double cos_dec = std::max(0.01, cos_deg(dec));
  const tvec2 e = unit(minus(screen(p, ra + kDirectionStep / cos_dec, dec), centre));

  tdeep_sky_outline out;
  out.size_known = o.major > 0;  // 0 (and the −100 of older files): size not known
  // R / rim pixels per degree over 60; with R 300 and rim 10 that is 30 px/° or 0.5 px/′.
  const double pixels_per_arcmin = p.viewport().R / p.rim() / 60.0;
  double a = out.size_known ? o.major / 2.0 * pixels_per_arcmin : 0.0;
  double b = o.minor > 0 ? o.minor / 2.0 * pixels_per_arcmin : a;
  // A 10′ major axis at 0.5 px/′ gives a = 2.5 < 3, so both semi-axes become 2.125.
  if (!out.size_known || a < kSmallestOutline) a = b = kSmallOutlineRadius;
  double cos_pa = 1.0;
  const double sin_pa = sincos_deg(out.size_known ? o.position_angle : 0.0, cos_pa);
  // Turns north towards east by the position angle: PA 0 lays the major axis along north, PA 90
  // along east; the minor axis is perpendicular to it.
  const tvec2 major{cos_pa * n.x + sin_pa * e.x, cos_pa * n.y + sin_pa * e.y};
  const tvec2 minor{-sin_pa * n.x + cos_pa * e.x, -sin_pa * n.y + cos_pa * e.y};
  out.points.reserve(kOutlinePoints);
  // Parametric ellipse: the centre plus a·cos t along the major axis plus b·sin t along the minor
  // one, with t = 6i degrees, rounded to pixels.
  for (int i = 0; i < kOutlinePoints; ++i) {
    double ct = 1.0;
    const double st = sincos_deg(6.0 * i, ct);
    out.points.push_back({rnd(centre.x + a * ct * major.x + b * st * minor.x),
                          rnd(centre.y + a * ct * major.y + b * st * minor.y)});
  }
  return out;
}

// Without a star catalogue nothing is drawn and the stored positions stay untouched.
void draw_deep_sky(Zeichenflaeche& surface, const tsky_scene& scene) {
  if (!scene.stars) return;
  const tconfig_members& k = scene.k();
  tstate_guard guard(surface);
  select_object_label_font(surface, k);
  const bool zoom = scene.chart() == tsky_chart::zoom;
  for (tnebelrecord& o : scene.stars->nebulae()) {
    // Reset before the visibility tests, so an object that is skipped keeps (−10, −10) and is not
    // hit-tested at an old place.
    o.x = o.y = -10;
    if (!deep_sky_group_shown(k, o.type) || !scene.nebula_bright_enough(o.magnitude)) continue;
    const auto px = scene.object_pixel(o, o.ra_date, o.dec_date);
    if (!px) continue;
    const int size = deep_sky_diameter(o.magnitude, k.nebelgroessevariation);
    // The symbol's box is centred one pixel right of and below the projected point; with px.x
    // 100.4 and size 5, trunc(98.9) gives 98 and the box 98..103.
    const int left = static_cast<int>(std::trunc(px->x + 1 - size / 2.0));
    const int top = static_cast<int>(std::trunc(px->y + 1 - size / 2.0));
    surface.set_pen(stock::null_pen);
    surface.set_brush(type_brush(scene.t(), o.type));
    surface.ellipse(left, top, left + size, top + size);
    o.x = left;
    o.y = top;
    // Drawn after the disc so the outline lies over it.
    if (zoom) draw_outline(surface, scene, o);
    // Labels appear only when object labels are on and the magnitude is no fainter than the nebula
    // label limit; the label shows the magnitude divided by 100.
    if (k.beschriftungobjekte && o.magnitude <= k.beschriftungnebel) {
      const std::string text =
          object_label(deep_sky_display_name(o.designation), o.magnitude / 100.0, k.saobeschriftungsart);
      // At the lower right corner of the symbol's box and, as for stars,
      // kLabelGap pixels right of it: the first letter never touches the
      // symbol, nor is it lost in what is drawn around it.
      write_object_label(surface, {left + size, top + size}, size, scene.viewport().d, text);
    }
  }
}

}  // namespace sdro
