// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/clock.h"

namespace sdro {
namespace {

class tsystem_clock : public tclock {
 public:
  tclock_reading now() const override { return utc_now(); }
};

}  // namespace

std::unique_ptr<tclock> make_system_clock() { return std::make_unique<tsystem_clock>(); }

// Both bounds are inclusive: 1900 and 2155 pass, 1899 and 2156 do not.
bool clock_is_plausible(const tclock_reading& now) { return now.year >= 1900 && now.year <= 2155; }

}  // namespace sdro
