// The computer's clock as the engine sees it; tests put a fixed clock in.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "astro/instant.h"

namespace sdro {

/// A source of the present moment, in UT (astro/instant.h: tclock_reading).
class tclock {
 public:
  virtual ~tclock() = default;
  virtual tclock_reading now() const = 0;
};

/// The computer's clock (UTC, whatever the computer's own time zone).
std::unique_ptr<tclock> make_system_clock();

/// A clock that always shows the same moment (UT).
class tfixed_clock : public tclock {
 public:
  explicit tfixed_clock(tclock_reading t) : t_(t) {}
  tclock_reading now() const override { return t_; }

 private:
  tclock_reading t_;
};

/// The plausibility check of the start: a year outside 1900..2155 means the
/// computer's clock is wrong.
bool clock_is_plausible(const tclock_reading& now);

}  // namespace sdro
