// The command line, parsed once. One table of options (command_line.cpp)
// serves parsing and the usage text: every row reads its value into a typed
// member here, so a mode finds its values checked and converted. A new flag
// is a row of that table and a member here; a mode is chosen by its flag
// (tcommand_line::mode).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "astro/language.h"
#include "cli/render_options.h"
#include "engine/animation/track_render.h"
#include "events/riseset_table.h"

namespace sdro {

/// A date, or an instant, of the command line in the program's calendar
/// (Julian before 1582-10-15; the ten days of the reform do not exist).
struct tcommand_date {
  int year = 2000, month = 1, day = 1;
  double hours = 0.0;    ///< civil hours of the zone below (0 for a date alone)
  bool has_time = false; ///< written with a time of day
  bool year_only = false; ///< written as a year alone (--seasons)
  int zone_hours = 0;    ///< −12..12 (east positive); 0 without a zone: UT
  int zone_minutes = 0;  ///< same sign as the offset
  std::string text;      ///< as written, for messages

  /// The zone offset in hours, east positive.
  double zone() const { return zone_hours + zone_minutes / 60.0; }
  /// The Julian date of UT.
  double jd_ut() const;
};

/// A place of the command line. Written in ISO 6709 order and signs
/// (longitude east positive); held as the program counts (west positive).
struct tcommand_place {
  double latitude = 0.0;        ///< degrees, north positive
  double west_longitude = 0.0;  ///< degrees, west positive
  int height = 0;               ///< metres
  std::string text;             ///< as written, for messages

  /// The place's name on the chart: "51.191° N, 9.301° E".
  std::string name() const;
};

/// --since-epoch START,STOP,STEP of --satellite: minutes after the element epoch.
struct tsince_epoch {
  double start = 0.0, stop = 0.0, step = 1.0;
};

/// --moons: whose satellites.
enum class tmoons_planet { jupiter, saturn };

/// --theory and --moon of --ephemeris.
enum class tplanet_theory_option { own, vsop87d, vsop87c };
enum class tlunar_theory_option { brown, elp };

/// --perturbers of --integrate: per planet slot (0 Mercury, 1 Venus, 2 the
/// Earth with the Moon, 3 Mars … 8 Pluto) whether it perturbs.
using tperturber_option = std::array<bool, 9>;

struct tcommand_line {
  enum class tmode { window, render, riseset, ephemeris, satellite, passes, integrate, eclipses, phases, seasons, events, conjunctions, moons, help };
  tmode mode() const;

  std::string render;                  ///< --render OUT.png: headless chart image
  std::string config;                  ///< --config FILE.kcf
  std::optional<tcommand_date> date;   ///< --date: the chart's instant
  std::optional<tcommand_place> place; ///< --place
  std::optional<int> size;             ///< --size: chart diameter 100..2750
  tchart_render_options chart;         ///< the sky chart options of --render
  ttrack_render_options tracks;        ///< --record, --track
  std::string datadir;                 ///< --datadir DIR
  std::string ini;                     ///< --ini FILE: settings file
  std::optional<triseset_subject> riseset;  ///< --riseset BODY|twilight
  std::optional<tcommand_date> from;   ///< --from: first day (--riseset) or instant (--ephemeris)
  std::optional<tcommand_date> to;     ///< --to: last day or instant
  std::optional<double> zone;          ///< --zone HOURS of the --riseset table (−12..14)
  std::string ephemeris;               ///< --ephemeris BODY (looked up by the mode)
  std::string meteor;                  ///< --meteor NAME|NUMBER of --render: the shower whose radiant is drawn
  std::string from_body;               ///< --from-body VIEWPOINT of --ephemeris: the Sun or a planet
  std::optional<double> step;          ///< --step DAYS of --ephemeris, SECONDS of --satellite (> 0)
  std::string satellite;               ///< --satellite NAME|NUMBER
  std::string passes;                  ///< --passes NAME|NUMBER|all
  std::string tle;                     ///< --tle FILE: element file of --satellite, --passes
  std::optional<tsince_epoch> since_epoch;  ///< --since-epoch START,STOP,STEP (minutes)
  std::optional<tplanet_theory_option> theory;  ///< --theory
  std::optional<tlunar_theory_option> moon;     ///< --moon
  std::vector<std::string> elements;   ///< --elements FILE (repeatable): asteroid or comet element files
  std::vector<std::string> show;       ///< --show NAME[,NAME…]: the small bodies --render draws
  std::string integrate;               ///< --integrate NAME: an asteroid or comet (looked up by the mode)
  std::optional<tperturber_option> perturbers;  ///< --perturbers all|none|LIST
  std::optional<int> accuracy;         ///< --accuracy 0|1|2
  std::string eclipses;                ///< --eclipses lunar|solar
  std::optional<int> eclipse_filter;   ///< --filter all|visible|central|total of --eclipses (0..3)
  bool phases = false;                 ///< --phases
  bool seasons = false;                ///< --seasons
  std::string events;                  ///< --events BODY (looked up by the mode)
  std::string event;                   ///< --event KIND of --events (checked by the mode)
  std::optional<double> interval;      ///< --interval DAYS of --events (> 0)
  std::optional<int> repetitions;      ///< --repetitions N of --events (> 0)
  std::string conjunctions;            ///< --conjunctions BODY1,BODY2 (looked up by the mode)
  std::optional<bool> in_longitude;    ///< --in ra|lon of --conjunctions: true for lon
  std::optional<tmoons_planet> moons;  ///< --moons jupiter|saturn
  bool help = false;                   ///< --help
  std::vector<std::string> files;      ///< plain arguments (a configuration file to open)
};

/// The result of parsing: on error `error` holds the message and the exit
/// code is 2; the options are then unusable. An empty value is refused like
/// a missing one (an empty --render must not fall through to the window).
struct tparsed_command_line {
  tcommand_line options;
  std::string error;
  bool show_usage = false;  ///< an unknown option or a missing value: the usage text helps
};

/// Parses argv[1..] once. First the language of every message is decided
/// and set for the process: "Language" of the settings file named with
/// --ini, else of the settings file the program reads by default
/// (settings_file_path of `program`); English without a file. Then every
/// value is read into its member, in that language.
tparsed_command_line parse_command_line(const std::vector<std::string_view>& args,
                                        const std::filesystem::path& program);

/// The usage text listing every option (in the current language).
std::string usage_text();

/// The exit codes of every mode.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;   ///< start-up, a file or the drawing failed
inline constexpr int kExitBadUsage = 2; ///< a bad option or value: nothing was done

}  // namespace sdro
