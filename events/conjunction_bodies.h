// The bodies of the conjunction search: the Sun, the Moon and the planets by
// the theories of a selection, asteroids and comets from their elements, and
// stars from their catalogue place and proper motion, each with the bound on
// its speed that the search steps by.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "astro/bodies.h"
#include "elements/element_records.h"
#include "ephem/theory_selection.h"
#include "events/conjunction_search.h"

namespace sdro {

/// Sun, Moon or planet (tkoerper 0 … 9), named in the interface language
/// when the search is built, with nutation and aberration as the chart
/// applies them; the positions come through the shared ephemeris cache.
tconjunction_body solar_system_body(tkoerper body, const ttheoriewahl& selection);
/// An asteroid or comet by two-body motion, the Sun of the selection.
tconjunction_body asteroid_body(const tasteroid_elements& e, const ttheoriewahl& selection);
tconjunction_body comet_body(const tcomet_elements& c, const ttheoriewahl& selection);

/// A star of the star file: its 1950 place (equinox and epoch B1950) and
/// proper motion (degrees of α and δ per year), apparent as the chart shows it.
struct tstar_place {
  std::string name;
  double ra_1950 = 0.0;
  double dec_1950 = 0.0;
  double pm_ra = 0.0;
  double pm_dec = 0.0;
};
tconjunction_body star_body(const tstar_place& star);

}  // namespace sdro
