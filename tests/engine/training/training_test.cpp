#include "engine/training/training.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/data_file_tests.h"
#include "engine/store/operation_stop.h"
#include "engine/store/pattern_store.h"
#include "engine/settings.h"
#include "engine/training/training_reader.h"
#include "scratch_files.h"
#include "training_data.h"

namespace {

using testing_support::trainingFileText;
using Values = std::vector<std::int32_t>;

Values valuesOf(DCharList& list) {
  Values values;
  list.Rewind();
  for (std::int32_t i = 0; i < list.Size(); ++i, list.Next()) values.push_back(list.Get());
  return values;
}

constexpr std::int32_t kEnd = kStoreEndMarker;
// N = 20: all zeros, then ones at 3 and 19.
const std::string kTwoVectors = "00000000000000000000\n00010000000000000001\n";
const std::string kOneAt5 = "00000100000000000000";

class Training : public testing::Test {
 protected:
  void SetUp() override {
    saved = engineSettings;
    engineSettings.neuronCount = 0;
    engineSettings.trainingFileName = files.path("set.trn");
    engineSettings.retrainingFileName = files.path("set.rtn");
    kv_ClearNetwork();
  }
  void TearDown() override {
    engineSettings = saved;
    kv_ClearNetwork();
  }

  void writeTraining(const std::string& count, const std::string& data) {
    files.write("set.trn", trainingFileText(count, data));
  }
  void writeRetraining(const std::string& count, const std::string& data) {
    files.write("set.rtn", trainingFileText(count, data));
  }
  void expectStore(const Values& sizes, const Values& positions) {
    EXPECT_EQ(valuesOf(sizeList), sizes);
    EXPECT_EQ(valuesOf(neuronList), positions);
  }

