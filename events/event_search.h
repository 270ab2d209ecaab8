// The event search: `tsuchobjekt` computes the state of one body at any
// instant (the chart's places plus the physical ephemeris) and finds the
// next event of a kind after a start instant.
//
// `FindExtremum` samples the kind's quantity every h days and takes the
// first window of three samples whose middle one is the extreme the kind
// seeks; `FindConjunction` takes the first step over which the difference
// of the geocentric ecliptic longitudes of the body and the Sun changes sign
// (both within 90° of zero). Either then solves on the continuous quantity
// inside the bracket by Brent's method, so an event is known to about a
// second whatever h is. Both are bounded by N steps, report each step to a
// callback that may cancel, and stop at the end of the computable time and,
// for Pluto, at the ends of its theory's range.
//
// The samples only bracket an event: they take the theories' series without
// the terms below 1e-5 (2"); the solve takes those down to 1e-8 (2 mas,
// far below what moves an event by a second). The samples of a greatest
// elongation take the geometric places alone, and the flat extreme is
// located without the terms below 1e-6 (its value with all of the solve's).
// The bodies are computed
// directly: the samples lie too far apart for the Chebyshev ephemeris cache
// to pay for its fits.
//
// Times: the start and the results are Julian dates of UT; the bodies are
// computed at the dynamical time TT = UT + ΔT.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "elements/element_records.h"
#include "events/search_validity.h"
#include "ephem/theory_selection.h"
#include "events/event_kinds.h"

namespace sdro {

/// The body a search follows: a tsuchkoerper code and, for the codes 10
/// and 11, the chosen asteroid or comet.
struct tsearch_target {
  int code = sk_sonne;
  std::optional<tasteroid_elements> asteroid;
  std::optional<tcomet_elements> comet;
};

/// The body's state at one instant (ObjectState). Angles in degrees; λ, β
/// and α, δ geocentric apparent of date.
struct tobject_state {
  bool valid = false;             ///< false: impossible elements, or Pluto outside its range
  double jd_tt = 0.0;
  double lambda = 0.0, beta = 0.0;
  double ra = 0.0, dec = 0.0;
  double distance = 0.0;          ///< geocentric; AU, the Moon in Earth radii
  double sun_lambda = 0.0;        ///< the Sun's apparent longitude
  double sun_distance = 0.0;      ///< the Sun's geocentric distance, AU
  double helio_r = 0.0;           ///< heliocentric distance, AU (planets, asteroid, comet)
  double helio_beta = 0.0;        ///< heliocentric latitude (the Moon: its geocentric latitude)
  double elongation = 0.0;        ///< from the Sun, east positive
  // The physical ephemeris (only when asked for).
  bool physical = false;
  double magnitude = 0.0;
  double phase_angle = 0.0;
  double earth_latitude = 0.0;    ///< B (the Moon: libration in latitude)
  double sun_latitude = 0.0;      ///< B☉ (the Moon: selenographic latitude of the Sun)
  double central_meridian = 0.0;  ///< L (the Sun: L0; the Moon: libration in longitude)
};

enum class tsearch_status {
  found,
  not_found,       ///< N steps without the event
  cancelled,       ///< the callback said stop
  end_of_time,     ///< the search reached the end of the computable time
  pluto_range,     ///< Pluto left the range of its theory
  not_allowed,     ///< the body does not allow the kind
  no_elements,     ///< asteroid or comet without usable elements
};

/// The unit of a reported value.
enum class tvalue_unit { none, au, earth_radii, magnitude, degrees };

struct tsearch_result {
  tsearch_status status = tsearch_status::not_found;
  double jd_ut = 0.0;           ///< the event (found), else where the search stopped
  double jd_tt = 0.0;
  double value = 0.0;           ///< the kind's value at the event (see value_unit)
  tvalue_unit unit = tvalue_unit::none;
};

/// Called with the instant (JD UT) of every new sample; returns false to cancel.
using tsearch_progress = std::function<bool(double jd_ut)>;

/// The interval in effect for a search of `kind` for `body` when h is set:
/// Mercury always 10 days; the Sun's and the Moon's central meridian 2; the
/// Moon 1 for the kinds 14, 15, 17, 19, 4 for 16 and 2 for all others.
double search_interval(int body, tereignis kind, double h);

class tsuchobjekt {
 public:
  explicit tsuchobjekt(const ttheoriewahl& selection);
  virtual ~tsuchobjekt() = default;

  /// The state of the target at jd_tt; with `physical` also its physical
  /// ephemeris. `precision` is the theories' precision argument (−1: the
  /// complete series, as the chart computes).
  virtual tobject_state ObjectState(const tsearch_target& target, double jd_tt, bool physical,
                                    int precision = kCompleteSeries);

  /// The elongation of a planet from the Sun at jd_tt (degrees, east
  /// positive), from its geometric place and the Sun's: no light time,
  /// aberration or nutation, which move it by well under an arcminute and
  /// slowly. Enough to bracket a greatest elongation at a fraction of the
  /// cost of ObjectState; only `valid`, `jd_tt` and `elongation` are set.
  /// Other bodies get ObjectState.
  tobject_state ElongationSample(const tsearch_target& target, double jd_tt, int precision);

  /// The precision arguments of the theories: the complete series, those of
  /// the samples and of the solve.
  static constexpr int kCompleteSeries = -1;
  static constexpr int kSamplingSeries = 5;
  static constexpr int kSolveSeries = 8;

  /// Whether an instant (JD UT) may be searched for the bodies: ok, or the
  /// status that stops the search.
  static tsearch_status CheckValidity(int body1, int body2, double jd_ut);

  /// The next extremum of the kind (0–5, 8–11, 14–23) after start (JD UT),
  /// sampling every h days for at most n steps.
  tsearch_result FindExtremum(double start_jd_ut, double h, int n, const tsearch_target& target, tereignis kind,
                              const tsearch_progress& progress = {});
  /// The next conjunction with the Sun of the kind (6, 7, 12, 13).
  tsearch_result FindConjunction(double start_jd_ut, double h, int n, const tsearch_target& target,
                                 tereignis kind, const tsearch_progress& progress = {});
  /// Either of the two, by the kind.
  tsearch_result find(double start_jd_ut, double h, int n, const tsearch_target& target, tereignis kind,
                      const tsearch_progress& progress = {});

  const ttheoriewahl& selection() const { return selection_; }

 private:
  ttheoriewahl selection_;
};

/// Every event of the kind after from_jd up to to_jd (JD UT), as the
/// dialog's "&Nochmals" repeats the search: each search runs at most n steps
/// of h (fewer near the end), a search without a hit goes on from where it
/// stopped, a hit from half a step after it. `row` gets each event; the
/// status is found when the range was searched to its end, else the status
/// that stopped it (end_of_time, pluto_range, cancelled, not_allowed,
/// no_elements).
tsearch_status search_range(tsuchobjekt& search, const tsearch_target& target, tereignis kind, double from_jd,
                            double to_jd, double h, int n, const std::function<void(const tsearch_result&)>& row,
                            const tsearch_progress& progress = {});

/// The text of a found value as the dialog shows it: "1,0167 AE",
/// "57,33 RD" (the Moon), "-4,6 mag", "47,3°"; empty without a value.
std::string event_value_text(const tsearch_result& r);
/// The unit's name on the command line: "au", "earth_radii", "mag", "deg" or "".
std::string_view value_unit_keyword(tvalue_unit unit);
/// The message of a status that ends a search without a result ("" for
/// found and not_found).
std::string_view search_status_message(tsearch_status status);

}  // namespace sdro
