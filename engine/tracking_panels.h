// The texts of the tracking panel of the status line: the followed object's
// name, right ascension and declination, altitude and azimuth, and a text
// (brightness, the Moon's age, or a satellite's height and lighting). One
// set of rules serves every kind of object; the components fill the place.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "astro/enums.h"
#include "engine/status_line.h"

namespace sdro {

/// What kind of object the panel follows (the panels hidden differ).
enum class ttracked_class {
  body,       ///< Sun, Moon, planet, asteroid, comet
  fixed,      ///< star or deep-sky object
  satellite,  ///< Earth satellite
};

/// The followed object at the instant.
struct ttracked_place {
  std::string name;
  ttracked_class kind = ttracked_class::body;
  bool valid = true;       ///< false: only the name and the text are shown
  double ra = 0.0;         ///< right ascension of date, degrees
  double dec = 0.0;        ///< declination of date, degrees
  double altitude = 0.0;   ///< degrees
  double azimuth = 0.0;    ///< degrees, counted from south through west
  std::string text;        ///< the text panel (see the *_tracking_text helpers)
};

/// The chart the panel is shown with.
struct ttracking_view {
  int kartenart = 200;
  int kartenunterart = 0;
  bool library_theory = false;  ///< a theory library computes (`theorie` byte 0 ≠ 0)
  tazimutzaehlung azimut = azimutSued;
};

/// The five panels. Right ascension and declination are hidden on the Earth
/// map and, for stars, deep-sky objects and satellites, on the equatorial
/// overview; they are written to the tenth of a time minute and the
/// arcminute with the own series (always for satellites), to the tenth of a
/// time second and the arcsecond with a theory library. Altitude and azimuth
/// are shown on the horizon chart only (for satellites on the Earth map as
/// well); a satellite on any other chart shows its name alone.
tverfolgung tracking_panels(const ttracked_place& place, const ttracking_view& view);

/// The name of a deep-sky object: a plain number is an NGC number ("NGC 224").
std::string deep_sky_tracking_name(const std::string& designation);
/// The text of a solar-system body: " 1,23 mag " (two decimals).
std::string body_tracking_text(double magnitude);
/// The text of the Moon: "  Alter: 12,3 Tage " / "  Age: 12,3 Days ".
std::string moon_tracking_text(double age_days);
/// The text of a star or deep-sky object: " 4,5 mag " (magnitude in hundredths).
std::string fixed_tracking_text(int magnitude_hundredths);

}  // namespace sdro
