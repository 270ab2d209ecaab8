// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/meteor_radiant.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/language.h"
#include "astro/precession.h"
#include "astro/text_format.h"
#include "chart/object_labels.h"
#include "chart/sky_scene.h"
#include "chart/surface/zeichenflaeche.h"

namespace sdro {

std::string meteor_radiant_label(const tmeteorstrom& s, const double* altitude) {
  std::string text = s.name + " " + std::to_string(s.day) + "." + std::to_string(s.month) + ".";
  // A rate of 0 gives no number, and the local rate is not applied.
  if (s.rate == 0) return text + std::string(tr(", unbekannte Rate", ", unknown Rate"));
  // For example, a rate of 100 at altitude 30° gives 50.0/h. An altitude below 0 gives a negative
  // rate.
  const double rate = altitude ? s.rate * sin_deg(*altitude) : static_cast<double>(s.rate);
  text += ", " + format_fixed_trimmed(1, rate) + "/h";
  if (altitude) text += std::string(tr(" (lokal)", " (local)"));
  return text;
}

void draw_meteor_radiant(Zeichenflaeche& surface, const tsky_scene& scene, const tmeteorstrom& shower, double t) {
  // The right ascension is stored in hours. Multiplying by 15 gives degrees, for example 3 h
  // becomes 45°.
  double ra = shower.ra_hours * 15.0;
  double dec = shower.dec;
  // This precesses from J2000.0 (t = 0) to the instant t, in place.
  precess_ra_dec(ra, dec, 0.0, t);
  const tprojection& p = scene.projection;
  // The pixel is empty where the chart does not show the radiant, and then nothing is drawn.
  const auto at = p.object_pixel(ra, dec);
  if (!at) return;
  tstate_guard guard(surface);
  surface.set_pen(scene.t().telrad_dotted);
  surface.set_brush(stock::null_brush);
  // The gaps of the dotted circles show the sky.
  surface.set_background_mode(tbackground_mode::transparent);
  // The bounding box reaches one pixel further right and down, so it spans 2r + 1 pixels centred
  // on the radiant.
  for (const int r : kRadiantCircles) surface.ellipse(at->x - r, at->y - r, at->x + r + 1, at->y + r + 1);
  if (!scene.k().beschriftungobjekte) return;
  // The horizon chart's elevation is the altitude the chart shows.
  const double altitude = p.place(ra, dec).e;
  const bool horizon = scene.chart() == tsky_chart::horizon;
  select_object_label_font(surface, scene.k());
  // Only the horizon chart passes the altitude, so only it shows the local rate.
  surface.text_out(at->x + kRadiantLabelOffset, at->y, meteor_radiant_label(shower, horizon ? &altitude : nullptr));
}

}  // namespace sdro