  testing_support::ScratchFiles files;
  EngineSettings saved;
};

TEST_F(Training, StoresEachVectorAsSizeAndAscendingPositions) {
  writeTraining("20", kTwoVectors);
  EXPECT_EQ(kv_train(0), 0);
  EXPECT_EQ(engineSettings.neuronCount, 20u);
  expectStore({0, 2, kEnd}, {3, 19});
}

TEST_F(Training, VectorOverSeveralLinesIsStoredAsOnOneLine) {
  writeTraining("20", "0000 0000\r\n0000 0000\n 0000\t0001 0000\n00 00000 0\n 0001");
  EXPECT_EQ(kv_train(0), 0);
  expectStore({0, 2, kEnd}, {3, 19});
}

TEST_F(Training, RetrainingAppendsAfterTheStoredPatterns) {
  writeTraining("20", kTwoVectors);
  ASSERT_EQ(kv_train(0), 0);
  writeRetraining("20", kOneAt5);
  EXPECT_EQ(kv_retrain(0), 0);
  expectStore({0, 2, 1, kEnd}, {3, 19, 5});
  writeRetraining("0x14", kOneAt5 + "\n" + kOneAt5);
  EXPECT_EQ(kv_retrain(0), 0);
  expectStore({0, 2, 1, 1, 1, kEnd}, {3, 19, 5, 5, 5});
}

TEST_F(Training, NewTrainingReplacesTrainedAndRetrainedPatterns) {
  writeTraining("20", kTwoVectors);
  ASSERT_EQ(kv_train(0), 0);
  writeRetraining("20", kOneAt5);
  ASSERT_EQ(kv_retrain(0), 0);
  writeTraining("20", kOneAt5);
  EXPECT_EQ(kv_train(0), 0);
  expectStore({1, kEnd}, {5});
}

TEST_F(Training, FailedTestsLeaveTheStoreAsItWas) {
  writeTraining("20", kTwoVectors);
  ASSERT_EQ(kv_train(0), 0);
  writeTraining("25", kTwoVectors);  // 40 characters are no multiple of 25
  EXPECT_EQ(kv_train(0), 1);
  EXPECT_EQ(engineSettings.neuronCount, 25u);  // the test's count stays
  expectStore({0, 2, kEnd}, {3, 19});
  writeRetraining("20", kOneAt5);  // now differs from N
  EXPECT_EQ(kv_retrain(0), 1);
  engineSettings.trainingFileName = files.path("missing.trn");
  EXPECT_EQ(kv_train(0), 1);
  expectStore({0, 2, kEnd}, {3, 19});
}

TEST_F(Training, RetrainingResultCodes) {
  writeRetraining("20", kOneAt5);
  EXPECT_EQ(kv_retrain(0), 1) << "no neuron count yet: the retraining test gives 5";

  writeTraining("20", kTwoVectors);
  ASSERT_EQ(kv_TestTrainingFile(), 0);
  EXPECT_EQ(kv_retrain(0), 2) << "tested but nothing trained";

  ASSERT_EQ(kv_train(0), 0);
  writeRetraining("30", std::string(30, '0'));
  EXPECT_EQ(kv_retrain(0), 1) << "count differs from N";

  kv_ClearNetwork();
  writeRetraining("20", kOneAt5);
  EXPECT_EQ(kv_retrain(0), 2) << "cleared";
  EXPECT_TRUE(sizeList.IsEmpty());
  EXPECT_TRUE(neuronList.IsEmpty());
}

TEST_F(Training, SymmetryVariantsFollowEachVector) {
  // 1-D translation over neurons 0..9 of N = 20.
  engineSettings.symmetryStart = 0;
  engineSettings.symmetryEnd = 9;
  engineSettings.xDimension = 10;
  engineSettings.yDimension = -1;
  writeTraining("20", "01100000001000000000\n00000000000000000001\n");
  ASSERT_EQ(kv_train(1), 0);
  // Vector 1 (span 11 at offset 1, plus the fixed one at 10), its 9
  // placements, then vector 2 and its one copy (no ones in the segment).
  Values sizes{3};
  Values positions{1, 2, 10};
  for (int t = 0; t < 9; ++t) {
    sizes.push_back(3);
    positions.insert(positions.end(), {t, t + 1, 10});
  }
  sizes.insert(sizes.end(), {1, 1, kEnd});
  positions.insert(positions.end(), {19, 19});
  expectStore(sizes, positions);

  writeRetraining("20", "10000000010000000000");
  ASSERT_EQ(kv_retrain(1), 0);
  sizes.pop_back();
  sizes.insert(sizes.end(), {2, 2, kEnd});
  positions.insert(positions.end(), {0, 9, 0, 9});
  expectStore(sizes, positions);
}

TEST_F(Training, TheTestAndTheTrainingReadTheCountAlike) {
  // The count as the unsigned neuron count holds it: negative counts wrap.
  struct Case {
    const char* count;
    bool valid;
    std::uint32_t n;  // neuronCount after the test and after the training
  };
  const Case cases[] = {
      {"20", true, 20},
      {"-4294967276", true, 20},  // wraps to 20
      {"-4294967196", true, 100},
      {"-1", false, 4294967295u},
      {"-4294967277", false, 19},
      {"4294967316", false, 4294967295u},  // 2^32 + 20 does not wrap: beyond the range
      {"024", true, 20},                   // octal
      {"0x14", true, 20},
      {"100001", false, 100001},
  };
  for (const Case& c : cases) {
    const std::string data = c.valid ? std::string(c.n, '1') : std::string(40, '1');
    writeTraining(c.count, data);
    kv_ClearNetwork();
    engineSettings.neuronCount = 0;
    EXPECT_EQ(kv_TestTrainingFile() == 0, c.valid) << c.count;
    EXPECT_EQ(engineSettings.neuronCount, c.n) << c.count;
    EXPECT_EQ(kv_train(0) == 0, c.valid) << c.count;
    EXPECT_EQ(engineSettings.neuronCount, c.n) << c.count;
    if (c.valid) expectStore({static_cast<std::int32_t>(c.n), kEnd}, [&] {
      Values all(c.n);
      for (std::uint32_t i = 0; i < c.n; ++i) all[i] = static_cast<std::int32_t>(i);
      return all;
    }());
  }
}

// The store's lists may hold only a few values, as a store at its 2^31-entry
// limit or out of memory would: the operation stops, the store is emptied
// and the reason is left for the shell to show.
class StoppedTraining : public Training {
 protected:
  void SetUp() override {
    Training::SetUp();
    kv_TakeStopReason();
  }
  void TearDown() override {
    engine::limitStoreGrowth(DCharList::kMaxValues);
    kv_TakeStopReason();
    Training::TearDown();
  }
};

TEST_F(StoppedTraining, AStoreAtItsLimitStopsTheOperationAndIsLeftEmpty) {
  // 1-D translation over neurons 0..9 of N = 20: ten patterns per vector.
  engineSettings.symmetryStart = 0;
  engineSettings.symmetryEnd = 9;
  engineSettings.xDimension = 10;
  engineSettings.yDimension = -1;
  const std::string vectors = "01100000001000000000\n00000000000000000001\n";
  const std::string zeros = "00000000000000000000\n00000000000000000000\n";
  struct Case {
    const char* what;
    const std::string& data;
    int symmetryType;
    std::int32_t limit;  // values per list
    bool retraining;     // train without a limit first, then retrain
    int result;
  };
  const Case cases[] = {
      {"training, positions outgrow the limit", vectors, 0, 2, false, 1},
      {"training, the end marker outgrows it", zeros, 0, 2, false, 1},
      {"training, the variants outgrow it", vectors, 1, 12, false, 1},
      {"retraining", vectors, 0, 4, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeTraining("20", c.data);
    writeRetraining("20", vectors);
    if (c.retraining) {
      ASSERT_EQ(kv_train(c.symmetryType), 0);
      engine::limitStoreGrowth(c.limit);
      EXPECT_EQ(kv_retrain(c.symmetryType), c.result);
    } else {
      engine::limitStoreGrowth(c.limit);
      EXPECT_EQ(kv_train(c.symmetryType), c.result);
    }
    EXPECT_TRUE(sizeList.IsEmpty());
    EXPECT_TRUE(neuronList.IsEmpty());
    EXPECT_EQ(kv_PendingStopReason(), engine::StopReason::outOfMemory);
    EXPECT_EQ(kv_TakeStopReason(), engine::StopReason::outOfMemory);
    EXPECT_EQ(kv_TakeStopReason(), engine::StopReason::none) << "taken once";

    // The engine goes on: nothing is trained, and a store with room trains.
    EXPECT_EQ(kv_retrain(0), 2);
    engine::limitStoreGrowth(DCharList::kMaxValues);
    EXPECT_EQ(kv_train(0), 0);
    EXPECT_FALSE(sizeList.IsEmpty());
  }
}

class TrainingReader : public Training {
 protected:
  // Stores the vectors of data as the reader finds them after the count.
  void readData(const std::string& data, std::uint32_t n) {
    kv_ClearNetwork();
    engine::InputFile file(files.write("changed.trn", trainingFileText("20", data)));
    ASSERT_TRUE(engine::reachesCount(file));
    ASSERT_TRUE(file.readWholeNumber());
    engine::storeVectors(file, n, 0);
  }
};

TEST_F(TrainingReader, FileEndingInsideAVectorDropsThatVector) {
  // As when the file was cut short after its test.
  readData(kTwoVectors + "0000001", 20);
  expectStore({0, 2, kEnd}, {3, 19});
  readData("0001", 20);
  expectStore({kEnd}, {});
}

TEST_F(TrainingReader, OnlyTheDigitOneCountsAsAOne) {
  readData("2100000000000000001x", 20);
  expectStore({2, kEnd}, {1, 18});
}

TEST_F(TrainingReader, ChangedFileWithoutItsCommentSectionIsNotRead) {
  engine::InputFile file(files.write("changed.trn", "20\n" + kTwoVectors));
  EXPECT_FALSE(engine::reachesCount(file));
  engine::InputFile missing(files.path("missing.trn"));
  EXPECT_FALSE(engine::reachesCount(missing));
}

TEST_F(Training, StoreStaysWithinHalfAgainItsRawContents) {
  // 20,000 vectors of 1,000 neurons with 8 % ones: about 1.6 million
  // positions. The store holds one 32-bit value per position and per pattern.
  writeTraining("1000", testing_support::randomVectors(20000, 1000, 8, 7));
  ASSERT_EQ(kv_train(0), 0);
  const double raw = 4.0 * (sizeList.Size() + neuronList.Size());
  EXPECT_GT(neuronList.Size(), 1500000);
  EXPECT_LE(sizeList.AllocatedBytes() + neuronList.AllocatedBytes() + 2 * sizeof(DCharList), 1.5 * raw);
}

}  // namespace
