// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/element_records.h"

#include <cmath>
#include <initializer_list>

#include "astro/binary_io.h"
#include "astro/cp1252.h"
#include "astro/language.h"

namespace sdro {
namespace {

// Pads each record to its size: 88 bytes of numbers, 41 of name, 1 flag byte and these 6 make 136;
// for comets 80 + 41 + 1 + 6 make 128.
constexpr std::size_t kReservedBytes = 6;

// Rejects NaN as well as both infinities.
bool all_finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

// Finiteness is checked first, so a NaN in any field is reported as an invalid number rather than
// as a bad a or e.
std::string asteroid_fault(const tasteroid_elements& r) {
  if (!all_finite({r.a, r.e, r.i, r.node, r.perihelion, r.mean_anomaly, r.daily_motion, r.equinox,
                   r.epoch, r.h, r.g}))
    return std::string(tr("eine Zahl ist ungültig", "a number is invalid"));
  // Written as a negation so that zero and negative values both fail.
  if (!(r.a > 0.0)) return std::string(tr("a muß >0 sein!", "a must be >0!"));
  if (!(r.e >= 0.0 && r.e < 1.0)) return std::string(tr("e muß positiv und <1 sein!", "e must be positive and <1!"));
  return {};
}

std::string comet_fault(const tcomet_elements& r) {
  if (!all_finite({r.q, r.e, r.i, r.node, r.perihelion, r.equinox, r.perihelion_time, r.m0, r.n, r.epoch}))
    return std::string(tr("eine Zahl ist ungültig", "a number is invalid"));
  if (!(r.q > 0.0)) return std::string(tr("q muß >0 sein!", "q must be >0!"));
  // There is no upper bound, so parabolic (e = 1) and hyperbolic (e > 1) orbits pass.
  if (!(r.e >= 0.0)) return std::string(tr("e muß >=0 sein!", "e must be >=0!"));
  return {};
}

// Converts the raw bytes to UTF-8 before cutting, so the limit counts characters of the converted
// text.
std::string element_name(std::string_view raw) {
  return utf8_prefix(text_to_utf8(raw), kElementNameLength);
}

// The order of the fields here must match decode_asteroid_record exactly: 11 doubles fill offsets
// 0 to 87 and the name starts at 88.
std::string encode_asteroid_record(const tasteroid_elements& r) {
  tbytewriter w;
  for (double v : {r.a, r.e, r.i, r.node, r.perihelion, r.mean_anomaly, r.daily_motion, r.equinox,
                   r.epoch, r.h, r.g})
    w.f64(v);
  // Stored in Windows-1252 inside a length-prefixed field of 40 bytes.
  w.short_string(utf8_to_cp1252(r.name), kElementNameLength);
  w.u8(r.displayed ? 1 : 0);
  w.zeros(kReservedBytes);
  return w.take();
}

std::string encode_comet_record(const tcomet_elements& r) {
  tbytewriter w;
  for (double v : {r.q, r.e, r.i, r.node, r.perihelion, r.equinox, r.perihelion_time, r.m0, r.n, r.epoch})
    w.f64(v);
  w.short_string(utf8_to_cp1252(r.name), kElementNameLength);
  w.u8(r.displayed ? 1 : 0);
  w.zeros(kReservedBytes);
  return w.take();
}

// Bytes beyond the first 136 are ignored. A read failure reported by the reader gives nothing
// rather than a partial record.
std::optional<tasteroid_elements> decode_asteroid_record(std::string_view bytes) {
  if (bytes.size() < kAsteroidRecordSize) return std::nullopt;
  tbytereader rd(bytes.substr(0, kAsteroidRecordSize));
  tasteroid_elements r;
  for (double* f : {&r.a, &r.e, &r.i, &r.node, &r.perihelion, &r.mean_anomaly, &r.daily_motion,
                    &r.equinox, &r.epoch, &r.h, &r.g})
    *f = rd.f64();
  r.name = element_name(rd.short_string(kElementNameLength));
  // Only the byte value 1 counts as displayed; any other value reads as false.
  r.displayed = rd.u8() == 1;
  if (!rd.ok()) return std::nullopt;
  return r;
}

// Ten doubles fill offsets 0 to 79, which places the name at 80 and the flag at 121.
std::optional<tcomet_elements> decode_comet_record(std::string_view bytes) {
  if (bytes.size() < kCometRecordSize) return std::nullopt;
  tbytereader rd(bytes.substr(0, kCometRecordSize));
  tcomet_elements r;
  for (double* f : {&r.q, &r.e, &r.i, &r.node, &r.perihelion, &r.equinox, &r.perihelion_time, &r.m0,
                    &r.n, &r.epoch})
    *f = rd.f64();
  r.name = element_name(rd.short_string(kElementNameLength));
  r.displayed = rd.u8() == 1;
  if (!rd.ok()) return std::nullopt;
  return r;
}

}  // namespace sdro
