// The recently used track files: order, maximum, settings-file keys and menu captions.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "state/history_list.h"

namespace sdro {
namespace {

using tnames = std::vector<std::string>;

TEST(HistoryList, NewestFirstNoTwiceAndAtMostTheMaximum) {
  THistoryList l;
  l.set_maximum(3);
  for (const char* n : {"a.orb", "b.sor", "c.orb", "d.sor"}) l.add(n);
  EXPECT_EQ(l.names(), (tnames{"d.sor", "c.orb", "b.sor"}));  // the oldest went
  l.add("b.sor");
  EXPECT_EQ(l.names(), (tnames{"b.sor", "d.sor", "c.orb"}));  // moved to the top, not added twice
  l.set_maximum(101);  // outside 0..100: ignored
  EXPECT_EQ(l.maximum(), 3);
  l.set_maximum(1);
  EXPECT_EQ(l.names(), (tnames{"b.sor"}));
  l.set_maximum(0);
  l.add("e.orb");
  EXPECT_TRUE(l.names().empty());
}

TEST(HistoryList, KeysOfTheSettingsFileAndMenuCaptions) {
  tinifile ini = tinifile::parse("[Files]\nnLastfiles=10\nHistory0=/x/a.orb\nHistory1=\nHistory2=/x/b&c.sor\n"
                                 "History3=/x/a.orb\nHistory7=/x/old.orb\n");
  THistoryList l;
  l.load(ini, "Files");
  EXPECT_EQ(l.names(), (tnames{"/x/a.orb", "/x/b&c.sor", "/x/old.orb"}));  // empty skipped, no name twice
  EXPECT_EQ(l.caption(0), "&1 /x/a.orb");
  EXPECT_EQ(l.caption(1), "&2 /x/b&&c.sor");
  EXPECT_EQ(l.caption(3), "");
  l.set_maximum(2);
  l.save(ini, "Files");
  EXPECT_EQ(ini.read_string("Files", "History0", ""), "/x/a.orb");
  EXPECT_EQ(ini.read_string("Files", "History1", ""), "/x/b&c.sor");
  EXPECT_FALSE(ini.value("Files", "History2"));
  EXPECT_FALSE(ini.value("Files", "History7"));
  EXPECT_EQ(ini.read_integer("Files", "nLastfiles", 0), 10);  // other keys stay
}

}  // namespace
}  // namespace sdro
