// SPDX-License-Identifier: GPL-3.0-or-later
#include "libs/lunatheo/elpmpp02.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "libs/common/cosine_kernel.h"
#include "libs/common/theory_precision.h"
#include "libs/lunatheo/elpmpp02_tables.h"

namespace sdro::elp {
namespace {

constexpr double arcseconds_per_radian = 648000.0 / std::numbers::pi;

// Laskar's P and Q (dimensionless), polynomials in T starting with T^1.
constexpr double laskar_p[5] = {0.10180391e-4, 0.47020439e-6, -0.5417367e-9, -0.2507948e-11, 0.463486e-14};
constexpr double laskar_q[5] = {-0.113469002e-3, 0.12372674e-6, 0.1265417e-8, -0.1371808e-11, -0.320334e-14};

double quartic(const double (&c)[5], double T) {
  return c[0] + T * (c[1] + T * (c[2] + T * (c[3] + T * c[4])));
}

std::size_t kept_terms(const ElpSeries& s, double min_amplitude) {
  if (!(min_amplitude > 0.0)) return s.count;  // the complete series: no search
  const ElpTerm* end = s.terms + s.count;
  const ElpTerm* last = std::partition_point(
      s.terms, end, [min_amplitude](const ElpTerm& t) { return std::abs(t.amplitude) >= min_amplitude; });
  return static_cast<std::size_t>(last - s.terms);
}

// One series with its terms column by column, as the vectorised sum reads them.
struct ElpColumns {
  std::vector<double> amplitude, p0, p1, p2, p3, p4;
};

ElpColumns columns_of(const ElpSeries& s) {
  ElpColumns c;
  for (std::vector<double>* v : {&c.amplitude, &c.p0, &c.p1, &c.p2, &c.p3, &c.p4}) v->reserve(s.count);
  for (std::size_t i = 0; i < s.count; ++i) {
    const ElpTerm& t = s.terms[i];
    c.amplitude.push_back(t.amplitude);
    c.p0.push_back(t.argument[0]);
    c.p1.push_back(t.argument[1]);
    c.p2.push_back(t.argument[2]);
    c.p3.push_back(t.argument[3]);
    c.p4.push_back(t.argument[4]);
  }
  return c;
}

// The columns of every series of one coordinate, built on first use and
// never changed after.
struct ElpCoordinateColumns {
  std::vector<ElpColumns> powers;
};

ElpCoordinateColumns columns_of(const ElpCoordinate& c) {
  ElpCoordinateColumns out;
  for (std::size_t k = 0; k < c.count; ++k) out.powers.push_back(columns_of(c.powers[k]));
  return out;
}

const ElpCoordinateColumns& columns(const ElpCoordinate& c) {
  static const ElpCoordinateColumns longitude = columns_of(moon.longitude);
  static const ElpCoordinateColumns latitude = columns_of(moon.latitude);
  static const ElpCoordinateColumns distance = columns_of(moon.distance);
  return &c == &moon.longitude ? longitude : &c == &moon.latitude ? latitude : distance;
}

// sum_k T^k sum_i A_i sin(phi_i(T)), in the unit of the amplitudes. The
// terms below `small` (for the T^0 series; scaled down by |T|^k for the
// others) take the kernel's short sine.
double sum_coordinate(const ElpCoordinate& c, double T, double min_amplitude, double small) {
  const ElpCoordinateColumns& cols = columns(c);
  double total = 0.0;
  for (std::size_t k = c.count; k-- > 0;) {
    const ElpColumns& s = cols.powers[k];
    const std::size_t n = kept_terms(c.powers[k], min_amplitude);
    const double scale = std::max(1.0, std::pow(std::abs(T), static_cast<double>(k)));
    const std::size_t m = std::min(n, kept_terms(c.powers[k], small / scale));
    const double sum = theory::sine_series(s.amplitude.data(), s.p0.data(), s.p1.data(), s.p2.data(), s.p3.data(),
                                           s.p4.data(), m, T) +
                       theory::small_sine_series(s.amplitude.data() + m, s.p0.data() + m, s.p1.data() + m,
                                                 s.p2.data() + m, s.p3.data() + m, s.p4.data() + m, n - m, T);
    total = total * T + sum;
  }
  return total;
}

}  // namespace

MoonSpherical moon_of_date(double T, double min_angle, double min_distance) {
  const double min_arcsec = min_angle * arcseconds_per_radian;
  // Small terms: below 1e-8 rad in the angles, 1e-8 of the mean distance.
  const double small_arcsec = theory::kSmallTerm * arcseconds_per_radian;
  const double small_km = theory::kSmallTerm * mean_distance_km;
  const double v = quartic(moon.mean_longitude, T) +
                   sum_coordinate(moon.longitude, T, min_arcsec, small_arcsec) / arcseconds_per_radian;
  const double u = sum_coordinate(moon.latitude, T, min_arcsec, small_arcsec) / arcseconds_per_radian;
  const double r = sum_coordinate(moon.distance, T, min_distance, small_km);
  return {v, u, r};
}

MoonVector moon_j2000(double T, double min_angle, double min_distance) {
  const MoonSpherical s = moon_of_date(T, min_angle, min_distance);
  const double x1 = s.distance * std::cos(s.latitude) * std::cos(s.longitude);
  const double x2 = s.distance * std::cos(s.latitude) * std::sin(s.longitude);
  const double x3 = s.distance * std::sin(s.latitude);
  const double p = T * quartic(laskar_p, T);
  const double q = T * quartic(laskar_q, T);
  const double w = 2.0 * std::sqrt(std::max(0.0, 1.0 - p * p - q * q));
  const double pw2 = 1.0 - 2.0 * p * p;
  const double qw2 = 1.0 - 2.0 * q * q;
  const double pq = 2.0 * p * q;
  return {pw2 * x1 + pq * x2 + p * w * x3,
          pq * x1 + qw2 * x2 - q * w * x3,
          -p * w * x1 + q * w * x2 + (pw2 + qw2 - 1.0) * x3};
}

MoonVector moon_j2000_for_jd(double jd, double precision) {
  // Centuries first, then the bound: jd beyond the double range of days is
  // still a finite (clamped) instant.
  const double T = theory::bounded_centuries((jd - 2451545.0) / 36525.0);
  const double threshold = theory::amplitude_threshold(precision);
  return moon_j2000(T, threshold, threshold * mean_distance_km);
}

}  // namespace sdro::elp
