// The document's file operations against their work: each of their phases
// (reading, counting, freeing, writing) breaks at the pace at least once a
// line or a piece, whatever the size of the text. A stop at any break before
// the point of no return, and memory that runs out at any allocation, leave
// the document and its file as they were; past that point no break stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "counting_pace.h"
#include "editor/model/document.h"
#include "editor_test_files.h"
#include "failing_allocations.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using test::CountingPace;
using test::ReadBytes;
using test::ScratchDir;
using test::StateOf;

// `count` lines of a few words, each followed by CR LF.
std::string LinesOfText(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "line " + std::to_string(i) + " of the file\r\n";
  return text;
}

// A document on the file, changed by `edits` keystrokes, each a journal entry.
void OpenAndEdit(Document& document, const std::string& fileName, int edits) {
  ASSERT_EQ(document.NewFile(fileName), LoadResult::Loaded);
  for (int i = 0; i < edits; ++i) document.InsertChar('e', true);
}

int FilesIn(const fs::path& folder) {
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++files;
  return files;
}

TEST(FilePace, TheReadBreaksAtEveryLineAndPieceAndAsItsTableOfLinesGrows) {
  const ScratchDir dir;
  constexpr int kLines = 20'000;
  const std::string bytes = LinesOfText(kLines) + std::string(3 << 20, 'x');
  std::vector<std::string> lines;
  CountingPace pace;
  ASSERT_EQ(ReadTextFile(dir.Write("lines.txt", bytes), lines, kMaxLoadedLines, pace), LoadResult::Loaded);
  ASSERT_EQ(lines.size(), kLines + 1u);
  EXPECT_GE(pace.before.pieces, static_cast<long long>(bytes.size() >> 20));
  // A step as each line is taken in, and again each time the table of lines
  // moves to larger room; the last move carries at least half of them.
  EXPECT_GE(pace.before.steps, kLines + kLines / 2);
}

TEST(FilePace, RevertBreaksAtEveryLineItReadsAndCountsAndFreesTheOldTextPastReturn) {
  const ScratchDir dir;
  // Fewer new lines than the read makes room for at first: no line moves.
  constexpr int kOld = 2'000;
  constexpr int kNew = 3'000;
  constexpr int kEdits = 700;
  const std::string fileName = dir.Write("doc.txt", LinesOfText(kOld));
  Document document;
  OpenAndEdit(document, fileName, kEdits);
  dir.Write("doc.txt", LinesOfText(kNew));
  CountingPace pace;
  ASSERT_EQ(document.Revert(pace), LoadResult::Loaded);
  ASSERT_EQ(document.Lines().Count(), kNew);
  EXPECT_GE(pace.before.steps, 2 * kNew) << "a step for each line read and for each line counted";
  EXPECT_GE(pace.past().steps, kOld + kEdits) << "a step for each old line and journal entry freed";
  EXPECT_FALSE(pace.stoppableAfterReturn);
}

// A pace that stops at its n-th break before the point of no return (0:
// never) and notes the most allocations freed with no break between them.
class FreeingPace : public WorkPace {
 public:
  struct Stopped {};
  explicit FreeingPace(long long stopAt) : stopAt_(stopAt), pastReturn_(*this) {}
  void Step() override {
    Note();
    if (++breaks_ == stopAt_) throw Stopped{};
  }
  void Piece() override { Step(); }
  WorkPace& PastReturn() override { return pastReturn_; }
  // Up to now, the operation having ended.
  long long MostFreedBetweenBreaks() {
    Note();
    return mostFreed_;
  }

 private:
  class PastReturnPace : public WorkPace {
   public:
    explicit PastReturnPace(FreeingPace& pace) : pace_(pace) {}
    void Step() override { pace_.Note(); }
    void Piece() override { pace_.Note(); }
    WorkPace& PastReturn() override { return *this; }

   private:
    FreeingPace& pace_;
  };

  void Note() {
    const long long freed = FreedAllocations();
    mostFreed_ = std::max(mostFreed_, freed - lastFreed_);
    lastFreed_ = freed;
  }

  long long stopAt_;
  long long breaks_ = 0;
  long long lastFreed_ = FreedAllocations();
  long long mostFreed_ = 0;
  PastReturnPace pastReturn_;
};

