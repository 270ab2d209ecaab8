// Solar eclipses: the search for the next eclipse after an instant, its
// global course sampled once a minute (where the Moon's shadow touches the
// Earth, the central line and the central duration), and the refined global
// contacts. The local circumstances at a place are in local_eclipse.h, the
// geometry of one moment in eclipse_geometry.h.
//
// Times: the search and the fits run on dynamical time (Julian centuries TT
// from J2000.0); every result is given in universal time as a modified
// Julian date, except the contact times of LocalEclipse (UT centuries).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "events/eclipse_geometry.h"
#include "events/local_eclipse.h"
#include "astro/zeitort.h"
#include "ephem/theory_selection.h"

namespace sdro {

/// One sampled moment of the global course.
struct tfinsternisergebnis {
  double mjd = 0.0;        ///< the moment, modified Julian date (UT)
  double longitude = 0.0;  ///< central-line point, degrees WEST positive, (−180, 180]; 0 for types 1–3
  double latitude = 0.0;   ///< central-line point, geographic latitude, degrees; 0 for types 1–3
  double duration = 0.0;   ///< central duration on the central line there, minutes; 0 for types 1–3
  std::uint8_t type = 0;   ///< teclipse_type of the moment
};

/// The filters of "&Welche Finsternisse suchen?" (`finsternisauswahl`).
enum teclipse_filter : int {
  filter_alle = 0,            ///< "Alle": any eclipse
  filter_lokal_sichtbar = 1,  ///< "Alle lokal sichtbaren": visible at the place
  filter_zentral = 2,         ///< "Nur ringförmige oder totale": types 3, 4, 5
  filter_total = 3,           ///< "Nur totale": types 3 and 5
};

/// Whether a moment of this type passes the filter (filter 1: any type; the
/// local visibility is tested afterwards).
bool passes_filter(int filter, int type);

/// How many new moons one search examines at most (about 105 years).
inline constexpr int kSolarEclipseLunationLimit = 1300;

struct tsolar_eclipse_options {
  ttheoriewahl selection{};
  int precision = -1;
  /// Greenwich apparent (instead of mean) sidereal time for the central line.
  bool apparent_sidereal_time = false;
  int filter = filter_alle;
  /// Half-width of the sampled window around the new moon, hours.
  double half_width_hours = 8.0;
  /// Sampling step of the global course, minutes.
  double step_minutes = 1.0;
  int lunation_limit = kSolarEclipseLunationLimit;
  /// Whether the local circumstances at the place are computed for each
  /// eclipse found (always for filter 1).
  bool local_circumstances = true;
  /// Called before each examined new moon with its JD (TT); returning false
  /// stops the search (status cancelled). May be empty.
  std::function<bool(double)> keep_going;
};

enum class teclipse_search_status {
  found,
  not_found,  ///< no eclipse passing the filter within the lunation limit or the end date
  cancelled,
};

inline constexpr double kNoInstant = std::numeric_limits<double>::quiet_NaN();

/// One eclipse found: the track and the refined events of its global course.
struct tsolar_eclipse {
  /// Type of the eclipse: the highest moment type of the track (an eclipse
  /// that is annular in part and total in part is total).
  int type = eclipse_none;
  double new_moon_t = 0.0;  ///< the candidate new moon, Julian centuries TT
  double delta_t = 0.0;     ///< ΔT used, seconds
  /// Moments of type ≠ 0, in time order, one per sampling step (an eclipse
  /// shorter than a step: its one moment of the deepest penumbra).
  std::vector<tfinsternisergebnis> track;
  /// Greatest eclipse: the shadow axis passes closest to the Earth's centre, MJD (UT).
  double greatest_mjd = kNoInstant;
  /// First and last contact of the penumbra with the Earth, MJD (UT).
  double first_contact_mjd = kNoInstant;
  double last_contact_mjd = kNoInstant;
  /// Beginning and end of the central phase (the axis meets the Earth), MJD
  /// (UT); NaN for an eclipse that is not central.
  double central_begin_mjd = kNoInstant;
  double central_end_mjd = kNoInstant;
  /// Index in `track` of the greatest central duration (a total moment
  /// ranks above an annular one); −1 without a central moment.
  int max_duration_index = -1;
  /// That moment refined between its neighbouring samples (type 0 without
  /// a central moment).
  tfinsternisergebnis max_duration;
  /// Index in `track` of the moment that passed the filter first (the
  /// reference moment of the local circumstances).
  int reference_index = -1;
  /// The Sun and the Moon over the sampled window, for the shadow at any
  /// moment of it (eclipse_geometry.h).
  teclipse_fits fits;
};

struct tsolar_eclipse_search {
  teclipse_search_status status = teclipse_search_status::not_found;
  tsolar_eclipse eclipse;
  /// The local circumstances at the place of the search (for every filter).
  LocalEclipse local;
  int lunations_examined = 0;
};

/// The eclipse of the candidate new moon at `t` (Julian centuries TT):
/// the global course sampled over t ± half-width. A candidate whose track
/// holds no moment passing `filter` gives type 0 and an empty track.
tsolar_eclipse GlobalCourse(const tsolar_eclipse_options& options, double t, double delta_t);

/// The next solar eclipse that passes the options' filter, starting one day
/// before the instant of `z` (its place, ΔT rule and date), examining at most
/// `lunation_limit` new moons and none whose new moon falls after `end_mjd`
/// (UT; NaN for no end). Cancellable through `keep_going`.
tsolar_eclipse_search find_next_solar_eclipse(const tsolar_eclipse_options& options, const tzeitort& z,
                                              double end_mjd = kNoInstant);

/// Every eclipse passing the filter with its new moon in [from_mjd, to_mjd)
/// (UT), each with its local circumstances at the place of `z`. Stops early
/// when `keep_going` says so (then `cancelled` is set).
struct tsolar_eclipse_list {
  std::vector<tsolar_eclipse_search> eclipses;
  bool cancelled = false;
};
tsolar_eclipse_list solar_eclipses_between(const tsolar_eclipse_options& options, const tzeitort& z,
                                           double from_mjd, double to_mjd);

/// The search object of the eclipse map: the last track and local result are
/// kept until the next search.
class tSonnenfinsternis {
 public:
  /// Runs the search (see find_next_solar_eclipse); true when an eclipse was
  /// found. A cancelled or fruitless search leaves an empty track.
  bool SearchEclipse(const tsolar_eclipse_options& options, const tzeitort& z);

  const std::vector<tfinsternisergebnis>& track() const { return last_.eclipse.track; }
  const tsolar_eclipse& eclipse() const { return last_.eclipse; }
  const LocalEclipse& local() const { return last_.local; }
  teclipse_search_status status() const { return last_.status; }
  /// The instant and place as they were at the start of the last search.
  const tzeitort* searched_from() const { return has_searched_ ? &zeitort_ : nullptr; }

 private:
  tsolar_eclipse_search last_;
  tzeitort zeitort_;
  bool has_searched_ = false;
};

}  // namespace sdro
