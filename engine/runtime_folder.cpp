// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/runtime_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace sdro {
namespace {

constexpr mode_t kPrivateMode = 0700;
constexpr mode_t kPermissionBits = 0777;

bool is_private(const struct stat& st) {
  return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & kPermissionBits) == kPrivateMode;
}

// Makes `folder` (not a link) a private folder: created when missing, its
// mode set when it is ours. False when it is not ours or not a folder.
bool make_private(const std::filesystem::path& folder) {
  if (::mkdir(folder.c_str(), kPrivateMode) != 0 && errno != EEXIST) return false;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const bool ok = ::fstat(fd, &st) == 0 && st.st_uid == ::getuid() &&
                  (is_private(st) || ::fchmod(fd, kPrivateMode) == 0);
  ::close(fd);
  return ok;
}

}  // namespace

bool is_private_folder(const std::filesystem::path& folder) {
  struct stat st {};
  return ::stat(folder.c_str(), &st) == 0 && is_private(st);
}

std::filesystem::path private_runtime_folder(std::string_view current, const std::filesystem::path& temp) {
  if (!current.empty() && is_private_folder(current)) return current;
  const std::filesystem::path named = temp / ("sdro-runtime-" + std::to_string(::getuid()));
  if (make_private(named)) return named;
  // The usual name is taken by someone else: a fresh folder (mkdtemp makes it 0700).
  std::string unique = named.string() + "-XXXXXX";
  if (::mkdtemp(unique.data()) != nullptr) return unique;
  return {};
}

void use_private_runtime_folder() {
  const char* set = std::getenv("XDG_RUNTIME_DIR");
  const std::string current = set != nullptr ? set : "";
  std::error_code ec;
  std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  if (ec) temp = "/tmp";
  const std::filesystem::path folder = private_runtime_folder(current, temp);
  if (!folder.empty() && folder != current) ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

}  // namespace sdro
