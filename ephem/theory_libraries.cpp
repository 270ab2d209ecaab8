// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephem/theory_libraries.h"

namespace sdro {
namespace {

// The libraries come from the linked set; usability stays all false until
// identify_theory_libraries runs.
struct tlibrarystate {
  ttheorylibraries libraries = linked_theory_libraries();
  tlibraryusability usability;
};

// A function-local static builds the state on first use.
tlibrarystate& state() {
  static tlibrarystate s;
  return s;
}

// A null ping is never called and counts as not identified.
bool answers(tping_function ping, std::int32_t code) { return ping != nullptr && ping() == code; }

/// Slot of a planet number in the library tables; −1 for Pluto, which no
/// library has, and for numbers outside 1..9.
int library_slot(tplanetnummer n) { return is_planet_number(n) && n != pn_pluto ? planet_slot(n) : -1; }

}  // namespace

tlibraryusability identify_theory_libraries() {
  tlibrarystate& s = state();
  s.usability.plantheod = answers(s.libraries.ping_d, kPlantheodCode);
  s.usability.plantheoc = answers(s.libraries.ping_c, kPlantheocCode);
  // lunatheo also needs elp82b, because library_moon calls it without a null check.
  s.usability.lunatheo = answers(s.libraries.ping_elp, kLunatheoCode) && s.libraries.elp82b;
  return s.usability;
}

const tlibraryusability& library_usability() { return state().usability; }

bool library_planet_d(tplanetnummer n, double t, int precision, double& l, double& b, double& r) {
  const tlibrarystate& s = state();
  const int slot = library_slot(n);
  // On false the outputs are left as they were.
  if (!s.usability.plantheod || slot < 0 || s.libraries.vsop_d[slot] == nullptr) return false;
  s.libraries.vsop_d[slot](t, &l, &b, &r, static_cast<double>(precision));
  return true;
}

bool library_planet_c(tplanetnummer n, double t, int precision, tvektor& p, tvektor& v) {
  const tlibrarystate& s = state();
  const int slot = library_slot(n);
  if (!s.usability.plantheoc || slot < 0 || s.libraries.vsop_c[slot] == nullptr) return false;
  // Cleared first, so any component the entry point does not write reads as zero.
  p = {};
  v = {};
  s.libraries.vsop_c[slot](t, &p.x, &p.y, &p.z, &v.x, &v.y, &v.z, static_cast<double>(precision));
  return true;
}

bool library_moon(double jd, int precision, tvektor& km) {
  const tlibrarystate& s = state();
  if (!s.usability.lunatheo) return false;
  s.libraries.elp82b(jd, &km.x, &km.y, &km.z, static_cast<double>(precision));
  return true;
}

// Saves the current binding and usability first, then identifies the replacement, which pings each
// of its libraries once.
tscopedtheorylibraries::tscopedtheorylibraries(const ttheorylibraries& replacement)
    : saved_libraries_(state().libraries), saved_usability_(state().usability) {
  state().libraries = replacement;
  identify_theory_libraries();
}

// Restores the saved usability directly instead of identifying again, so no pings occur at
// destruction.
tscopedtheorylibraries::~tscopedtheorylibraries() {
  state().libraries = saved_libraries_;
  state().usability = saved_usability_;
}

}  // namespace sdro
