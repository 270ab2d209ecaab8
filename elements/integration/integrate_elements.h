// Numerical integration of an asteroid's or a comet's orbit from the epoch
// of its osculating elements to another instant, with the perturbations of
// the selected planets, and the osculating elements at the new epoch.
//
// The state (heliocentric position and velocity, mean ecliptic and equinox
// of J2000.0, AU and AU per day, long double) is integrated in days of TT
// by the Adams method of adams_solver.h. The planets' positions come from a
// source the caller hands in (ephem/integration_planets.h gives the
// program's).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "elements/element_records.h"
#include "elements/integration/adams_solver.h"
#include "elements/integration/perturbing_acceleration.h"

namespace sdro {

/// An element epoch closer than this to the target (days, 30 minutes)
/// leaves the elements as they are.
inline constexpr double kIntegrationMinimumDays = 0.020833333;
/// Tolerance of the solver: relative error per unit step.
inline constexpr double kIntegrationRelativeError = 1.1547355952318699e-11;
/// Absolute part of the error weight (AU, AU per day): keeps the weight of a
/// component that is exactly zero (an orbit in the ecliptic has z = 0)
/// positive, far below any measurable error.
inline constexpr double kIntegrationAbsoluteError = 1e-17;
/// Spacing of the output points (days; 0.0027378507871321013 Julian centuries).
inline constexpr double kIntegrationOutputDays = 100.0;

enum class tintegration_status {
  integrated,       ///< new elements at the target epoch
  near_epoch,       ///< the target lies within 30 minutes of the epoch: nothing done
  invalid_elements, ///< the starting elements give no orbit
  solver_failed,    ///< the solver reported invalid input or a failure ("Error in DE ")
  cancelled,        ///< the progress callback asked to stop
  no_elements,      ///< the final state gives no elements of the record's kind
};

/// Called after every tenth solver step with the Julian date (TT) reached;
/// returning false cancels.
using tintegration_progress = std::function<bool(double jd)>;

/// A state at an output point: Julian date (TT), position (AU) and velocity
/// (AU per day), heliocentric, mean ecliptic and equinox of that date.
struct toutput_point {
  double jd = 0.0;
  tvektor position;
  tvektor velocity;
};
using tintegration_output = std::function<void(const toutput_point&)>;

/// Heliocentric state in the mean ecliptic and equinox of J2000.0.
struct tintegration_state {
  tvector3 position{};  ///< AU
  tvector3 velocity{};  ///< AU per day
};

/// Counters of one integration.
struct tintegration_counts {
  long steps = 0;        ///< successful solver steps
  long evaluations = 0;  ///< force evaluations
  int solver_calls = 0;
};

struct tstate_integration {
  tintegration_status status = tintegration_status::solver_failed;
  tde_status solver_status = tde_status::invalid;  ///< the last status of the solver
  tintegration_state state;  ///< at the last output point reached (the start when none)
  double jd = 0.0;           ///< its Julian date (TT)
  tintegration_counts counts;
};

/// Integrates `start` at `epoch_jd` (TT) through the output points first,
/// first + 100 days, … up to last (a single point when first = last, reached
/// forwards or backwards). Each output point is handed to `output`. Never
/// throws; the number of solver calls is bounded.
tstate_integration integrate_state(const tintegration_state& start, double epoch_jd, double first_jd, double last_jd,
                                   const tperturbers& perturbers, const tintegration_progress& progress = {},
                                   const tintegration_output& output = {});

/// The starting state of a record at its epoch (asteroids: the epoch; comets:
/// the epoch, or the perihelion time when the record has no epoch), in the
/// J2000.0 ecliptic; false for elements that give no orbit.
bool starting_state(const tasteroid_elements& e, tintegration_state& state);
bool starting_state(const tcomet_elements& c, tintegration_state& state);
/// The epoch the integration of a comet starts from (its epoch, or its
/// perihelion time when it has none).
double comet_start_epoch(const tcomet_elements& c);

template <class Record>
struct telement_integration {
  tintegration_status status = tintegration_status::solver_failed;
  tde_status solver_status = tde_status::invalid;
  Record elements;  ///< the new elements; the old ones unless status is integrated
  tintegration_counts counts;
};
using tasteroid_integration = telement_integration<tasteroid_elements>;
using tcomet_integration = telement_integration<tcomet_elements>;

/// Whether a record at `epoch_jd` needs integrating to `target_jd` (both TT):
/// false within 30 minutes.
bool integration_needed(double epoch_jd, double target_jd);

/// The elements integrated to target_jd (TT): osculating elements of that
/// epoch, in the equinox of the record; name, magnitudes and equinox are
/// kept. On any status but integrated the old elements come back unchanged.
tasteroid_integration integrate_elements(const tasteroid_elements& e, double target_jd,
                                         const tperturbers& perturbers,
                                         const tintegration_progress& progress = {});
tcomet_integration integrate_elements(const tcomet_elements& c, double target_jd, const tperturbers& perturbers,
                                      const tintegration_progress& progress = {});

/// The user's message for a status, in the current language (empty for
/// integrated and near_epoch, and for cancelled, which says nothing).
std::string integration_message(tintegration_status status);

}  // namespace sdro
