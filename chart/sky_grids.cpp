// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/sky_grids.h"

#include "chart/ecliptic_line.h"
#include "chart/equator_grid.h"
#include "chart/horizon_grid.h"
#include "chart/overview_frame.h"
#include "chart/polar_grid.h"
#include "chart/sky_scene.h"
#include "chart/surface/zeichenflaeche.h"

namespace sdro {
namespace {

// Selects the ecliptic pen of the drawing tools, then turns the ecliptic points for the
// configuration's `zeitort` into line pieces through the chart's projection and draws them.
void draw_ecliptic(Zeichenflaeche& surface, const tsky_scene& scene) {
  // The guard is built before the pen is set, so whatever it saves is taken before this function
  // changes the surface.
  tstate_guard guard(surface);
  surface.set_pen(scene.t().ecliptic);
  draw_lines(surface, ecliptic_lines(scene.projection, ecliptic_points(scene.k().zeitort)));
}

// Order matters: both densities are set before `project`, so the projected grid uses them. Only
// then are the lines and the labels drawn.
void draw_equator_grid(Zeichenflaeche& surface, const tsky_scene& scene, tgradnetz& grid) {
  const tconfig_members& k = scene.k();
  grid.set_ra_density(k.gradnetzRA);
  grid.set_dec_density(k.gradnetzdk);
  grid.project(scene.projection);
  tstate_guard guard(surface);
  surface.set_pen(scene.t().equator);
  grid.draw(surface);
  select_label_font(surface, k, font_equator);
  // The labels come from the same two densities as the grid, so each label belongs to a drawn grid
  // line.
  for (const tgrid_label& l : equator_labels(scene.projection, k.gradnetzRA, k.gradnetzdk)) {
    surface.text_out(l.at.x, l.at.y, l.text);
  }
}

}  // namespace

// The radius is the zoom chart's rim in degrees. For example, a radius of 3 shows the ecliptic (3
// > 1.3) but not the equatorial grid (3 ≤ 5).
bool zoom_shows_ecliptic(double radius) { return radius > 1.3; }
bool zoom_shows_equator_grid(double radius) { return radius > 5.0; }

// The horizon grid, polar grid and overview frame with its labels are drawn in this order. Each is
// left to decide for itself whether it belongs to the current chart.
void draw_grid_frame(Zeichenflaeche& surface, const tsky_scene& scene) {
  draw_horizon_grid(surface, scene);
  draw_polar_grid(surface, scene);
  draw_overview_frame(surface, scene);
  draw_overview_labels(surface, scene);
}

void draw_sky_grids(Zeichenflaeche& surface, const tsky_scene& scene, tgradnetz& grid) {
  const tconfig_members& k = scene.k();
  const bool zoom = scene.chart() == tsky_chart::zoom;
  const double radius = scene.projection.rim();
  // The ecliptic appears on every chart when it is switched on; on the zoom chart it also needs a
  // radius above 1.3.
  if (k.gradnetzekliptik && (!zoom || zoom_shows_ecliptic(radius))) draw_ecliptic(surface, scene);
  // The polar and overview charts never get this grid here; `draw_grid_frame` draws their own
  // grids.
  const bool equator_grid_chart = scene.chart() == tsky_chart::horizon || zoom;
  if (k.gradnetzaequator && equator_grid_chart && (!zoom || zoom_shows_equator_grid(radius))) {
    draw_equator_grid(surface, scene, grid);
  }
}

}  // namespace sdro
