// The document window's Revert and Save against the boundaries of the work: every phase (reading,
// counting, measuring, freeing, writing) reaches one at least per line or piece; stopped at any boundary,
// or out of memory at any allocation, they leave the document, its view and its file as they were, and
// the editor says so in its own words. A printed page reaches a boundary per line and draws of a long
// line no more than the page shows.
#include <QApplication>
#include <QPainter>
#include <QPicture>
#include <filesystem>
#include <new>
#include <string>
#include <utility>

#include "counting_pace.h"
#include "editor/window/command_ids.h"
#include "editor/window/work_boundaries.h"
#include "editor_fixture.h"
#include "editor_test_files.h"
#include "failing_allocations.h"
#include "platform/paint/device_context_qt.h"
#include "progress/work_progress.h"
#include "stopping_watcher.h"
#include "test_application.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The toolkit is not built to meet exceptions: what it held when an allocation failed inside it stays held.
// Those runs are not searched for leaks (the document's own tests, failing every allocation of its file
// operations, are).
using ToolkitLeaksIgnored = __lsan::ScopedDisabler;
#else
struct ToolkitLeaksIgnored {};
#endif

namespace command = editor::command;
namespace fs = std::filesystem;

constexpr const char* kOldBytes = "the old\r\ncontents\r\n";

// `count` lines of a few words, each followed by CR LF.
std::string LinesOfText(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "line " + std::to_string(i) + " of the file\r\n";
  return text;
}

// `count` lines of a few characters, each held without an allocation of its own.
std::string ShortLines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

class FileWorkTest : public EditorWindowTest {
 protected:
  // A document of many lines and a long one, scrolled down, with a selection and an edit in its journal.
  void OpenChanged(const std::string& bytes) {
    fileName_ = WriteFile("doc.txt", bytes);
    Open(fileName_);
    Doc().Caret().Set(120, 2);
    Window().ScrollToCaret();
    Type("typed");
    Doc().SelStart().Set(118, 1);
    Doc().SelEnd().Set(120, 4);
    QApplication::processEvents();
  }
  // The document and what its window shows of it; the scroll range as its line widths give it now.
  std::string State() {
    Window().UpdateScrollRange();
    const platform::Point scroll = Window().scrollPosition();
    const platform::Size range = Window().scrollRange();
    const platform::Point caret = Window().PosToPoint(Doc().Caret());
    return editor::test::StateOf(Doc()) + "|name " + Doc().FileName() + "|caption " + Window().caption() +
           "|scrolled " + std::to_string(scroll.x) + "," + std::to_string(scroll.y) + "|range " +
           std::to_string(range.width) + "," + std::to_string(range.height) + "|caret at " +
           std::to_string(caret.x) + "," + std::to_string(caret.y) + "|status " + status_.fields[1] + " " +
           status_.fields[2];
  }
  int FilesInFolder() const {
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(PathOf(""))) ++files;
    return files;
  }

  std::string fileName_;
};

// The breaks a document of the model reaches for the same work, without a window.
template <class Operation>
long long ModelBreaks(Operation&& operation) {
  editor::Document document;
  editor::test::CountingPace pace;
  operation(document, pace);
  return pace.before.steps + pace.before.pieces + pace.past().steps + pace.past().pieces;
}

TEST_F(FileWorkTest, OpeningAndRevertMeasureEveryLineAndEveryStretchOfALongLineAtABoundary) {
  constexpr int kLines = 3'000;
  constexpr int kLongLine = 1 << 20;
  const std::string bytes = LinesOfText(kLines) + std::string(kLongLine, 'x');
  const std::string fileName = WriteFile("doc.txt", bytes);
  // A stretch of a long line is measured a thousand characters at a time.
  const long long measured = kLines + kLongLine / 1024;

  const long long beforeOpen = progress::BoundariesReached();
  Open(fileName);
  const long long opening = progress::BoundariesReached() - beforeOpen;
  EXPECT_GE(opening, ModelBreaks([&](editor::Document& d, editor::WorkPace& pace) { d.NewFile(fileName, pace); }) +
                         measured);

  Type("x");
  const long long beforeRevert = progress::BoundariesReached();
  Window().runCommand(command::FileRevert);
  const long long reverting = progress::BoundariesReached() - beforeRevert;
  EXPECT_GE(reverting, ModelBreaks([&](editor::Document& d, editor::WorkPace& pace) {
              d.NewFile(fileName);
              d.InsertChar('x', true);
              d.Revert(pace);
            }) + measured);
}

