// The event search's settings: one range for each number, and the
// defaults for what a search cannot take.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "state/event_search_settings.h"

namespace sdro {
namespace {

TEST(EventSearchSettings, OneRangeForEachNumber) {
  EXPECT_TRUE(search_interval_error(0.25).empty());
  EXPECT_TRUE(search_interval_error(25.0).empty());
  EXPECT_FALSE(search_interval_error(0.24).empty());
  EXPECT_FALSE(search_interval_error(25.5).empty());
  EXPECT_FALSE(search_interval_error(std::nan("")).empty());
  EXPECT_TRUE(search_repetitions_error(150).empty());
  EXPECT_TRUE(search_repetitions_error(100000).empty());
  EXPECT_FALSE(search_repetitions_error(149).empty());
  EXPECT_FALSE(search_repetitions_error(300.5).empty());
  // Zeros of a file written before the settings were kept: the defaults.
  tereignissuche stored;
  stored.abstand = 0.0;
  stored.wiederholungen = 0;
  stored.koerper = 5;
  stored.ereignis = 99;
  const tereignissuche s = usable_event_search(stored);
  EXPECT_EQ(s.abstand, 15.0);
  EXPECT_EQ(s.wiederholungen, 300);
  EXPECT_EQ(s.koerper, 5);
  EXPECT_EQ(s.ereignis, 2);
}

}  // namespace
}  // namespace sdro
