// Reading whole files and writing them atomically.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sdro {

/// Reads a whole file. Returns nothing when it cannot be opened or read, or
/// when it is larger than `max_bytes` (a guard against foreign files).
std::optional<std::string> read_whole_file(const std::filesystem::path& path,
                                           std::size_t max_bytes = std::size_t(1) << 31);

/// Writes `data` to a temporary file beside the file `path` names, flushes it
/// to the disk and renames it over that file, so the old file stays whole
/// until the new one is complete. A symbolic link is followed: the file it
/// names is replaced (the temporary lives in that file's folder) and the link
/// stays. A file that is replaced keeps its permission bits and, as far as
/// the system allows, its owner and group; a new file gets 0666 less the
/// umask. A write-protected file (no write bit, or not writable by this
/// process) is not replaced. On failure the temporary is removed, the file is
/// untouched and the result is false.
bool write_file_atomically(const std::filesystem::path& path, std::string_view data);

/// The file a path finally names: symbolic links followed (relative links
/// from their own folder), at most 40 of them; `path` itself when it is no
/// link. The file itself need not exist.
std::filesystem::path final_link_target(const std::filesystem::path& path);

/// True when the file exists and may not be written: it has no write
/// permission bit at all, or this process may not write it.
bool file_is_write_protected(const std::filesystem::path& path);

/// True when a file can be created in this folder (tries and removes one).
bool folder_is_writable(const std::filesystem::path& folder);

}  // namespace sdro
