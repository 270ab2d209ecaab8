// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/components/small_body_sun.h"

#include "ephem/sun_moon.h"

namespace sdro {
namespace {

/// The precision the chart passes to the theories (the full series).
constexpr int kFullPrecision = -1;

}  // namespace

tsun_reference small_body_sun(const ttheoriewahl& selection, double t) {
  const tplanetposition s = sun_geocentric(full_precision_earth(selection), kFullPrecision, t);
  return {s.position, s.l, s.b, s.r};
}

}  // namespace sdro
