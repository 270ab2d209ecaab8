// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/planet_grid.h"

#include <cmath>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "astro/text_format.h"
#include "chart/bodies/phase_figures.h"
#include "chart/sky_scene.h"
#include "chart/surface/rnd.h"
#include "chart/surface/zeichenflaeche.h"

namespace sdro {
namespace {

/// Latitudes at and beyond this are not labelled (they crowd at the pole).
constexpr double kHighestLabelledLatitude = 75.0;

bool has_phase_figure(tkoerper body) { return body >= sonne && body <= mars; }

std::string one_decimal(double v) { return format_fixed_trimmed(1, v); }

/// The apparent diameter: planets in arcseconds with one decimal (Jupiter
/// and Saturn also the polar one), the Sun in minutes and seconds of arc.
std::string diameter_text(tkoerper body, const tphysephem& phys) {
  if (body == sonne) {
    const int seconds = rnd(2.0 * phys.diameter * 3600.0);
    return std::to_string(seconds / 60) + "' " + std::to_string(seconds % 60) + "''";
  }
  std::string text = one_decimal(phys.diameter) + "''";
  if (body == jupiter || body == saturn) text += "x" + one_decimal(phys.polar_diameter) + "''";
  return text;
}

void draw_run(Zeichenflaeche& surface, std::vector<tpixel_point>& run) {
  if (run.size() > 1) surface.polyline(run);
  run.clear();
}

}  // namespace

int planet_grid_spacing(int planetengitter) {
  const int g = planetengitter;
  if (g > 30) return 30;
  switch (g) {
    case 7: return 8;
    case 11: case 13: return 12;
    case 14: return 15;
    case 17: return 18;
    case 19: return 20;
    case 22: case 23: case 25: case 26: return 24;
    case 27: case 28: case 29: return 30;
    default: break;
  }
  return g < 5 ? 5 : g;
}

std::optional<tpixel_point> tplanet_grid_frame::point(double longitude, double latitude) const {
  double cos_phi = 1.0, cos_l = 1.0;
  const double sin_phi = sincos_deg(latitude, cos_phi);
  const double sin_l = sincos_deg(longitude - central_meridian, cos_l);
  const double x = rho * cos_phi * sin_l;
  const double y = -rho * sin_phi * f;
  const double z = rho * cos_phi * cos_l;
  // Tilted so the sub-Earth point (L = Z, φ = B) lies at the centre: with
  // the Earth north of the equator (B > 0) the north pole is seen.
  const double y1 = y * cos_b + z * sin_b;
  const double z1 = z * cos_b - y * sin_b;
  if (z1 <= 0.0) return std::nullopt;
  return tpixel_point{rnd(x0 + x * cos_t - y1 * sin_t), rnd(y0 + x * sin_t + y1 * cos_t)};
}

tplanet_grid_frame planet_grid_frame(int d, int v, tkoerper body, const tphysephem& phys) {
  tplanet_grid_frame g;
  g.rho = 0.9 * (d / 2);
  g.x0 = rnd(g.rho + 10.0);
  g.y0 = g.x0;
  g.f = has_phase_figure(body) ? 1.0 : axis_ratio(body);
  g.central_meridian = phys.central_meridian[0];
  g.sin_b = sincos_deg(phys.earth_latitude, g.cos_b);
  g.sin_t = sincos_deg(v - phys.axis_angle, g.cos_t);
  return g;
}

void draw_planet_grid(Zeichenflaeche& surface, const tconfig_members& k, int d, tkoerper body,
                      const tbody_drawing_data& data, const tplanet_grid_style& style) {
  tstate_guard guard(surface);
  const tpixel_extent size = surface.size();
  surface.fill_rect(0, 0, size.cx, size.cy, tbrush::solid(farbe::schwarz));
  if (!data.valid) return;
  const tphysephem& phys = data.phys;
  const int v = ((k.drehwinkel % 360) + 360) % 360;
  const tplanet_grid_frame g = planet_grid_frame(d, v, body, phys);

  if (has_phase_figure(body)) {
    tPhasen phases;
    phases.set_style({style.moon_fill, farbe::weiss, farbe::grau, false});
    tfigure f;
    f.x = static_cast<int>(g.x0);
    f.y = static_cast<int>(g.y0);
    f.rho = g.rho;
    f.body = slot_of_body(body);
    // The printed figure: the lit part white (the Sun's whole disc too, so
    // the grey grid shows on it), the dark side grey.
    f.colour = farbe::weiss;
    f.phase_angle = phys.phase_angle;
    f.elongation_direction = phys.elongation_direction;
    surface.set_brush(stock::black_brush);
    phases.drawPhase(surface, tphase_mode::print, false, phys.bright_limb_angle - v - 90.0, f);
  }

  surface.set_pen(tpen::solid(style.grid));
  surface.set_brush(stock::null_brush);
  select_label_font(surface, k, font_planet_grid);
  const int spacing = planet_grid_spacing(k.planetengitter);
  std::vector<tpixel_point> run;
  // Parallels, labelled every fourth spacing of longitude.
  for (int i = -(90 / spacing); i <= 90 / spacing; ++i) {
    const int latitude = i * spacing;
    for (int longitude = 0; longitude <= 360; longitude += 2) {
      const auto p = g.point(longitude, latitude);
      if (!p) {
        draw_run(surface, run);
        continue;
      }
      run.push_back(*p);
      if (longitude % (4 * spacing) == 0 && latitude != 0 && std::abs(latitude) < kHighestLabelledLatitude) {
        surface.text_out(p->x, p->y, std::to_string(latitude) + "°");
      }
    }
    draw_run(surface, run);
  }
  // Meridians, labelled on the equator.
  for (int i = 0; i <= 360 / spacing; ++i) {
    const int longitude = i * spacing;
    for (int latitude = -90; latitude <= 90; latitude += 2) {
      const auto p = g.point(longitude, latitude);
      if (!p) {
        draw_run(surface, run);
        continue;
      }
      run.push_back(*p);
      if (latitude == 0) surface.text_out(p->x, p->y, std::to_string(longitude % 360) + "°");
    }
    draw_run(surface, run);
  }
  // The flattened limb of the giant planets.
  if (g.f != 1.0) {
    for (int a = 0; a <= 360; ++a) {
      double c = 1.0;
      const double s = sincos_deg(a, c);
      const double x = 1.01 * g.rho * c, y = 1.01 * g.rho * g.f * s;
      run.push_back({rnd(g.x0 + x * g.cos_t - y * g.sin_t), rnd(g.y0 + x * g.sin_t + y * g.cos_t)});
    }
    draw_run(surface, run);
  }

  if (!style.labels) return;
  select_label_font(surface, k, font_objects);
  surface.text_out(10, 10, std::string(body_name(body)));
  surface.text_out(10, 35, "D: " + diameter_text(body, phys));
  surface.text_out(10, 60, "P: " + one_decimal(phys.axis_angle) + "°");
  surface.text_out(10, 85, "B: " + one_decimal(phys.earth_latitude) + "°");
  surface.text_out(10, 110, "Z: " + one_decimal(phys.central_meridian[0]) + "°");
}

}  // namespace sdro
