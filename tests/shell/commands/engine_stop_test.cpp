#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/output_file.h"
#include "engine/settings.h"
#include "engine/store/dchar_list.h"
#include "engine/store/operation_stop.h"
#include "engine/store/pattern_store.h"
#include "engine/training/training.h"
#include "failing_allocations.h"
#include "platform/windows/mdi_frame.h"
#include "prediction/settings.h"
#include "recording_ui.h"
#include "running_app.h"
#include "services/shell_services.h"

namespace {

constexpr const char* kStopText = "Out of memory: the network was cleared.";
constexpr int kTrainLikeACommand = 9001;
constexpr int kGeneralAll = 348;
constexpr int kRetrain = 343;
constexpr int kRealPlusLinear = 555;

// A training file of two vectors of 20 neurons; its store needs a few values.
void WriteTrainingFile() {
  RunningApp::writeFile("example1.trn", "*\nset\n*\n20\n01100000001000000000\n11111111111111111111\n");
}

// The store's lists value by value, and their cursors.
struct StoreState {
  std::vector<std::int32_t> sizes, positions;
  std::int32_t sizeCursor, positionCursor;
  bool operator==(const StoreState&) const = default;
};

std::vector<std::int32_t> ValuesOf(const DCharList& list) {
  std::vector<std::int32_t> values;
  for (std::int32_t i = 0; i < list.Size(); ++i)
    values.push_back(list.ChunkData(i / DCharList::kChunkSize)[i % DCharList::kChunkSize]);
  return values;
}

StoreState StoreNow() { return {ValuesOf(sizeList), ValuesOf(neuronList), sizeList.Cursor(), neuronList.Cursor()}; }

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

// A retraining that runs out of memory puts the old store back, as a stopped
// one does, and the box says so.
TEST_F(EngineStop, ARetrainingOutOfMemoryLeavesTheNetworkAsItWasAndSaysSo) {
  RunningApp running;
  WriteTrainingFile();
  RunningApp::writeFile("example1.rtn", "*\nmore\n*\n20\n00000000000000000011\n");
  ASSERT_EQ(kv_train(0), 0);
  const StoreState trained = StoreNow();
  // Room for the new vector's size and its first position, not its second.
  engine::limitStoreGrowth(static_cast<std::int32_t>(trained.positions.size()) + 1);
  const std::vector<BoxSeen> seen = BoxesAnsweredOk([&running] {
    EXPECT_TRUE(running.frame().sendCommand(kRetrain));
    running.settle();
  });
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "Out of memory: the network is unchanged.");
  EXPECT_EQ(StoreNow(), trained);
}

// Memory that runs out at any one allocation of a retraining, and stays out
// while it puts the store back: the store is left exactly as it was, also
// where its end marker begins a chunk of its own.
TEST_F(EngineStop, ARetrainingOutOfMemoryAnywhereLeavesTheStoreExactlyAsItWas) {
  CaseDirectory directory("qv_stop_");
  // One 1 in each of 15,000 vectors: the positions fill their first chunk,
  // and the end marker is the first value of the sizes' second chunk.
  std::string training = "*\nchunk\n*\n20\n";
  for (int v = 0; v < DCharList::kChunkSize; ++v) training += "10000000000000000000\n";
  RunningApp::writeFile("example1.trn", training);
  RunningApp::writeFile("example1.rtn", "*\nmore\n*\n20\n01000000000000000000\n");
  ASSERT_EQ(kv_train(0), 0);
  const StoreState trained = StoreNow();
  int stopped = 0;
  for (long long n = 1;; ++n) {
    int result;
    {
      const auto failing = FailingAllocations::FromTheNth(n);
      result = kv_retrain(0);
    }
    if (kv_TakeStopReason() == engine::StopReason::none) {
      EXPECT_EQ(result, 0) << "ran through";
      break;
    }
    ++stopped;
    EXPECT_EQ(result, 1) << "allocation " << n;
    ASSERT_EQ(StoreNow(), trained) << "memory ran out at allocation " << n;
  }
  EXPECT_GT(stopped, 2);
}

// Memory that runs out anywhere while the output file opens leaves it open
// under its name, or not open at all.
TEST_F(EngineStop, AnOutputFileOpenedOutOfMemoryIsOpenUnderItsNameOrNotAtAll) {
  CaseDirectory directory("qv_stop_");
  engineSettings.outputFileName = "results of a longer recognition run.dat";  // a name that allocates
  int ranOutTimes = 0;
  for (long long n = 1;; ++n) {
    int result;
    {
      const auto failing = FailingAllocations::TheNth(n);
      result = kv_OpenOutputFile();
    }
    const bool ranOut = kv_TakeStopReason() != engine::StopReason::none;
    ranOutTimes += ranOut ? 1 : 0;
    EXPECT_EQ(outputFile.isOpen(), result == 0) << "allocation " << n;
    if (outputFile.isOpen()) {
      EXPECT_EQ(outputFile.path(), engineSettings.outputFileName) << "allocation " << n;
    }
    kv_CloseOutputFile();
    if (!ranOut) break;
  }
  EXPECT_GT(ranOutTimes, 0);
}

// The box at the end of a Directory Input run tells the network as it is
// then: a file whose training ran out of memory cleared it, a later file
// trained it again.
TEST_F(EngineStop, ADirectoryRunTellsTheNetworkAsItIsAtTheEnd) {
  RunningApp running;
  RunningApp::writeFile("small.txt", "* one variable *\r\n1\r\n0 11 0 11 0 11 0 11\r\n");
  RunningApp::writeFile("large.txt", "* three variables *\r\n3\r\n0 11 5\r\n11 0 6\r\n0 11 5\r\n11 0 6\r\n"
                                     "0 11 5\r\n11 0 6\r\n0 11 5\r\n");
  auto& predict = running.app().Records().PredictParams;
  predict.FileInput = 0;
  predict.DirectoryInput = 1;
  const auto runOver = [&running](std::vector<std::string> files) {
    predictionSettings.inputFileCount = static_cast<int>(files.size());
    predictionSettings.inputFileList = std::move(files);
    return BoxesAnsweredOk([&running] {
      EXPECT_TRUE(running.frame().sendCommand(kRealPlusLinear));
      running.settle();
    });
  };
  // The store may hold what the small file trains, not what the large one does.
  EXPECT_TRUE(runOver({"small.txt"}).empty());
  engine::limitStoreGrowth(std::max(sizeList.Size(), neuronList.Size()));
  struct Case {
    std::vector<std::string> files;
    const char* text;
  };
  const Case cases[] = {
      {{"large.txt", "small.txt"}, "Out of memory: the network has been trained again since."},
      {{"small.txt", "large.txt"}, kStopText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files.front());
    const std::vector<BoxSeen> seen = runOver(c.files);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, c.text);
    EXPECT_EQ(sizeList.IsEmpty(), c.files.back() == "large.txt");
  }
  ResetAllSettings();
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
