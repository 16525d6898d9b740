/*
 * Tests that a failed save leaves the file on disk, the modified flag and the undo history as they
 * were, with no temporary file left behind. FaultyOpener wraps the standard opener and fails
 * writes past a byte budget, the reservation, the close, or the creation of new files. Each
 * fixture test edits a small file by adding 20,000 lines, so the write goes out in several pieces.
 * The SaveTarget tests check that a save keeps a file's permissions and writes through a symbolic
 * link.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>

#include "editor/model/document.h"
#include "editor_test_files.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::ScratchDir;

// Passes the writes on to real files until a budget of bytes is spent, then
// fails them; can also fail the reservation (as a full disk does) or the
// close, or refuse to create new files (as a folder without write permission
// would).
class FaultyOpener : public SinkOpener {
 public:
  // Bytes that may still be written, shared by every sink from this opener. The default is the
  // largest size_t, so by default no write fails.
  std::size_t writeBudget = static_cast<std::size_t>(-1);
  bool failReserve = false;
  bool failClose = false;
  int refuseNewFiles = 0;  // the errno of a refused new file, or 0
  int opened = 0;

  // Every sink refers back to this opener, so a budget spent by one sink is also spent for later
  // ones, and the opener must outlive its sinks.
  std::unique_ptr<ByteSink> Open(const std::string& path, Mode mode) override {
    if (refuseNewFiles != 0 && mode == Mode::CreateNew) {
      // errno tells the save why creation failed. The tests below expect EACCES to lead to a save
      // in place and ENOSPC to CannotOpen.
      errno = refuseNewFiles;
      return nullptr;
    }
    auto sink = StandardSinkOpener().Open(path, mode);
    if (!sink) return nullptr;
    ++opened;
    return std::make_unique<FaultySink>(std::move(sink), *this);
  }

 private:
  class FaultySink : public ByteSink {
   public:
    FaultySink(std::unique_ptr<ByteSink> sink, FaultyOpener& faults) : sink_(std::move(sink)), faults_(faults) {}
    bool Write(std::string_view bytes) override {
      // A write larger than the budget passes its first budget bytes on and fails. For example,
      // budget 100 and a 150-byte write send 100 and leave 0, so each later non-empty write fails
      // with nothing passed on.
      if (bytes.size() > faults_.writeBudget) {
        sink_->Write(bytes.substr(0, faults_.writeBudget));  // a part gets through
        faults_.writeBudget = 0;
        return false;
      }
      faults_.writeBudget -= bytes.size();
      return sink_->Write(bytes);
    }
    // When failReserve is set, this fails before the inner sink is asked.
    bool Reserve(std::uint64_t size) override { return !faults_.failReserve && sink_->Reserve(size); }
    // The inner sink is closed even when failClose is set, so the real file is finished before the
    // failure is reported.
    bool Close(WorkPace& pace) override { return sink_->Close(pace) && !faults_.failClose; }

   private:
    std::unique_ptr<ByteSink> sink_;
    FaultyOpener& faults_;
  };
};

class SaveFailure : public ::testing::Test {
 protected:
  // Each test starts with a modified document that has undo steps, on a file that still holds
  // kOldBytes.
  void SetUp() override {
    fileName = dir.Write("doc.txt", kOldBytes);
    document.NewFile(fileName);
    // Many lines, so that the write goes out in several pieces.
    for (int i = 0; i < 20'000; ++i) document.InsertText("a line of the edited text\n", true);
  }
  // The count of 1 holds only if the save made no file in dir. A temporary file left by a failed
  // save would raise it.
  void ExpectNothingChanged() const {
    EXPECT_EQ(ReadBytes(fileName), kOldBytes);
    EXPECT_TRUE(document.Modified());
    EXPECT_TRUE(document.CanUndo());
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.Path())) ++files;
    EXPECT_EQ(files, 1) << "a temporary file was left behind";
  }

  static constexpr const char* kOldBytes = "the old\r\ncontents\r\n";
  ScratchDir dir;
  std::string fileName;
  Document document;
};

TEST_F(SaveFailure, AReadOnlyFileIsNotSaved) {
  // Read-only for everyone, so the save must report ReadOnly.
  fs::permissions(fileName, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(document.Save(), SaveResult::ReadOnly);
  ExpectNothingChanged();
}

TEST_F(SaveFailure, AWriteFailingMidwayKeepsTheOldFile) {
  // The budgets fail the first write or one further on. The edited text is over 540,000 bytes
  // (20,000 lines of 25 characters plus a two-byte line end), so no budget is enough.
  for (std::size_t budget : {std::size_t{0}, std::size_t{100}, std::size_t{70'000}, std::size_t{300'000}}) {
    // A fresh opener for each budget, since a failed round leaves the budget at 0.
    FaultyOpener faults;
    faults.writeBudget = budget;
    EXPECT_EQ(document.Save(faults), SaveResult::WriteFailed) << budget;
    ExpectNothingChanged();
  }
}

TEST_F(SaveFailure, AFailingCloseKeepsTheOldFile) {
  FaultyOpener faults;
  faults.failClose = true;
  EXPECT_EQ(document.Save(faults), SaveResult::WriteFailed);
  ExpectNothingChanged();
}

TEST_F(SaveFailure, APartFileStaysAPartFileWhenTheSaveFails) {
  // After the failed save, the document must still report PartialFile and the file must keep all
  // its bytes, those after \x1a included.
  const std::string partName = dir.Write("part.txt", "kept\x1alost");
  Document part;
  part.NewFile(partName);
  part.InsertChar('x', true);
  FaultyOpener faults;
  // Only two bytes get through, so the first longer write fails.
  faults.writeBudget = 2;
  EXPECT_EQ(part.Save(faults), SaveResult::WriteFailed);
  EXPECT_TRUE(part.PartialFile());
  EXPECT_EQ(ReadBytes(partName), "kept\x1alost");
}

TEST_F(SaveFailure, SaveAsIntoAMissingFolderKeepsTheName) {
  // The folder doesn't exist, so opening fails and the document must keep its old file name.
  EXPECT_EQ(document.SaveAs((dir.Path() / "no such folder" / "x.txt").string()), SaveResult::CannotOpen);
  EXPECT_EQ(document.FileName(), fileName);
  ExpectNothingChanged();
}

TEST_F(SaveFailure, WithoutRoomInTheFolderTheFileIsRewrittenInPlace) {
  FaultyOpener faults;
  // EACCES on creating a new file stands for a folder without write permission. The save then
  // writes over the file itself, and the file's size must match SavedSize.
  faults.refuseNewFiles = EACCES;
  EXPECT_EQ(document.Save(faults), SaveResult::Saved);
  EXPECT_EQ(ReadBytes(fileName).size(), document.SavedSize());
  EXPECT_FALSE(document.Modified());

  document.InsertChar('!', true);
  // A second in-place save fails after 10 bytes. The document stays modified and undoable.
  faults.writeBudget = 10;
  EXPECT_EQ(document.Save(faults), SaveResult::WriteFailed);
  EXPECT_TRUE(document.Modified());
  EXPECT_TRUE(document.CanUndo());
}

TEST_F(SaveFailure, InPlaceADiskWithoutRoomForTheNewTextFailsBeforeTheOldTextIsTouched) {
  FaultyOpener faults;
  faults.refuseNewFiles = EACCES;
  // With the reservation failing, the in-place save must stop before the old text is written over.
  faults.failReserve = true;
  EXPECT_EQ(document.Save(faults), SaveResult::WriteFailed);
  ExpectNothingChanged();
}

TEST_F(SaveFailure, WhenNoNewFileCanBeMadeForAnotherReasonTheFileIsNotTouched) {
  FaultyOpener faults;
  // ENOSPC makes the save give up with CannotOpen instead of writing in place.
  faults.refuseNewFiles = ENOSPC;
  EXPECT_EQ(document.Save(faults), SaveResult::CannotOpen);
  ExpectNothingChanged();
}

TEST(SaveTarget, TheFileKeepsItsPermissions) {
  const ScratchDir dir;
  const std::string fileName = dir.Write("mode.txt", "old");
  // Owner read-write and group read, so the check passes only if the save keeps this mode.
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(fileName, mode);
  Document document;
  document.NewFile(fileName);
  document.InsertChar('n', true);
  ASSERT_EQ(document.Save(), SaveResult::Saved);
  EXPECT_EQ(fs::status(fileName).permissions(), mode);
  // "old" had no line end, and the saved file ends it with CRLF.
  EXPECT_EQ(ReadBytes(fileName), "nold\r\n");
}

TEST(SaveTarget, ASymbolicLinkIsWrittenThrough) {
  const ScratchDir dir;
  fs::create_directory(dir.Path() / "real");
  const std::string target = dir.Write("real/target.txt", "old");
  const fs::path link = dir.Path() / "link.txt";
  // A relative link target, resolved against the folder of the link.
  fs::create_symlink("real/target.txt", link);
  Document document;
  document.NewFile(link.string());
  document.InsertChar('n', true);
  ASSERT_EQ(document.Save(), SaveResult::Saved);
  // The link must stay a link, the target must get the text, and the document must keep the link
  // as its name.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), "nold\r\n");
  EXPECT_EQ(document.FileName(), link.string());
}

}  // namespace
}  // namespace editor
