// The configuration block `konjunktionssuche` (24 bytes): the settings of the
// conjunction search, kept with the view.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace sdro {

struct tkonjunktionssuche {
  bool topozentrisch = false;       ///< "Koordinaten topozentrisch"
  bool laenge = false;              ///< "Konjunktionen in Länge"; false: right ascension
  double intervall = 15.0;          ///< interpolation interval h, days (0.25..25 when searched)
  std::int32_t wiederholungen = 300;  ///< repetitions N (150..100000 when searched)
  std::uint8_t erster = 1;          ///< first body: 1..8 planets, 9 Moon, 10 asteroid, 11 comet, 12 star
  std::uint8_t zweiter = 9;         ///< second body: 0 Sun, 1..8 planets, 9 Moon, 10 asteroid, 11 comet

  bool operator==(const tkonjunktionssuche&) const = default;
};

}  // namespace sdro
