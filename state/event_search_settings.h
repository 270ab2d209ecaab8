// Block `ereignissuche` (16 bytes of the record): the settings of the event
// search — the sampling interval, the most steps of one search, and the body
// and event kind chosen last — and the one range each of the two numbers
// must lie in, wherever they are entered.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace sdro {

struct tereignissuche {
  double abstand = 15.0;          ///< "Abstand für Interpolation:", days
  std::int32_t wiederholungen = 300;  ///< "&Wiederholungen:", the most steps of one search
  std::uint8_t koerper = 0;       ///< the body code of the search (0 Sun … 11 comet)
  std::uint8_t ereignis = 2;      ///< the event kind (0..23; 2 "Erdnähe")
  std::array<std::uint8_t, 2> reserved{};  ///< kept as read
};

/// The defaults of the button "Vorgaben".
inline constexpr double kDefaultSearchInterval = 15.0;
inline constexpr std::int32_t kDefaultSearchRepetitions = 300;

/// The ranges of the interval (days) and of the repetitions.
inline constexpr double kSearchIntervalMin = 0.25, kSearchIntervalMax = 25.0;
inline constexpr std::int32_t kSearchRepetitionsMin = 150, kSearchRepetitionsMax = 100000;

/// The message for an interval or a number of repetitions outside its
/// range, empty when it is valid.
std::string_view search_interval_error(double days);
std::string_view search_repetitions_error(double repetitions);

/// The settings as a search takes them: a stored interval or number of
/// repetitions outside its range (such as the zeros of a file written before
/// the settings were kept) is replaced by its default; body and kind are
/// kept when they are codes of the search, else set to the defaults.
tereignissuche usable_event_search(const tereignissuche& stored);

}  // namespace sdro
