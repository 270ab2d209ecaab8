// The 24 kinds of event the event search finds, the bodies it searches
// (the codes of its dialog), which kinds each body allows, and the names of
// both in German and English.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "astro/bodies.h"

namespace sdro {

/// The bodies of the event search: 0 Sun, 1..8 Mercury … Pluto, 9 Moon,
/// 10 the chosen asteroid, 11 the chosen comet; 12 a star (conjunctions only).
/// Sun, planets and Moon carry their `tkoerper` numbers.
enum tsuchkoerper : int {
  sk_sonne = sonne,
  sk_merkur = merkur,
  sk_venus = venus,
  sk_mars = mars,
  sk_jupiter = jupiter,
  sk_saturn = saturn,
  sk_uranus = uranus,
  sk_neptun = neptun,
  sk_pluto = pluto,
  sk_mond = mond,
  sk_planetoid = 10,
  sk_komet = 11,
  sk_stern = 12,
};
inline constexpr int kSearchBodyCount = 12;  ///< the bodies of the event search (without the star)

/// The event kinds, numbered as the search settings store them.
enum tereignis : int {
  ev_perihel = 0,
  ev_aphel = 1,
  ev_erdnaehe = 2,
  ev_erdferne = 3,
  ev_maximalhelligkeit = 4,
  ev_minimalhelligkeit = 5,
  ev_opposition = 6,
  ev_konjunktion = 7,
  ev_oestliche_elongation = 8,
  ev_westliche_elongation = 9,
  ev_stationaer_ruecklaeufig = 10,
  ev_stationaer_rechtlaeufig = 11,
  ev_untere_konjunktion = 12,
  ev_obere_konjunktion = 13,
  ev_breite_extremum = 14,
  ev_knoten = 15,
  ev_phasenwinkel_max = 16,
  ev_phasenwinkel_min = 17,
  ev_breite_erde_extremum = 18,
  ev_breite_erde_null = 19,
  ev_breite_sonne_extremum = 20,
  ev_breite_sonne_null = 21,
  ev_zentralmeridian_null = 22,
  ev_libration_max = 23,
};
inline constexpr int kEventKindCount = 24;

/// What a kind looks for in its sampled quantity.
enum class tevent_goal { minimum, maximum, zero };

tevent_goal event_goal(tereignis kind);
/// Whether the kind is a zero of a longitude difference (FindConjunction)
/// rather than an extremum (FindExtremum).
bool is_conjunction_kind(tereignis kind);
/// Whether `body` (a tsuchkoerper code) allows the kind.
bool event_allowed(tereignis kind, int body);
/// The kinds `body` allows, in their order.
std::vector<tereignis> allowed_events(int body);

/// The caption of the kind's radio button, with its accelerator.
std::string_view event_caption(tereignis kind);
/// The kind's name in the dialog that reports a hit.
std::string_view event_name(tereignis kind);
/// The command line's name of a kind ("perihelion", "greatest_elongation_east" …).
std::string_view event_keyword(tereignis kind);
/// The kind of a command-line name; nothing for an unknown name.
std::optional<tereignis> event_of_keyword(std::string_view keyword);

}  // namespace sdro
