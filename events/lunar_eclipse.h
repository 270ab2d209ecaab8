// Lunar eclipses. Two computations serve different needs:
//
// - The series of Meeus (Astronomical Algorithms, chapter 54) steps the mean
//   full moons, rejects those too far from a node, and gives the time of
//   maximum, γ, the magnitudes and the semi-durations from short periodic
//   series (LunarEclipse). It needs no ephemeris, so the recompute of the
//   chart asks it after every change of date whether an eclipse is in
//   progress and how large the shadows are (set_lunar_eclipse_fields). Its
//   shadow radii are slightly larger than the book's: 1.2985 + u and
//   0.7432 − u Earth radii.
// - The contacts and magnitudes shown to the user come from the places of the
//   Sun and the Moon of the selected theories (tlunar_eclipse), found from
//   each series candidate. The shadow follows Danjon's rule, the convention of
//   the Five Millennium Canon of Lunar Eclipses and the Connaissance des
//   Temps: the Earth's radius is enlarged by about 1/85, so the penumbral and
//   umbral radii are
//       1.01 · 0.998340 · πm + s☉ + π☉   and   1.01 · 0.998340 · πm − s☉ + π☉
//   (πm the Moon's equatorial horizontal parallax, scaled by 0.998340 to the
//   Earth's radius at latitude 45°; s☉ the Sun's semi-diameter; π☉ its
//   parallax). The Moon's semi-diameter is asin(0.272488 · sin πm). The
//   shadow's axis points away from the Sun's apparent place (the light that
//   casts it reaches the Earth from there), the Moon is taken at its
//   geocentric place of the same instant.
//
// Times are Julian dates of dynamical time (JDE). Every search is bounded.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ephem/theory_selection.h"

namespace sdro {

struct tzeitort;

/// One full moon by the series. kind 0: penumbral only, 1: umbral (partial
/// or total), 2: no eclipse (or none found by a search).
struct LunarEclipse {
  int kind = 2;
  double jde = 0.0;                    ///< time of maximum
  double gamma = 0.0;                  ///< least distance from the axis, Earth radii (signed)
  double u = 0.0;                      ///< the shadow correction
  double penumbral_magnitude = 0.0;
  double umbral_magnitude = 0.0;
  double semi_duration_penumbral = 0.0;  ///< minutes, 0 when the phase does not occur
  double semi_duration_partial = 0.0;
  double semi_duration_total = 0.0;
  double penumbral_radius = 0.0;  ///< Moon radii
  double umbral_radius = 0.0;     ///< Moon radii, 0 for a penumbral eclipse
  bool now = false;               ///< the instant lies within 0.35 days of the maximum
};

/// The series for the full moon of lunation k (k + 0.5 whole; k = 0.5 is the
/// full moon of 2000-01-21). kind 2 when the Moon is too far from a node or
/// misses the penumbra.
LunarEclipse lunar_eclipse_series(double k);

/// The first eclipse of the series whose maximum comes after jde_start; at
/// most kMaxFullMoons full moons are tried (kind 2 when none).
LunarEclipse next_lunar_eclipse_series(double jde_start);

/// More full moons than ever pass between two lunar eclipses, penumbral ones
/// included (the longest gap is six lunations).
inline constexpr int kMaxFullMoons = 24;

/// The eclipse of the series nearest the instant of the record: searched from
/// ten days before it, `now` when its maximum lies within 0.35 days.
LunarEclipse FindLunarEclipse(const tzeitort& z);

/// Writes the record's last three fields from FindLunarEclipse: the
/// eclipse-now flag, the umbral and penumbral radii in Moon radii (both 0
/// when no eclipse is in progress).
void set_lunar_eclipse_fields(tzeitort& z);

enum class tlunar_eclipse_type { none, penumbral, partial, total };

/// One eclipse from the ephemeris. Contacts are JDE; a contact the eclipse
/// does not have is 0 (no umbral contacts for a penumbral eclipse, no U2 and
/// U3 for a partial one).
struct tlunar_eclipse {
  tlunar_eclipse_type type = tlunar_eclipse_type::none;
  double p1 = 0.0, u1 = 0.0, u2 = 0.0, maximum = 0.0, u3 = 0.0, u4 = 0.0, p4 = 0.0;
  /// (shadow radius + Moon's semi-diameter − least distance) / Moon's diameter
  double umbral_magnitude = 0.0;
  double penumbral_magnitude = 0.0;
};

/// The eclipse near the full moon at about jde (within a few hours), from the
/// Sun and the Moon of the selection; type none when the Moon misses the
/// penumbra.
tlunar_eclipse lunar_eclipse_circumstances(const ttheoriewahl& selection, double jde);

/// The first eclipse whose maximum comes at or after jde_start: the series
/// proposes the candidates, the ephemeris decides (type none after
/// kMaxFullMoons full moons without one).
tlunar_eclipse next_lunar_eclipse(const ttheoriewahl& selection, double jde_start);

/// The names of the command line: "penumbral", "partial", "total" ("" for none).
const char* lunar_eclipse_type_name(tlunar_eclipse_type type);

}  // namespace sdro
