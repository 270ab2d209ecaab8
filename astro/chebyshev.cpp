// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/chebyshev.h"

#include <cstddef>

namespace sdro {

// Maps x onto u in [−1, 1], then runs Clenshaw's recurrence from the top coefficient down to k =
// 1; the last step takes u·b1, not 2u·b1, and halves c[0]. Example: c = {2, 3}, u = 0.5 gives b1 =
// 3, then 1 + 1.5 = 2.5. With a single coefficient the loop is skipped and the value is c[0]/2.
double chebyshev_value(std::span<const double> coefficients, double a, double b, double x) {
  if (coefficients.empty()) return 0.0;
  const double u = b != a ? (2.0 * x - a - b) / (b - a) : 0.0;
  double b1 = 0.0;
  double b2 = 0.0;
  for (std::size_t k = coefficients.size() - 1; k >= 1; --k) {
    const double b0 = coefficients[k] + 2.0 * u * b1 - b2;
    b2 = b1;
    b1 = b0;
  }
  return 0.5 * coefficients[0] + u * b1 - b2;
}

namespace {

// Series i occupies c[i·n] to c[i·n + n − 1]; the M recurrences share one loop over k. The caller
// guarantees n ≥ 1.
template <int M>
void clenshaw_side_by_side(const double* c, std::size_t n, double u, double* out) {
  double b1[M] = {}, b2[M] = {};
  const double two_u = 2.0 * u;
  for (std::size_t k = n - 1; k >= 1; --k)
    for (int i = 0; i < M; ++i) {
      const double b0 = c[i * n + k] + two_u * b1[i] - b2[i];
      b2[i] = b1[i];
      b1[i] = b0;
    }
  for (int i = 0; i < M; ++i) out[i] = 0.5 * c[i * n] + u * b1[i] - b2[i];
}

}  // namespace

void chebyshev_values(std::span<const double> coefficients, int series, double u, std::span<double> out) {
  if (series < 1 || series > kMaxChebyshevSeries || out.size() < static_cast<std::size_t>(series)) return;
  const std::size_t n = coefficients.size() / static_cast<std::size_t>(series);
  if (n == 0 || n * static_cast<std::size_t>(series) != coefficients.size()) return;
  const double* c = coefficients.data();
  // Counts 3 and 6 run side by side. Any other count calls chebyshev_value once per series on [−1,
  // 1], which leaves u unchanged.
  switch (series) {
    case 3:
      return clenshaw_side_by_side<3>(c, n, u, out.data());
    case 6:
      return clenshaw_side_by_side<6>(c, n, u, out.data());
    default:
      for (int i = 0; i < series; ++i)
        out[static_cast<std::size_t>(i)] = chebyshev_value(coefficients.subspan(static_cast<std::size_t>(i) * n, n), -1.0, 1.0, u);
  }
}

}  // namespace sdro
