// A failed allocation outside the engine stops only its command: the box
// "Out of memory" captioned "Exception", every document as it was before the
// command, a file being written left as its own failure leaves it, and the
// program answers the next command.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/window/tamrix_window.h"
#include "editor_test_files.h"
#include "engine/settings.h"
#include "examples/settings.h"
#include "failing_allocations.h"
#include "platform/windows/mdi_frame.h"
#include "platform/windows/window_widget.h"
#include "prediction/settings.h"
#include "resources/command_ids.h"
#include "running_app.h"

namespace {

constexpr int kRealPlusLinear = 555;
constexpr int kShowResults = 553;
constexpr int kDataTest = 554;
constexpr int kCounterTraining = 531;

// The file descriptors this process holds open.
std::size_t OpenDescriptors() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

std::string TextOf(editor::tamrixWindow* window) {
  const editor::LineStore& lines = window->GetDocument().Lines();
  std::string text;
  for (int i = 0; i < lines.Count(); ++i) text.append(lines[i]).append(i + 1 < lines.Count() ? "\n" : "");
  return text;
}

// Sends the command with every allocation of at least `bytes` failing and
// returns the boxes it showed.
std::vector<BoxSeen> SendFailing(RunningApp& running, int command, std::size_t bytes) {
  return BoxesAnsweredOk([&] {
    {
      const auto failing = FailingAllocations::OfAtLeast(bytes);
      running.frame().sendCommand(command);
    }
    running.settle();
  });
}

class OutOfMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    running.choose("File", "New");
    unsaved = ActiveDocument(running);
    QTest::keyClicks(platform::widgetOf(*unsaved), "unsaved text");
    running.settle();
  }
  void ExpectTheOutOfMemoryBox(const std::vector<BoxSeen>& boxes) {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Exception");
    EXPECT_EQ(boxes[0].text, "Out of memory");
    EXPECT_TRUE(running.frame().isVisible());
    EXPECT_EQ(TextOf(unsaved), "unsaved text");
  }

  RunningApp running;
  editor::tamrixWindow* unsaved = nullptr;
};

// 99 variables at trend 10 and precision 100: the rows of a training vector
// of the encoding take 99,000 characters, which cannot be held; the engine
// files stay as far as they were written.
TEST_F(OutOfMemory, APredictionRunStopsAndTheNextOneGoesThrough) {
  std::string series = "* wide *\r\n99\r\n";
  for (int row = 0; row < 12; ++row) {
    for (int c = 0; c < 99; ++c) series += std::to_string((row * 7 + c) % 11) + " ";
    series += "\r\n";
  }
  RunningApp::writeFile("example2a.txt", series);
  predictionSettings.trend = 10;
  predictionSettings.precision = 100;
  const std::size_t documents = running.documentTitles().size();
  ExpectTheOutOfMemoryBox(SendFailing(running, kRealPlusLinear, 80 * 1024));
  EXPECT_EQ(running.documentTitles().size(), documents) << "no report";
  EXPECT_FALSE(std::filesystem::exists("example2b.txt"));
  EXPECT_TRUE(std::filesystem::exists(engineSettings.trainingFileName)) << "written as far as it got";

  EXPECT_TRUE(SendFailing(running, kRealPlusLinear, SIZE_MAX).empty());
  EXPECT_EQ(running.documentTitles().size(), documents + 1) << "the report";
}

// The selection is deleted, then the pasted lines cannot be held: the paste
// is taken back whole and one Undo still undoes the typing before it.
TEST_F(OutOfMemory, APasteOfAHugeClipboardLeavesTheDocumentAsItWas) {
  QWidget* widget = platform::widgetOf(*unsaved);
  QTest::keyClick(widget, Qt::Key_Home, Qt::ShiftModifier);
  std::string huge;
  for (int line = 0; line < 200000; ++line) huge += "ab\n";
  QApplication::clipboard()->setText(QString::fromStdString(huge));
  const int journal = unsaved->GetDocument().GetJournal().Size();
  ExpectTheOutOfMemoryBox(SendFailing(running, cmd::kEditPaste, 1024 * 1024));
  EXPECT_TRUE(unsaved->GetDocument().HasSelection()) << "the selection is back";
  EXPECT_EQ(unsaved->GetDocument().GetJournal().Size(), journal);
  running.frame().sendCommand(cmd::kEditUndo);
  EXPECT_EQ(TextOf(unsaved), "unsaved tex") << "the last key typed";
}

// The file a generator was writing goes, so that no half set passes for one.
TEST_F(OutOfMemory, AGeneratorStopsAndLeavesNoFile) {
  exampleSettings.counterBits = 99000;
  RunningApp::writeFile(engineSettings.trainingFileName, "an older file");
  const std::size_t documents = running.documentTitles().size();
  ExpectTheOutOfMemoryBox(SendFailing(running, kCounterTraining, 80 * 1024));
  EXPECT_FALSE(std::filesystem::exists(engineSettings.trainingFileName));
  EXPECT_EQ(running.documentTitles().size(), documents);
}

// A file writer that finds no room for its buffer does not start: the file
// it was to write is left as it was and no descriptor stays open, however
// often that happens.
TEST_F(OutOfMemory, AWriterThatCannotStartLeavesTheOlderFileAndHoldsNothing) {
  struct Case {
    const char* what;
    int command;
    std::string file;
  };
  RunningApp::writeFile("example2a.txt", "* series *\r\n1\r\n1 2 3 4 5 6\r\n");
  const Case cases[] = {
      {"a generator's data file", kCounterTraining, engineSettings.trainingFileName},
      {"the input test's echo file", kDataTest, "error.tmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunningApp::writeFile(c.file, "an older file");
    // A writer's buffer holds 64 KiB; nothing before it in these commands asks for as much.
    ExpectTheOutOfMemoryBox(SendFailing(running, c.command, 60000));
    const std::size_t descriptors = OpenDescriptors();
    for (int time = 0; time < 3; ++time) ExpectTheOutOfMemoryBox(SendFailing(running, c.command, 60000));
    EXPECT_EQ(OpenDescriptors(), descriptors);
    EXPECT_EQ(editor::test::ReadBytes(c.file), "an older file");
  }
}

// A file too large to hold opens no window, not even half of one.
TEST_F(OutOfMemory, AHugeFileOpensNoDocument) {
  std::string huge;
  for (int line = 0; line < 200000; ++line) huge += "line\r\n";
  RunningApp::writeFile(predictionSettings.resultsFileName, huge);
  const std::size_t documents = running.documentTitles().size();
  ExpectTheOutOfMemoryBox(SendFailing(running, kShowResults, 1024 * 1024));
  EXPECT_EQ(running.documentTitles().size(), documents);
  EXPECT_TRUE(SendFailing(running, kShowResults, SIZE_MAX).empty());
  EXPECT_EQ(running.documentTitles().size(), documents + 1);
}

}  // namespace
