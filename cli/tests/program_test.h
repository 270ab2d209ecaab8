// Tests that run the program from a shell, as a user would, in a fresh
// folder of the test with a settings file of their own.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testing/fresh_folder.h"
#include "testing/program_run.h"
#include "testing/shipped_data.h"

namespace sdro::testing {

/// The program run with `arguments` in a fresh folder of its own, for the
/// tests that need no settings file of their own.
inline tprogram_run run_in_fresh_folder(const std::string& arguments) {
  return run_program(SDRO_PROGRAM, arguments, fresh_folder());
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fresh_folder();
    ini = dir / "settings" / "sdro32.ini";
  }
  tprogram_run run(const std::string& arguments) const { return run_program(SDRO_PROGRAM, arguments, dir); }
  /// The options naming a data folder and the settings file of the test.
  std::string on(const std::filesystem::path& data) const {
    return " --datadir '" + data.string() + "' --ini '" + ini.string() + "'";
  }
  /// The same with the shipped data folder, which the program never rewrites
  /// (it carries the marker file).
  std::string shipped() const { return on(shipped_data()); }

  std::filesystem::path dir, ini;
};

}  // namespace sdro::testing
