// The key table of the settings file and its readers: defaults, reading with
// the range checks, writing at each moment and the listing of the keys all
// walk the same table (`describe_settings`), so every key is spelled once.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/settings.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "astro/file_io.h"
#include "places/entry_checks.h"

namespace sdro {
namespace {

constexpr std::string_view kSettings = "Settings", kFiles = "Files", kWindow = "Window",
                           kPanels = "Panels", kHome = "Home", kDaten = "Daten";
constexpr int kWindowLimit = 100000;   // pixels, either way
constexpr int kMinWindowSide = 100;    // pixels

// --- the key table ------------------------------------------------------------
//
// One row per key, in the order the keys are written (a key new to a file
// goes to the end of its section, so this order is the order of a fresh
// file). A visitor V offers flag, integer, choice, number and text; each takes
// the section, the key, the member, its default, (but flag and text) the
// inclusive range, and the tsetting_moment bits of when it is written. The
// defaults of the home place are those of the start-up place `here`.

template <class S, class V>
void describe_settings(S& s, const thome_place& here, V& v) {
  v.integer(kWindow, "x", s.x, 0, -kWindowLimit, kWindowLimit, written_unmaximised);
  v.integer(kWindow, "y", s.y, 0, -kWindowLimit, kWindowLimit, written_unmaximised);
  v.integer(kWindow, "w", s.w, 600, kMinWindowSide, kWindowLimit, written_unmaximised);
  v.integer(kWindow, "h", s.h, 400, kMinWindowSide, kWindowLimit, written_unmaximised);
  v.integer(kSettings, "TurnMaps", s.turn_maps, 15, 1, 180, written_at_end);
  v.flag(kSettings, "FirstRun", s.first_run, true, written_after_question);
  v.choice(kSettings, "Language", s.language, english, german, english,
           written_at_end | written_after_question);
  v.integer(kSettings, "Level", s.level, 60, 50, 200, written_at_end);
  v.choice(kSettings, "PrintMode", s.print_mode, dr_high, dr_high, dr_low, written_at_end);
  v.integer(kSettings, "UseCompleteSAO", s.use_complete_sao, 300, 0, 1800, written_at_end);
  v.integer(kFiles, "nLastfiles", s.n_lastfiles, 10, 0, 100, written_at_end);
  v.flag(kWindow, "Tips of the day", s.showtipsatstart, true, written_at_end);
  v.flag(kSettings, "Always Sky at Startup", s.always_sky_at_startup, true, written_at_end);
  v.flag(kSettings, "Use last Configuration", s.use_last_configuration, false, written_at_end);
  v.flag(kSettings, "Release Earth Bitmap", s.release_earth_bitmap, true, written_at_end);
  v.flag(kWindow, "Hints", s.hints, true, written_at_end);
  v.flag(kWindow, "maximized", s.maximized, true, written_at_end);
  v.flag(kWindow, "Statusleiste", s.statusleiste, true, written_at_end);
  v.flag(kWindow, "Tracking", s.tracking, true, written_at_end);
  v.flag(kWindow, "Symbolleiste", s.symbolleiste, true, written_at_end);
  v.flag(kWindow, "DarkSky", s.dark_sky, false, written_at_end);
  v.text(kDaten, "Path", s.path, "", written_at_end);
  v.integer(kSettings, "ColorMode", s.color_mode, 5, 0, 5, written_at_end);
  v.choice(kSettings, "AzimutNord", s.azimut, azimutSued, azimutSued, azimutNord, written_at_end);
  v.flag(kSettings, "ShowFatalGraficErrors", s.show_fatal_grafic_errors, true, written_at_end);
  v.flag(kSettings, "AutoHistory", s.auto_history, false, written_at_end);
  v.flag(kSettings, "WriteMagnitude2Map", s.write_magnitude_to_map, false, written_at_end);
  v.flag(kSettings, "WriteLabel2Map", s.write_label_to_map, false, written_at_end);
  v.flag(kSettings, "ShowScale", s.show_scale, true, written_at_end);
  v.integer(kSettings, "Grafikgroesse", s.grafikgroesse, 1200, 0, 100000, written_at_end);
  v.flag(kPanels, "Koordinaten", s.panel_koordinaten, true, written_at_end);
  v.flag(kPanels, "Rechenverfahren", s.panel_rechenverfahren, true, written_at_end);
  v.flag(kPanels, "Katalog", s.panel_katalog, true, written_at_end);
  v.flag(kPanels, "Uhrzeit", s.panel_uhrzeit, true, written_at_end);
  v.flag(kPanels, "Uhr", s.panel_uhr, true, written_at_end);
  v.flag(kPanels, "Aequatorzentrum", s.panel_aequatorzentrum, true, written_at_end);
  // The home place takes the limits of the place and date dialogs, so any
  // place the user can enter survives the settings file unchanged.
  v.number(kHome, "GB", s.home.latitude, here.latitude, -90.0, 90.0, written_with_home);
  v.number(kHome, "GL", s.home.longitude, here.longitude, -180.0, 180.0, written_with_home);
  v.text(kHome, "Name", s.home.name, here.name, written_with_home);
  v.integer(kHome, "TimeZone", s.home.zone, here.zone, -12, 12, written_with_home);
  v.integer(kHome, "AddTimeZone", s.home.additional_minutes, here.additional_minutes,
            -kMaxAdditionalMinutes, kMaxAdditionalMinutes, written_with_home);
  v.integer(kHome, "Altitude", s.home.height, here.height, -kMaxHeight, kMaxHeight, written_with_home);
  v.number(kHome, "Pressure", s.home.pressure, here.pressure, 0.0, kMaxPressure, written_with_home);
  v.number(kHome, "Temperature", s.home.temperature, here.temperature, -kMaxTemperature,
           kMaxTemperature, written_with_home);
}

// --- the visitors -----------------------------------------------------------

// Every member from the file, checked against its row: a missing or
// malformed value keeps the default, a number out of range is clamped, a
// choice out of range keeps the default. From an empty file: the defaults.
struct treader {
  const tinifile& ini;
  void flag(std::string_view sec, std::string_view key, bool& m, bool def, unsigned) {
    m = ini.read_bool(sec, key, def);
  }
  void integer(std::string_view sec, std::string_view key, int& m, int def, int lo, int hi, unsigned) {
    m = static_cast<int>(std::clamp<long>(ini.read_integer(sec, key, def), lo, hi));
  }
  template <class E>
  void choice(std::string_view sec, std::string_view key, E& m, E def, E lo, E hi, unsigned) {
    const long v = ini.read_integer(sec, key, def);
    m = v < lo || v > hi ? def : static_cast<E>(v);
  }
  void number(std::string_view sec, std::string_view key, double& m, double def, double lo, double hi,
              unsigned) {
    m = std::clamp(ini.read_float(sec, key, def), lo, hi);
  }
  void text(std::string_view sec, std::string_view key, std::string& m, std::string_view def, unsigned) {
    m = ini.read_string(sec, key, def);
  }
};

// The members whose row has one of the moment bits of `moments`.
struct twriter {
  tinifile& ini;
  unsigned moments;
  bool now(unsigned written) const { return (written & moments) != 0; }
  void flag(std::string_view sec, std::string_view key, bool m, bool, unsigned written) {
    if (now(written)) ini.write_bool(sec, key, m);
  }
  void integer(std::string_view sec, std::string_view key, int m, int, int, int, unsigned written) {
    if (now(written)) ini.write_integer(sec, key, m);
  }
  template <class E>
  void choice(std::string_view sec, std::string_view key, E m, E, E, E, unsigned written) {
    if (now(written)) ini.write_integer(sec, key, m);
  }
  void number(std::string_view sec, std::string_view key, double m, double, double, double,
              unsigned written) {
    if (now(written)) ini.write_float(sec, key, m);
  }
  void text(std::string_view sec, std::string_view key, const std::string& m, std::string_view,
            unsigned written) {
    if (now(written)) ini.write_string(sec, key, m);
  }
};

// The rows themselves.
struct tlister {
  std::vector<tsetting_key> keys;
  void flag(std::string_view sec, std::string_view key, bool, bool, unsigned written) {
    keys.push_back({sec, key, tsetting_kind::flag, 0.0, 1.0, written});
  }
  void integer(std::string_view sec, std::string_view key, int, int, int lo, int hi, unsigned written) {
    keys.push_back({sec, key, tsetting_kind::integer, static_cast<double>(lo), static_cast<double>(hi),
                    written});
  }
  template <class E>
  void choice(std::string_view sec, std::string_view key, E, E, E lo, E hi, unsigned written) {
    keys.push_back({sec, key, tsetting_kind::choice, static_cast<double>(lo), static_cast<double>(hi),
                    written});
  }
  void number(std::string_view sec, std::string_view key, double, double, double lo, double hi,
              unsigned written) {
    keys.push_back({sec, key, tsetting_kind::number, lo, hi, written});
  }
  void text(std::string_view sec, std::string_view key, const std::string&, std::string_view,
            unsigned written) {
    keys.push_back({sec, key, tsetting_kind::text, 0.0, 0.0, written});
  }
};

void write_rows(tinifile& ini, const tsettings& s, unsigned moments) {
  twriter writer{ini, moments};
  describe_settings(s, s.home, writer);
}

}  // namespace

tsettings::tsettings() {
  const tinifile empty;
  treader reader{empty};
  describe_settings(*this, home_from(tzeitort{}), reader);
}

std::vector<tsetting_key> settings_keys() {
  const tsettings s;
  tlister lister;
  describe_settings(s, s.home, lister);
  return std::move(lister.keys);
}

thome_place home_from(const tzeitort& z) {
  return {z.latitude, z.longitude, z.place_name, z.zone, z.additional_minutes,
          z.height,   z.pressure,  z.temperature};
}

void set_place(tzeitort& z, const thome_place& home) {
  z.latitude = home.latitude;
  z.longitude = home.longitude;
  z.place_name = home.name;
  z.zone = home.zone;
  z.additional_minutes = home.additional_minutes;
  z.height = home.height;
  z.pressure = home.pressure;
  z.temperature = home.temperature;
}

tlanguage read_language(const tinifile& ini) { return read_settings(ini, tzeitort{}).language; }

tsettings read_settings(const tinifile& ini, const tzeitort& start) {
  tsettings s;
  treader reader{ini};
  describe_settings(s, home_from(start), reader);
  return s;
}

void write_settings(tinifile& ini, const tsettings& s) {
  write_rows(ini, s, s.maximized ? written_at_end : written_at_end | written_unmaximised);
}

void write_home(tinifile& ini, const thome_place& home) {
  tsettings s;
  s.home = home;
  write_rows(ini, s, written_with_home);
}

void write_language(tinifile& ini, const tsettings& s) { write_rows(ini, s, written_after_question); }

int max_chart_size(int grafikgroesse, int screen_width) {
  const int raised = std::max(grafikgroesse, screen_width + 150);
  return std::clamp(raised, 800, 2750);
}

std::filesystem::path settings_file_path(const std::filesystem::path& program) {
  std::filesystem::path name = program.filename();
  name.replace_extension();
  name += "32.ini";
  const std::filesystem::path folder = program.has_parent_path() ? program.parent_path() : ".";
  if (folder_is_writable(folder)) return folder / name;
  std::filesystem::path config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    config = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    config = std::filesystem::path(home) / ".config";
  } else {
    config = std::filesystem::temp_directory_path();
  }
  return config / "sidaro" / name;
}

}  // namespace sdro
