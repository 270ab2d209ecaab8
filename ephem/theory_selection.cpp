// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephem/theory_selection.h"

namespace sdro {

// Equality compares all four fields, including reserved and the nine perturber bytes. set_theory's
// change test looks only at the planetary theory and the lunar flag.
bool operator==(const ttheoriewahl& a, const ttheoriewahl& b) {
  return a.planet_theory == b.planet_theory && a.lunar_library == b.lunar_library &&
         a.reserved == b.reserved && a.perturbers == b.perturbers;
}

namespace {

// Theories 1 and 2 map to their library's usable flag. Theory 0 and any other byte give false, so
// accepted_theory turns an unknown byte into theory 0 as well.
bool theory_usable(int theory, const tlibraryusability& u) {
  switch (theory) {
    case theorie_vsop87d: return u.plantheod;
    case theorie_vsop87c: return u.plantheoc;
    default: return false;
  }
}

ttheoriewahl with_theory(ttheoriewahl s, int theory) {
  s.planet_theory = static_cast<std::uint8_t>(theory);
  return s;
}

}  // namespace

// Works on a copy, so reserved and perturbers pass through unchanged. The lunar flag is normalised
// to 0 or 1: a requested 5 with lunatheo usable becomes 1, and any request becomes 0 when lunatheo
// is not usable.
ttheoriewahl accepted_theory(const ttheoriewahl& requested, const tlibraryusability& u) {
  ttheoriewahl s = requested;
  if (!theory_usable(s.planet_theory, u)) s.planet_theory = theorie_eigen;
  s.lunar_library = (u.lunatheo && requested.lunar_library != 0) ? 1 : 0;
  return s;
}

bool set_theory(ttheoriewahl& stored, const ttheoriewahl& requested,
                const tlibraryusability& u) {
  const ttheoriewahl next = accepted_theory(requested, u);
  // Only the theory and the lunar flag count here. A request differing only in perturbers or
  // reserved is still stored, but returns false.
  const bool changed =
      next.planet_theory != stored.planet_theory || next.lunar_library != stored.lunar_library;
  stored = next;
  return changed;
}

// Default construction gives theory 0, lunar flag 0 and all perturbers 1. With only plantheoc
// usable, the start-up theory stays 0 rather than 2.
ttheoriewahl startup_theory(const tlibraryusability& u) {
  ttheoriewahl s;
  if (u.plantheod) s.planet_theory = theorie_vsop87d;
  return s;
}

// The flag counts only while lunatheo is usable in the `u` passed here, whatever was stored
// earlier.
bool lunar_library_in_effect(const ttheoriewahl& s, const tlibraryusability& u) {
  return s.lunar_library != 0 && u.lunatheo;
}

ttheoriewahl next_theory_on_click(const ttheoriewahl& current, const tlibraryusability& u) {
  // From 0 with only plantheoc usable, t = 1 fails and t = 2 succeeds, giving theory 2. From 1
  // without plantheoc the loop finds nothing and the result is 0. From 2 or an unknown byte it
  // goes straight to 0.
  if (current.planet_theory == theorie_eigen || current.planet_theory == theorie_vsop87d) {
    for (int t = current.planet_theory + 1; t <= theorie_vsop87c; ++t)
      if (theory_usable(t, u)) return with_theory(current, t);
  }
  return with_theory(current, theorie_eigen);
}

bool theory_menu_checked(const ttheoriewahl& current, tplanettheorie item) {
  return current.planet_theory == item;
}

ttheoriewahl theory_menu_click(const ttheoriewahl& current, tplanettheorie item,
                               const tlibraryusability& u) {
  // Clicking the checked item goes to 0; for the theory-0 item this leaves it checked.
  if (theory_menu_checked(current, item)) return with_theory(current, theorie_eigen);
  // An unusable item falls back to 0 in accepted_theory. Clicking VSOP87 C without plantheoc while
  // D is selected therefore ends in theory 0, not in D.
  return accepted_theory(with_theory(current, item), u);
}

ttheoriewahl lunar_theory_click(const ttheoriewahl& current, const tlibraryusability& u) {
  ttheoriewahl s = current;
  // Toggles from the stored flag. accepted_theory then clears it when lunatheo is unusable, so the
  // click leaves it at 0.
  s.lunar_library = current.lunar_library != 0 ? 0 : 1;
  return accepted_theory(s, u);
}

std::string_view theory_panel_text(const ttheoriewahl& s) {
  switch (s.planet_theory) {
    case theorie_vsop87d: return "VSOP87 D";
    case theorie_vsop87c: return "VSOP87 C";
    // Theory 0 and any unknown byte both read "Newcomb".
    default: return "Newcomb";
  }
}

std::string_view lunar_panel_text(const ttheoriewahl& s, const tlibraryusability& u) {
  return lunar_library_in_effect(s, u) ? "ELP-2000/82" : "Brown";
}

std::string_view theory_menu_text(tplanettheorie item) {
  switch (item) {
    case theorie_vsop87d: return tr("VSOP87 D verwenden", "Use VSOP87 D");
    case theorie_vsop87c: return tr("VSOP87 C verwenden", "Use VSOP87 C");
    default: return tr("Newcombsche Theorien verwenden", "Use Newcomb Theories");
  }
}

std::string_view lunar_menu_text() {
  return tr("ELP2000-Mondtheorie verwenden", "Use ELP2000-Moon Theory");
}

// Reads library_usability() itself rather than taking usability as a parameter. D is preferred
// over C; with neither usable the selection comes back still at theory 0.
ttheoriewahl full_precision_earth(ttheoriewahl selection) {
  if (selection.planet_theory != theorie_eigen) return selection;
  const tlibraryusability& usable = library_usability();
  if (usable.plantheod) {
    selection.planet_theory = theorie_vsop87d;
  } else if (usable.plantheoc) {
    selection.planet_theory = theorie_vsop87c;
  }
  return selection;
}

}  // namespace sdro
