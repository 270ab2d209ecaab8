// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/integration/adams_solver.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sdro {
namespace {

/// Unit roundoff of the arithmetic and its multiples the method tests against.
constexpr treal kRoundoff = std::numeric_limits<treal>::epsilon();
constexpr treal kTwoU = 2 * kRoundoff;
constexpr treal kFourU = 4 * kRoundoff;

/// Powers of two 2^k (k = 1..13), for the test that the step may be doubled.
constexpr std::array<treal, 14> kTwo = {0, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192};
/// The error constants of the Adams formulas of order k (k = 1..13), as
/// Shampine and Gordon tabulate them (γ*).
constexpr std::array<treal, 14> kGammaStar = {0,      0.500L,  0.0833L,  0.0417L,  0.0264L,
                                              0.0188L, 0.0143L, 0.0114L,  0.00936L, 0.00789L,
                                              0.00679L, 0.00592L, 0.00524L, 0.00468L};

/// How far the steps may run beyond the output point (which is then
/// interpolated): at most ten times the interval from t to tout.
constexpr treal kOvershootFactor = 10;
/// Columns of the modified divided differences φ: 1..k+2 for order k (at most
/// 14), 15 and 16 for the rounding carried when the tolerance nears the
/// arithmetic's precision; column 0 is not used.
constexpr std::size_t kPhiColumns = 17;
/// Steps at order 4 or lower after which the problem is taken as stiff.
constexpr int kStiffnessSteps = 50;

treal sign_of(treal magnitude, treal sign) { return std::copysign(std::abs(magnitude), sign); }

}  // namespace

tadams_solver::tadams_solver(std::size_t n, tderivative f, tmonitor monitor)
    : n_(n),
      f_(std::move(f)),
      monitor_(std::move(monitor)),
      yy_(n),
      wt_(n),
      p_(n),
      yp_(n),
      phi_(kPhiColumns * n),
      saved_(n) {}

void tadams_solver::evaluate(treal t, std::span<const treal> y, std::span<treal> yp) {
  ++evaluations_;
  f_(t, y, yp);
}

tde_status tadams_solver::integrate(std::span<treal> y, treal& t, treal tout, treal& relerr, treal& abserr,
                                    bool stop_at_end) {
  const auto all_finite = [](std::span<const treal> v) {
    return std::all_of(v.begin(), v.end(), [](treal x) { return std::isfinite(x); });
  };
  if (n_ == 0 || y.size() != n_ || !f_ || !std::isfinite(t) || !std::isfinite(tout) || t == tout ||
      !(relerr >= 0) || !(abserr >= 0) || !all_finite(y))
    return tde_status::invalid;
  treal eps = std::max(relerr, abserr);
  if (!(eps > 0) || !std::isfinite(eps)) return tde_status::invalid;
  if (started_ && t != told_) return tde_status::invalid;

  const treal del = tout - t;
  const treal absdel = std::abs(del);
  const treal tend = stop_at_end ? tout : t + kOvershootFactor * del;
  const treal releps = relerr / eps;
  const treal abseps = abserr / eps;
  int nostep = 0;
  int low_order_steps = 0;
  bool stiff = false;

  if (!started_ || previous_stopped_ || !(delsgn_ * del > 0)) {
    start_ = true;
    x_ = t;
    std::copy(y.begin(), y.end(), yy_.begin());
    delsgn_ = del > 0 ? 1 : -1;
    h_ = sign_of(std::max(std::abs(tout - x_), kFourU * std::abs(x_)), del);
  }
  started_ = true;

  // Hands back the solution at x_ (the point the steps reached).
  const auto leave_at_x = [&](tde_status status) {
    std::copy(yy_.begin(), yy_.end(), y.begin());
    t = x_;
    told_ = t;
    previous_stopped_ = false;
    return status;
  };

  for (;;) {
    if (std::abs(x_ - t) >= absdel) {  // beyond the output point: interpolate
      interpolate(tout, y);
      t = tout;
      told_ = t;
      previous_stopped_ = stop_at_end;
      return stop_at_end ? tde_status::reached_stopped : tde_status::reached;
    }
    if (stop_at_end && std::abs(tout - x_) < kFourU * std::abs(x_)) {  // close enough: extrapolate
      const treal h = tout - x_;
      evaluate(x_, yy_, yp_);
      for (std::size_t l = 0; l < n_; ++l) y[l] = yy_[l] + h * yp_[l];
      t = tout;
      told_ = t;
      previous_stopped_ = true;
      return tde_status::reached_stopped;
    }
    if (nostep >= kMaxStepsPerCall) return leave_at_x(stiff ? tde_status::stiff : tde_status::step_limit);

    h_ = sign_of(std::min(std::abs(h_), std::abs(tend - x_)), h_);
    for (std::size_t l = 0; l < n_; ++l) {
      wt_[l] = releps * std::abs(yy_[l]) + abseps;
      if (!(wt_[l] > 0) || !std::isfinite(wt_[l])) return leave_at_x(tde_status::invalid);
    }
    // The last good point, kept in case the step breaks down (a derivative
    // that is not finite): the caller then gets it back, never a NaN.
    saved_.assign(yy_.begin(), yy_.end());
    const treal saved_x = x_;
    const bool stepped = step(eps);
    if (!all_finite(yy_) || !std::isfinite(x_) || !std::isfinite(eps)) {
      std::copy(saved_.begin(), saved_.end(), yy_.begin());
      x_ = saved_x;
      started_ = false;  // the differences are spoilt: a new call starts afresh
      return leave_at_x(tde_status::invalid);
    }
    if (!stepped) {
      relerr = eps * releps;
      abserr = eps * abseps;
      return leave_at_x(tde_status::tolerance_raised);
    }
    ++nostep;
    ++steps_;
    low_order_steps = kold_ > 4 ? 0 : low_order_steps + 1;
    if (low_order_steps >= kStiffnessSteps) stiff = true;
    if (steps_ % 10 == 0 && monitor_ && !monitor_(x_)) return leave_at_x(tde_status::cancelled);
  }
}

