// SPDX-License-Identifier: GPL-3.0-or-later
#include "libs/vsop87/vsop87_evaluate.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "libs/common/cosine_kernel.h"
#include "libs/common/theory_precision.h"

namespace sdro::vsop87 {
namespace {

using Sum = theory::tseries_sum;

// One series with its terms column by column, as the vectorised sums read them.
struct SeriesColumns {
  std::vector<double> amplitude, phase, frequency;
};

SeriesColumns columns_of(const Series& s) {
  SeriesColumns c;
  for (std::vector<double>* v : {&c.amplitude, &c.phase, &c.frequency}) v->reserve(s.count);
  for (std::size_t i = 0; i < s.count; ++i) {
    c.amplitude.push_back(s.terms[i].amplitude);
    c.phase.push_back(s.terms[i].phase);
    c.frequency.push_back(s.terms[i].frequency);
  }
  return c;
}

// The columns of one body's three coordinates, power by power.
struct BodyColumns {
  const Body* body = nullptr;
  std::vector<SeriesColumns> coordinate[3];
};

BodyColumns columns_of(const Body& b) {
  BodyColumns out;
  out.body = &b;
  const Coordinate* coordinates[3] = {&b.longitude, &b.latitude, &b.radius};
  for (int k = 0; k < 3; ++k)
    for (std::size_t p = 0; p < coordinates[k]->count; ++p) out.coordinate[k].push_back(columns_of(coordinates[k]->powers[p]));
  return out;
}

// The columns of the eight bodies, built together on first use and never
// changed after. A body of other tables gets its columns built for the call.
const BodyColumns& columns(const Body& b, BodyColumns& scratch) {
  static const std::vector<BodyColumns> store = [] {
    std::vector<BodyColumns> all;
    for (const Body* body : {&mercury, &venus, &earth, &mars, &jupiter, &saturn, &uranus, &neptune})
      all.push_back(columns_of(*body));
    return all;
  }();
  for (const BodyColumns& c : store)
    if (c.body == &b) return c;
  scratch = columns_of(b);
  return scratch;
}

// Sum of A cos(B + C tau) over the first n terms, and its derivative in tau;
// the terms from m on are small enough for the kernel's short cosine.
Sum sum_series(const SeriesColumns& c, std::size_t n, std::size_t m, double tau, bool with_rate) {
  if (with_rate)
    return theory::cosine_series_with_rate(c.amplitude.data(), c.phase.data(), c.frequency.data(), n, tau);
  m = std::min(m, n);
  return {theory::cosine_series(c.amplitude.data(), c.phase.data(), c.frequency.data(), m, tau) +
              theory::small_cosine_series(c.amplitude.data() + m, c.phase.data() + m, c.frequency.data() + m, n - m,
                                          tau),
          0.0};
}

// sum_k tau^k S_k(tau) by Horner's rule; the derivative follows the same
// recurrence: d_k = d_{k+1} tau + v_{k+1} + S_k'.
Sum sum_coordinate(const Coordinate& c, const std::vector<SeriesColumns>& columns, double tau, double min_amplitude,
                   bool with_rate) {
  Sum total{0.0, 0.0};
  for (std::size_t k = c.count; k-- > 0;) {
    // Small terms: below 1e-8 rad or AU, scaled down by |tau|^k.
    const double scale = std::max(1.0, std::pow(std::abs(tau), static_cast<double>(k)));
    const std::size_t small_from = kept_terms(c.powers[k], theory::kSmallTerm / scale);
    const Sum s = sum_series(columns[k], kept_terms(c.powers[k], min_amplitude), small_from, tau, with_rate);
    total.rate = total.rate * tau + total.value + s.rate;
    total.value = total.value * tau + s.value;
  }
  if (!with_rate) total.rate = 0.0;
  return total;
}

}  // namespace

std::size_t kept_terms(const Series& series, double min_amplitude) {
  if (!(min_amplitude > 0.0)) return series.count;  // the complete series: no search
  const Term* end = series.terms + series.count;
  const Term* last = std::partition_point(series.terms, end, [min_amplitude](const Term& t) {
    return std::abs(t.amplitude) >= min_amplitude;
  });
  return static_cast<std::size_t>(last - series.terms);
}

Spherical evaluate(const Body& body, double tau, double min_amplitude, bool with_rates) {
  BodyColumns scratch;
  const BodyColumns& c = columns(body, scratch);
  const Sum l = sum_coordinate(body.longitude, c.coordinate[0], tau, min_amplitude, with_rates);
  const Sum b = sum_coordinate(body.latitude, c.coordinate[1], tau, min_amplitude, with_rates);
  const Sum r = sum_coordinate(body.radius, c.coordinate[2], tau, min_amplitude, with_rates);
  return {l.value, b.value, r.value, l.rate, b.rate, r.rate};
}

Spherical evaluate_centuries(const Body& body, double T, double precision, bool with_rates) {
  const double tau = theory::bounded_centuries(T) / 10.0;
  return evaluate(body, tau, theory::amplitude_threshold(precision), with_rates);
}

Rectangular to_rectangular(const Spherical& s) {
  const double cl = std::cos(s.longitude), sl = std::sin(s.longitude);
  const double cb = std::cos(s.latitude), sb = std::sin(s.latitude);
  const double r = s.radius;
  // Rates per day from rates per thousand Julian years.
  const double dl = s.longitude_rate / days_per_millennium;
  const double db = s.latitude_rate / days_per_millennium;
  const double dr = s.radius_rate / days_per_millennium;
  Rectangular out{};
  out.x = r * cb * cl;
  out.y = r * cb * sl;
  out.z = r * sb;
  out.vx = dr * cb * cl - r * sb * db * cl - r * cb * sl * dl;
  out.vy = dr * cb * sl - r * sb * db * sl + r * cb * cl * dl;
  out.vz = dr * sb + r * cb * db;
  return out;
}

}  // namespace sdro::vsop87
