// The texts of the status-line panels, as data the window shows.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace sdro {

class tengine;

struct tstatus_panel {
  std::string name;  ///< what the panel is for (stable, not shown)
  std::string text;
};

/// The tracking panel: the followed object's name, right ascension,
/// declination, altitude, azimuth and a text (hidden fields stay empty).
struct tverfolgung {
  std::string name;           ///< "Kein Objekt" / "No Object" when nothing is followed
  std::string rektaszension;  ///< " RA: 5h30.2m"
  std::string deklination;    ///< "Dk: 12°34'" / "Dec: 12°34'"
  std::string hoehe;          ///< " h: 45.1°" / " alt:45.1°"
  std::string azimut;         ///< "az:123.4°"
  std::string text;           ///< distance, height, sub-point, lighting
};

struct tstatuszeile {
  std::string datum;            ///< date, time, zone, UT, JD, place, sidereal time
  std::string koordinaten;      ///< centre of the zoom and view-from charts
  std::string fortschritt;      ///< animation step or real-time clock
  std::string aequatorzentrum;  ///< centre of the equatorial overview
  std::string katalog;          ///< "SAO", "PPM" or empty
  std::string planetentheorie;  ///< "VSOP87 D", "VSOP87 C" or "Newcomb"
  std::string mondtheorie;      ///< "ELP-2000/82" or "Brown"
  std::string grenzgroesse;     ///< the limiting magnitude label, e.g. "5.0 mag"
  std::vector<tstatus_panel> weitere;  ///< panels added by components
  tverfolgung verfolgung;              ///< filled by the component of the followed object

  /// Every non-empty text in panel order (for headless output).
  std::vector<std::string> texts() const;
};

/// Rebuilds every panel from the engine's state (components add theirs).
tstatuszeile statuszeile(const tengine& engine);

/// The step panel of a running animation with a step limit: "12 von 300".
std::string animation_step_text(int step, int steps);

/// The magnitude label: magnitude × 100 → "5.0 mag" (truncated to tenths).
std::string magnitude_label(int magnitude_hundredths);

}  // namespace sdro
