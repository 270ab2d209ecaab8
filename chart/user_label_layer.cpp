// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/user_label_layer.h"

#include "astro/precession.h"
#include "chart/sky_scene.h"
#include "chart/surface/zeichenflaeche.h"

namespace sdro {

void draw_user_labels(Zeichenflaeche& surface, const tsky_scene& scene, std::span<const tlabel> labels, double t) {
  // Nothing is drawn with no labels or with the switch off; the font is chosen once, before the
  // loop.
  if (labels.empty() || !scene.k().beschriftungbenutzer) return;
  select_label_font(surface, scene.k(), font_user_labels);
  for (const tlabel& l : labels) {
    double ra = l.ra;
    double dec = l.dec;
    // Stored places are J2000.0 (t = 0), so local copies are precessed to the instant t before
    // projecting.
    precess_ra_dec(ra, dec, 0.0, t);
    const auto px = scene.projection.object_pixel(ra, dec);
    // Labels that the chart's object_pixel rejects are skipped.
    if (!px) continue;
    if (l.marker) surface.fill_rect(px->x - 2, px->y - 2, px->x + 2, px->y + 2, scene.t().user_label);
    surface.text_out(px->x + 3, px->y + 3, l.text);
  }
}

}  // namespace sdro
