// The messages of the command line about a value: the option, the value as
// written (cut when it is long), and what was expected.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace sdro {

/// The longest value echoed in a message; a longer one is cut with "…".
inline constexpr std::size_t kEchoedValueLength = 60;

/// "FLAG VALUE: EXPECTATION" (the expectation starts after the colon).
std::string bad_value(std::string_view flag, std::string_view value, std::string_view expectation);

/// The value as a message shows it.
std::string echoed(std::string_view value);

}  // namespace sdro
