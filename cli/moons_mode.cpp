// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/moons_mode.h"

#include <ostream>
#include <span>
#include <string_view>

#include "astro/delta_t.h"
#include "astro/text_format.h"
#include "cli/ephemeris_mode.h"
#include "ephem/ephemeris_row.h"
#include "ephem/galilean_satellites.h"
#include "ephem/saturn_satellites.h"

namespace sdro {
namespace {

// The order must match the satellite arrays, because write_rows pairs names[k] with moons[k].
constexpr std::string_view kJupiterMoons[] = {"io", "europa", "ganymede", "callisto"};
constexpr std::string_view kSaturnMoons[] = {"tethys", "dione", "rhea", "titan", "iapetus"};

// Writes one row per satellite at one instant. The ISO time is formatted once and shared by all
// the rows.
void write_rows(std::ostream& out, double jd, std::span<const std::string_view> names,
                std::span<const tsatelliteoffset> moons) {
  const std::string when = iso_from_jd(jd);
  for (std::size_t k = 0; k < moons.size(); ++k) {
    const tsatelliteoffset& m = moons[k];
    // Coordinates are printed with five decimals, trimmed by format_fixed_trimmed; the two flags
    // are printed as 0 or 1.
    out << when << ',' << names[k] << ',' << format_fixed_trimmed(5, m.x) << ',' << format_fixed_trimmed(5, m.y) << ','
        << format_fixed_trimmed(5, m.z) << ',' << format_fixed_trimmed(5, m.x_sun) << ',' << format_fixed_trimmed(5, m.y_sun)
        << ',' << (m.in_shadow ? 1 : 0) << ',' << (m.behind_planet ? 1 : 0) << '\n';
  }
}

}  // namespace

std::string moons_csv_header() { return "ut_iso,moon,x,y,z,x_sun,y_sun,in_shadow,behind_planet"; }

int run_moons(const tcommand_line& cl, std::ostream& out, std::ostream& err) {
  double jd_from = 0.0, jd_to = 0.0, step = 1.0;
  ttheoriewahl selection;
  // The theories are read only when the range is valid, so only the first error is reported, and
  // it is reported before the header goes out.
  std::string bad = read_time_range(cl, "--moons", jd_from, jd_to, step);
  if (bad.empty()) bad = choose_theories(cl, selection);
  if (!bad.empty()) {
    err << "sdro: " << bad << '\n';
    return kExitBadUsage;
  }
  // Without a planet, Jupiter is used.
  const bool jupiter = cl.moons.value_or(tmoons_planet::jupiter) == tmoons_planet::jupiter;
  out << moons_csv_header() << '\n';
  const auto rows = static_cast<long long>(row_count(jd_from, jd_to, step));
  for (long long k = 0; k < rows; ++k) {
    // Each instant is the start plus index times step, so rounding does not pile up as it would
    // with repeated addition.
    const double jd = jd_from + static_cast<double>(k) * step;
    if (jupiter)
      write_rows(out, jd, kJupiterMoons, galilean_satellites(selection, jd, delta_t(jd)).moons);
    else
      write_rows(out, jd, kSaturnMoons, saturn_satellites(selection, jd, delta_t(jd)).moons);
  }
  out.flush();
  return out ? 0 : 1;
}

}  // namespace sdro
