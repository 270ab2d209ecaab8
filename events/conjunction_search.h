// The conjunction search: the first instant after a start at which two bodies
// have equal right ascensions, or equal ecliptic longitudes, seen from the
// Earth's centre or from an observing place.
//
// The difference of the two coordinates is sampled with steps that the
// bodies' motion cannot outrun: each body carries a bound on its speed
// relative to the Earth (the observer's rotation included for a place), so
// over a step dt its coordinate moves by at most the bound over its distance
// and over the cosine of its declination (latitude). A step is chosen so that
// the summed bound times dt stays below the present difference, so no zero
// can lie between two samples unless the step had to be cut to its floor; in
// that regime a sign change is solved for its root and a local minimum of the
// difference is searched for a touch that stays between two samples. The
// final instant comes from a bracketing root solve to a fraction of a second.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "events/search_validity.h"

namespace sdro {

/// A body's geocentric apparent place at an instant: true equator and
/// equinox of date, degrees; distance in AU, 0 for a body at infinity (a star).
struct tsky_sample {
  bool valid = false;
  double ra = 0.0;
  double dec = 0.0;
  double distance = 0.0;
};

/// One body of a search: its place at (Julian Date of UT, T in Julian
/// centuries of dynamical time) and what bounds its motion.
struct tconjunction_body {
  std::string name;
  std::function<tsky_sample(double jd_ut, double t)> place;
  /// Largest speed relative to the Earth's centre, AU per day (the body's
  /// largest heliocentric speed plus the Earth's). Unused for a star.
  double max_speed = 0.0;
  /// Pluto: the search is confined to the years its series covers.
  bool pluto = false;
};

enum class tconjunction_coordinate { right_ascension, ecliptic_longitude };

/// The observing place of a topocentric search.
struct tconjunction_place {
  double latitude = 0.0;        ///< degrees, north positive
  double west_longitude = 0.0;  ///< degrees, WEST positive (the program's convention)
  double height = 0.0;          ///< metres
};

struct tconjunction_request {
  tconjunction_coordinate coordinate = tconjunction_coordinate::right_ascension;
  std::optional<tconjunction_place> place;  ///< none: geocentric
  double jd_from = 0.0;  ///< Julian Date of UT; a conjunction exactly here is not reported
  double jd_to = 0.0;    ///< the last instant searched
};

enum class tconjunction_status {
  found,
  none,               ///< no conjunction up to jd_to
  cancelled,          ///< the step callback asked to stop
  beyond_time_range,  ///< the instants left the program's time range (result.jd_ut: where)
  beyond_pluto_range, ///< Pluto left the years of its series (result.jd_ut: where)
  no_place,           ///< a body had no place (impossible elements)
};

struct tconjunction_result {
  tconjunction_status status = tconjunction_status::none;
  double jd_ut = 0.0;       ///< the conjunction; otherwise where the search stopped
  /// Angular distance at the conjunction, degrees; negative when the second
  /// body is north of the first (topocentric places with a place).
  double separation = 0.0;
  double ra1 = 0.0, dec1 = 0.0, ra2 = 0.0, dec2 = 0.0;  ///< the places compared, degrees
  int samples = 0;          ///< instants at which both bodies were computed
};

/// Called with each sampled instant (for a running window); false cancels.
using tconjunction_step = std::function<bool(double jd_ut)>;

/// The first conjunction of `first` and `second` in (jd_from, jd_to]: the
/// instant at which coordinate(second) − coordinate(first), brought into
/// (−180°, 180°], passes through zero, known to better than a second. A
/// search that reaches a validity limit stops there with its status.
/// Bounded; never throws.
tconjunction_result find_conjunction(const tconjunction_body& first, const tconjunction_body& second,
                                     const tconjunction_request& request, const tconjunction_step& step = {});

}  // namespace sdro
