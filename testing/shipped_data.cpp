// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/shipped_data.h"

#include <cctype>
#include <string>

namespace sdro::testing {

namespace fs = std::filesystem;

// SDRO_SOURCE_DIR has to be defined by the build; the path is not checked for existence.
fs::path shipped_data() { return fs::path(SDRO_SOURCE_DIR) / "data"; }

bool is_zone_file(const fs::path& file) {
  const std::string name = file.filename().string();
  // The name must be exactly 12 characters and start with a digit: "0001+0+1.dat" qualifies, and
  // "sterne.dat" fails on length.
  return name.size() == 12 && std::isdigit(static_cast<unsigned char>(name[0])) &&
         (file.extension() == ".dat" || file.extension() == ".ppm");
}

void copy_catalogues(const fs::path& data, tzone_files zones, const fs::path& from) {
  fs::create_directories(data);
  // copy_file without options throws when the target already exists, so `data` must not yet hold
  // these files.
  for (const char* f : {"sterne.dat", "linien.dat", "nebel_ext.dat"}) fs::copy_file(from / f, data / f);
  // The link target is relative, so it resolves to the copy inside `data` wherever the folder is.
  fs::create_symlink("sterne.dat", data / "Sterne.dat");
  if (zones == tzone_files::left_out) return;
  // Zone linking reports no errors: an unreadable folder or a link that cannot be made is skipped.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(from, ec)) {
    if (is_zone_file(e.path())) fs::create_symlink(e.path(), data / e.path().filename(), ec);
  }
}

}  // namespace sdro::testing