// Millions of lines take long to free too: a Revert frees the old text and
// journal at the pace, and one stopped on its way what it read, with no more
// than a few allocations freed between two breaks, wherever it stops.
TEST(FilePace, ARevertFreesTheOldTextAndOneStoppedWhatItReadAtThePace) {
  const ScratchDir dir;
  constexpr int kNew = 20'000;
  constexpr long long kFew = 8;
  const std::string fileName = dir.Write("doc.txt", LinesOfText(3'000));
  Document document;
  OpenAndEdit(document, fileName, 500);
  dir.Write("doc.txt", LinesOfText(kNew));
  CountingPace unstopped;
  {
    Document counted;
    counted.NewFile(fileName, unstopped);
  }
  const long long breaks = unstopped.before.steps + unstopped.before.pieces;
  // In the read, while the table of lines moves to larger room (from 4,096
  // lines to 8,192), while the characters are counted, and last of all.
  const long long stops[] = {1'000, 4'096 + 2'000, breaks - kNew / 2, breaks};
  for (const long long stopAt : stops) {
    FreeingPace pace(stopAt);
    EXPECT_THROW(document.Revert(pace), FreeingPace::Stopped) << stopAt;
    EXPECT_LE(pace.MostFreedBetweenBreaks(), kFew) << stopAt;
  }
  FreeingPace unstoppedRevert(0);
  ASSERT_EQ(document.Revert(unstoppedRevert), LoadResult::Loaded);
  EXPECT_LE(unstoppedRevert.MostFreedBetweenBreaks(), kFew);
}

TEST(FilePace, SaveBreaksAtEveryLineAndPieceItWritesAndFreesTheJournalPastReturn) {
  const ScratchDir dir;
  constexpr int kLines = 2'000;
  constexpr int kEdits = 300;
  const std::string fileName = dir.Write("doc.txt", LinesOfText(kLines) + std::string(4 << 20, 'x'));
  Document document;
  OpenAndEdit(document, fileName, kEdits);
  CountingPace pace;
  ASSERT_EQ(document.Save(StandardSinkOpener(), pace), SaveResult::Saved);
  EXPECT_GE(pace.before.steps, kLines + 1);
  EXPECT_GE(pace.before.pieces, static_cast<long long>(document.SavedSize() >> 20)) << "a piece a megabyte at least";
  EXPECT_GE(pace.past().steps, kEdits);
  EXPECT_FALSE(pace.stoppableAfterReturn);
}

// A file with another name is written over in place: from its first byte on
// the save cannot be taken back, so none of its breaks can stop it.
TEST(FilePace, ASaveInPlaceTakesNoStop) {
  const ScratchDir dir;
  constexpr int kLines = 2'000;
  const std::string fileName = dir.Write("doc.txt", LinesOfText(kLines));
  fs::create_hard_link(fileName, dir.Path() / "link.txt");
  Document document;
  OpenAndEdit(document, fileName, 1);
  CountingPace pace;
  ASSERT_EQ(document.Save(StandardSinkOpener(), pace), SaveResult::Saved);
  EXPECT_EQ(pace.before.steps + pace.before.pieces, 0);
  EXPECT_GE(pace.past().steps, kLines);
}

struct Stops {
  const char* what;
  std::string bytes;
  int stride;  // every break, or every n-th where the breaks are many
};

std::vector<Stops> StopCases() {
  return {{"lines and a long one", LinesOfText(50) + std::string((1 << 20) + 1000, 'x'), 1},
          {"enough lines for the table of lines to grow", LinesOfText(4'500), 31}};
}

TEST(FilePace, RevertStoppedAtAnyBreakLeavesTheDocumentAsItWas) {
  for (const Stops& c : StopCases()) {
    SCOPED_TRACE(c.what);
    const ScratchDir dir;
    const std::string fileName = dir.Write("doc.txt", "the saved text\r\n");
    Document document;
    OpenAndEdit(document, fileName, 3);
    test::Select(document, 0, 1, 0, 4);
    // The file changed since the document was loaded.
    dir.Write("doc.txt", c.bytes);
    const std::string before = StateOf(document);
    const JournalEntry* newest = &document.GetJournal().Top();
    int stops = 0;
    for (long long stopAt = 1;; stopAt += c.stride, ++stops) {
      CountingPace pace(stopAt);
      try {
        document.Revert(pace);
        break;
      } catch (const CountingPace::Stopped&) {
      }
      ASSERT_EQ(StateOf(document), before) << stopAt;
      ASSERT_EQ(&document.GetJournal().Top(), newest) << stopAt;
      ASSERT_EQ(document.FileName(), fileName) << stopAt;
    }
    EXPECT_GT(stops, 100);
    Document fresh;
    fresh.NewFile(fileName);
    EXPECT_EQ(test::Text(document.Lines()), test::Text(fresh.Lines())) << "unstopped, it reverts";
    EXPECT_FALSE(document.Modified());
  }
}

// Save, and Save As to a new file, stopped at any break: the file as it was
// (or none), nothing beside it, the document modified with its journal.
TEST(FilePace, ASaveStoppedAtAnyBreakLeavesTheFileAndTheDocumentAsTheyWere) {
  constexpr const char* kOldBytes = "the old\r\ncontents\r\n";
  for (const Stops& c : StopCases()) {
    for (const bool saveAs : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (saveAs ? ", Save As" : ", Save"));
      const ScratchDir dir;
      const std::string fileName = dir.Write("doc.txt", c.bytes);
      const std::string target = saveAs ? (dir.Path() / "new.txt").string() : fileName;
      Document document;
      OpenAndEdit(document, fileName, 1);
      // What the save would write over.
      dir.Write("doc.txt", kOldBytes);
      const std::string before = StateOf(document);
      int stops = 0;
      for (long long stopAt = 1;; stopAt += c.stride, ++stops) {
        CountingPace pace(stopAt);
        try {
          document.SaveAs(target, StandardSinkOpener(), pace);
          break;
        } catch (const CountingPace::Stopped&) {
        }
        ASSERT_EQ(ReadBytes(fileName), kOldBytes) << stopAt;
        ASSERT_EQ(FilesIn(dir.Path()), 1) << stopAt << ": a new file was left behind";
        ASSERT_EQ(StateOf(document), before) << stopAt;
        ASSERT_EQ(document.FileName(), fileName) << stopAt;
      }
      EXPECT_GT(stops, 50);
      EXPECT_EQ(ReadBytes(target).size(), document.SavedSize()) << "unstopped, it saves";
      EXPECT_FALSE(document.Modified());
    }
  }
}

// Memory that runs out at any allocation of a Revert, of a Save replacing
// the file, of one writing it in place and of a Save As to a new file, once
// or from then on: the document and its file as they were.
TEST(FilePace, RevertAndSaveThatRunOutOfMemoryLeaveTheDocumentAndItsFileAsTheyWere) {
  enum class Operation { Revert, Save, SaveInPlace, SaveAs };
  const std::pair<const char*, Operation> operations[] = {{"Revert", Operation::Revert},
                                                          {"Save", Operation::Save},
                                                          {"Save in place", Operation::SaveInPlace},
                                                          {"Save As", Operation::SaveAs}};
  constexpr const char* kOldBytes = "the old\r\ncontents\r\n";
  for (const auto& [what, operation] : operations) {
    for (const bool staysOut : {false, true}) {
      SCOPED_TRACE(std::string(what) + (staysOut ? ", memory stays out" : ", one allocation fails"));
      const ScratchDir dir;
      const std::string fileName = dir.Write("doc.txt", LinesOfText(60));
      if (operation == Operation::SaveInPlace) fs::create_hard_link(fileName, dir.Path() / "link.txt");
      Document document;
      OpenAndEdit(document, fileName, 2);
      test::Select(document, 1, 0, 2, 3);
      const std::string onDisk = operation == Operation::Revert ? LinesOfText(80) : kOldBytes;
      dir.Write("doc.txt", onDisk);
      const std::string before = StateOf(document);
      const int files = FilesIn(dir.Path());
      // Longer than the old name: taking it on needs room.
      const std::string newName = (dir.Path() / "the document under a new name.txt").string();
      int failures = 0;
      for (long long n = 1;; ++n, ++failures) {
        try {
          const auto failing = staysOut ? FailingAllocations::FromTheNth(n) : FailingAllocations::TheNth(n);
          if (operation == Operation::Revert) {
            document.Revert();
          } else if (operation == Operation::SaveAs) {
            document.SaveAs(newName);
          } else {
            document.Save();
          }
          break;
        } catch (const std::bad_alloc&) {
        }
        ASSERT_EQ(StateOf(document), before) << n;
        ASSERT_EQ(document.FileName(), fileName) << n;
        ASSERT_EQ(ReadBytes(fileName), onDisk) << n;
        ASSERT_EQ(FilesIn(dir.Path()), files) << n << ": a new file was left behind";
      }
      EXPECT_GT(failures, operation == Operation::Revert ? 80 : 3);
      EXPECT_FALSE(document.Modified()) << "with memory, it goes through";
    }
  }
}

}  // namespace
}  // namespace editor
