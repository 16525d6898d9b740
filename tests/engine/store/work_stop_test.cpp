// The engine's operations stopped by the user (progress::WorkStopped) at
// every point where they can be: a training leaves no network, a retraining
// the store it found, a recognition the store it used and the output lines
// it wrote; every stream is closed again and the next run is whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/files/output_file.h"
#include "engine/recognition/recognition_drivers.h"
#include "engine/store/pattern_store.h"
#include "engine/training/training.h"
#include "recognition_test_files.h"
#include "stopping_watcher.h"
#include "training_data.h"

namespace {

// What a stop must leave unchanged: every pattern as the store's walk reads it, plus the lengths
// of sizeList and neuronList, so that entries appended but not yet readable as a pattern also
// count.
struct StoreContents {
  std::vector<std::vector<std::int32_t>> patterns;
  std::int32_t sizes;
  std::int32_t positions;
  bool operator==(const StoreContents&) const = default;
};

StoreContents storeContents() {
  StoreContents contents{{}, sizeList.Size(), neuronList.Size()};
  engine::forEachStoredPattern([&](std::span<const std::int32_t> pattern) {
    contents.patterns.emplace_back(pattern.begin(), pattern.end());
  });
  return contents;
}

class WorkStop : public EngineFilesTest {
 protected:
  static constexpr int kNeurons = 300;

  void SetUp() override {
    EngineFilesTest::SetUp();
    const std::string count = std::to_string(kNeurons);
    writeFile(engineSettings.trainingFileName,
              testing_support::trainingFileText(count, testing_support::randomVectors(3000, kNeurons, 10, 1)));
    writeFile(engineSettings.retrainingFileName,
              testing_support::trainingFileText(count, testing_support::randomVectors(3000, kNeurons, 10, 2)));
    std::string vectors = testing_support::randomVectors(6, kNeurons, 10, 3);
    // Each vector line is kNeurons characters and a newline, so this overwrites positions 100 to
    // 139 of each of the six vectors with 'x'.
    for (std::size_t line = 0; line < 6; ++line) vectors.replace(line * (kNeurons + 1) + 100, 40, 40, 'x');
    writeRecognition(vectors);
  }
  // The output file is closed before the network is cleared, so a stream that a failed case left
  // open does not reach the next case.
  void TearDown() override {
    kv_CloseOutputFile();
    EngineFilesTest::TearDown();
  }
};

TEST_F(WorkStop, AStoppedTrainingLeavesNoNetwork) {
  const int stops = StopEverywhere([] { kv_train(0); },
                                   [](int stopAt) { EXPECT_TRUE(sizeList.IsEmpty()) << "stopped at " << stopAt; });
  EXPECT_GT(stops, 2);
  // The network is there after the stops, so the run that follows them trained it whole.
  EXPECT_FALSE(sizeList.IsEmpty());
}

TEST_F(WorkStop, AStoppedRetrainingLeavesTheStoreItFound) {
  ASSERT_EQ(kv_train(0), 0);
  const StoreContents trained = storeContents();
  const int stops = StopEverywhere([] { kv_retrain(0); }, [&](int stopAt) {
    EXPECT_EQ(storeContents(), trained) << "stopped at " << stopAt;
  });
  EXPECT_GT(stops, 2);
  // 3000 trained vectors plus 3000 retrained ones, so the stopped retrainings left no patterns of
  // their own.
  EXPECT_EQ(storeContents().patterns.size(), 6000u) << "retraining after the stops appends once";
}

TEST_F(WorkStop, AStoppedRecognitionKeepsTheStoreAndTheLinesItWrote) {
  struct Case {
    const char* what;
    bool ownsStream;
    int (*recognize)(int);
  };
  const Case cases[] = {
      {"pairs, listed, on the open output file", false, kv_Recognize2N1CAll},
      {"user-defined output, listed, on a stream of its own", true, kv_RecognizeUserAll},
  };
  // Three outputs of 40 characters each, as wide as the 'x' run in every vector.
  writeFile(engineSettings.distributionFileName,
            "*outputs*\n40 3\n" + std::string(40, '1') + "\n" + std::string(40, '0') + "\n" +
                std::string(20, '1') + std::string(20, '0') + "\n");
  ASSERT_EQ(kv_train(0), 0);
  const StoreContents trained = storeContents();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto run = [&] {
      // The pairs driver writes to an output file opened beforehand; the user-defined listing
      // opens and closes its own.
      if (!c.ownsStream) {
        ASSERT_EQ(kv_OpenOutputFile(), 0);
      }
      EXPECT_EQ(c.recognize(0), 0);
      kv_CloseOutputFile();
    };
    // An unstopped run first gives the whole text that the output of every stopped run must begin
    // with.
    run();
    const std::string whole = output();
    const int stops = StopEverywhere(run, [&](int stopAt) {
      SCOPED_TRACE(stopAt);
      // After a stop, the file is still open only when the driver did not own it.
      EXPECT_EQ(outputFile.isOpen(), !c.ownsStream);
      kv_CloseOutputFile();
      const std::string written = output();
      EXPECT_EQ(whole.compare(0, written.size(), written), 0) << "the lines written so far";
      EXPECT_EQ(storeContents(), trained);
    });
    EXPECT_GT(stops, 1);
    EXPECT_EQ(output(), whole) << "the run after the stops is whole";
  }
}

}  // namespace
