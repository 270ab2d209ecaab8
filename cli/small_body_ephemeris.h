// --ephemeris for asteroids and comets: the element tables of the data
// directory (planeten.csv, kometen.csv) and of --elements, the look-up by
// name or number, and the rows with the magnitude.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "elements/element_tables.h"
#include "ephem/ephemeris_row.h"
#include "ephem/theory_selection.h"

namespace sdro {

/// The asteroids and comets of one run.
struct tsmall_bodies {
  Planetoidentabelle asteroids;
  Kometentabelle comets;
};

/// The refusal of the first of `files` (those of --elements) that is no file
/// at all, else empty. Every mode asks before its work: a mode reads the
/// element files only when its body needs them and would pass a mistyped
/// name over in silence.
std::string missing_element_file(const std::vector<std::string>& files);

/// Fills the tables: the default element files of the data directory (when
/// they can be read) and every file of `extra` (each one asteroid or comet
/// elements of any format), all merged. Empty on success, else the message
/// for the first file that cannot be read (the tables are then unusable).
std::string load_small_bodies(const std::filesystem::path& data_directory, const std::vector<std::string>& extra,
                              tsmall_bodies& bodies);

/// The message for an --elements file that cannot be taken.
std::string element_file_refusal(const std::string& file, const std::string& why);

/// One asteroid or one comet.
struct tsmall_body {
  std::optional<tasteroid_elements> asteroid;
  std::optional<tcomet_elements> comet;
  const std::string& name() const { return asteroid ? asteroid->name : comet->name; }
};

/// An asteroid or comet by name or number ("Ceres", "1", "(1) Ceres",
/// "1P/Halley", "C/2020 F3"); asteroids first.
std::optional<tsmall_body> find_small_body(const tsmall_bodies& bodies, std::string_view name);

/// The row of a small body at jd_ut (ΔT in seconds) as the chart computes
/// it (nutation and aberration on), with the visual magnitude.
struct tsmall_body_row {
  tephemerisrow row;
  double magnitude = 0.0;
  bool valid = false;
};
tsmall_body_row small_body_row(const tsmall_body& body, const ttheoriewahl& selection, double jd_ut,
                               double delta_t_seconds, const std::optional<tephemerisplace>& place);

/// The CSV header and line of small bodies: the columns of the planets and `mag`.
std::string small_body_csv_header(bool with_place);
std::string small_body_csv_line(const tsmall_body_row& r);

}  // namespace sdro