TEST_F(FileWorkTest, RevertStoppedAtAnyBoundaryLeavesTheDocumentAndItsViewAsTheyWere) {
  OpenChanged(LinesOfText(300) + std::string(200'000, 'x'));
  // The file changed since: a longer text.
  WriteFile("doc.txt", LinesOfText(2'000) + std::string(300'000, 'y'));
  const std::string before = State();
  const editor::JournalEntry* newest = &Doc().GetJournal().Top();
  const int stopped = StopEverywhere([&] { Window().runCommand(command::FileRevert); },
                                     [&](int stopAt) {
                                       ASSERT_EQ(State(), before) << stopAt;
                                       ASSERT_EQ(&Doc().GetJournal().Top(), newest) << stopAt;
                                     });
  EXPECT_GT(stopped, 10);
  EXPECT_EQ(Doc().Lines().Count(), 2'001) << "unstopped, it reverts";
  EXPECT_FALSE(Doc().Modified());
  EXPECT_EQ(status_.fields[1], "1:1");
}

TEST_F(FileWorkTest, SaveStoppedAtAnyBoundaryLeavesTheFileAsItWasAndTheDocumentModified) {
  OpenChanged(LinesOfText(3'000) + std::string(300'000, 'x'));
  // What the save would write over.
  WriteFile("doc.txt", kOldBytes);
  const std::string before = State();
  const int files = FilesInFolder();
  const int stopped = StopEverywhere([&] { Window().runCommand(command::FileSave); },
                                     [&](int stopAt) {
                                       ASSERT_EQ(ReadFile(fileName_), kOldBytes) << stopAt;
                                       ASSERT_EQ(FilesInFolder(), files) << stopAt << ": a new file was left behind";
                                       ASSERT_EQ(State(), before) << stopAt;
                                     });
  EXPECT_GT(stopped, 10);
  EXPECT_EQ(ReadFile(fileName_).size(), Doc().SavedSize()) << "unstopped, it saves";
  EXPECT_FALSE(Doc().Modified());
}

// The close question may be asked inside the toolkit's closing of a window: a save stopped there ends
// the question, not the closing, and keeps the document open with its changes.
TEST_F(FileWorkTest, ASaveStoppedInTheCloseQuestionKeepsTheDocumentOpen) {
  OpenChanged(LinesOfText(3'000));
  WriteFile("doc.txt", kOldBytes);
  const std::string before = State();
  int stopped = 0;
  for (int stopAt = 1;; ++stopAt, ++stopped) {
    bool closes = false;
    {
      const StoppingWatcher watcher(stopAt);
      AnswerBoxes({QMessageBox::Yes});
      ASSERT_NO_THROW(closes = Window().canClose()) << stopAt;
      dropWaitingModalActions();
    }
    if (closes) break;
    ASSERT_EQ(ReadFile(fileName_), kOldBytes) << stopAt;
    ASSERT_EQ(State(), before) << stopAt;
  }
  EXPECT_GT(stopped, 3);
  EXPECT_EQ(ReadFile(fileName_).size(), Doc().SavedSize()) << "unstopped, it saves and may close";
}

// Memory that runs out at any allocation of the command before the document takes on the file's text, or
// has written its own: the editor's own message, the document, its view and its file as they were. Once
// that is done, only showing it can run out: the program's own box says so for every command, and the
// document is whole. Either way the window edits on.
TEST_F(FileWorkTest, RevertAndSaveOutOfMemoryAreSaidAndLeaveEverythingAsItWas) {
  struct Case {
    const char* what;
    int command;
    std::string onDisk;
    const char* message;
  };
  const Case cases[] = {{"Revert", command::FileRevert, ShortLines(130), "Out of memory. File not loaded."},
                        {"Save", command::FileSave, kOldBytes, "Out of memory. File not saved."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int said = 0;
    bool changed = false;
    for (long long n = 1;; ++n) {
      // A document as the case needs it: changed since it was opened or saved.
      if (!std::exchange(changed, true)) OpenChanged(ShortLines(125));
      WriteFile("doc.txt", c.onDisk);
      const std::string before = State();
      const int files = FilesInFolder();
      const std::size_t seen = Boxes().size();
      AnswerBoxes({QMessageBox::Ok});
      bool done = false;
      {
        [[maybe_unused]] const ToolkitLeaksIgnored toolkitLeaks;
        const auto failing = FailingAllocations::TheNth(n);
        try {
          Window().runCommand(c.command);
        } catch (const std::bad_alloc&) {
          done = true;
        }
      }
      dropWaitingModalActions();
      if (done) {
        ASSERT_FALSE(Doc().Modified()) << n;
        ASSERT_FALSE(Doc().CanUndo()) << n;
        ASSERT_EQ(ReadFile(fileName_).size(), Doc().SavedSize()) << n;
        changed = false;
      } else if (Boxes().size() > seen) {
        ++said;
        ASSERT_EQ(Boxes().back().text.toStdString(), c.message) << n;
        ASSERT_EQ(Boxes().back().caption.toStdString(), fileName_) << n;
        ASSERT_EQ(State(), before) << n;
        ASSERT_EQ(ReadFile(fileName_), c.onDisk) << n;
        ASSERT_EQ(FilesInFolder(), files) << n;
      } else {
        EXPECT_FALSE(Doc().Modified()) << "with memory, it goes through";
        break;
      }
      Type("z");
      ASSERT_TRUE(Doc().Modified()) << n;
    }
    EXPECT_GT(said, 3);
  }
}

TEST_F(FileWorkTest, APrintedPageReachesABoundaryPerLineAndDrawsOfALongLineLittleMoreThanThePageShows) {
  Open();
  constexpr int kLines = 12;
  constexpr int kLongLine = 100'000;
  std::string text;
  for (int i = 0; i < kLines; ++i) text += std::string(i % 3 == 0 ? kLongLine : 20, 'M') + "\n";
  SetText(text);
  const int m = Window().GetDisplayFont().charWidth('M');
  const int pageWidth = 30 * m;
  QPicture picture;
  QPainter painter(&picture);
  platform::DeviceContext dc = platform::makeDeviceContext(painter, platform::DeviceKind::Printer);
  const long long before = progress::BoundariesReached();
  Window().PaintPage(dc, 1, kLines, pageWidth, editor::WorkBoundaries());
  EXPECT_GE(progress::BoundariesReached() - before, kLines);
  painter.end();
  EXPECT_GT(picture.boundingRect().right(), pageWidth) << "the page is drawn full";
  EXPECT_LT(picture.boundingRect().right(), kLongLine / 10 * m) << "not the whole of a long line";
}

}  // namespace
