// Local horizon profiles (extension "hor"): exactly the 2888 bytes of
// `horizontprofil`, the 361 altitudes (degrees, little-endian doubles) of the
// local horizon for azimuth 0°, 1° … 360° counted from south through west,
// with no header.
//
// Reading checks the whole file before anything is taken: it must be a
// readable file of whole doubles, at most 361 of them, each a number from 0
// to 88 degrees. A shorter file of whole doubles sets only the azimuths it
// holds; the others keep their values. Entry 360 always ends equal to entry 0.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "state/config_members.h"

namespace sdro {

using thorizon_profile = std::array<double, kHorizontprofilCount>;

/// The size of a complete horizon file.
inline constexpr std::size_t kHorizonFileSize = kHorizontprofilCount * 8;  // 2888
/// The altitudes a profile may hold, degrees.
inline constexpr double kLowestHorizon = 0.0;
inline constexpr double kHighestHorizon = 88.0;

/// Whether an altitude may stand in a profile (a number from 0 to 88).
bool usable_horizon_altitude(double altitude);

/// The outcome of reading: the profile to take, or the reason it was refused.
struct thorizon_read {
  bool ok = false;
  thorizon_profile profile{};  ///< `current` with the file's entries (ok only)
  std::string message;         ///< the message for the user (not ok), naming the file
};

/// The bytes of a file over the profile `current`; `name` names the file in
/// the message.
thorizon_read decode_horizon_file(std::string_view bytes, const thorizon_profile& current, std::string_view name);
/// Reads a horizon file over the profile `current`.
thorizon_read read_horizon_file(const std::filesystem::path& path, const thorizon_profile& current);

/// The 2888 bytes of a profile (entry 360 written equal to entry 0).
std::string horizon_file_bytes(const thorizon_profile& profile);
/// Writes a profile atomically; "" when written, else the message for the user.
std::string write_horizon_file(const std::filesystem::path& path, const thorizon_profile& profile);

}  // namespace sdro