void tadams_solver::compute_coefficients() {
  // ns counts the steps taken with the present step size, the current one
  // included; while k < ns no coefficient changes.
  const int k = k_;
  if (h_ != hold_) ns_ = 0;
  if (ns_ <= kold_) ++ns_;
  const int ns = ns_;
  if (k < ns) return;

  beta_[ns] = 1;
  alpha_[ns] = treal{1} / ns;
  treal temp1 = h_ * ns;
  sig_[ns + 1] = 1;
  for (int i = ns + 1; i <= k; ++i) {
    const treal temp2 = psi_[i - 1];
    psi_[i - 1] = temp1;
    beta_[i] = beta_[i - 1] * psi_[i - 1] / temp2;
    temp1 = temp2 + h_;
    alpha_[i] = h_ / temp1;
    sig_[i + 1] = i * alpha_[i] * sig_[i];
  }
  psi_[k] = temp1;

  // The integration coefficients g, built in w from v.
  if (ns <= 1) {
    for (int q = 1; q <= k; ++q) {
      v_[q] = treal{1} / (q * (q + 1));
      w_[q] = v_[q];
    }
  } else {
    if (k > kold_) {  // the order was raised: the new diagonal entry of v
      v_[k] = treal{1} / (k * (k + 1));
      for (int j = 1; j <= ns - 2; ++j) v_[k - j] -= alpha_[j + 1] * v_[k - j + 1];
    }
    for (int q = 1; q <= k + 1 - ns; ++q) {
      v_[q] -= alpha_[ns] * v_[q + 1];
      w_[q] = v_[q];
    }
    g_[ns + 1] = w_[1];
  }
  for (int i = ns + 2; i <= k + 1; ++i) {
    for (int q = 1; q <= k + 2 - i; ++q) w_[q] -= alpha_[i - 1] * w_[q + 1];
    g_[i] = w_[1];
  }
}

