// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "testing/temporary_folder.h"

namespace sdro {
namespace {

namespace fs = std::filesystem;

class FileIo : public ::testing::Test {
 protected:
  // Members are built in declaration order, so folder_ exists before dir_ reads its path.
  testing::tfolder folder_{"file_io"};
  const fs::path dir_ = folder_.path();
};

TEST_F(FileIo, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
  const fs::path f = dir_ / "a.dat";
  // The string holds an embedded NUL and has an explicit length of 7, so all seven bytes are
  // written. The shorter second write must replace them completely, with no leftover tail.
  ASSERT_TRUE(write_file_atomically(f, std::string("one\0two", 7)));
  ASSERT_TRUE(write_file_atomically(f, "second"));
  EXPECT_EQ(read_whole_file(f).value(), "second");
  int entries = 0;
  // Exactly one entry in the folder shows that no temporary file was left beside the target.
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST_F(FileIo, FailedRenameLeavesTargetAndNoTemporary) {
  // A folder in the way of the target: the rename fails after the data went out.
  const fs::path target = dir_ / "sub";
  fs::create_directories(target / "inner");
  // The target is a folder that is not empty, so replacing it fails. The folder and its content
  // must survive that failure.
  EXPECT_FALSE(write_file_atomically(target, "data"));
  EXPECT_TRUE(fs::is_directory(target / "inner"));
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++entries;
  EXPECT_EQ(entries, 1);
  // When the parent folders do not exist, the write fails instead of creating them.
  EXPECT_FALSE(write_file_atomically(dir_ / "no" / "such" / "folder.dat", "x"));
}

TEST_F(FileIo, ReadOnlyFolderKeepsTheOldFile) {
  const fs::path f = dir_ / "keep.dat";
  ASSERT_TRUE(write_file_atomically(f, "old"));
  // The skip comes after the first write so the file already exists. A process running as root
  // would write despite the folder's permissions, so the test would prove nothing.
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(folder_is_writable(dir_));
  EXPECT_FALSE(write_file_atomically(f, "new"));
  EXPECT_EQ(read_whole_file(f).value(), "old");
}

mode_t mode_of(const fs::path& f) {
  struct stat st {};
  EXPECT_EQ(::stat(f.c_str(), &st), 0);
  // The mask 07777 keeps the permission bits together with setuid, setgid and sticky, and drops
  // the file-type bits.
  return st.st_mode & 07777;
}

TEST_F(FileIo, WritingThroughALinkReplacesTheFileItNamesInItsOwnFolder) {
  // settings.ini -> ../real/settings.ini (relative), and a link to that link.
  const fs::path real = dir_ / "real";
  const fs::path home = dir_ / "home";
  fs::create_directories(real);
  fs::create_directories(home);
  ASSERT_TRUE(write_file_atomically(real / "settings.ini", "old"));
  // The relative link target resolves against home, so ".." leads to dir_ and then into real.
  fs::create_symlink(fs::path("..") / "real" / "settings.ini", home / "settings.ini");
  fs::create_symlink("settings.ini", home / "again.ini");
  // Writing through two levels of links must change only the file at the end of the chain; both
  // links must remain links afterwards.
  ASSERT_TRUE(write_file_atomically(home / "again.ini", "new"));
  EXPECT_TRUE(fs::is_symlink(home / "settings.ini"));
  EXPECT_TRUE(fs::is_symlink(home / "again.ini"));
  EXPECT_EQ(read_whole_file(real / "settings.ini").value(), "new");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(real)) ++entries;
  EXPECT_EQ(entries, 1);  // no temporary left beside the target
  // A dangling link: the file it names is created.
  fs::create_symlink(real / "later.ini", home / "later.ini");
  ASSERT_TRUE(write_file_atomically(home / "later.ini", "created"));
  EXPECT_TRUE(fs::is_symlink(home / "later.ini"));
  EXPECT_EQ(read_whole_file(real / "later.ini").value(), "created");
  // A loop of links is refused and writes nothing.
  fs::create_symlink("loop_b", home / "loop_a");
  fs::create_symlink("loop_a", home / "loop_b");
  // Two links that point at each other never reach a file, so the write is refused.
  EXPECT_FALSE(write_file_atomically(home / "loop_a", "x"));
  EXPECT_TRUE(fs::is_symlink(home / "loop_a"));
}

TEST_F(FileIo, ARewrittenFileKeepsItsModeAndOwner) {
  for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0755}}) {
    const fs::path f = dir_ / ("mode" + std::to_string(mode));
    ASSERT_TRUE(write_file_atomically(f, "old"));
    ASSERT_EQ(::chmod(f.c_str(), mode), 0);
    ASSERT_TRUE(write_file_atomically(f, "new"));
    EXPECT_EQ(mode_of(f), mode);
    EXPECT_EQ(read_whole_file(f).value(), "new");
  }
  // Only the superuser may give a file to another owner, so the ownership part of the test runs
  // only for root.
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file to another owner";
  const fs::path f = dir_ / "owned";
  ASSERT_TRUE(write_file_atomically(f, "old"));
  ASSERT_EQ(::chown(f.c_str(), 4321, 4322), 0);
  ASSERT_TRUE(write_file_atomically(f, "new"));
  struct stat st {};
  ASSERT_EQ(::stat(f.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 4322u);
}

TEST_F(FileIo, AWriteProtectedFileInAWritableFolderIsNotReplaced) {
  const fs::path f = dir_ / "catalogue.dat";
  ASSERT_TRUE(write_file_atomically(f, "shipped"));
  ASSERT_EQ(::chmod(f.c_str(), 0444), 0);
  // The file is read-only while its folder stays writable, so a rename could replace it. The write
  // must be refused anyway, and both content and mode must stay as they were.
  EXPECT_TRUE(file_is_write_protected(f));
  EXPECT_FALSE(write_file_atomically(f, "rewritten"));
  EXPECT_EQ(read_whole_file(f).value(), "shipped");
  EXPECT_EQ(mode_of(f), mode_t{0444});
  // A missing file does not count as write-protected.
  EXPECT_FALSE(file_is_write_protected(dir_ / "missing"));
}

TEST_F(FileIo, ReadGuards) {
  EXPECT_FALSE(read_whole_file(dir_ / "missing").has_value());
  EXPECT_FALSE(read_whole_file(dir_).has_value());  // a folder
  ASSERT_TRUE(write_file_atomically(dir_ / "big", std::string(100, 'x')));
  // The second argument is a size limit: a file of 100 bytes read with a limit of 99 gives no
  // value.
  EXPECT_FALSE(read_whole_file(dir_ / "big", 99).has_value());
  EXPECT_TRUE(folder_is_writable(dir_));
}

}  // namespace
}  // namespace sdro
