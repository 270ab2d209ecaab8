// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace sdro {
namespace {

// Shared by every thread of the process; together with the pid it makes each temporary name
// distinct.
std::atomic<unsigned> g_temp_counter{0};

// The suffix goes on the whole path, so the temporary lies in the target's own folder, on the same
// file system, as rename needs.
std::filesystem::path temporary_beside(const std::filesystem::path& path) {
  std::filesystem::path t = path;
  t += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(g_temp_counter++);
  return t;
}

// A write may take only part of the data, so this loops until all of it is written. EINTR retries;
// any other error fails, possibly after part of the data has been written.
bool write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

// Refuses anything that is not a regular file, and files larger than max_bytes, before reading. A
// read shorter than the size found first gives nullopt.
std::optional<std::string> read_whole_file(const std::filesystem::path& path, std::size_t max_bytes) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size > max_bytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string data(static_cast<std::size_t>(size), '\0');
  in.read(data.data(), static_cast<std::streamsize>(size));
  if (static_cast<std::uintmax_t>(in.gcount()) != size) return std::nullopt;
  return data;
}

// Follows links one at a time and resolves relative targets against the link's folder. It stops at
// the first path that is not a link, or that cannot be read. After 40 links it returns the path
// reached.
std::filesystem::path final_link_target(const std::filesystem::path& path) {
  constexpr int kMaxLinks = 40;  // as the system's own limit (ELOOP)
  std::filesystem::path p = path;
  for (int i = 0; i < kMaxLinks; ++i) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec))) return p;
    const std::filesystem::path next = std::filesystem::read_symlink(p, ec);
    if (ec) return p;
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  return p;
}

// The file counts as protected if it has no write bit at all, or if access denies writing.
bool file_is_write_protected(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;  // no file: nothing to protect
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return ::access(path.c_str(), W_OK) != 0;
}

bool write_file_atomically(const std::filesystem::path& path, std::string_view data) {
  // The file a link names is the one replaced, in its own folder.
  const std::filesystem::path file = final_link_target(path);
  struct stat old {};
  const bool replaces = ::stat(file.c_str(), &old) == 0;
  // errno here comes from the stat above.
  if (!replaces && errno != ENOENT) return false;  // a loop of links, a folder we may not search
  if (replaces && (!S_ISREG(old.st_mode) || file_is_write_protected(file))) return false;
  const std::filesystem::path tmp = temporary_beside(file);
  // O_EXCL refuses an existing name, so a leftover file is never reused.
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = true;
  if (replaces) {
    // Owner first: a change of owner may clear the set-id bits the mode sets.
    // Only the owner's superuser may give a file away; then it stays ours.
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      // If the owner cannot be changed, the group alone is tried, and that result is ignored.
      if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)!::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  }
  // The data is synced before the rename, so the name never points at contents that are not yet on
  // disk.
  ok = ok && write_all(fd, data) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = std::rename(tmp.c_str(), file.c_str()) == 0;
  // On any failure the temporary is removed and the old file stays as it was.
  if (!ok) {
    std::error_code ec;
    std::filesystem::remove(tmp, ec);
    return false;
  }
  // Make the rename itself durable.
  const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool folder_is_writable(const std::filesystem::path& folder) {
  // Tests by creating and deleting a uniquely named file; it returns true even if the deletion
  // fails.
  const std::filesystem::path probe = temporary_beside(folder / ".sdro-write-probe");
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  std::error_code ec;
  std::filesystem::remove(probe, ec);
  return true;
}

}  // namespace sdro
