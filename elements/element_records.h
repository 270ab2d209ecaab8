// Orbital element records of asteroids and comets, and their fixed binary
// layout (the records of the binary element files and of the object
// configurations).
//
// Asteroid record, 136 bytes, little-endian: a (AU), e, i, Ω, ω, M (degrees,
// at the epoch), n (degrees per day; 0 unknown), equinox (year), epoch (JD),
// H, G (f64 each, offsets 0…80); the name as a short string (length byte
// and 40 bytes, Windows-1252) at 88; the display flag at 129; 6 reserved.
// Comet record, 128 bytes: q (AU), e, i, Ω, ω (degrees), equinox (year),
// perihelion time T (JD), M0, n (the magnitude law), epoch (JD) (offsets
// 0…72); the name at 80; the display flag at 121; 6 reserved.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sdro {

inline constexpr std::size_t kAsteroidRecordSize = 136;
inline constexpr std::size_t kCometRecordSize = 128;
/// Names hold at most this many characters.
inline constexpr std::size_t kElementNameLength = 40;
/// The slope parameter of formats without one.
inline constexpr double kDefaultSlope = 0.15;

/// Osculating elements of one asteroid (angles in degrees, of the equinox `equinox`).
struct tasteroid_elements {
  double a = 0.0;             ///< semi-major axis, AU
  double e = 0.0;             ///< eccentricity
  double i = 0.0;             ///< inclination
  double node = 0.0;          ///< longitude of the ascending node Ω
  double perihelion = 0.0;    ///< argument of perihelion ω
  double mean_anomaly = 0.0;  ///< M at the epoch
  double daily_motion = 0.0;  ///< n, degrees per day; 0: derived from a
  double equinox = 2000.0;    ///< year of the equinox of the angles
  double epoch = 0.0;         ///< JD (TT) of the elements
  double h = 0.0;             ///< absolute magnitude H
  double g = kDefaultSlope;   ///< slope parameter G
  std::string name;           ///< UTF-8, at most 40 characters
  bool displayed = false;     ///< object configurations only
};

/// Osculating elements of one comet.
struct tcomet_elements {
  double q = 0.0;               ///< perihelion distance, AU
  double e = 0.0;               ///< eccentricity
  double i = 0.0;               ///< inclination
  double node = 0.0;            ///< longitude of the ascending node Ω
  double perihelion = 0.0;      ///< argument of perihelion ω
  double equinox = 2000.0;      ///< year of the equinox of the angles
  double perihelion_time = 0.0; ///< T, JD (TT)
  double m0 = 0.0;              ///< absolute magnitude of the comet law
  double n = 0.0;               ///< index of the comet law (m = M0 + 5 lg Δ + 2.5 n lg r)
  double epoch = 0.0;           ///< JD of the elements (T when a format has none)
  std::string name;             ///< UTF-8, at most 40 characters
  bool displayed = false;       ///< object configurations only
};

/// Why a record cannot be used; empty when it can. Asteroids: every number
/// finite, a > 0, 0 ≤ e < 1. Comets: every number finite, q > 0, e ≥ 0.
/// The texts are in the current language.
std::string asteroid_fault(const tasteroid_elements& r);
std::string comet_fault(const tcomet_elements& r);

/// The 136 (128) bytes of a record; the name in Windows-1252.
std::string encode_asteroid_record(const tasteroid_elements& r);
std::string encode_comet_record(const tcomet_elements& r);
/// A record from exactly 136 (128) bytes; nothing for a shorter buffer. The
/// name is decoded but not normalised; the fields are not checked.
std::optional<tasteroid_elements> decode_asteroid_record(std::string_view bytes);
std::optional<tcomet_elements> decode_comet_record(std::string_view bytes);

/// A name cut to 40 characters, in UTF-8 from any file encoding.
std::string element_name(std::string_view raw);

}  // namespace sdro
