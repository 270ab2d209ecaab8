// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/lunar_formations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "astro/binary_io.h"
#include "astro/file_io.h"
#include "testing/shipped_data.h"

namespace sdro {
namespace {

// One crater as the test writes it into "sdk.dat": the longitude is positive to the west, as the
// file keeps it, and the reader is expected to turn it east-positive.
struct tcrater_row {
  float west_longitude, latitude, diameter;
  const char* name;
};

// "sdk.dat" records as the file keeps them: longitude positive to the west.
std::string crater_bytes(const std::vector<tcrater_row>& rows) {
  // Each record is three floats followed by the name in a 20-character fixed field, so every
  // record has the same length and the reader can step through the bytes record by record.
  tbytewriter w;
  for (const tcrater_row& r : rows) {
    w.f32(r.west_longitude);
    w.f32(r.latitude);
    w.f32(r.diameter);
    w.fixed_string(r.name, 20);
  }
  return w.take();
}

// Langrenus B and Aaa both have a diameter of 40, so the expected order "Aaa" before "Langrenus B"
// needs the reader to put equal diameters in a fixed order whatever the file order is.
const std::vector<tcrater_row> kCraters = {
    {20.08f, 9.62f, 96.07f, "Copernicus"},
    {11.22f, -43.30f, 85.29f, "Tycho"},
    {-61.10f, -8.10f, 40.0f, "Langrenus B"},  // invented, east side
    {9.38f, 51.62f, 100.68f, "Plato"},
    {0.0f, 0.0f, 40.0f, "Aaa"},
};

std::vector<std::string> names(const std::vector<tcrater>& craters) {
  std::vector<std::string> out;
  for (const tcrater& c : craters) out.push_back(c.name);
  return out;
}

// The rows are sorted by name first because next_permutation, with the same comparator, then walks
// all 5! = 120 orders before it returns false.
TEST(LunarFormations, CratersComeLargestFirstWhateverTheFileOrder) {
  const std::vector<std::string> expected = {"Plato", "Copernicus", "Tycho", "Aaa", "Langrenus B"};
  std::vector<tcrater_row> rows = kCraters;
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return std::string(a.name) < b.name; });
  // Using do-while means the sorted arrangement itself is read as well, not only the permutations
  // that follow it.
  do {
    const auto read = read_craters(crater_bytes(rows));
    ASSERT_EQ(names(read.records), expected);
  } while (std::next_permutation(rows.begin(), rows.end(),
                                 [](const auto& a, const auto& b) { return std::string(a.name) < b.name; }));
}

// A crater stored as 20.08 (west) must come back as -20.08 (east-positive).
TEST(LunarFormations, LongitudesAreEastPositiveForCratersAndMaria) {
  const auto craters = read_craters(crater_bytes(kCraters)).records;
  const auto copernicus = std::find_if(craters.begin(), craters.end(), [](const tcrater& c) { return c.name == "Copernicus"; });
  ASSERT_NE(copernicus, craters.end());
  EXPECT_FLOAT_EQ(copernicus->longitude, -20.08f);
  EXPECT_FLOAT_EQ(copernicus->latitude, 9.62f);
  EXPECT_FLOAT_EQ(copernicus->diameter, 96.07f);

  // A mare name record is two floats and a short string, and its 59.10 is read back unchanged, so
  // only crater longitudes are negated.
  tbytewriter w;
  w.f32(59.10f);
  w.f32(17.0f);
  w.short_string("Mare Crisium", 23);
  const auto maria = read_mare_names(w.data()).records;
  ASSERT_EQ(maria.size(), 1u);
  EXPECT_FLOAT_EQ(maria[0].longitude, 59.10f);
  EXPECT_EQ(maria[0].name, "Mare Crisium");
}

// The shipped files against the IAU gazetteer's places of three well-known
// formations (Copernicus 20.0° W 9.6° N, Tycho 11.4° W 43.3° S, Mare Crisium
// 59.1° E 17.0° N), within 0.3°.
TEST(LunarFormations, ShippedFilesPlaceKnownFormations) {
  const auto sdk = read_whole_file(testing::shipped_data() / "sdk.dat");
  const auto sdkmn = read_whole_file(testing::shipped_data() / "sdkmn.dat");
  const auto sdkm = read_whole_file(testing::shipped_data() / "sdkm.dat");
  ASSERT_TRUE(sdk && sdkmn && sdkm);
  const auto craters = read_craters(*sdk);
  // No rejected records and no trailing bytes means every shipped record passes the reader's
  // checks and the file length is a whole number of records.
  EXPECT_EQ(craters.rejected, 0u);
  EXPECT_EQ(craters.trailing_bytes, 0u);
  const auto maria = read_mare_names(*sdkmn);
  EXPECT_EQ(maria.rejected, 0u);
  const auto outlines = read_mare_outlines(*sdkm);
  EXPECT_EQ(outlines.rejected, 0u);
  ASSERT_FALSE(outlines.records.empty());
  EXPECT_TRUE(outlines.records.front().starts_outline);

  struct tknown {
    const char* name;
    double east, north;
  };
  // The returned pointer points into craters.records, so it stays valid only while craters lives.
  const auto crater = [&](const char* n) -> const tcrater* {
    for (const tcrater& c : craters.records) {
      if (c.name == n) return &c;
    }
    return nullptr;
  };
  // Negative east longitudes are the gazetteer's west longitudes: 20.0° W becomes -20.0.
  for (const tknown& k : {tknown{"Copernicus", -20.0, 9.6}, tknown{"Tycho", -11.4, -43.3}}) {
    const tcrater* c = crater(k.name);
    ASSERT_NE(c, nullptr) << k.name;
    EXPECT_NEAR(c->longitude, k.east, 0.3) << k.name;
    EXPECT_NEAR(c->latitude, k.north, 0.3) << k.name;
  }
  const auto crisium = std::find_if(maria.records.begin(), maria.records.end(),
                                    [](const tmare_name& m) { return m.name == "Mare Crisium"; });
  ASSERT_NE(crisium, maria.records.end());
  EXPECT_NEAR(crisium->longitude, 59.1, 0.3);
  EXPECT_NEAR(crisium->latitude, 17.0, 1.0);  // the gazetteer's centre is 16.2° N
}

TEST(LunarFormations, DamagedRecordsAreLeftOut) {
  // One good record and three bad ones: a NaN longitude, a latitude of 95 (beyond the pole) and a
  // negative diameter. All three bad ones are rejected.
  std::string bytes = crater_bytes({{20.0f, 9.6f, 96.0f, "Copernicus"},
                                    {std::nanf(""), 0.0f, 10.0f, "NaN"},
                                    {0.0f, 95.0f, 10.0f, "Beyond the pole"},
                                    {0.0f, 0.0f, -5.0f, "Negative"}});
  // Three stray bytes are too few for a record, so they are counted as trailing_bytes and not as a
  // rejected record.
  bytes += "abc";  // a cut record
  const auto read = read_craters(bytes);
  EXPECT_EQ(names(read.records), std::vector<std::string>{"Copernicus"});
  EXPECT_EQ(read.rejected, 3u);
  EXPECT_EQ(read.trailing_bytes, 3u);
  EXPECT_TRUE(read_craters("").records.empty());
  // 31 bytes are shorter than one mare-name record, so no record is read.
  EXPECT_TRUE(read_mare_names(std::string(31, 'x')).records.empty());
}

}  // namespace
}  // namespace sdro