bool tadams_solver::step(treal& eps) {
  // The step size and the tolerance against the arithmetic's precision.
  if (std::abs(h_) < kFourU * std::abs(x_)) {
    h_ = sign_of(kFourU * std::abs(x_), h_);
    return false;
  }
  const treal p5eps = eps / 2;
  treal round = 0;
  for (std::size_t l = 0; l < n_; ++l) round += (yy_[l] / wt_[l]) * (yy_[l] / wt_[l]);
  round = kTwoU * std::sqrt(round);
  if (p5eps < round) {
    eps = 2 * round * (1 + kFourU);
    return false;
  }
  g_[1] = 1;
  g_[2] = 0.5L;
  sig_[1] = 1;

  if (start_) {  // first step: the differences and a starting step size
    evaluate(x_, yy_, yp_);
    treal sum = 0;
    for (std::size_t l = 0; l < n_; ++l) {
      phi(1, l) = yp_[l];
      phi(2, l) = 0;
      sum += (yp_[l] / wt_[l]) * (yp_[l] / wt_[l]);
    }
    sum = std::sqrt(sum);
    treal absh = std::abs(h_);
    if (eps < 16 * sum * h_ * h_) absh = 0.25L * std::sqrt(eps / sum);
    h_ = sign_of(std::max(absh, kFourU * std::abs(x_)), h_);
    hold_ = 0;
    k_ = 1;
    kold_ = 0;
    start_ = false;
    phase1_ = true;
    nornd_ = true;
    if (p5eps <= 100 * round) {  // near the precision limit: carry the rounding
      nornd_ = false;
      for (std::size_t l = 0; l < n_; ++l) phi(15, l) = 0;
    }
  }

  int failures = 0;
  for (;;) {
    compute_coefficients();
    const int k = k_;

    // Predict: phi to phi*, the predicted solution p and the differences.
    for (int i = ns_ + 1; i <= k; ++i)
      for (std::size_t l = 0; l < n_; ++l) phi(i, l) *= beta_[i];
    for (std::size_t l = 0; l < n_; ++l) {
      phi(k + 2, l) = phi(k + 1, l);
      phi(k + 1, l) = 0;
      p_[l] = 0;
    }
    for (int i = k; i >= 1; --i)
      for (std::size_t l = 0; l < n_; ++l) {
        p_[l] += g_[i] * phi(i, l);
        phi(i, l) += phi(i + 1, l);
      }
    for (std::size_t l = 0; l < n_; ++l) {
      if (nornd_) {
        p_[l] = yy_[l] + h_ * p_[l];
      } else {
        const treal tau = h_ * p_[l] - phi(15, l);
        p_[l] = yy_[l] + tau;
        phi(16, l) = (p_[l] - yy_[l]) - tau;
      }
    }
    const treal xold = x_;
    x_ += h_;
    const treal absh = std::abs(h_);
    evaluate(x_, p_, yp_);

    // Errors at orders k, k−1, k−2 as if the step size had been constant.
    treal erkm2 = 0, erkm1 = 0, erk = 0;
    for (std::size_t l = 0; l < n_; ++l) {
      const treal inverse = 1 / wt_[l];
      const treal d = yp_[l] - phi(1, l);
      if (k >= 3) erkm2 += ((phi(k - 1, l) + d) * inverse) * ((phi(k - 1, l) + d) * inverse);
      if (k >= 2) erkm1 += ((phi(k, l) + d) * inverse) * ((phi(k, l) + d) * inverse);
      erk += (d * inverse) * (d * inverse);
    }
    if (k >= 3) erkm2 = absh * sig_[k - 1] * kGammaStar[k - 2] * std::sqrt(erkm2);
    if (k >= 2) erkm1 = absh * sig_[k] * kGammaStar[k - 1] * std::sqrt(erkm1);
    const treal root = absh * std::sqrt(erk);
    const treal err = root * (g_[k] - g_[k + 1]);
    erk = root * sig_[k + 1] * kGammaStar[k];
    int knew = k;
    if (k >= 3) {
      if (std::max(erkm1, erkm2) <= erk) knew = k - 1;
    } else if (k == 2) {
      if (erkm1 <= 0.5L * erk) knew = k - 1;
    }

    if (err > eps) {
      // Failure: restore x, phi and psi; from the third failure on order one,
      // after that the step size the error estimate suggests.
      phase1_ = false;
      x_ = xold;
      for (int i = 1; i <= k; ++i)
        for (std::size_t l = 0; l < n_; ++l) phi(i, l) = (phi(i, l) - phi(i + 1, l)) / beta_[i];
      for (int i = 2; i <= k; ++i) psi_[i - 1] = psi_[i] - h_;
      ++failures;
      treal factor = 0.5L;
      if (failures > 3 && p5eps < 0.25L * erk) factor = std::sqrt(p5eps / erk);
      if (failures >= 3) knew = 1;
      h_ *= factor;
      k_ = knew;
      if (std::abs(h_) < kFourU * std::abs(x_)) {
        h_ = sign_of(kFourU * std::abs(x_), h_);
        eps += eps;
        return false;
      }
      continue;
    }

    // Success: correct, evaluate, update the differences.
    kold_ = k;
    hold_ = h_;
    const treal hg = h_ * g_[k + 1];
    for (std::size_t l = 0; l < n_; ++l) {
      if (nornd_) {
        yy_[l] = p_[l] + hg * (yp_[l] - phi(1, l));
      } else {
        const treal rho = hg * (yp_[l] - phi(1, l)) - phi(16, l);
        yy_[l] = p_[l] + rho;
        phi(15, l) = (yy_[l] - p_[l]) - rho;
      }
    }
    evaluate(x_, yy_, yp_);
    for (std::size_t l = 0; l < n_; ++l) {
      phi(k + 1, l) = yp_[l] - phi(1, l);
      phi(k + 2, l) = phi(k + 1, l) - phi(k + 2, l);
    }
    for (int i = 1; i <= k; ++i)
      for (std::size_t l = 0; l < n_; ++l) phi(i, l) += phi(k + 1, l);

    // The order for the next step: the error at order k+1 is estimated
    // unless the first phase always raises it, it is being lowered anyway,
    // or the step size has not been constant long enough.
    if (knew == k - 1 || k == kMaxOrder) phase1_ = false;
    bool raise = false, lower = false;
    treal erkp1 = 0;
    if (phase1_) {
      raise = true;
    } else if (knew == k - 1) {
      lower = true;
    } else if (k + 1 <= ns_) {
      for (std::size_t l = 0; l < n_; ++l) erkp1 += (phi(k + 2, l) / wt_[l]) * (phi(k + 2, l) / wt_[l]);
      erkp1 = absh * kGammaStar[k + 1] * std::sqrt(erkp1);
      if (k > 1) {
        if (erkm1 <= std::min(erk, erkp1))
          lower = true;
        else
          raise = !(erkp1 >= erk || k == kMaxOrder);
      } else {
        raise = erkp1 < 0.5L * erk;
      }
    }
    if (raise) {
      k_ = k + 1;
      erk = erkp1;
    } else if (lower) {
      k_ = k - 1;
      erk = erkm1;
    }

    // The step size for the next step at the new order.
    treal hnew = h_ + h_;
    if (!phase1_ && p5eps < erk * kTwo[k_ + 1]) {
      hnew = h_;
      if (p5eps < erk) {
        const treal r = std::pow(p5eps / erk, treal{1} / (k_ + 1));
        hnew = absh * std::max(treal{0.5L}, std::min(treal{0.9L}, r));
        hnew = sign_of(std::max(hnew, kFourU * std::abs(x_)), h_);
      }
    }
    h_ = hnew;
    return true;
  }
}

void tadams_solver::interpolate(treal xout, std::span<treal> yout) const {
  const treal hi = xout - x_;
  const int ki = kold_ + 1;
  std::array<treal, kMaxOrder + 2> w{}, g{};
  for (int i = 1; i <= ki; ++i) w[i] = treal{1} / i;
  g[1] = 1;
  treal term = 0;
  for (int j = 2; j <= ki; ++j) {
    const treal psi = psi_[j - 1];
    const treal gamma = (hi + term) / psi;
    const treal eta = hi / psi;
    for (int i = 1; i <= ki + 1 - j; ++i) w[i] = gamma * w[i] - eta * w[i + 1];
    g[j] = w[1];
    term = psi;
  }
  for (std::size_t l = 0; l < n_; ++l) {
    treal sum = 0;
    for (int i = ki; i >= 1; --i) sum += g[i] * phi(i, l);
    yout[l] = yy_[l] + hi * sum;
  }
}

}  // namespace sdro
