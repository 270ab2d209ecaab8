// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/elements/element_fields.h"

#include <cmath>

#include "astro/language.h"
#include "astro/text_format.h"
#include "elements/element_text.h"

namespace sdro {
namespace {

constexpr std::array<tfield_spec, 11> kAsteroidFields{{{"a", 8}, {"e", 8}, {"i", 8}, {"kn", 8}, {"per", 8},
                                                       {"M", 8}, {"n", 8}, {"Äq", 2}, {"Epoche", 5},
                                                       {"H", 2}, {"G", 2}}};
constexpr std::array<tfield_spec, 10> kCometFields{{{"q", 8}, {"e", 8}, {"i", 8}, {"kn", 8}, {"per", 8},
                                                    {"Äq", 2}, {"T", 5}, {"H", 2}, {"G", 2}, {"Epoche", 5}}};

// Builds the range message for an angle field by putting the field's key in front of the shared
// text, so "kn" and "per" use one translated phrase.
std::string angle_fault(std::string_view key) {
  return std::string(key) + std::string(tr("  muß >=-360 und <= 360 sein!", "  must be >=-360 and <= 360!"));
}

}  // namespace

// Any kind other than asteroid is counted as a comet, so a comet gives 10 fields and v[10] of its
// record never gets one.
std::size_t field_count(telement_kind kind) {
  return kind == telement_kind::asteroid ? kAsteroidFields.size() : kCometFields.size();
}

// field must be below field_count(kind), because it indexes the table directly; comet field 7 is
// labelled "H" but holds M0, and field 8 is labelled "G" but holds n.
tfield_spec field_spec(telement_kind kind, std::size_t field) {
  return kind == telement_kind::asteroid ? kAsteroidFields[field] : kCometFields[field];
}

std::optional<std::string> field_fault(telement_kind kind, std::size_t field, std::optional<double> value) {
  const bool asteroid = kind == telement_kind::asteroid;
  // The range fields report their range also for a text that is no number.
  const double v = value.value_or(std::nan(""));
  // A non-number in fields 5 and up gets an "invalid value" text. named maps a comet field to the
  // asteroid message of the same meaning. For example, comet field 6 (T) maps to 11, which falls
  // to the perihelion-time default; comet 7 maps to the H text and comet 9 to the epoch text.
  if (!value && field > 4) {
    const std::size_t named = asteroid ? field : (field == 5 ? 7 : field == 6 ? 11 : field == 7 ? 9 : field == 8 ? 10 : 8);
    switch (named) {
      case 5: return std::string(tr("Ungültiger Wert für M.", "Invalid Value for M."));
      case 6: return std::string(tr("Ungültiger Wert für n.", "Invalid Value for n."));
      case 7: return std::string(tr("Ungültiger Wert für Aequinoktium.", "Invalid Value for Equinox."));
      case 8: return std::string(tr("Ungültiger Wert für Epoche.", "Invalid Value for Epoche."));
      case 9: return std::string(tr("Ungültiger Wert für Helligkeitsparameter H.", "Invalid Value for H."));
      case 10: return std::string(tr("Ungültiger Wert für Helligkeitsparameter G.", "Invalid Value for G."));
      default: return std::string(tr("Ungültiger Wert für Perihelzeit.", "Invalid Value for Time of Perihelion."));
    }
  }
  switch (field) {
    case 0:
      // The perihelion distance of a comet must be positive, like a.
      if (!(v > 0.0))
        return std::string(asteroid ? tr("a muß >0 sein!", "a must be >0!") : tr("q muß >0 sein!", "q must be >0!"));
      return std::nullopt;
    case 1:
      // Asteroids need 0 <= e < 1. Comets take any e >= 0, so a parabola (e = 1) and a hyperbola
      // both pass.
      if (asteroid && !(v >= 0.0 && v < 1.0))
        return std::string(tr("e muß positiv und <1 sein!", "e must be positive and <1!"));
      if (!asteroid && !(v >= 0.0)) return std::string(tr("e muß >=0 sein!", "e must be >=0!"));
      return std::nullopt;
    case 2:
      // Each angle may range over [-360, 360]. -360 passes, and 360.5 is refused because its
      // absolute value exceeds 360.
      if (std::fabs(v) > 360.0) return std::string(tr("i muß >=-360 und <= 360 sein!", "i must be >=-360 and <= 360!"));
      return std::nullopt;
    case 3:
      if (std::fabs(v) > 360.0) return angle_fault("kn");
      return std::nullopt;
    case 4:
      if (std::fabs(v) > 360.0) return angle_fault("per");
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::string field_fault_caption() {
  return std::string(tr("Zahlenwert oder Eingabeformat ungültig", "Invalid Value"));
}

std::optional<double> field_number(std::string_view text) { return element_number(text); }

// The number is formatted with the given decimals, and then its decimal point becomes a comma to
// match what field_number reads back.
std::string field_text(double value, int decimals) { return point_to_comma(format_fixed_trimmed(decimals, value)); }

tfield_record fields_of(const tasteroid_elements& e) {
  return {{e.a, e.e, e.i, e.node, e.perihelion, e.mean_anomaly, e.daily_motion, e.equinox, e.epoch, e.h, e.g},
          e.name};
}

// The comet has no eleventh value, so v[10] is filled with 0.0. M0 and n sit at positions 7 and 8,
// behind T.
tfield_record fields_of(const tcomet_elements& c) {
  return {{c.q, c.e, c.i, c.node, c.perihelion, c.equinox, c.perihelion_time, c.m0, c.n, c.epoch, 0.0}, c.name};
}

tasteroid_elements asteroid_of(const tfield_record& r) {
  tasteroid_elements e;
  e.a = r.v[0], e.e = r.v[1], e.i = r.v[2], e.node = r.v[3], e.perihelion = r.v[4], e.mean_anomaly = r.v[5];
  e.daily_motion = r.v[6], e.equinox = r.v[7], e.epoch = r.v[8], e.h = r.v[9], e.g = r.v[10];
  e.name = r.name;
  return e;
}

// Inverse of the comet fields_of. v[10] is ignored, and the name is copied unchanged.
tcomet_elements comet_of(const tfield_record& r) {
  tcomet_elements c;
  c.q = r.v[0], c.e = r.v[1], c.i = r.v[2], c.node = r.v[3], c.perihelion = r.v[4], c.equinox = r.v[5];
  c.perihelion_time = r.v[6], c.m0 = r.v[7], c.n = r.v[8], c.epoch = r.v[9];
  c.name = r.name;
  return c;
}

std::array<std::size_t, 11> ok_order(telement_kind kind) {
  if (kind == telement_kind::asteroid) return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // Comets check T (field 6) right after i. The last entry, 99, lies beyond every comet field
  // index, because comets have only 10 fields.
  return {0, 1, 2, 6, 3, 4, 5, 7, 8, 9, 99};
}

std::string_view no_object_name(telement_kind kind) {
  // The German name is the one stored in the record: a name typed as "No Asteroid" is kept as
  // "Kein Planetoid".
  return kind == telement_kind::asteroid ? "Kein Planetoid" : "Kein Komet";
}

std::string_view no_object_english(telement_kind kind) {
  return kind == telement_kind::asteroid ? "No Asteroid" : "No Comet";
}

}  // namespace sdro
