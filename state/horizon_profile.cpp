// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/horizon_profile.h"

#include <cmath>
#include <string>

#include "astro/text_format.h"

namespace sdro {
namespace {

// Azimuths are reduced modulo 360, so azimuth 360 maps to index 0.
constexpr int kLast = static_cast<int>(kHorizontprofilCount) - 1;  // 360

// The double modulo keeps negative input in range: −10 gives ((−10 % 360) + 360) % 360 = 350, and
// 360 gives 0.
int azimuth_index(int azimuth) { return ((azimuth % kLast) + kLast) % kLast; }

void close_profile(thorizon_profile& profile) { profile[kLast] = profile[0]; }

}  // namespace

void set_uniform_horizon(thorizon_profile& profile, double altitude) { profile.fill(altitude); }

void set_horizon_range(thorizon_profile& profile, int from, int to, double altitude) {
  const int first = azimuth_index(from);
  const int last = azimuth_index(to);
  // Steps forward modulo 360 and stops right after writing last. For example, from 350 to 10 sets
  // 350…359 and 0…10 (21 entries). The loop never writes index 360, so close_profile copies entry
  // 0 there.
  for (int i = first;; i = (i + 1) % kLast) {
    profile[static_cast<std::size_t>(i)] = altitude;
    if (i == last) break;
  }
  close_profile(profile);
}

void set_horizon_entries(thorizon_profile& profile, std::span<const int> azimuths, double altitude) {
  for (const int a : azimuths) {
    // Azimuths outside 0..360 are skipped without notice, and 360 writes index 0.
    if (a < 0 || a > kLast) continue;
    profile[static_cast<std::size_t>(azimuth_index(a))] = altitude;
  }
  close_profile(profile);
}

// For example, next_horizon_range({350, 355}) gives {355, 5}, and previous_horizon_range({0, 10})
// gives {350, 0}.
thorizon_range next_horizon_range(thorizon_range r) { return {r.to, azimuth_index(r.to + 10)}; }

thorizon_range previous_horizon_range(thorizon_range r) { return {azimuth_index(r.from - 10), r.from}; }

// A comma becomes a point before parsing, so "12,5" gives 12.5. Text that does not parse, or a
// value outside 0..88, gives nullopt.
std::optional<double> horizon_altitude_entry(std::string_view text) {
  const treal_text r = parse_real(comma_to_point(text));
  if (!r.ok || !usable_horizon_altitude(r.value)) return std::nullopt;
  return r.value;
}

std::string horizon_list_line(int azimuth, double altitude) {
  std::string a = std::to_string(azimuth);
  // Pads on the left to four characters, so 90 becomes "  90"; longer numbers are not cut.
  if (a.size() < 4) a.insert(0, 4 - a.size(), ' ');
  return a + ": " + format_fixed_trimmed(2, altitude);
}

}  // namespace sdro
