// The Earth map: the points below the Sun and the Moon against PyEphem, the
// night side and twilight zones as areas of the map, the mouse position at
// two map sizes, and the drawn map (no night over the day side, no line
// across the map on a small map).
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <string>

#include "astro/constants.h"
#include "astro/derived_fields.h"
#include "astro/instant.h"
#include "astro/language.h"
#include "chart/bodies/body_ephemeris.h"
#include "chart/earth_map_chart.h"
#include "chart/earth_shading.h"
#include "chart/surface/raster_surface.h"
#include "chart/surface/rnd.h"
#include "testing/suite_data.h"

namespace sdro {
namespace {

/// The instant of "YYYY-MM-DDTHH:MM:SS" (UT) at Greenwich with its derived fields.
tzeitort at_greenwich(const std::string& iso) {
  tzeitort z;
  z.year = std::stoi(iso.substr(0, 4));
  z.month = std::stoi(iso.substr(5, 2));
  z.day = std::stoi(iso.substr(8, 2));
  z.local_time = std::stoi(iso.substr(11, 2)) + std::stoi(iso.substr(14, 2)) / 60.0 + std::stoi(iso.substr(17, 2)) / 3600.0;
  z.zone = 0;
  z.daylight_saving = 0;
  z.longitude = 0.0;
  z.latitude = 0.0;
  instant_from_civil(z);
  z.t = dynamical_centuries(z.mjd, z.delta_t);
  update_derived_fields(z, true);
  return z;
}

double longitude_difference(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d < -180.0) d += 360.0;
  return d;
}

/// Area of a closed polygon (shoelace), map degrees squared.
double polygon_area(const std::vector<tmap_xy>& p) {
  double a = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const tmap_xy& u = p[i];
    const tmap_xy& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return std::abs(a) / 2.0;
}

double cap_area(const tmap_cap& cap) {
  double a = 0.0;
  for (const auto& area : cap.areas) a += polygon_area(area);
  return a;
}

/// Whether a map point lies inside any area of the cap (even-odd rule).
bool inside(const tmap_cap& cap, tmap_xy q) {
  bool in = false;
  for (const auto& p : cap.areas) {
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
      if ((p[i].y > q.y) != (p[j].y > q.y) &&
          q.x < (p[j].x - p[i].x) * (q.y - p[i].y) / (p[j].y - p[i].y) + p[i].x) {
        in = !in;
      }
    }
  }
  return in;
}

TEST(EarthMap, SubpointsOfSunAndMoonAgreeWithPyEphem) {
  const auto ref = testing::fixture("subpoints_pyephem.csv");
  ASSERT_GT(ref.size(), 5u);
  for (std::size_t i = 0; i < ref.size(); ++i) {
    const std::string when = ref.text(i, "utc");
    SCOPED_TRACE(when);
    const tzeitort z = at_greenwich(when);
    const tbody_drawing_table bodies = compute_bodies(z, ttheoriewahl{}, true);
    const tmap_point sun = subpoint(z, bodies[sonne].geo_ra, bodies[sonne].geo_dec);
    const tmap_point moon = subpoint(z, bodies[mond].geo_ra, bodies[mond].geo_dec);
    // 0.01° is 1.1 km on the ground, well below a pixel of any map.
    EXPECT_NEAR(sun.latitude, ref.num(i, "sun_lat"), 0.01);
    EXPECT_NEAR(longitude_difference(sun.east_longitude, ref.num(i, "sun_lon_east")), 0.0, 0.01);
    EXPECT_NEAR(moon.latitude, ref.num(i, "moon_lat"), 0.02);
    EXPECT_NEAR(longitude_difference(moon.east_longitude, ref.num(i, "moon_lon_east")), 0.0, 0.02);
  }
}

TEST(EarthMap, SubpointLongitudeIsEastOfGreenwichForAnEarlierHourAngle) {
  tzeitort z;
  z.longitude = -9.5;  // Kassel, west positive
  z.sidereal_time = 2.0;
  // Local hour angle 30° − 40° = −10°: the body culminates 10° east of the place.
  const tmap_point p = subpoint(z, 40.0, 12.0);
  EXPECT_NEAR(p.east_longitude, 19.5, 1e-9);
  EXPECT_NEAR(p.latitude, 12.0, 1e-12);
}

