// Temporary folders for the tests, under the system's temporary folder.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sdro::testing {

/// The bytes of a file; empty when it cannot be read.
std::string file_bytes(const std::filesystem::path& file);

/// The folder `name`, emptied or created, in a temporary folder of this
/// process that goes when the process ends: test programs that run at the
/// same time never share one.
std::filesystem::path process_folder(const std::string& name);

/// A fresh, empty folder of its own (sdro_<tag>_<process>_<serial>), removed
/// with everything in it when the object goes, even when a test took the
/// write permission away.
class tfolder {
 public:
  explicit tfolder(std::string_view tag = "test");
  ~tfolder();
  tfolder(const tfolder&) = delete;
  tfolder& operator=(const tfolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }
  /// Writes a file of the folder byte for byte and returns its path.
  std::filesystem::path write(std::string_view name, std::string_view bytes) const;
  /// The bytes of a file of the folder; empty when it cannot be read.
  std::string read(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace sdro::testing
