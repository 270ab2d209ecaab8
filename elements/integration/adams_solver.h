// A variable-order, variable-step Adams integrator for systems of first-order
// ordinary differential equations y' = f(t, y): the method of Shampine and
// Gordon (Computer Solution of Ordinary Differential Equations, 1975) with
// its three parts — the supervisor (`integrate`, called DE there), one step
// of the modified divided-difference Adams PECE formulas with local
// extrapolation and order control up to 12 (`step`), and the interpolation
// at output points from the step's polynomial (`interpolate`).
//
// Arithmetic in long double (a 64-bit mantissa on x86). The local error per
// unit step is kept below eps = max(relerr, abserr) in the weighted norm of
// the components, each weighted by relerr·|y| + abserr.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace sdro {

using treal = long double;

/// The outcome of one call of `integrate` (the method's flag values).
enum class tde_status : int {
  reached = 2,             ///< the output point was reached
  reached_stopped = -2,    ///< reached without stepping beyond the output point
  tolerance_raised = 3,    ///< tolerances too small: raised; call again to go on
  step_limit = 4,          ///< the steps of one call are used up; call again
  stiff = 5,               ///< 50 steps at order 4 or lower: stiffness suspected; call again
  invalid = 6,             ///< invalid input or a failure that cannot be continued
  cancelled = 7,           ///< the monitor asked to stop
};

class tadams_solver {
 public:
  /// Derivatives y'(t) of the n components of y.
  using tderivative = std::function<void(treal t, std::span<const treal> y, std::span<treal> yp)>;
  /// Called after every tenth step with the solver's current t; returning
  /// false cancels the integration (status cancelled).
  using tmonitor = std::function<bool(treal t)>;

  /// Steps per call of `integrate` before it returns step_limit.
  static constexpr int kMaxStepsPerCall = 500;
  /// Highest order of the formulas.
  static constexpr int kMaxOrder = 12;

  tadams_solver(std::size_t n, tderivative f, tmonitor monitor = {});

  /// Integrates from t towards tout. `y` holds the solution at t and
  /// receives the solution at the point reached (t is set to it). `stop_at_end`
  /// forbids stepping beyond tout. A first call (or a call after a change of
  /// direction) starts the method afresh; later calls continue with what
  /// the previous ones learnt. relerr and abserr may be raised (status
  /// tolerance_raised). Never throws; non-finite input gives invalid.
  tde_status integrate(std::span<treal> y, treal& t, treal tout, treal& relerr, treal& abserr,
                       bool stop_at_end = false);

  /// Starts afresh on the next call (a new initial value).
  void restart() { started_ = false; }

  long steps() const { return steps_; }
  long evaluations() const { return evaluations_; }
  int order() const { return kold_; }

 private:
  /// One step from x_ with the step size h_; false (crash) when the step
  /// size or eps is too small for the arithmetic: h_ or eps is then raised.
  bool step(treal& eps);
  void interpolate(treal xout, std::span<treal> yout) const;
  void evaluate(treal t, std::span<const treal> y, std::span<treal> yp);
  void compute_coefficients();
  treal& phi(int column, std::size_t l) { return phi_[static_cast<std::size_t>(column) * n_ + l]; }
  treal phi(int column, std::size_t l) const { return phi_[static_cast<std::size_t>(column) * n_ + l]; }

  std::size_t n_;
  tderivative f_;
  tmonitor monitor_;

  // The integration carried between calls. Orders count from 1 as in the
  // method's formulas; element 0 of the coefficient arrays is not used.
  std::vector<treal> yy_, wt_, p_, yp_, phi_, saved_;
  std::array<treal, kMaxOrder + 2> alpha_{}, beta_{}, sig_{}, v_{}, w_{}, g_{}, psi_{};
  treal x_ = 0, h_ = 0, hold_ = 0, told_ = 0, delsgn_ = 0;
  int ns_ = 0, k_ = 1, kold_ = 0;
  bool previous_stopped_ = false;
  bool started_ = false;  ///< false: the next call restarts
  bool start_ = true;     ///< the next step is the first of a start
  bool phase1_ = true, nornd_ = true;
  long steps_ = 0, evaluations_ = 0;
};

}  // namespace sdro
