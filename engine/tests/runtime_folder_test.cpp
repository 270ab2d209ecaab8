// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/runtime_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "testing/fresh_folder.h"

namespace sdro {
namespace {

namespace fs = std::filesystem;

// The folder given in `current` is kept only when it is an existing directory with mode 0700. An
// empty string, a 0755 folder, a missing path or a plain file each give the per-user
// "sdro-runtime-<uid>" folder inside dir.
TEST(RuntimeFolder, APrivateFolderIsKeptAnyOtherReplaced) {
  const fs::path dir = sdro::testing::fresh_folder();
  const fs::path usual = dir / ("sdro-runtime-" + std::to_string(::getuid()));
  const fs::path mine = dir / "mine";
  fs::create_directory(mine);
  ::chmod(mine.c_str(), 0700);
  const fs::path open_to_all = dir / "open";
  fs::create_directory(open_to_all);
  ::chmod(open_to_all.c_str(), 0755);
  std::ofstream(dir / "a file") << "x";
  // Each case pairs a candidate path with the folder expected back; the path is streamed on
  // failure to show which case broke.
  struct tcase {
    std::string current;
    fs::path expected;
  };
  for (const tcase& c : {tcase{"", usual}, tcase{mine.string(), mine}, tcase{open_to_all.string(), usual},
                         tcase{(dir / "missing").string(), usual}, tcase{(dir / "a file").string(), usual}}) {
    EXPECT_EQ(private_runtime_folder(c.current, dir), c.expected) << c.current;
  }
  // Asking for the usual folder created it, and it was created private.
  EXPECT_TRUE(is_private_folder(usual));
  EXPECT_FALSE(is_private_folder(open_to_all)) << "a folder given to us is not changed";
}

TEST(RuntimeFolder, TheUsualFolderIsMadePrivateOrAvoided) {
  const fs::path dir = sdro::testing::fresh_folder();
  const fs::path usual = dir / ("sdro-runtime-" + std::to_string(::getuid()));
  // An existing usual folder with a group-writable mode is reused rather than replaced, and its
  // mode is tightened.
  fs::create_directory(usual);
  ::chmod(usual.c_str(), 0775);
  EXPECT_EQ(private_runtime_folder("", dir), usual);
  EXPECT_TRUE(is_private_folder(usual)) << "our own folder gets mode 0700";

  fs::remove(usual);
  // A symbolic link now stands where the usual folder was, pointing back at dir.
  fs::create_directory_symlink(dir, usual);
  // Instead of following the link, the function makes another private folder directly inside dir.
  const fs::path other = private_runtime_folder("", dir);
  EXPECT_NE(other, usual) << "a link in its place is not followed";
  EXPECT_TRUE(is_private_folder(other));
  EXPECT_EQ(other.parent_path(), dir);
}

// This test relies on XDG_RUNTIME_DIR being set and private when it starts, and it puts the saved
// value back at the end.
TEST(RuntimeFolder, TheVariableNamesAPrivateFolder) {
  // The test entry point has set it up already; an unset variable is set again.
  ASSERT_NE(std::getenv("XDG_RUNTIME_DIR"), nullptr);
  EXPECT_TRUE(is_private_folder(std::getenv("XDG_RUNTIME_DIR")));
  const std::string saved = std::getenv("XDG_RUNTIME_DIR");
  ::unsetenv("XDG_RUNTIME_DIR");
  // With the variable unset, this call sets it again to a folder that passes is_private_folder.
  use_private_runtime_folder();
  ASSERT_NE(std::getenv("XDG_RUNTIME_DIR"), nullptr);
  EXPECT_TRUE(is_private_folder(std::getenv("XDG_RUNTIME_DIR")));
  ::setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
}

}  // namespace
}  // namespace sdro
