// Test suites that share one engine with the catalogues and the sky charts.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include "engine/tests/sky_engine.h"

namespace sdro::testing {

/// A test suite sharing one engine: it starts before the suite's first test
/// and goes after its last.
template <tsky_engine_setup kSetup = tsky_engine_setup{}>
class SharedSkyEngine : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sky_ = new SkyEngine(kSetup); }
  static void TearDownTestSuite() {
    delete sky_;
    sky_ = nullptr;
  }
  static inline SkyEngine* sky_ = nullptr;
};

}  // namespace sdro::testing
