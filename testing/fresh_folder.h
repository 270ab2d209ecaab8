// A fresh temporary folder for the running test.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testing/temporary_folder.h"

namespace sdro::testing {

/// A fresh, empty folder named after the running test (<suite>_<test>); it
/// stays until the test program ends.
inline std::filesystem::path fresh_folder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return process_folder(std::string(info->test_suite_name()) + "_" + info->name());
}

}  // namespace sdro::testing
