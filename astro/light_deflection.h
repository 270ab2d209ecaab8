// Gravitational light deflection by the Sun (the IAU form of the post-
// Newtonian deflection used in the IAU 2000 resolutions and SOFA/ERFA:
// Klioner 2003, Explanatory Supplement 3rd ed. eq. 7.63).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "astro/vector.h"

namespace sdro {

/// The direction p (unit vector, observer to source, any frame) bent by the
/// Sun: q is the unit vector from the Sun to the source, e the unit vector
/// from the Sun to the observer, em the Sun–observer distance in AU, dlim
/// the smallest value q·(q + e) may take (it keeps the bending
/// finite for a source straight behind the Sun). Returns the deflected
/// direction (not normalised; its length differs from 1 by less than 1e-16).
/// For a star q = p.
tvektor light_deflection(const tvektor& p, const tvektor& q, const tvektor& e, double em, double dlim);

/// The deflection of a solar-system body at geocentric (astrometric)
/// vector geo and heliocentric vector helio (the body at the retarded
/// time), seen by an observer at heliocentric vector observer (all AU, one
/// frame), applied to geo: the returned vector has geo's length and the
/// bent direction. A body whose light passes within the Sun's disc (behind
/// the Sun and less than the Sun's radius from its centre) is not bent: it
/// is hidden, and the formula's growth there has no meaning.
tvektor deflect_body_by_sun(const tvektor& geo, const tvektor& helio, const tvektor& observer);

/// The deflection of a star (infinitely far) at unit direction p seen by an
/// observer at heliocentric vector observer (AU): the bent unit direction.
/// Directions within the Sun's disc are left as they are.
tvektor deflect_star_by_sun(const tvektor& p, const tvektor& observer);

}  // namespace sdro
