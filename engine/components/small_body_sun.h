// The geocentric Sun the asteroids' and comets' reduction starts from.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/small_body_place.h"
#include "ephem/theory_selection.h"

namespace sdro {

/// The geocentric Sun at t (Julian centuries TT) for the places of asteroids
/// and comets: always the full-precision Earth of VSOP87 (the selection's
/// C or D, with the own series selected the usable one of D and C), since an
/// error of the Sun of 2″ seen from the body grows by R/Δ and a near-Earth
/// object would be off by arcminutes. Only when no theory library is usable
/// the own series serves.
tsun_reference small_body_sun(const ttheoriewahl& selection, double t);

}  // namespace sdro
