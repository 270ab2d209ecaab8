// The Earth map (--chart 220) and the solar-eclipse map (--chart 214) drawn
// by the program with the shipped map files.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <string>

#include "cli/tests/program_test.h"
#include "state/config_file.h"

namespace sdro {
namespace {

using testing::tprogram_run;

class EarthMapRender : public testing::ProgramTest {
 protected:
  /// A configuration at Kassel (zone 1) with the Earth map's settings.
  std::string kassel_config(tTagnacht night, int grid, int filter) {
    tconfig_members k;
    k.zeitort.place_name = "Kassel";
    k.zeitort.latitude = 51.3167;
    k.zeitort.longitude = -9.5;
    k.zeitort.zone = 1;
    k.tagnacht = night;
    k.erdkartengradnetz = static_cast<std::uint8_t>(grid);
    k.finsternisauswahl = static_cast<std::uint8_t>(filter);
    tscripted_messages quiet;
    const std::string name = "kassel" + std::to_string(night) + std::to_string(grid) + std::to_string(filter) + ".kcf";
    EXPECT_TRUE(write_config_file(dir / name, encode_record(k), quiet));
    return name;
  }

  QImage render(const std::string& arguments) {
    const auto png = dir / "map.png";
    const tprogram_run r = run("--render '" + png.string() + "' --size 720 " + arguments + shipped());
    EXPECT_EQ(r.code, 0) << r.err;
    return QImage(QString::fromStdString(png.string()));
  }
};

/// The pixel of a place on a map of 2 pixels per degree.
QRgb at(const QImage& image, double latitude, double east_longitude) {
  return image.pixel(static_cast<int>(std::lround((east_longitude + 180.0) * 2.0)),
                     static_cast<int>(std::lround((90.0 - latitude) * 2.0)));
}

/// Whether a pixel of this colour lies within `radius` pixels of a place.
bool colour_near(const QImage& image, double latitude, double east_longitude, QRgb colour, int radius) {
  const int x0 = static_cast<int>(std::lround((east_longitude + 180.0) * 2.0));
  const int y0 = static_cast<int>(std::lround((90.0 - latitude) * 2.0));
  for (int y = y0 - radius; y <= y0 + radius; ++y) {
    for (int x = x0 - radius; x <= x0 + radius; ++x) {
      if (image.valid(x, y) && image.pixel(x, y) == colour) return true;
    }
  }
  return false;
}

TEST_F(EarthMapRender, NightAndDayAtTheJuneSolstice) {
  const QImage image = render("--chart 220 --date 2026-06-21T08:24Z --config " + kassel_config(solid, 2, 0));
  ASSERT_FALSE(image.isNull());
  const QRgb sea = qRgb(0, 0, 255), night = qRgb(64, 0, 0);
  // The Sun stands over 23.4° N, 54.3° E: the Arctic is in daylight all round,
  // the Antarctic in night, the antisolar point deep in the night.
  for (double lon = -170.0; lon < 180.0; lon += 20.0) {
    EXPECT_EQ(at(image, 85.0, lon), sea) << lon;
    EXPECT_EQ(at(image, -85.0, lon), night) << lon;
  }
  EXPECT_EQ(at(image, -23.4, -125.7), night);
  EXPECT_EQ(at(image, 0.0, 54.3), sea);
  // Between the terminator and night lie the twilight zones in between colours.
  const QRgb twilight = at(image, -23.4 + 0.0, 54.3 + 93.0);  // 3° beyond the terminator on the equator side
  EXPECT_NE(twilight, sea);
  EXPECT_NE(twilight, night);
}

TEST_F(EarthMapRender, CentralLineOfTheTotalEclipseOf2026August12) {
  const QImage image = render("--chart 214 --date 2026-08-10T00:00Z --config " + kassel_config(line, 0, 0));
  ASSERT_FALSE(image.isNull());
  // A total eclipse draws its line in (128, 0, 0), 3 pixels wide; published
  // points of the central line: greatest eclipse at 65.2° N, 25.2° W, and
  // the track over northern Spain at 41.6° N, 4.7° W (NASA's eclipse pages).
  const QRgb line_colour = qRgb(128, 0, 0);
  EXPECT_TRUE(colour_near(image, 65.2, -25.2, line_colour, 3));
  EXPECT_TRUE(colour_near(image, 41.6, -4.7, line_colour, 3));
  // Nowhere near the South Pole: no moment of the track stands in for another.
  for (double lon = -180.0; lon < 180.0; lon += 2.0) EXPECT_FALSE(colour_near(image, -88.0, lon, line_colour, 3));
}

}  // namespace
}  // namespace sdro
