// The texts of the lunar-eclipse, moon-phase and season dialogs, in the
// current language, built from the computations (events/lunar_eclipse.h,
// events/moon_phases.h, events/seasons.h) and the dialog's copy of the
// instant and place, whose zone the times are shown in.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "astro/zeitort.h"
#include "ephem/theory_selection.h"
#include "events/lunar_eclipse.h"

namespace sdro {

/// One line of a dialog: a caption and its value.
struct tcaption_value {
  std::string caption;
  std::string value;
};

/// The lunar-eclipse dialog: its headline ("Mondfinsternis vom " and the
/// date of the maximum), the contacts the eclipse has (date as day, month,
/// year right-aligned in 3, 3 and 6 characters, and hh:mm of the zone of z)
/// and the magnitude line (the umbral magnitude, the penumbral one for a
/// penumbral eclipse; three decimals, decimal comma).
struct tlunar_eclipse_text {
  std::string headline;
  std::vector<tcaption_value> contacts;
  tcaption_value magnitude;
};
tlunar_eclipse_text lunar_eclipse_text(const tlunar_eclipse& e, const tzeitort& z);

/// A copy of z set to the instant jde (dynamical time; ΔT by z's setting),
/// its civil fields completed.
tzeitort zeitort_at_jde(const tzeitort& z, double jde);

/// The next new moon, first quarter, full moon and last quarter not earlier
/// than the instant of z, in time order: the phase's name and its instant
/// as format_instant gives it (weekday, date, hh:mm, zone).
std::vector<tcaption_value> moon_phase_list(const ttheoriewahl& selection, const tzeitort& z);

/// The equinoxes and solstices of `year`: the season's name and the instant.
std::vector<tcaption_value> season_list(const ttheoriewahl& selection, const tzeitort& z, int year);

}  // namespace sdro
