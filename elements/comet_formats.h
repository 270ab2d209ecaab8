// The file formats of the comet element table (the conventions of the
// asteroid formats, asteroid_formats.h, hold here too):
//
//  0  semicolon format with the kind line ":BAHNELEMENTE KOMETEN KYREL EXT!"
//  1  binary records of 128 bytes (element_records.h)
//  2  comma format "HomePlanet 3.0"
//  3  Guide 6.0 comet file (first line the number of records)
//  4  SkyMap
//  5  table of the VDS-Fachgruppe Kometen
//  6  the Minor Planet Center's one-line comet elements (CometEls.txt)
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "elements/element_records.h"
#include "elements/element_text.h"

namespace sdro {

inline constexpr std::string_view kCometKindLine = ":BAHNELEMENTE KOMETEN KYREL EXT";
inline constexpr std::string_view kHomePlanetCometHeader =
    "Name,Perihelion time,Perihelion AU,Eccentricity,Long. perihelion,Long. node,Inclination,"
    "Semimajor axis,Period";

using tcomet_read = tread_result<tcomet_elements>;

/// One line of format 0 (name;q;e;i;Ω;ω;equinox;T;M0;n;epoch).
std::optional<tcomet_elements> parse_kyrel_comet_line(std::string_view line);
/// One line of the Minor Planet Center's comet format.
std::optional<tcomet_elements> parse_mpc_comet_line(std::string_view line);

tcomet_read read_kyrel_comets(std::string_view content, const std::string& file);
tcomet_read read_homeplanet_comets(std::string_view content, const std::string& file);
tcomet_read read_binary_comets(std::string_view content, const std::string& file);
tcomet_read read_guide_comets(std::string_view content, const std::string& file);
tcomet_read read_skymap_comets(std::string_view content, const std::string& file);
tcomet_read read_vds_comets(std::string_view content, const std::string& file);
tcomet_read read_mpc_comets(std::string_view content, const std::string& file);

std::string write_kyrel_comets(const std::vector<tcomet_elements>& list);
std::string write_homeplanet_comets(const std::vector<tcomet_elements>& list);
std::string write_binary_comets(const std::vector<tcomet_elements>& list);
std::string write_guide_comets(const std::vector<tcomet_elements>& list);
std::string write_skymap_comets(const std::vector<tcomet_elements>& list);
std::string write_vds_comets(const std::vector<tcomet_elements>& list);
std::string write_mpc_comets(const std::vector<tcomet_elements>& list);

}  // namespace sdro
