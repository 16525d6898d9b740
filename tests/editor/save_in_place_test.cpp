/*
 * Tests when a save writes over the existing file instead of replacing it. A file with hard links
 * or another owner keeps its inode, owner and link count, while a file with one name owned by the
 * test gets a new inode. FullDisk mounts a 1 MiB tmpfs and fills it. It then checks that a save
 * too large to fit fails without touching the old file or leaving a file behind, and succeeds once
 * room is freed. Tests that cannot chown or mount skip themselves.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "editor/model/document.h"
#include "editor_test_files.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::ScratchDir;

// On error it marks the test failed and returns the zeroed struct.
struct stat StatusOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status;
}

// A document on a file whose text is replaced by `lines` lines of 60 characters.
void LoadAndReplace(Document& document, const std::string& fileName, int lines) {
  document.NewFile(fileName);
  // 58 letters plus "\n" are saved with a two-byte line end as 60 bytes, so 5,000 lines come to
  // 300,000 bytes.
  for (int i = 0; i < lines; ++i) document.InsertText(std::string(58, 'n') + "\n", true);
}

TEST(SaveInPlace, AFileWithOtherLinksOrAnotherOwnerKeepsThem) {
  struct Case {
    const char* what;
    bool hardLink;
    bool otherOwner;
  };
  const Case cases[] = {
      {"a hard link", true, false},
      {"another owner", false, true},
      {"a hard link of another owner", true, true},
  };
  // A user id assumed not to be the tester's. Giving a file to it needs privilege, otherwise the
  // case skips.
  constexpr uid_t kOtherUser = 4242;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScratchDir dir;
    const std::string fileName = dir.Write("doc.txt", "a much longer old text that the new one is shorter than\r\n");
    const std::string link = (dir.Path() / "link.txt").string();
    if (c.hardLink) fs::create_hard_link(fileName, link);
    // A gid of -1 leaves the group unchanged.
    if (c.otherOwner && ::chown(fileName.c_str(), kOtherUser, static_cast<gid_t>(-1)) != 0) {
      GTEST_SKIP() << "files cannot be given to another user here (" << std::strerror(errno) << ")";
    }
    const struct stat before = StatusOf(fileName);
    Document document;
    document.NewFile(fileName);
    // The loaded text is cleared, so "new" is shorter than the old text and the file must be cut
    // as well as written.
    document.ClearAll();
    document.InsertText("new", true);
    ASSERT_EQ(document.Save(), SaveResult::Saved);
    EXPECT_EQ(ReadBytes(fileName), "new\r\n") << "cut to the new text";
    const struct stat after = StatusOf(fileName);
    // Same inode, owner and link count show that the save wrote the existing file.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, written in place";
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_nlink, before.st_nlink);
    if (c.hardLink) {
      EXPECT_EQ(ReadBytes(link), "new\r\n");
    }
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.Path())) ++files;
    // Only the file, and its link when there is one: no temporary file is left.
    EXPECT_EQ(files, c.hardLink ? 2 : 1);
  }
}

TEST(SaveInPlace, AFileOfItsOwnIsStillReplacedByANewOne) {
  const ScratchDir dir;
  const std::string fileName = dir.Write("doc.txt", "old\r\n");
  // A file with one name owned by the test.
  const ino_t before = StatusOf(fileName).st_ino;
  Document document;
  document.NewFile(fileName);
  document.InsertText("n", true);
  ASSERT_EQ(document.Save(), SaveResult::Saved);
  EXPECT_EQ(ReadBytes(fileName), "nold\r\n");
  // A new inode shows that the name now points to a different file.
  EXPECT_NE(StatusOf(fileName).st_ino, before);
}

// A file system of 1 MiB, filled up but for a little: a save of a larger text
// cannot be stored, and must leave the old file whole, written in place or not.
class FullDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    mountPoint = dir.Path() / "disk";
    fs::create_directory(mountPoint);
    // Without the privilege to mount, the whole fixture skips.
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=1M") != 0) {
      GTEST_SKIP() << "cannot mount a small file system for the full-disk case (" << std::strerror(errno)
                   << "); it needs root in a mount namespace of its own";
    }
    // Tells TearDown there is something to unmount. TearDown also runs after a skipped SetUp.
    mounted = true;
  }
  void TearDown() override {
    // MNT_DETACH unmounts lazily, so files still open don't keep the mount in place.
    if (mounted) ::umount2(mountPoint.c_str(), MNT_DETACH);
  }
  // Fills the file system with a file of its own.
  void Fill() {
    // Writes 4 KiB blocks and flushes each one until the stream reports a failure, filling the
    // file system.
    std::ofstream filler(mountPoint / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size())) filler.flush();
  }

  ScratchDir dir;
  fs::path mountPoint;
  bool mounted = false;
};

TEST_F(FullDisk, ASaveThatDoesNotFitLeavesTheOldFileWhole) {
  struct Case {
    const char* what;
    bool hardLink;  // written in place
  };
  const Case cases[] = {{"replaced by a new file", false}, {"written in place", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // 20,000 bytes, which fit before Fill.
    const std::string old(20'000, 'o');
    const std::string fileName = (mountPoint / "doc.txt").string();
    std::ofstream(fileName, std::ios::binary) << old;
    if (c.hardLink) fs::create_hard_link(fileName, mountPoint / "link.txt");
    Document document;
    // 300 kB of new text, more than the filled disk can take.
    LoadAndReplace(document, fileName, 5'000);  // 300 kB
    Fill();

    EXPECT_EQ(document.Save(), SaveResult::WriteFailed);
    EXPECT_EQ(ReadBytes(fileName), old);
    EXPECT_TRUE(document.Modified());
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(mountPoint)) ++files;
    // The old file and the filler, plus the link when there is one.
    EXPECT_EQ(files, c.hardLink ? 3 : 2) << "nothing left behind";

    // Freeing the filler makes room for the new text, so the same document now saves.
    fs::remove(mountPoint / "filler");
    EXPECT_EQ(document.Save(), SaveResult::Saved);
    EXPECT_EQ(fs::file_size(fileName), document.SavedSize());
    if (c.hardLink) {
      EXPECT_EQ(fs::file_size(mountPoint / "link.txt"), document.SavedSize()) << "the link shows the new text";
    }
    // Empties the mount for the next case, which writes doc.txt again.
    for (const auto& entry : fs::directory_iterator(mountPoint)) fs::remove(entry.path());
  }
}

}  // namespace
}  // namespace editor
