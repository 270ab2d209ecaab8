// The rows of the command-line ephemeris: topocentric places and horizontal
// coordinates against PyEphem (three places, 1950-2050), the row status, and
// the CSV text.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "astro/angles.h"
#include "astro/bodies.h"
#include "ephem/ephemeris_row.h"
#include "testing/separation.h"
#include "testing/suite_data.h"
#include "ephem/theory_libraries.h"

namespace sdro {
namespace {

using testing::separation_arcsec;

// Compares each fixture row's topocentric α, δ and horizontal place with PyEphem, keeping the
// worst separation per body for the printout; the 2.5" limit assumes VSOP87 D and the lunar
// library are actually in use.
TEST(EphemerisRow, TopocentricAndHorizontalAgreeWithPyEphem) {
  const tlibraryusability u = identify_theory_libraries();
  ttheoriewahl request;
  request.planet_theory = theorie_vsop87d;
  request.lunar_library = 1;
  // accepted_theory can hand back a different selection than requested, so the check below skips
  // the test unless both the planet theory and the lunar library survived.
  const ttheoriewahl sel = accepted_theory(request, u);
  if (sel.planet_theory != theorie_vsop87d || !lunar_library_in_effect(sel, u))
    GTEST_SKIP() << "theory libraries are placeholders";
  const std::map<std::string, tkoerper> bodies = {
      {"sun", sonne},     {"moon", mond},       {"mercury", merkur}, {"venus", venus},
      {"mars", mars},     {"jupiter", jupiter}, {"saturn", saturn},  {"uranus", uranus},
      {"neptune", neptun}, {"pluto", pluto}};
  const auto ref = testing::fixture("topocentric_pyephem.csv");
  std::map<std::string, double> worst_place, worst_horizon;
  for (std::size_t i = 0; i < ref.size(); ++i) {
    const std::string name = ref.text(i, "body");
    tephemerisplace place;
    place.latitude = ref.num(i, "lat");
    // The fixture gives east longitude and the place takes west longitude, so the sign flips: 10°
    // E becomes −10.
    place.west_longitude = -ref.num(i, "lon_east");
    place.height = ref.num(i, "height");
    const tephemerisrow r =
        ephemeris_row(bodies.at(name), sel, ref.num(i, "jd_ut"), ref.num(i, "delta_t"), place);
    // ASSERT rather than EXPECT, because a row without status ok or without a place has no
    // topocentric fields to compare.
    ASSERT_EQ(r.status, tephemerisstatus::ok) << name;
    ASSERT_TRUE(r.has_place);
    const double d = separation_arcsec(r.ra_topo, r.dec_topo, ref.num(i, "ra_topo"), ref.num(i, "dec_topo"));
    // Azimuth and altitude go in where α and δ would, so the result is the angle between the two
    // directions on the sky, not a raw azimuth difference.
    const double h = separation_arcsec(r.azimuth_north, r.altitude, ref.num(i, "az"), ref.num(i, "alt"));
    worst_place[name] = std::max(worst_place[name], d);
    worst_horizon[name] = std::max(worst_horizon[name], h);
    // The limit is PyEphem's: its truncated VSOP87 is good to about 2"
    // (Mars 2.1" here), while our VSOP87 D places are within 0.2" of full
    // VSOP87 with ERFA's reductions (library_accuracy_test); its observer
    // model agrees with ours far below that.
    const double limit = 2.5;
    EXPECT_LT(d, limit) << name << " row " << i;
    // The horizontal limit is one arcsecond wider than the place limit, 3.5".
    EXPECT_LT(h, limit + 1.0) << name << " row " << i;
    EXPECT_GE(r.azimuth_north, 0.0);
    EXPECT_LT(r.azimuth_north, 360.0);
    // The refracted altitude must never lie below the geometric one.
    EXPECT_GE(r.altitude_refracted, r.altitude);
  }
  for (const auto& [name, w] : worst_place)
    std::printf("%-8s topocentric %.2f\"  horizontal %.2f\"\n", name.c_str(), w, worst_horizon[name]);
}

TEST(EphemerisRow, StatusOfRowsThatHaveNoNumbers) {
  const ttheoriewahl own;
  // Pluto only for −1.1 < T < 1, as on the chart: 1889 and 2101 are out.
  EXPECT_EQ(ephemeris_row(pluto, own, 2411003.5, 0.0, std::nullopt).status,
            tephemerisstatus::pluto_out_of_range);
  EXPECT_EQ(ephemeris_row(pluto, own, 2488800.5, 0.0, std::nullopt).status,
            tephemerisstatus::pluto_out_of_range);
  EXPECT_EQ(ephemeris_row(pluto, own, 2451545.0, 64.0, std::nullopt).status, tephemerisstatus::ok);
  // Body numbers past the last body and below zero are both reported as body_unknown rather than
  // computed.
  EXPECT_EQ(ephemeris_row(static_cast<tkoerper>(10), own, 2451545.0, 64.0, std::nullopt).status,
            tephemerisstatus::body_unknown);
  EXPECT_EQ(ephemeris_row(static_cast<tkoerper>(-1), own, 2451545.0, 64.0, std::nullopt).status,
            tephemerisstatus::body_unknown);
  // TT = UT + ΔT; only the Moon has kilometres.
  const tephemerisrow m = ephemeris_row(mond, own, 2451545.0, 64.0, std::nullopt);
  // ΔT = 64 s adds 64 / 86400 ≈ 0.000740741 days to the UT Julian date.
  EXPECT_DOUBLE_EQ(m.jd_tt, 2451545.0 + 64.0 / 86400.0);
  EXPECT_NEAR(m.distance_km, m.distance_au * 149597870.7, 1e-6);
  EXPECT_GT(m.distance_km, 356000.0);
  EXPECT_LT(m.distance_km, 407000.0);
  // With std::nullopt as the observer, no topocentric or horizontal place is filled in.
  EXPECT_FALSE(m.has_place);
  // Mars keeps distance_km at 0, which the CSV line below writes as an empty field.
  EXPECT_EQ(ephemeris_row(mars, own, 2451545.0, 64.0, std::nullopt).distance_km, 0.0);
}

TEST(EphemerisRow, CsvTextAndIsoInstants) {
  EXPECT_EQ(ephemeris_csv_header(false),
            "ut_iso,jd_ut,tt_iso,jd_tt,ra_deg,dec_deg,dist_au,dist_km,lon_deg,lat_deg");
  EXPECT_EQ(ephemeris_csv_header(true),
            "ut_iso,jd_ut,tt_iso,jd_tt,ra_deg,dec_deg,dist_au,dist_km,lon_deg,lat_deg,"
            "ra_topo_deg,dec_topo_deg,alt_deg,alt_refr_deg,az_north_deg");
  // Instants: J2000.0, a half millisecond before midnight carried into the
  // next day, the Julian calendar, and years outside 0..9999 with a sign.
  EXPECT_EQ(iso_from_jd(2451545.0), "2000-01-01T12:00:00.000");
  // Milliseconds are rounded with a carry: 0.4 ms before midnight becomes the next day's
  // 00:00:00.000, and 0.6 ms before stays at 23:59:59.999.
  EXPECT_EQ(iso_from_jd(2451544.5 - 0.0004 / 86400.0), "2000-01-01T00:00:00.000");
  EXPECT_EQ(iso_from_jd(2451544.5 - 0.0006 / 86400.0), "1999-12-31T23:59:59.999");
  // Dates from JD 2299160.5 on are Gregorian, and the day before prints as 4 October, so ten
  // calendar days vanish at the switch.
  EXPECT_EQ(iso_from_jd(2299160.5), "1582-10-15T00:00:00.000");
  EXPECT_EQ(iso_from_jd(2299159.5), "1582-10-04T00:00:00.000");
  EXPECT_EQ(iso_from_jd(1684900.5), "-0099-01-03T00:00:00.000");  // Julian calendar
  EXPECT_EQ(iso_from_jd(5373484.5), "+10000-01-01T00:00:00.000");

  tephemerisrow r;
  r.body = mars;
  r.jd_ut = 2460000.5;
  // 69.184 s is 0.000800741 days, giving 2460000.50080074 with eight decimals and 00:01:09.184 in
  // the TT instant.
  r.jd_tt = 2460000.5 + 69.184 / 86400.0;
  r.ra = 1.5;
  r.dec = -2.25;
  r.distance_au = 1.23456789012;
  r.lon = 359.9999999;
  r.lat = 0.5;
  EXPECT_EQ(ephemeris_csv_line(r),
            "2023-02-25T00:00:00.000,2460000.50000000,2023-02-25T00:01:09.184,2460000.50080074,"
            "1.5000000,-2.2500000,1.2345678901,,359.9999999,0.5000000");
  r.body = mond;
  r.distance_km = 384400.0004;
  r.has_place = true;
  r.ra_topo = 10.0;
  r.altitude = -0.5;
  r.altitude_refracted = 0.1;
  r.azimuth_north = 270.0;
  // The Moon's kilometres get three decimals (384400.0004 → 384400.000), and has_place appends the
  // five topocentric columns, with dec_topo still at its default 0.
  EXPECT_EQ(ephemeris_csv_line(r),
            "2023-02-25T00:00:00.000,2460000.50000000,2023-02-25T00:01:09.184,2460000.50080074,"
            "1.5000000,-2.2500000,1.2345678901,384400.000,359.9999999,0.5000000,"
            "10.0000000,0.0000000,-0.5000000,0.1000000,270.0000000");
}

}  // namespace
}  // namespace sdro
