// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/sky_object_lookup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "astro/angles.h"
#include "catalog/tests/catalog_files.h"
#include "testing/separation.h"
#include "testing/shipped_data.h"
#include "testing/suite_data.h"
#include "testing/temporary_folder.h"

namespace sdro {
namespace {

using testing::separation_arcsec;
using testing::tfolder;

// check_year false and a folder_writable that always returns false make creation compute the
// places of date in memory and write nothing. A failed load returns null, which the callers'
// ASSERT_TRUE(s) catches, and the status is ignored.
std::unique_ptr<tstars> open(const std::filesystem::path& dir, const tzeitort& z, int level) {
  tstars_setup setup;
  setup.data_directory = dir;
  setup.level = level;
  setup.check_year = false;
  setup.folder_writable = [](const std::filesystem::path&) { return false; };
  tstars_status status;
  return tstars::create(setup, z, status);
}

TEST(SkyObjectLookup, StarsZoneStarsAndDeepSkyObjectsByTheirDesignations) {
  tfolder dir("lookup");
  std::string stars;
  // Magnitudes are in hundredths: the second "Sirius" at -146 is brighter than the first at 300,
  // so the lookup must return -1.46. Vega's 3 becomes 0.03.
  for (const auto& [name, magnitude] : {std::pair{"Sirius", 300}, {"Vega", 3}, {"Sirius", -146}}) {
    test::tstar_fields f;
    f.ra = 100.0f;
    f.dec = -16.6f;
    f.name = name;
    f.magnitude = magnitude;
    stars += test::star_record(f);
  }
  dir.write("sterne.dat", stars);
  dir.write("linien.dat", test::line_file(5, 2000));
  // The nebula left at its default name "7000" must be found as "NGC 7000" but not as a bare
  // "7000". "M 42" must be found without its space, as "M42".
  test::tnebula_fields ngc, messier;
  messier.name = "M 42";
  dir.write("nebel_ext.dat", test::nebula_record(ngc) + test::nebula_record(messier));
  // The zone star has 65 tenths, which gives magnitude 6.5. Its name "  123" must answer "SAO
  // 123". No PPM zone file exists, so "PPM 123" finds nothing.
  dir.write("0001+0+1.dat", test::zone_record(3.0f, 4.0f, 65, "  123"));
  const tzeitort z = test::instant(2024, 5, 5, 20.0);
  auto s = open(dir.path(), z, 60);
  ASSERT_TRUE(s);

  struct Case {
    const char* query;
    tsky_object_kind kind;
    const char* name;
    double magnitude;
  };
  const Case cases[] = {
      {"sirius", tsky_object_kind::star, "Sirius", -1.46},  // the brightest of equal names
      {" VEGA ", tsky_object_kind::star, "Vega", 0.03},
      {"M42", tsky_object_kind::deep_sky, "M 42", 8.0},
      {"ngc 7000", tsky_object_kind::deep_sky, "NGC 7000", 8.0},
      {"SAO 123", tsky_object_kind::zone_star, "SAO 123", 6.5},
      {"PPM 123", tsky_object_kind::none, "", 0},  // no PPM files
      {"7000", tsky_object_kind::none, "", 0},
      {"Wega", tsky_object_kind::none, "", 0},
  };
  for (const Case& c : cases) {
    const tsky_object o = find_sky_object(*s, c.query, z, true);
    EXPECT_EQ(o.kind, c.kind) << c.query;
    EXPECT_EQ(o.name, c.name) << c.query;
    EXPECT_NEAR(o.magnitude, c.magnitude, 1e-9) << c.query;
  }
  // The places are those the chart draws: the records of the recompute.
  const tsky_object sirius = find_sky_object(*s, "Sirius", z, true);
  // The index points into stars(), and exact equality shows the lookup hands back the record the
  // recompute pass filled instead of computing a new place.
  const tsternrecord& record = s->stars()[sirius.index];
  EXPECT_EQ(sirius.apparent.ra, record.ra_apparent);
  EXPECT_EQ(sirius.altitude, record.altitude);
  const tsky_object zone = find_sky_object(*s, "SAO 123", z, false);
  // A zone star has no record in stars(), so its altitude is checked against the horizontal place
  // of its apparent place in the container's frame. The comparison is done as a float because that
  // altitude is a float.
  const thorizontal_place h = horizontal_place(zone.apparent, s->horizon());
  EXPECT_FLOAT_EQ(static_cast<float>(zone.altitude), h.altitude);
}

// The shipped star file against PyEphem's own catalogue of bright stars.
TEST(SkyObjectLookup, BrightStarsOfTheShippedFileAgreeWithPyEphem) {
  const auto ref = testing::fixture("bright_stars_pyephem.csv");
  int compared = 0;
  for (std::size_t row = 0; row < ref.size(); ++row) {
    const std::string& name = ref.text(row, "name");
    const std::string& when = ref.text(row, "ut");
    const auto v = [&](const char* column) { return ref.num(row, column); };
    int year, month, day, hour, minute, second;
    std::sscanf(when.c_str(), "%d/%d/%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second);
    // Apparent places go with the apparent sidereal time (the option "uselast").
    tzeitort z = test::instant(year, month, day, hour + minute / 60.0 + second / 3600.0, v("latitude"),
                              -v("east_longitude"), true);
    // Each fixture row has its own instant, so a container is created for every row.
    auto s = open(testing::shipped_data(), z, 60);
    ASSERT_TRUE(s);
    // North-based azimuths match the fixture's az_north_deg column.
    s->set_azimuth_origin(azimutNord);
    const tsky_object o = find_sky_object(*s, name, z, true);
    ASSERT_EQ(o.kind, tsky_object_kind::star) << name;
    // Two catalogues and two reductions: agreement to a second of arc.
    EXPECT_LT(separation_arcsec(o.apparent.ra, o.apparent.dec, v("ra_deg"), v("dec_deg")), 1.5) << name << " " << when;
    EXPECT_NEAR(o.altitude, v("alt_deg"), 1.5 / 3600.0) << name << " " << when;
    // std::remainder wraps the azimuth difference into -180..180, so 359.9999 against 0.0001
    // counts as 0.0002°. Multiplying by cos(altitude) turns it into arc on the sky: at 60°
    // altitude a 3" azimuth difference counts as 1.5".
    EXPECT_LT(std::fabs(std::remainder(o.azimuth - v("az_north_deg"), 360.0)) * std::cos(v("alt_deg") * kDegToRad),
              1.5 / 3600.0)
        << name << " " << when;
    ++compared;
  }
  // The test also fails if the fixture holds fewer than 20 rows.
  EXPECT_GE(compared, 20);
}

}  // namespace
}  // namespace sdro
