// The texts of a solar eclipse in the interface language: the block of the
// local circumstances (the eclipse map, its printout and the dialog
// "Sonnenfinsternis gefunden") and the date of an eclipse. Dates and times
// are local civil ones by the zone of the record; decimals with a comma.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "astro/zeitort.h"
#include "events/local_eclipse.h"

namespace sdro {

/// One contact line: "1. Kontakt: ", the local date and time (hh:mm:ss), and
/// P, V and the Sun's altitude as whole degrees.
struct tlocal_block_row {
  std::string label;
  std::string date;
  std::string time;
  std::string p, v, altitude;
};

struct tlocal_block {
  /// "Lokale Umstände: Partielle Finsternis M: 0,891 (0,87)", or
  /// "Lokale Umstände: Unsichtbar in Kassel".
  std::string headline;
  bool visible = false;
  /// The rest only when visible: the column heads of P, V and the altitude,
  /// "Maximum um 19:11:30" and the contacts (C1 and C4 of a partial
  /// eclipse, all four otherwise).
  std::array<std::string, 3> column_heads;
  std::string maximum;
  std::vector<tlocal_block_row> rows;
};

/// The block for the local result at the place of `z` (its name and zone).
tlocal_block local_circumstances_block(const LocalEclipse& local, const tzeitort& z);

/// The block as lines of text (the contact rows with their fields joined by
/// blanks), for a dialog.
std::vector<std::string> local_block_lines(const tlocal_block& block);

/// The local date and time of the MJD (UT) at the zone of `z`: the date in
/// the user's format and "hh:mm:ss".
struct tlocal_instant_text {
  std::string date;
  std::string time;
};
tlocal_instant_text local_instant_text(double mjd_ut, const tzeitort& z);

}  // namespace sdro
