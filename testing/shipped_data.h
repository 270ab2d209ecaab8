// The data folder of the source tree and working copies of its catalogues.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace sdro::testing {

/// data/ of the source tree: the catalogue files as shipped, with the zone
/// catalogues when they were built.
std::filesystem::path shipped_data();

/// A file of a zone catalogue (SAO "0001+0+1.dat", PPM "0001+0+1.ppm").
bool is_zone_file(const std::filesystem::path& file);

enum class tzone_files { left_out, linked };

/// Creates the folder `data` with copies of the star, line and deep-sky files
/// of `from` ("Sterne.dat" a link to the copy "sterne.dat", as a case-blind
/// file system would show it), and links to its zone catalogue files when
/// asked: those are only read.
void copy_catalogues(const std::filesystem::path& data, tzone_files zones = tzone_files::left_out,
                     const std::filesystem::path& from = shipped_data());

}  // namespace sdro::testing
