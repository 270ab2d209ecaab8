// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/temporary_folder.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

namespace sdro::testing {

namespace fs = std::filesystem;

// A file that cannot be opened leaves the stream failed, so the iterator range is empty and the
// result is "".
std::string file_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

tfolder::tfolder(std::string_view tag) {
  // The process id separates concurrent test programs, and the serial separates folders within one
  // process, e.g. sdro_test_4711_0 and then sdro_test_4711_1.
  static int serial = 0;
  path_ = fs::temp_directory_path() /
          ("sdro_" + std::string(tag) + "_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
  fs::remove_all(path_);
  fs::create_directories(path_);
}

tfolder::~tfolder() {
  std::error_code ec;
  // Gives the owner full rights on the folder again before removing it; the error_code forms keep
  // the destructor from throwing.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

fs::path tfolder::write(std::string_view name, std::string_view bytes) const {
  const fs::path file = path_ / name;
  // The unnamed stream closes at the end of the statement, so the file is complete when its path
  // is returned.
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file;
}

std::string tfolder::read(std::string_view name) const { return file_bytes(path_ / name); }

fs::path process_folder(const std::string& name) {
  // Created on the first call and destroyed when the program exits, which removes every folder
  // handed out.
  static const tfolder root("process");
  const fs::path dir = root / name;
  // Emptied on each call, so asking twice for one name gives an empty folder both times.
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

}  // namespace sdro::testing
