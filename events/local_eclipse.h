// The local circumstances of a solar eclipse at one place: the four contacts,
// the maximum, magnitude and obscuration, the position angles of the
// contacts and the Sun's altitude at each; and the Pegasus root finder they
// are refined with.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>

#include "ephem/theory_selection.h"

namespace sdro {

/// The local type: 0 not visible (or no eclipse), 1 partial, 2 annular, 3 total.
enum tlocal_eclipse_type : int { local_none = 0, local_partial = 1, local_annular = 2, local_total = 3 };

struct LocalEclipse {
  /// Contacts C1..C4, Julian centuries UT from J2000.0 (MJD = 36525·T +
  /// 51544.5); C2 and C3 only for local types 2 and 3 (else 0).
  std::array<double, 4> contact{};
  /// Position angles of the contact points from north through east, degrees
  /// in (0, 360]; 0 where the contact does not exist.
  std::array<double, 4> p{};
  /// The same from the zenith (vertex angles), degrees in (0, 360].
  std::array<double, 4> v{};
  double maximum = 0.0;      ///< moment of the local maximum, centuries UT
  double magnitude = 0.0;    ///< fraction of the Sun's diameter covered (central: Moon/Sun diameters)
  double obscuration = 0.0;  ///< fraction of the Sun's disk covered, 0..1
  int type = local_none;
  /// The Sun's true (unrefracted) altitude at C1..C4, degrees; 0 where the
  /// contact does not exist.
  std::array<double, 4> sun_altitude{};
};

/// The place: geographic latitude (degrees), longitude (degrees WEST
/// positive), height above sea level (metres).
struct teclipse_place {
  double latitude = 0.0;
  double longitude = 0.0;
  double height = 0.0;
};

/// The fraction of the Sun's disk covered in a partial phase, from the
/// penumbral and umbral radii at the observer (L1, L2) and the distance m of
/// the observer from the shadow axis, all on the fundamental plane: 0 at
/// m ≥ L1; the arc cosines' arguments are clamped, so values at the contacts
/// stay finite.
double partial_obscuration(double l1, double l2, double m);

/// MJD (UT) of a contact time of LocalEclipse.
double local_eclipse_mjd(double centuries_ut);

/// The local circumstances around the reference moment `t_reference`
/// (Julian centuries TT; the contacts are searched within ±10 h of it) with
/// ΔT in seconds. Sun and Moon are fitted anew around the reference moment.
LocalEclipse LocalCircumstances(const ttheoriewahl& selection, int precision, const teclipse_place& place,
                                double delta_t, double t_reference);

/// The Pegasus method (a regula falsi that scales the retained end) on
/// [lower, upper]: at most `max_iterations` steps, until the bracket is no
/// wider than `accuracy`. Without a sign change at the bounds nothing is
/// iterated, `success` is false and the root is `lower`.
struct troot {
  double x = 0.0;
  bool success = false;
};
troot pegasus_root(const std::function<double(double)>& f, double lower, double upper, double accuracy,
                   int max_iterations = 30);

}  // namespace sdro
