// An engine with the catalogue and sky chart components (and, when asked,
// the bodies) over a copy of the shipped catalogue files, a fixed clock (in
// the year of the files' cached places, so nothing is rewritten) and a
// scripted message service, shared by the tests of a suite
// (sky_engine_fixture.h) or by a benchmark: loading the catalogues takes a
// moment. Set SDRO_CHART_PNG to a folder to keep the charts the tests draw
// as PNG files for looking at them, and SDRO_CHART_DATA to take the files
// from another data folder (one with the zone catalogues).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/components/bodies_component.h"
#include "engine/components/grids_component.h"
#include "engine/components/local_horizon_component.h"
#include "engine/components/satellites_component.h"
#include "engine/components/sky_chart_component.h"
#include "engine/components/small_bodies_component.h"
#include "engine/components/stars_component.h"
#include "engine/components/tracking_component.h"
#include "engine/engine.h"
#include "testing/shipped_data.h"
#include "testing/temporary_folder.h"

namespace sdro::testing {

struct tsky_place {
  double latitude;       ///< degrees north
  double east_longitude; ///< degrees east
  int zone;              ///< hours east
  const char* name;
};
inline constexpr tsky_place kKassel{51.32, 9.50, 1, "Kassel"};
inline constexpr tsky_place kSydney{-33.87, 151.21, 10, "Sydney"};

/// What the engine holds besides the catalogues and the sky charts.
struct tsky_engine_setup {
  bool bodies = false;                        ///< the bodies and satellites components: Sun, Moon, planets, satellites, tracks
  tzone_files zones = tzone_files::linked;    ///< the zone catalogues of the data folder
  bool grids = false;                         ///< the coordinate grids and the local horizon
};
inline constexpr tsky_engine_setup kWithBodies{true, tzone_files::left_out};

class SkyEngine {
 public:
  /// `settings`: the text of the settings file the engine starts with.
  explicit SkyEngine(tsky_engine_setup setup = {}, std::string_view settings = {}) {
    if (!settings.empty()) folder_.write("sdro32.ini", settings);
    const std::filesystem::path data = folder_ / "data";
    const char* from = std::getenv("SDRO_CHART_DATA");
    copy_catalogues(data, setup.zones, from ? std::filesystem::path(from) : shipped_data());
    engine_ = std::make_unique<tengine>(messages_, std::make_unique<tfixed_clock>(tclock_reading{15, 1, 2000, 22.0}));
    add_stars_component(*engine_);
    add_sky_chart_component(*engine_);
    if (setup.grids) {
      add_grids_component(*engine_);
      add_local_horizon_component(*engine_);
    }
    if (setup.bodies) {
      add_bodies_component(*engine_);
      add_small_bodies_component(*engine_);
      add_tracking_component(*engine_);
      add_satellites_component(*engine_);
    }
    tstart_options o;
    o.program = folder_ / "sdro";
    o.settings_file = folder_ / "sdro32.ini";
    o.data_directory = data;
    o.start_directory = folder_.path();
    o.screen_width = 1280;
    o.interactive = false;
    ok_ = engine_->initialisieren(o);
    engine_->first_show();
  }

  bool ok() const { return ok_; }
  tengine& engine() { return *engine_; }
  tconfig_members& k() { return engine_->config(); }
  tsky_chart_component& chart() { return *sky_chart(*engine_); }
  tstars* catalogue() { return tsky_chart_component::catalogue(*engine_); }
  /// With the bodies component only.
  tbodies_component& bodies() { return *bodies_component(*engine_); }
  tsmall_bodies_component& small_bodies() { return *small_bodies_component(*engine_); }
  tscripted_messages& messages() { return messages_; }

  /// The instant (local civil time of the place's zone) and place.
  void set(const tsky_place& p, int year, int month, int day, double hours) {
    engine_->zeitort().place_name = p.name;
    set_instant(p.latitude, p.east_longitude, p.zone, year, month, day, hours);
  }
  /// UT instant at a place (degrees north, degrees east), computed at once.
  void set_utc(int year, int month, int day, double hours, double latitude = 51.32, double east = 9.50) {
    set_instant(latitude, east, 0, year, month, day, hours);
    engine_->flags().positionenneu = true;
    engine_->aktualisieren();
    engine_->karteZeichnen();
  }
  /// A zoom chart of radius ρ centred on a body of the current instant.
  void zoom_on(int body, double radius) {
    const tbody_drawing_data& d = bodies().bodies()[body];
    k().kartenart = 204;
    k().kartenunterart = 0;
    k().zoomkarte = {d.ra, d.dec, radius};
  }
  /// Recomputes and draws the current state; keeps a PNG when asked to.
  const QImage& draw(const std::string& png_name = {}) {
    engine_->flags().positionenneu = true;
    engine_->flags().bildneu = true;
    engine_->zyklus();
    const int d = engine_->config().kartengroesse;
    if (wants_png(png_name)) save_png(engine_->bitmap().copy(0, 0, d, d), png_name);
    return engine_->bitmap();
  }
  /// Keeps the square of half-width `half` around (x, y), magnified, as a
  /// PNG when SDRO_CHART_PNG is set.
  void keep_detail(const std::string& png_name, int x, int y, int half, int magnify) {
    if (!wants_png(png_name)) return;
    const QImage part = engine_->bitmap().copy(x - half, y - half, 2 * half, 2 * half);
    save_png(part.scaled(2 * half * magnify, 2 * half * magnify, Qt::IgnoreAspectRatio, Qt::FastTransformation),
             png_name);
  }

 private:
  void set_instant(double latitude, double east, int zone, int year, int month, int day, double hours) {
    tzeitort& z = engine_->zeitort();
    z.latitude = latitude;
    z.longitude = -east;
    z.zone = zone;
    z.additional_minutes = 0;
    z.daylight_saving = 0;
    z.year = year;
    z.month = month;
    z.day = day;
    z.local_time = hours;
    engine_->complete_instant();
  }
  static bool wants_png(const std::string& name) { return !name.empty() && std::getenv("SDRO_CHART_PNG"); }
  static void save_png(const QImage& image, const std::string& name) {
    image.save(QString::fromStdString(std::string(std::getenv("SDRO_CHART_PNG")) + "/" + name + ".png"));
  }

  tfolder folder_{"sky_engine"};  // first in, last out: the engine goes before its files
  tscripted_messages messages_;
  std::unique_ptr<tengine> engine_;
  bool ok_ = false;
};

}  // namespace sdro::testing
