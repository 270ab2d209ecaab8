// Command lines for the tests of the modes: parsed as the program parses
// them, with the messages in English (no settings file is read).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "astro/language.h"
#include "cli/command_line.h"

namespace sdro::testing {

/// A program path beside which no settings file lies.
inline const std::filesystem::path kNoProgram = "/nonexistent/sdro";

/// The arguments parsed; "" or the parser's message in `error`.
inline tparsed_command_line parse(const std::vector<std::string_view>& args) {
  return parse_command_line(args, kNoProgram);
}

/// The arguments parsed; a failure of the test when the parser refuses them.
inline tcommand_line parsed(const std::vector<std::string_view>& args) {
  tparsed_command_line r = parse(args);
  EXPECT_EQ(r.error, "") << (args.empty() ? std::string() : std::string(args.front()));
  return r.options;
}

}  // namespace sdro::testing
