// The runtime folder of the Qt parts (XDG_RUNTIME_DIR): a folder of this user
// alone, mode 0700. Where none is set, or the one set is not private, Qt
// warns on every start and picks one itself; we set up our own first.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>

namespace sdro {

/// True when `folder` is a folder owned by this user with mode 0700.
bool is_private_folder(const std::filesystem::path& folder);

/// The runtime folder to use: `current` when it is private; else
/// "<temp>/sdro-runtime-<uid>", created (or its mode set) when it is missing
/// or ours; else a new folder of a unique name beside it. Empty when none
/// can be made.
std::filesystem::path private_runtime_folder(std::string_view current, const std::filesystem::path& temp);

/// Points XDG_RUNTIME_DIR at private_runtime_folder (in the temp folder).
/// Call before any Qt application object exists.
void use_private_runtime_folder();

}  // namespace sdro
