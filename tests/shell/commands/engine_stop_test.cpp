#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/output_file.h"
#include "engine/settings.h"
#include "engine/store/dchar_list.h"
#include "engine/store/operation_stop.h"
#include "engine/store/pattern_store.h"
#include "engine/training/training.h"
#include "platform/windows/mdi_frame.h"
#include "recording_ui.h"
#include "running_app.h"
#include "services/shell_services.h"

namespace {

constexpr const char* kStopText = "Out of memory: the network was cleared.";
constexpr int kTrainLikeACommand = 9001;
constexpr int kGeneralAll = 348;

// A training file of two vectors of 20 neurons; its store needs a few values.
void WriteTrainingFile() {
  RunningApp::writeFile("example1.trn", "*\nset\n*\n20\n01100000001000000000\n11111111111111111111\n");
}

// The store that may hold only a few values stops every training, as one at
// its 2^31-entry limit or out of memory does.
class EngineStop : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllSettings();  // the default file names, whatever earlier cases chose
    kv_TakeStopReason();
  }
  void TearDown() override {
    engine::limitStoreGrowth(DCharList::kMaxValues);
    kv_TakeStopReason();
    kv_ClearNetwork();
  }
};

TEST_F(EngineStop, TheServicesShowTheStopOnceInsteadOfTheFailureItBecame) {
  CaseDirectory directory("qv_stop_");
  WriteTrainingFile();
  RecordingUi ui;
  ApplicationServices services(ui, {});
  engine::limitStoreGrowth(4);
  ASSERT_EQ(kv_train(0), 1);
  EXPECT_EQ(services.InformationBox(33), 0) << "no \"Please Test Training File\"";
  EXPECT_EQ(services.QuestionBox(344), 0) << "no \"not trained\" question";
  EXPECT_TRUE(ui.boxes.empty());
  services.ReportStoppedEngine();
  services.ReportStoppedEngine();
  ASSERT_EQ(ui.boxes.size(), 1u) << "shown once";
  EXPECT_EQ(ui.boxes[0].text, kStopText);
  EXPECT_EQ(ui.boxes[0].caption, "Information");
  services.InformationBox(33);
  EXPECT_EQ(ui.boxes.size(), 2u) << "later failures are shown again";
}

TEST_F(EngineStop, EveryCommandTheFrameRoutesEndsWithTheStopOfItsEngineOperation) {
  RunningApp running;
  WriteTrainingFile();
  // A document with unsaved text, which the stop must not cost.
  running.choose("File", "New");
  QTest::keyClicks(QApplication::focusWidget(), "unsaved");
  // An engine command as the command table holds them: train, show the failure.
  running.app().addCommand(kTrainLikeACommand, [] {
    if (kv_train(0) != 0) {
      MessageCode = 33;
      InformationBox();
    }
  });
  engine::limitStoreGrowth(4);
  std::vector<BoxSeen> seen =
      BoxesAnsweredOk([&running] { EXPECT_TRUE(running.frame().sendCommand(kTrainLikeACommand)); });
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, kStopText);
  EXPECT_TRUE(sizeList.IsEmpty());
  EXPECT_TRUE(running.frame().isVisible());
  EXPECT_EQ(running.documentTitles().size(), 1u);

  // With room in the store the same command trains and shows nothing.
  engine::limitStoreGrowth(DCharList::kMaxValues);
  seen = BoxesAnsweredOk([&running] {
    EXPECT_TRUE(running.frame().sendCommand(kTrainLikeACommand));
    running.settle();
  });
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(sizeList.IsEmpty());
}

// A listing run on a full disk stops at the first block it cannot write and
// says why, instead of the question on an output file that is not open.
TEST_F(EngineStop, AnOutputFileThatCannotBeWrittenStopsTheRecognitionWithItsReason) {
  ASSERT_TRUE(std::filesystem::is_character_file("/dev/full")) << "the case writes to /dev/full, which is missing";
  RunningApp running;
  std::string training = "*\nset\n*\n40\n";
  for (int p = 0; p < 26; ++p) training += std::string(10 + p, '0') + "1" + std::string(29 - p, '0') + "\n";
  RunningApp::writeFile("example1.trn", training);
  RunningApp::writeFile("example1.rec", "*\nto fill\n*\n0000000000" + std::string(26, 'x') + "0000\n");
  ASSERT_EQ(kv_train(0), 0);
  engineSettings.outputFileName = "/dev/full";
  ASSERT_EQ(kv_OpenOutputFile(), 0);
  const std::vector<BoxSeen> seen =
      BoxesAnsweredOk([&running] { EXPECT_TRUE(running.frame().sendCommand(kGeneralAll)); });
  kv_CloseOutputFile();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].caption, "Information");
  EXPECT_EQ(seen[0].text, "The output file /dev/full could not be written (is the disk full?): the recognition was stopped.");
  EXPECT_FALSE(sizeList.IsEmpty()) << "the network stays";
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
  ResetAllSettings();
}

}  // namespace
