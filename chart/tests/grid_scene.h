// A sky scene without an engine for the tests of the grid layers: the
// default configuration, the day tools and a projection of one's choice.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "astro/angles.h"
#include "chart/drawing_tools.h"
#include "chart/projection.h"
#include "chart/sky_scene.h"

namespace sdro::testing {

struct tgrid_scene {
  tconfig_members k;
  tdrawing_tools t = build_tools(k.farben, k.milchstrassebreite, false);

  tsky_scene scene(const tprojection& p, tazimutzaehlung azimut = azimutSued) {
    tsky_scene s;
    s.config = &k;
    s.tools = &t;
    s.projection = p;
    s.azimut = azimut;
    return s;
  }
};

/// An observer at Kassel's latitude with a sidereal time of 3.25 h.
inline tobserver kassel_observer(bool refraction = false) {
  tobserver o;
  o.sidereal_time = 3.25;
  o.sin_latitude = sincos_deg(51.32, o.cos_latitude);
  o.refraction = refraction;
  return o;
}

}  // namespace sdro::testing
