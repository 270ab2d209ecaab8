// The files of a test suite's data folder (SDRO_TEST_DATA, named by
// sdro_test: the suite's data/ unless it gives another).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>

#include "testing/csv_fixture.h"

namespace sdro::testing {

inline std::filesystem::path suite_file(std::string_view name) {
  return std::filesystem::path(SDRO_TEST_DATA) / name;
}

/// The reference table `name` of the suite's data folder.
inline Fixture fixture(std::string_view name) { return Fixture(suite_file(name)); }

}  // namespace sdro::testing
