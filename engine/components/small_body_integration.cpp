// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/components/small_body_integration.h"

#include "ephem/integration_planets.h"

namespace sdro {
namespace {

template <class Record>
telement_integration<Record> integrate(const Record& r, double target_jd_tt, const ttheoriewahl& selection,
                                       int accuracy, const tintegration_progress& progress) {
  // A fresh set of planets is built on every call. The positions lambda refers to this local
  // object, so it is usable only while this function runs.
  tintegration_planets planets(selection, accuracy);
  tperturbers perturbers;
  perturbers.selected = perturbers_of(selection);
  perturbers.positions = [&planets](double t, const tperturber_selection& selected, tplanet_positions& out) {
    planets.positions(t, selected, out);
  };
  // Asteroid and comet elements share this path; only the record type decides which integration
  // type is returned.
  return integrate_elements(r, target_jd_tt, perturbers, progress);
}

}  // namespace

tperturber_selection perturbers_of(const ttheoriewahl& selection) {
  tperturber_selection s{};
  // A perturber counts as selected only when its entry is exactly 1; any other value leaves it
  // off.
  for (int j = 0; j < kPerturberCount; ++j) s[j] = selection.perturbers[j] == 1;
  return s;
}

tasteroid_integration integrate_small_body(const tasteroid_elements& e, double target_jd_tt,
                                           const ttheoriewahl& selection, int accuracy,
                                           const tintegration_progress& progress) {
  return integrate(e, target_jd_tt, selection, accuracy, progress);
}

tcomet_integration integrate_small_body(const tcomet_elements& c, double target_jd_tt, const ttheoriewahl& selection,
                                        int accuracy, const tintegration_progress& progress) {
  return integrate(c, target_jd_tt, selection, accuracy, progress);
}

}  // namespace sdro
