// The settings file "sdro32.ini": what belongs to the installation rather than
// to a configuration (language, window, data directory, memory limits, status
// panels, the home place).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "state/ini_file.h"
#include "astro/enums.h"
#include "astro/language.h"
#include "astro/zeitort.h"

namespace sdro {

/// The home place (what "Zurück zu Heimatort" returns to).
struct thome_place {
  double latitude = 51.191;     ///< degrees, north positive
  double longitude = -9.301;    ///< degrees, west positive (east negative)
  std::string name = "Kassel";
  int zone = 1;                 ///< hours, east positive
  int additional_minutes = 0;
  int height = 0;               ///< metres
  double pressure = 1010.0;     ///< hPa
  double temperature = 10.0;    ///< °C
  bool operator==(const thome_place&) const = default;
};
/// The place fields of an instant as a home place, and back.
thome_place home_from(const tzeitort& z);
void set_place(tzeitort& z, const thome_place& home);

/// The values of the settings file. Every member is one key; the key, its
/// section, default, range and the moment it is written are stated once, in
/// the key table of settings.cpp, which also gives the defaults below.
struct tsettings {
  tsettings();  ///< every member at its default (the home place: the start-up place)
  bool operator==(const tsettings&) const = default;

  // [Settings]
  bool first_run{};                   ///< ask for the language at the next start
  tlanguage language{};
  int color_mode{};                   ///< colour mode 0..5 of the colour dialog
  int level{};                        ///< faintest magnitude × 10 held in memory
  int grafikgroesse{};                ///< maximum chart diameter (see max_chart_size)
  int use_complete_sao{};             ///< zoom radius × 10 up to which the complete catalogue is used
  bool release_earth_bitmap{};
  bool write_magnitude_to_map{};
  bool write_label_to_map{};
  bool show_scale{};
  bool use_last_configuration{};
  bool always_sky_at_startup{};
  tdruckmode print_mode{};
  int turn_maps{};                    ///< rotation step, degrees
  tazimutzaehlung azimut{};
  bool show_fatal_grafic_errors{};
  bool auto_history{};
  // [Files]
  int n_lastfiles{};                  ///< recently used files listed
  // [Window]
  bool hints{};
  bool dark_sky{};
  bool maximized{};
  int x{}, y{}, w{}, h{};             ///< window place and size (kept only when not maximised)
  bool tracking{};
  bool statusleiste{};
  bool symbolleiste{};
  bool showtipsatstart{};
  // [Panels]
  bool panel_koordinaten{};
  bool panel_rechenverfahren{};
  bool panel_katalog{};
  bool panel_uhrzeit{};
  bool panel_uhr{};
  bool panel_aequatorzentrum{};
  // [Home]
  thome_place home;
  // [Daten]
  std::string path;                   ///< data directory ("" = not set)
};

/// How the value of a key is read and checked.
enum class tsetting_kind {
  flag,     ///< 0/1 (or true/false); anything else keeps the default
  integer,  ///< whole number, clamped to its range; not a number keeps the default
  choice,   ///< one of the whole numbers of its range; anything else keeps the default
  number,   ///< decimal number, clamped to its range; not a number keeps the default
  text,     ///< any text
};

/// When a key is written (bits of tsetting_key::written).
enum tsetting_moment : unsigned {
  written_at_end = 1u,          ///< by write_settings
  written_unmaximised = 2u,     ///< by write_settings, only when the window is not maximised
  written_after_question = 4u,  ///< by write_language
  written_with_home = 8u,       ///< by write_home
};

/// One row of the key table.
struct tsetting_key {
  std::string_view section;
  std::string_view key;
  tsetting_kind kind = tsetting_kind::text;
  double lo = 0.0, hi = 0.0;  ///< range of integer, choice and number keys
  unsigned written = 0;       ///< tsetting_moment bits
};
/// Every key of the settings file, in the order they are written.
std::vector<tsetting_key> settings_keys();

/// The key "Language" (English when it is missing).
tlanguage read_language(const tinifile& ini);

/// Reads every key; missing or malformed keys take their default. `start`
/// gives the defaults of the home place. Ranges are enforced here, except
/// the screen-dependent limit of the chart size (see max_chart_size).
tsettings read_settings(const tinifile& ini, const tzeitort& start);

/// Writes the keys saved at the end of a run ("x", "y", "w", "h" only when
/// the window is not maximised). The home place is written by write_home.
void write_settings(tinifile& ini, const tsettings& s);
/// Writes the section "Home".
void write_home(tinifile& ini, const thome_place& home);
/// Writes "FirstRun" and "Language" (after the first-run question).
void write_language(tinifile& ini, const tsettings& s);

/// Maximum chart diameter from "Grafikgroesse": raised to screen width + 150
/// if smaller, then limited to 800..2750.
int max_chart_size(int grafikgroesse, int screen_width);

/// Where the settings file lives: beside the program ("<program>32.ini"),
/// or, when that folder cannot be written, in the user's configuration
/// folder ($XDG_CONFIG_HOME/sidaro, else ~/.config/sidaro).
std::filesystem::path settings_file_path(const std::filesystem::path& program);

}  // namespace sdro
