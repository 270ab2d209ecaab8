// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/integration/integrate_elements.h"

#include <cmath>

#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/elements_from_state.h"
#include "astro/language.h"
#include "astro/orbits.h"
#include "astro/precession.h"

namespace sdro {
namespace {

/// Solver calls per integration before it is given up (each runs at most
/// 500 steps: five million steps, far more than any orbit over the range of
/// the planetary theories needs).
constexpr int kMaxSolverCalls = 10000;

// Length of the solver's state vector: y[0..2] hold the position and y[3..5] the velocity, the
// order the derivative lambda and the copies back into result.state rely on.
constexpr std::size_t kStateSize = 6;

// Turns an equinox given as a year into Julian centuries from 2000, the unit the precession
// matrices take here: 1950.0 gives −0.5.
double equinox_centuries(double equinox_year) { return (equinox_year - 2000.0) / 100.0; }

// Row i of the matrix times v, summed in long double, so the J2000 state keeps its extended
// precision while being rotated.
tvector3 rotated(const tdrehmatrix& m, const tvector3& v) {
  tvector3 r{};
  for (int i = 0; i < 3; ++i) r[i] = m.m[i][0] * v[0] + m.m[i][1] * v[1] + m.m[i][2] * v[2];
  return r;
}

// Narrows to double for the routines that take a tvektor; the extra long double digits are dropped
// here.
tvektor plain(const tvector3& v) {
  return {static_cast<double>(v[0]), static_cast<double>(v[1]), static_cast<double>(v[2])};
}

/// The orbit-plane state placed in space by ω, i, Ω of the equinox `equinox`
/// and turned into the ecliptic of J2000.0.
bool state_in_j2000(const torbit_state& s, double perihelion, double inclination, double node, double equinox,
                    tintegration_state& state) {
  if (!s.valid) return false;
  // The Gauss vectors built from ω, i and Ω place the orbit-plane state in the heliocentric
  // ecliptic of the record's equinox.
  const theliocentric_state h = heliocentric_state(gauss_vectors(perihelion, inclination, node), s);
  // Across the three calls in this file the first argument is the frame rotated into and the
  // second the frame rotated from, both in centuries from J2000; here that is from the equinox to
  // J2000.0 (0.0).
  const tdrehmatrix to_j2000 = precession_matrix_ecliptic(0.0, equinox_centuries(equinox));
  const tvektor p = transformed(to_j2000, h.position);
  const tvektor v = transformed(to_j2000, h.velocity);
  state.position = {p.x, p.y, p.z};
  state.velocity = {v.x, v.y, v.z};
  return true;
}

/// Osculating elements of a J2000.0 state at `jd`, in the equinox `equinox`.
bool elements_in_equinox(const tintegration_state& state, double jd, double equinox, tosculating_elements& out) {
  // The swapped arguments give the reverse rotation, from J2000.0 into the record's equinox,
  // before the elements are derived.
  const tdrehmatrix to_equinox = precession_matrix_ecliptic(equinox_centuries(equinox), 0.0);
  return elements_from_state(plain(rotated(to_equinox, state.position)), plain(rotated(to_equinox, state.velocity)),
                             0.0, jd, out) == telements_status::ok;
}

// The solver's independent variable is days from J2000.0; the monitor adds kJ2000 back to report
// Julian dates.
double days_from_j2000(double jd) { return jd - kJ2000; }

}  // namespace

bool integration_needed(double epoch_jd, double target_jd) {
  // The negated comparison makes a NaN difference count as needing integration, so bad dates reach
  // the finiteness checks of the callers. Example: 0.01 days apart gives false; exactly
  // 0.020833333 gives true.
  return !(std::abs(target_jd - epoch_jd) < kIntegrationMinimumDays);
}

bool starting_state(const tasteroid_elements& e, tintegration_state& state) {
  // A non-empty fault text means the elements are rejected, and no state is built.
  if (!asteroid_fault(e).empty()) return false;
  return state_in_j2000(orbit_elliptic(e.e, e.a, e.mean_anomaly), e.perihelion, e.i, e.node, e.equinox, state);
}

// A zero or negative epoch counts as none, and the perihelion time is used instead.
double comet_start_epoch(const tcomet_elements& c) { return c.epoch > 0.0 ? c.epoch : c.perihelion_time; }

bool starting_state(const tcomet_elements& c, tintegration_state& state) {
  if (!comet_fault(c).empty()) return false;
  // The comet's orbit-plane state is computed from q, e and the perihelion time at the chosen
  // start epoch.
  return state_in_j2000(comet_orbit_state(c.q, c.e, c.perihelion_time, comet_start_epoch(c)), c.perihelion, c.i,
                        c.node, c.equinox, state);
}

tstate_integration integrate_state(const tintegration_state& start, double epoch_jd, double first_jd, double last_jd,
                                   const tperturbers& perturbers, const tintegration_progress& progress,
                                   const tintegration_output& output) {
  tstate_integration result;
  result.state = start;
  result.jd = epoch_jd;
  // Non-finite dates or a reversed range return at once, with the start state and epoch left in
  // the result.
  if (!std::isfinite(epoch_jd) || !std::isfinite(first_jd) || !std::isfinite(last_jd) || last_jd < first_jd) {
    result.status = tintegration_status::solver_failed;
    return result;
  }

  // y' = f(t, y) with positions' derivatives the velocities; t (days from J2000.0) is divided by
  // kDaysPerCentury because the planet source takes Julian centuries.
  const auto derivative = [&perturbers](treal t, std::span<const treal> y, std::span<treal> yp) {
    const tvector3 a = perturbing_acceleration(static_cast<double>(t / kDaysPerCentury), {y[0], y[1], y[2]},
                                               perturbers);
    yp[0] = y[3];
    yp[1] = y[4];
    yp[2] = y[5];
    yp[3] = a[0];
    yp[4] = a[1];
    yp[5] = a[2];
  };
  // With no progress callback it never cancels.
  const auto monitor = [&progress](treal t) { return !progress || progress(static_cast<double>(t) + kJ2000); };
  tadams_solver solver(kStateSize, derivative, monitor);

  std::array<treal, kStateSize> y{start.position[0], start.position[1], start.position[2],
                                  start.velocity[0], start.velocity[1], start.velocity[2]};
  treal t = days_from_j2000(epoch_jd);
  // Both tolerances are variables because integrate may raise them; the raised values carry on to
  // every later output point.
  treal relerr = kIntegrationRelativeError;
  treal abserr = kIntegrationAbsoluteError;

  // Copies the solver's counters into the result and returns it; state and jd are those of the
  // last output point reached.
  const auto finish = [&](tintegration_status status) {
    result.status = status;
    result.counts.steps = solver.steps();
    result.counts.evaluations = solver.evaluations();
    return result;
  };

  // Output points step by 100 days from first_jd while not past last_jd, so last_jd itself is an
  // output point only when it lies a whole number of steps from first_jd; first = last gives one
  // point.
  for (double out_jd = first_jd; out_jd <= last_jd; out_jd += kIntegrationOutputDays) {
    const treal tout = days_from_j2000(out_jd);
    // A point equal to the current t, e.g. the first point at the epoch, needs no solver call; y
    // is taken as it stands.
    if (tout != t) {
      for (;;) {
        // The call limit counts over all output points together, since solver_calls is never
        // reset; with at most 500 steps a call this bounds the whole run.
        if (result.counts.solver_calls >= kMaxSolverCalls) return finish(tintegration_status::solver_failed);
        ++result.counts.solver_calls;
        // Without stop_at_end the solver may step past tout and interpolate back to it; each call
        // resumes where the previous one stopped.
        result.solver_status = solver.integrate(y, t, tout, relerr, abserr);
        const tde_status s = result.solver_status;
        if (s == tde_status::reached || s == tde_status::reached_stopped) break;
        if (s == tde_status::cancelled) return finish(tintegration_status::cancelled);
        if (s == tde_status::invalid) return finish(tintegration_status::solver_failed);
        // Raised tolerances, used-up steps and suspected stiffness: go on.
      }
    }
    result.state.position = {y[0], y[1], y[2]};
    result.state.velocity = {y[3], y[4], y[5]};
    result.jd = out_jd;
    if (output) {
      // Output is rotated from J2000.0 into the mean ecliptic of the output date; the integration
      // itself stays in J2000.0.
      const tdrehmatrix to_date = precession_matrix_ecliptic(centuries_from_j2000(out_jd), 0.0);
      output({out_jd, plain(rotated(to_date, result.state.position)), plain(rotated(to_date, result.state.velocity))});
    }
  }
  return finish(tintegration_status::integrated);
}

namespace {

/// The common path of both kinds: start, integrate, and the new elements.
template <class Record, class Store>
telement_integration<Record> integrate_record(const Record& record, double epoch_jd, double target_jd,
                                              const tperturbers& perturbers, const tintegration_progress& progress,
                                              Store store) {
  telement_integration<Record> result;
  result.elements = record;
  // A non-finite target is caught here; integration_needed alone would pass it on as needing
  // integration.
  if (!std::isfinite(target_jd)) {
    result.status = tintegration_status::solver_failed;
    return result;
  }
  if (!integration_needed(epoch_jd, target_jd)) {
    result.status = tintegration_status::near_epoch;
    return result;
  }
  tintegration_state start;
  // A NaN epoch passes integration_needed (its comparison is negated), so it is caught here as
  // invalid elements.
  if (!std::isfinite(epoch_jd) || !starting_state(record, start)) {
    result.status = tintegration_status::invalid_elements;
    return result;
  }
  // First and last are both the target: one output point, reached forwards or backwards, with no
  // output callback.
  const tstate_integration run = integrate_state(start, epoch_jd, target_jd, target_jd, perturbers, progress);
  result.solver_status = run.solver_status;
  result.counts = run.counts;
  result.status = run.status;
  if (run.status != tintegration_status::integrated) return result;
  tosculating_elements osculating;
  // The copy keeps every field store does not overwrite, such as name, magnitudes and equinox.
  Record updated = record;
  // The final J2000.0 state is turned into osculating elements at target_jd in the record's
  // equinox; either that conversion or store may reject it.
  if (!elements_in_equinox(run.state, target_jd, record.equinox, osculating) || !store(osculating, updated)) {
    result.status = tintegration_status::no_elements;
    return result;
  }
  // For a comet this also sets an epoch where the record had none.
  updated.epoch = target_jd;
  result.elements = updated;
  return result;
}

}  // namespace

tasteroid_integration integrate_elements(const tasteroid_elements& e, double target_jd, const tperturbers& perturbers,
                                         const tintegration_progress& progress) {
  return integrate_record(e, e.epoch, target_jd, perturbers, progress,
                          [](const tosculating_elements& o, tasteroid_elements& r) {
                            // Only elliptic results are accepted; the negated comparisons also
                            // reject NaN values of a or e.
                            if (o.type != torbit_type::ellipse || !(o.a > 0.0) || !(o.e < 1.0)) return false;
                            r.a = o.a;
                            r.e = o.e;
                            r.i = o.inclination;
                            r.node = o.node;
                            r.perihelion = o.perihelion;
                            // One full turn is added to a negative mean anomaly: −10° becomes
                            // 350°.
                            r.mean_anomaly = o.mean_anomaly < 0.0 ? o.mean_anomaly + 360.0 : o.mean_anomaly;
                            r.daily_motion = o.daily_motion;
                            return asteroid_fault(r).empty();
                          });
}

tcomet_integration integrate_elements(const tcomet_elements& c, double target_jd, const tperturbers& perturbers,
                                      const tintegration_progress& progress) {
  return integrate_record(c, comet_start_epoch(c), target_jd, perturbers, progress,
                          [](const tosculating_elements& o, tcomet_elements& r) {
                            // Unlike the asteroid case, any orbit type is stored, as long as
                            // comet_fault accepts the result.
                            r.q = o.q;
                            r.e = o.e;
                            r.i = o.inclination;
                            r.node = o.node;
                            r.perihelion = o.perihelion;
                            r.perihelion_time = o.perihelion_time;
                            return comet_fault(r).empty();
                          });
}

std::string integration_message(tintegration_status status) {
  // Only solver_failed and the two element failures produce a message; the solver_failed text is
  // fixed and not passed through tr.
  switch (status) {
    case tintegration_status::solver_failed:
      return "Error in DE ";
    case tintegration_status::invalid_elements:
      return std::string(tr("Die Bahnelemente ergeben keine Bahn; nichts wurde integriert.",
                            "The orbital elements give no orbit; nothing was integrated."));
    case tintegration_status::no_elements:
      return std::string(tr("Aus der integrierten Bahn ließen sich keine Bahnelemente dieser Art bestimmen; "
                            "die bisherigen Bahnelemente bleiben unverändert.",
                            "No orbital elements of this kind could be determined from the integrated orbit; "
                            "the previous elements are kept."));
    case tintegration_status::integrated:
    case tintegration_status::near_epoch:
    case tintegration_status::cancelled:
      break;
  }
  return {};
}

}  // namespace sdro
