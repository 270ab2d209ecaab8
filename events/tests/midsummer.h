// The instant of the daily-overview tests and benchmark.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "astro/derived_fields.h"
#include "astro/instant.h"
#include "astro/zeitort.h"

namespace sdro::testing {

/// 18 June 2024, 22:00 at the record's own place and zone, with its derived fields.
inline tzeitort kassel_midsummer() {
  tzeitort z;
  z.day = 18;
  z.month = 6;
  z.year = 2024;
  z.local_time = 22.0;
  instant_from_civil(z);
  update_derived_fields(z, false);
  return z;
}

}  // namespace sdro::testing