TEST(EarthMap, NightSideContainsTheAntisolarPointAndNeverTheSubsolarPoint) {
  struct tcase {
    tmap_point sun;
  } cases[] = {{{0.0, 0.0}},    {{23.44, 54.3}},  {{-23.44, -120.0}}, {{20.0, 179.9}},
               {{-5.0, -179.5}}, {{0.001, 90.0}}, {{-0.001, 180.0}},  {{12.0, -45.0}}};
  for (const tcase& c : cases) {
    SCOPED_TRACE(std::to_string(c.sun.latitude) + " " + std::to_string(c.sun.east_longitude));
    const tmap_cap night = night_cap(c.sun);
    // The antisolar point, kept off the map's edge where it would touch the border.
    const double anti_lon = c.sun.east_longitude > 0 ? c.sun.east_longitude - 180.0 : c.sun.east_longitude + 180.0;
    const tmap_point anti{-c.sun.latitude, std::clamp(anti_lon, -179.5, 179.5)};
    // Half the sphere is dark, but the map stretches the poles: compare with
    // the night points of a fine grid instead.
    int dark = 0, grid = 0, wrong = 0;
    for (double lat = -89.0; lat < 90.0; lat += 2.0) {
      for (double lon = -179.0; lon < 180.0; lon += 2.0) {
        const tmap_point p{lat, lon};
        const bool night_here = in_night(c.sun, p);
        const bool in_area = inside(night, map_xy(p));
        ++grid;
        dark += night_here;
        // Points close to the terminator may fall either side of its sampled curve.
        const double s = std::sin(lat * kDegToRad) * std::sin(c.sun.latitude * kDegToRad) +
                         std::cos(lat * kDegToRad) * std::cos(c.sun.latitude * kDegToRad) *
                             std::cos((lon - c.sun.east_longitude) * kDegToRad);
        if (std::abs(s) > 0.003 && night_here != in_area) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_NEAR(cap_area(night), 64800.0 * dark / grid, 64800.0 * 0.003);
    EXPECT_TRUE(inside(night, map_xy(anti)));
    EXPECT_FALSE(inside(night, map_xy(c.sun)));
  }
}

TEST(EarthMap, AtTheEquinoxTheTerminatorRunsFromPoleToPoleAndHalfTheMapIsDark) {
  for (const double lon : {0.0, 37.0, -100.0, 180.0}) {
    const tmap_cap night = night_cap({0.0, lon});
    // One square degree: a strip of 1/360° along the two meridians.
    EXPECT_NEAR(cap_area(night), 360.0 * 180.0 / 2.0, 1.0);
    // The outline is two meridians 90° from the Sun, each from pole to pole.
    double lowest = 180.0, highest = 0.0;
    for (const auto& line : night.outlines) {
      for (const tmap_xy& p : line) {
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
        const double from_sun = std::abs(longitude_difference(p.x - 180.0, lon));
        EXPECT_NEAR(from_sun, 90.0, 0.3);
      }
    }
    EXPECT_NEAR(lowest, 0.0, 1e-6);
    EXPECT_NEAR(highest, 180.0, 1e-6);
  }
}

TEST(EarthMap, TheNightSideClosesOverThePoleTheSunDoesNotSee) {
  // Declination +20°: the south polar region is dark, the north polar one is not.
  const tmap_cap summer = night_cap({20.0, 10.0});
  const tmap_cap winter = night_cap({-20.0, 10.0});
  for (double lon = -179.0; lon < 180.0; lon += 7.0) {
    EXPECT_TRUE(inside(summer, map_xy({-80.0, lon})));
    EXPECT_FALSE(inside(summer, map_xy({80.0, lon})));
    EXPECT_TRUE(inside(winter, map_xy({80.0, lon})));
    EXPECT_FALSE(inside(winter, map_xy({-80.0, lon})));
  }
}

TEST(EarthMap, TwilightZonesNestInsideEachOther) {
  const tmap_point sun{5.0, 100.0};  // |δ| < 18°: the deep zones hold no pole
  double previous = cap_area(night_cap(sun));
  for (const double depth : kTwilightDepths) {
    const tmap_cap zone = night_cap(sun, depth);
    const double area = cap_area(zone);
    EXPECT_LT(area, previous);
    previous = area;
    // Every sampled edge point has the Sun `depth` below the horizon.
    for (const auto& line : zone.outlines) {
      for (const tmap_xy& p : line) {
        const double lat = 90.0 - p.y, lon = p.x - 180.0;
        const double s = std::sin(lat * kDegToRad) * std::sin(sun.latitude * kDegToRad) +
                         std::cos(lat * kDegToRad) * std::cos(sun.latitude * kDegToRad) *
                             std::cos((lon - sun.east_longitude) * kDegToRad);
        EXPECT_NEAR(std::asin(s) * kRadToDeg, -depth, 0.01);
      }
    }
  }
}

TEST(EarthMap, MousePositionUsesTheMapScaleAtEverySize) {
  struct tcase {
    int d;
    double x, y;
    double lat, east_lon;
  } cases[] = {
      {720, 0.0, 0.0, 90.0, -180.0},     {720, 360.0, 180.0, 0.0, 0.0},
      {720, 720.0, 360.0, -90.0, 180.0}, {720, 379.0, 77.4, 51.3, 9.5},
      {300, 150.0, 75.0, 0.0, 0.0},      {300, 157.9167, 32.25, 51.3, 9.5},
      {300, 0.0, 150.0, -90.0, -180.0},
  };
  for (const tcase& c : cases) {
    const auto p = earth_map_place_at(c.x, c.y, c.d);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->latitude, c.lat, 1e-3);
    EXPECT_NEAR(p->east_longitude, c.east_lon, 1e-3);
  }
  EXPECT_FALSE(earth_map_place_at(100.0, 151.0, 300));  // below the map
  EXPECT_FALSE(earth_map_place_at(100.0, 361.0, 720));
  set_current_language(tlanguage::german);
  EXPECT_EQ(earth_map_pointer_text(379.0, 77.4, 720), "Lg: -9,5°  Br: 51,3°");
  set_current_language(tlanguage::english);
  EXPECT_EQ(earth_map_pointer_text(157.9167, 32.25, 300), "Lg: -9,5°  Alt: 51,3°");
  EXPECT_EQ(earth_map_pointer_text(10.0, 200.0, 300), "");
  set_current_language(tlanguage::german);
}

/// The map drawn onto a bitmap with a night style.
QImage drawn(int d, tTagnacht style, const tmap_point& sun) {
  static tconfig_members k;
  k.tagnacht = style;
  k.erdkartengradnetz = 0;
  static const tdrawing_tools tools = build_tools(k.farben, k.milchstrassebreite, false);
  QImage image(d + 22, d + 22, QImage::Format_RGB32);
  traster_surface s(image);
  tearth_map_scene scene;
  scene.d = d;
  scene.k = &k;
  scene.tools = &tools;
  scene.sun = sun;
  scene.moon_valid = false;
  draw_earth_background(s, scene, QImage(), true);
  return image;
}

TEST(EarthMap, DrawnNightMatchesTheSunAtSmallAndLargeSizes) {
  const tconfig_members defaults;
  const tcolour sea = build_tools(defaults.farben, defaults.milchstrassebreite, false).earth_map.colour;
  for (const int d : {120, 200, 720}) {
    for (const tTagnacht style : {solid, crosshair, line}) {
      for (const tmap_point sun : {tmap_point{0.0, 0.0}, tmap_point{23.4, 170.0}, tmap_point{-15.0, -178.0}}) {
        SCOPED_TRACE(std::to_string(d) + " style " + std::to_string(style) + " sun " +
                     std::to_string(sun.east_longitude));
        const QImage image = drawn(d, style, sun);
        const double k = d / 360.0;
        int wrong_day = 0, lines_across = 0;
        for (int y = 3; y < rnd(180 * k) - 3; ++y) {
          int changes = 0;
          for (int x = 3; x < rnd(360 * k) - 3; ++x) {
            const tmap_point p{90.0 - y / k, x / k - 180.0};
            const bool sea_here = tcolour::from_rgb32(image.pixel(x, y)) == sea;
            const bool sea_left = tcolour::from_rgb32(image.pixel(x - 1, y)) == sea;
            changes += sea_here != sea_left;
            // Two pixels from the terminator the day side is untouched.
            const double s = std::sin(p.latitude * kDegToRad) * std::sin(sun.latitude * kDegToRad) +
                             std::cos(p.latitude * kDegToRad) * std::cos(sun.latitude * kDegToRad) *
                                 std::cos((p.east_longitude - sun.east_longitude) * kDegToRad);
            if (s > std::sin(2.5 / k * kDegToRad) && !sea_here) ++wrong_day;
          }
          // A terminator crosses a row at most twice (each crossing a few pixels wide
          // with the line style); a line from edge to edge would change it on every pixel.
          if (style != crosshair && changes > 8) ++lines_across;
        }
        EXPECT_EQ(wrong_day, 0);
        EXPECT_EQ(lines_across, 0);
      }
    }
  }
}

TEST(EarthMap, SatellitePointsSizedByHeightAndColouredByLight) {
  tconfig_members k;
  k.tagnacht = nicht;
  const tdrawing_tools tools = build_tools(k.farben, k.milchstrassebreite, false);
  std::vector<tsatellite_record> sats(3);
  sats[0] = {true, true};    // low and sunlit: radius 4
  sats[0].latitude = 51.0;
  sats[0].longitude = -10.0;  // west positive: 10° E
  sats[0].height = 420.0;
  sats[1] = {true, false};   // geostationary and eclipsed: radius 1
  sats[1].latitude = 0.0;
  sats[1].longitude = 75.0;
  sats[1].height = 35786.0;
  sats[2].latitude = -30.0;  // not valid: not drawn
  sats[2].longitude = 0.0;
  sats[2].height = 500.0;
  QImage image(742, 742, QImage::Format_RGB32);
  traster_surface s(image);
  tearth_map_scene scene;
  scene.d = 720;
  scene.k = &k;
  scene.tools = &tools;
  scene.satellites = &sats;
  draw_earth_background(s, scene, QImage(), false);
  draw_satellite_points(s, scene);
  const auto colour = [&](int x, int y) { return tcolour::from_rgb32(image.pixel(x, y)); };
  // 10° E, 51° N at 2 px/°: (380, 78); a disc of radius 4 in its black rim.
  EXPECT_EQ(colour(380, 78), tools.satellite_lit.colour);
  EXPECT_EQ(colour(382, 78), tools.satellite_lit.colour);
  EXPECT_EQ(colour(383, 78), farbe::schwarz);
  EXPECT_NE(colour(386, 78), tools.satellite_lit.colour);
  EXPECT_EQ(colour(210, 180), tools.satellite_shadow.colour);  // 75° W on the equator
  EXPECT_NE(colour(360, 240), tools.satellite_lit.colour);
  EXPECT_NE(colour(360, 240), tools.satellite_shadow.colour);
}

TEST(EarthMap, HitTestPrefersNearSatellitesThenSunAndMoon) {
  tconfig_members k;
  const tdrawing_tools tools = build_tools(k.farben, k.milchstrassebreite, false);
  std::vector<tsatellite_record> sats(2);
  sats[0].valid = sats[1].valid = true;
  sats[0].latitude = 10.0;
  sats[0].longitude = -20.0;  // 20° E: pixel (400, 160) at 2 px/°
  sats[1].latitude = 10.0;
  sats[1].longitude = -22.5;  // 22.5° E: (405, 160)
  tearth_map_scene scene;
  scene.d = 720;
  scene.k = &k;
  scene.tools = &tools;
  scene.sun = {10.0, 21.0};  // drawn at (401, 159)
  scene.moon = {-40.0, -100.0};
  scene.satellites = &sats;
  using tkind = tearth_map_hit::tkind;
  struct tcase {
    int x, y;
    tkind kind;
    std::size_t satellite;
  } cases[] = {
      {400, 160, tkind::satellite, 0},  // satellite 0 under the pointer, the Sun 1 px away
      {405, 161, tkind::satellite, 1},
      {401, 157, tkind::sun, 0},        // the Sun within 3 before satellite 0 within 6
      {398, 164, tkind::satellite, 0},  // satellite 0 within 6, the Sun not within 5
      {159, 259, tkind::moon, 0},       // the Moon's point at (159, 259)
      {163, 262, tkind::moon, 0},       // within 5
      {164, 259, tkind::none, 0},       // the boxes are open
  };
  for (const tcase& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    const tearth_map_hit h = earth_map_hit(scene, c.x, c.y);
    EXPECT_EQ(h.kind, c.kind);
    if (c.kind == tkind::satellite) {
      EXPECT_EQ(h.satellite, c.satellite);
    }
  }
}

}  // namespace
}  // namespace sdro
