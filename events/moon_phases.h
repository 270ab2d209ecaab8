// The principal phases of the Moon by the series of Meeus (Astronomical
// Algorithms, chapter 49: the mean phase with the periodic and planetary
// corrections) and the Moon's age. Times are JDE (dynamical time).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "ephem/theory_selection.h"

namespace sdro {

struct tzeitort;

/// Phase index: 0 new moon, 1 first quarter, 2 full moon, 3 last quarter.
enum tmoonphase : int { neumond = 0, erstes_viertel = 1, vollmond = 2, letztes_viertel = 3 };

/// The mean elements of lunation k (degrees; k = 0 the new moon of
/// 2000-01-06, k + 0.5 the full moon after it): T = k / 1236.86, the
/// eccentricity factor E, the Sun's and the Moon's mean anomalies M and M′,
/// the Moon's argument of latitude F and the longitude of its node Ω.
struct tlunation_elements {
  double t, e, m, mp, f, omega;
};
tlunation_elements lunation_elements(double k);
/// The mean phase of lunation k (JDE), before the periodic corrections.
double mean_phase_jde(double k);

/// JDE of the phase of lunation k (k whole for a new moon, + 0.25, 0.5, 0.75
/// for the other phases; k = 0 is the new moon of 2000-01-06).
double phase_jde(double k);

/// JDE of a phase near the decimal year y: k = ⌊12.3685·(y − 2000)⌋ + the
/// phase's fraction + n.
double PhaseTime(int phase, double year, int n);

/// The Moon's elongation from the Sun in apparent ecliptic longitude
/// (degrees, [0, 360)) at jde, from the selected theories.
double moon_elongation(const ttheoriewahl& selection, double jde);

/// The phase of lunation k from the selected theories: the series' time,
/// corrected by secant steps until the elongation reaches the phase's
/// multiple of 90° to within a millisecond (at most six steps; two suffice,
/// as the series is within a minute).
double phase_jde_ephemeris(const ttheoriewahl& selection, double k);

/// The names of the command line: "new_moon", "first_quarter", "full_moon",
/// "last_quarter".
const char* phase_event_name(int phase);

/// Age of the Moon in days at the instant: the time since the latest new
/// moon, in dynamical time (the record's JD plus ΔT). At most five lunations
/// are tried.
double MoonAge(const tzeitort& z);

/// The label of the Moon's age, "Mondalter:" / "Age:".
std::string moon_age_label();
/// The Moon's age in days with one decimal: "12,3 Tage" / "12,3 Days".
std::string moon_age_text(double age_days);

}  // namespace sdro
