// Brent's methods on one variable: the zero of a function that changes sign
// over a bracket (inverse quadratic interpolation, secant and bisection) and
// the minimum of a function inside a bracket (parabolic interpolation and
// golden section). Both stop when the abscissa is known to `tolerance` and
// after `max_steps` evaluations at most; they return their best estimate.
// R. P. Brent, Algorithms for Minimization without Derivatives (1973), ch. 4, 5.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <limits>
#include <utility>

namespace sdro {

/// The zero of f in [a, b], where fa = f(a) and fb = f(b) differ in sign (or
/// one is zero).
template <class F>
double brent_zero(F&& f, double a, double b, double fa, double fb, double tolerance, int max_steps = 60) {
  if (fa == 0.0) return a;
  if (fb == 0.0) return b;
  double c = a, fc = fa, d = b - a, e = d;
  for (int step = 0; step < max_steps; ++step) {
    if ((fb > 0.0) == (fc > 0.0)) {
      c = a;
      fc = fa;
      d = e = b - a;
    }
    if (std::abs(fc) < std::abs(fb)) {
      a = b; b = c; c = a;
      fa = fb; fb = fc; fc = fa;
    }
    const double tol = 2.0 * std::numeric_limits<double>::epsilon() * std::abs(b) + 0.5 * tolerance;
    const double m = 0.5 * (c - b);
    if (std::abs(m) <= tol || fb == 0.0) return b;
    if (std::abs(e) >= tol && std::abs(fa) > std::abs(fb)) {
      const double s = fb / fa;
      double p, q;
      if (a == c) {
        p = 2.0 * m * s;
        q = 1.0 - s;
      } else {
        const double qa = fa / fc, r = fb / fc;
        p = s * (2.0 * m * qa * (qa - r) - (b - a) * (r - 1.0));
        q = (qa - 1.0) * (r - 1.0) * (s - 1.0);
      }
      if (p > 0.0) q = -q; else p = -p;
      if (2.0 * p < std::min(3.0 * m * q - std::abs(tol * q), std::abs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = e = m;
      }
    } else {
      d = e = m;
    }
    a = b;
    fa = fb;
    b += std::abs(d) > tol ? d : (m > 0.0 ? tol : -tol);
    fb = f(b);
  }
  return b;
}

/// The minimum of f in [a, b]: its abscissa and value. `x0` inside the
/// bracket with f0 = f(x0) ≤ fa = f(a), fb = f(b) is the first guess; the
/// first step goes to the vertex of the parabola through the three.
template <class F>
std::pair<double, double> brent_minimum(F&& f, double a, double fa, double b, double fb, double x0, double f0,
                                        double tolerance, int max_steps = 60) {
  constexpr double kGolden = 0.3819660112501051;  // (3 − √5)/2
  double x = x0, fx = f0;
  double w = fa <= fb ? a : b, fw = std::min(fa, fb);
  double v = fa <= fb ? b : a, fv = std::max(fa, fb);
  double d = 0.0, e = b - a;
  for (int step = 0; step < max_steps; ++step) {
    const double m = 0.5 * (a + b);
    const double tol = std::sqrt(std::numeric_limits<double>::epsilon()) * std::abs(x) * 1e-8 + tolerance / 3.0;
    if (std::abs(x - m) <= 2.0 * tol - 0.5 * (b - a)) break;
    bool golden = true;
    if (std::abs(e) > tol) {
      const double r = (x - w) * (fx - fv);
      double q = (x - v) * (fx - fw);
      double p = (x - v) * q - (x - w) * r;
      q = 2.0 * (q - r);
      if (q > 0.0) p = -p; else q = -q;
      if (std::abs(p) < std::abs(0.5 * q * e) && p > q * (a - x) && p < q * (b - x)) {
        e = d;
        d = p / q;
        const double u = x + d;
        if (u - a < 2.0 * tol || b - u < 2.0 * tol) d = x < m ? tol : -tol;
        golden = false;
      }
    }
    if (golden) {
      e = (x < m ? b : a) - x;
      d = kGolden * e;
    }
    const double u = x + (std::abs(d) >= tol ? d : (d > 0.0 ? tol : -tol));
    const double fu = f(u);
    if (fu <= fx) {
      (u < x ? b : a) = x;
      v = w; fv = fw;
      w = x; fw = fx;
      x = u; fx = fu;
    } else {
      (u < x ? a : b) = u;
      if (fu <= fw || w == x) {
        v = w; fv = fw;
        w = u; fw = fu;
      } else if (fu <= fv || v == x || v == w) {
        v = u; fv = fu;
      }
    }
  }
  return {x, fx};
}

}  // namespace sdro
