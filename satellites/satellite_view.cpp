// One satellite at one instant.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/satellite_view.h"

#include <cmath>

namespace sdro {

// The negated comparison also rejects a NaN date. The minutes are set before that check, so an
// invalid view still reports the time since the epoch.
tsatellite_view view_satellite(const tsgp4_model& model, double jd_ut, const tview_settings& s) {
  tsatellite_view v;
  v.minutes = (jd_ut - model.el.epoch_jd) * 1440.0;
  if (!(std::fabs(jd_ut - model.el.epoch_jd) <= s.epoch_window_days)) return v;
  v.state = sgp4_propagate(model, v.minutes);
  v.model = v.state.status;
  if (!v.state.ok()) {
    v.status = tview_status::model_error;
    return v;
  }
  const tobserver_state observer = observer_state(s.place, jd_ut);
  v.look = look_angles(v.state.r, v.state.v, observer);
  // Adding 360 before fmod keeps the result within 0..360 when the equation of the equinoxes
  // pushes it just below zero.
  v.look.ra = std::fmod(v.look.ra + s.equation_of_equinoxes + 360.0, 360.0);
  v.elevation = apparent_elevation(v.look.elevation, s.refraction, s.temperature, s.pressure);
  v.sub = sub_point(v.state.r, jd_ut);
  const tvec3 sun = sun_vector_km(jd_ut);
  v.shadow = earth_umbra(v.state.r, sun);
  v.illuminated = !v.shadow.eclipsed;
  // Only the Sun's elevation is used, so a zero velocity is passed.
  v.sun_elevation = look_angles(sun, {0.0, 0.0, 0.0}, observer).elevation;
  // Only a sub-point at or above the ellipsoid makes the view valid.
  v.status = v.sub.height_km < 0.0 ? tview_status::below_ground : tview_status::ok;
  return v;
}

}  // namespace sdro
