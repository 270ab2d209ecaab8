// The asteroids and comets the tables hold when no element file can be read.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "elements/element_records.h"

namespace sdro {

std::vector<tasteroid_elements> builtin_asteroids();
std::vector<tcomet_elements> builtin_comets();

}  // namespace sdro
