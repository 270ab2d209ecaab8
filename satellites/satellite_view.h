// One satellite at one instant as the chart, the dialogs and the command
// line use it: the model's state, the observer's view, the sub-satellite
// point, the shadow, and whether the result may be used at all.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "satellites/observer.h"
#include "satellites/sgp4.h"

namespace sdro {

/// How a satellite is observed.
struct tview_settings {
  tground_place place;
  bool refraction = false;
  double temperature = 10.0;   ///< °C
  double pressure = 1010.0;    ///< hPa
  /// Days before and after the element epoch in which the satellite is
  /// computed at all (`satellitentage`).
  double epoch_window_days = 1.0e9;
  /// The equation of the equinoxes in degrees: turns the right ascension
  /// from the model's mean equinox to the true equinox of date.
  double equation_of_equinoxes = 0.0;
};

/// Why a view is not valid.
enum class tview_status {
  ok,
  outside_epoch_window,  ///< the instant is too far from the element epoch
  model_error,           ///< the propagator reported an error (see `model`)
  below_ground,          ///< a height below the ellipsoid (a decayed orbit)
};

struct tsatellite_view {
  tview_status status = tview_status::outside_epoch_window;
  tsgp4_status model = tsgp4_status::ok;
  double minutes = 0.0;         ///< since the element epoch
  tsgp4_state state;            ///< TEME, km and km/s
  tlook_angles look;            ///< azimuth from north, geometric elevation, range, ra/dec
  double elevation = 0.0;       ///< with refraction by the settings
  tsub_point sub;               ///< sub-satellite point
  tshadow shadow;               ///< the Earth's umbra
  bool illuminated = false;     ///< in sunlight (outside the umbra)
  double sun_elevation = 0.0;   ///< the Sun's geometric elevation for the observer
  bool valid() const { return status == tview_status::ok; }
};

/// Computes the satellite of `model` at the Julian date `jd_ut`.
tsatellite_view view_satellite(const tsgp4_model& model, double jd_ut, const tview_settings& s);

}  // namespace sdro
