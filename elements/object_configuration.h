// Object configurations: the available and the displayed asteroids (".sdp")
// or comets (".sdk") of the element dialogs, as a sequence of element
// records whose display flag says which list each belongs to.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "elements/element_records.h"

namespace sdro {

template <class R>
struct tobject_configuration {
  std::vector<R> available;
  std::vector<R> displayed;
};

using tasteroid_configuration = tobject_configuration<tasteroid_elements>;
using tcomet_configuration = tobject_configuration<tcomet_elements>;

/// Reads a configuration; nothing when the file is missing or cannot be read.
/// Records with impossible elements are left out; a trailing partial record
/// is ignored (the count is the size divided by the record size).
std::optional<tasteroid_configuration> read_asteroid_configuration(const std::filesystem::path& file);
std::optional<tcomet_configuration> read_comet_configuration(const std::filesystem::path& file);

/// Writes the available entries (flag 0), then the displayed ones (flag 1),
/// atomically. False when the file cannot be written (the old one is kept).
bool write_asteroid_configuration(const std::filesystem::path& file, const tasteroid_configuration& c);
bool write_comet_configuration(const std::filesystem::path& file, const tcomet_configuration& c);

}  // namespace sdro
