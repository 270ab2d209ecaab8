// Edits of a local horizon profile (`horizontprofil`, 361 altitudes for
// azimuth 0° … 360°, entry 360 equal to entry 0) as the horizon editor makes
// them. Every edit takes an altitude the caller has checked
// (usable_horizon_altitude) and keeps entry 360 equal to entry 0.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "state/horizon_file.h"

namespace sdro {

/// Every azimuth at one altitude ("&Verwenden" of the uniform elevation).
void set_uniform_horizon(thorizon_profile& profile, double altitude);
/// The azimuths from `from` up to `to` inclusive (0..360), wrapping from 359
/// to 0 ("Ver&wende Bereich"); from = to sets that azimuth only.
void set_horizon_range(thorizon_profile& profile, int from, int to, double altitude);
/// The listed azimuths (0..360; 360 stands for 0) ("Verwen&de Auswahl").
void set_horizon_entries(thorizon_profile& profile, std::span<const int> azimuths, double altitude);

/// The range of the editor's step buttons: forward (from := to, to := to +
/// 10) and back (to := from, from := from − 10), kept within 0..359.
struct thorizon_range {
  int from = 0;
  int to = 10;
};
thorizon_range next_horizon_range(thorizon_range r);
thorizon_range previous_horizon_range(thorizon_range r);

/// An altitude typed into the editor (decimal point or comma), when it is a
/// number from 0 to 88.
std::optional<double> horizon_altitude_entry(std::string_view text);

/// A line of the editor's list: the azimuth right-aligned in four
/// characters, ": " and the altitude with two decimals ("  90: 12.50").
std::string horizon_list_line(int azimuth, double altitude);

}  // namespace sdro
