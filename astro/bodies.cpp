// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/bodies.h"

namespace sdro {

// The Moon gives tplanetnummer{}, which is 0 and no planet number; Jupiter 4 gives 5.
tplanetnummer planet_number_of_body(tkoerper body) {
  switch (body) {
    case sonne: return pn_erde;
    case merkur: return pn_merkur;
    case venus: return pn_venus;
    case mond: return tplanetnummer{};
    default: return static_cast<tplanetnummer>(body + 1);  // Mars 3 → 4 … Pluto 8 → 9
  }
}

std::optional<tkoerper> body_of_planet_number(tplanetnummer n) {
  if (!is_planet_number(n)) return std::nullopt;
  if (n == pn_erde) return sonne;
  // Venus 2 stays 2 and Saturn 6 gives 5; pn_erde has already given the Sun.
  return static_cast<tkoerper>(n <= pn_venus ? n : n - 1);  // Mars 4 → 3 … Pluto 9 → 8
}

// A number outside 1..9 gives 0, the same slot as Mercury.
int planet_slot(tplanetnummer n) { return is_planet_number(n) ? n - 1 : 0; }

std::optional<tkoerper> body_of_slot(tbody_slot slot) {
  const int n = slot;
  // Only 0..9 are bodies; the asteroid and comet slots and any other number give nothing.
  if (n < sonne || n > mond) return std::nullopt;
  return static_cast<tkoerper>(n);
}

}  // namespace sdro
