#include "engine/training/training.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "boundary_count.h"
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

// Every pattern stored is a boundary of the work, a symmetry variant as much
// as a vector read; a retraining's walk to the end of the store is one per
// pattern passed over as well.
TEST_F(Training, EveryPatternStoredOrPassedOverIsABoundary) {
  engineSettings.symmetryStart = 0;
  engineSettings.symmetryEnd = 99;
  engineSettings.xDimension = 100;
  std::string vectors;
  for (int v = 0; v < 200; ++v) vectors += "1" + std::string(119, '0') + "\n";  // 100 placements each
  writeTraining("120", vectors);
  const std::int64_t training = testing_support::BoundariesOf([] { ASSERT_EQ(kv_train(1), 0); });
  const std::int64_t stored = sizeList.Size() - 1;
  EXPECT_EQ(stored, 200 * 101);
  EXPECT_GE(training, stored);

  writeRetraining("120", "1" + std::string(119, '0'));
  EXPECT_GE(testing_support::BoundariesOf([] { ASSERT_EQ(kv_retrain(0), 0); }), stored + 1);
}

TEST_F(Training, TheTestAndTheTrainingReadTheCountAlike) {
  // The count as the unsigned neuron count holds it: a negative count is
  // above the range, also one that would wrap into it.
  struct Case {
    const char* count;
    bool valid;
    std::uint32_t n;  // neuronCount after the test and after the training
  };
  const Case cases[] = {
      {"20", true, 20},
      {"-4294967276", false, 4294967295u},  // -(2^32 - 20)
      {"-4294967196", false, 4294967295u},
      {"-1", false, 4294967295u},
      {"-4294967277", false, 4294967295u},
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
// limit or out of memory would: the operation stops, a training leaves the
// store empty, a retraining as it was, and the reason is left for the shell
// to show.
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

TEST_F(StoppedTraining, AStoreAtItsLimitStopsTheOperationAndIsLeftEmptyOrAsItWas) {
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
  };
  const Case cases[] = {
      {"training, positions outgrow the limit", vectors, 0, 2, false},
      {"training, the end marker outgrows it", zeros, 0, 2, false},
      {"training, the variants outgrow it", vectors, 1, 12, false},
      {"retraining, positions outgrow the limit", vectors, 0, 4, true},
      {"retraining, the end marker outgrows it", zeros, 0, 4, true},
      {"retraining, the variants outgrow it", vectors, 1, 43, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeTraining("20", c.data);
    writeRetraining("20", c.data);
    Values sizes, positions;  // the store before the operation that stops
    if (c.retraining) {
      ASSERT_EQ(kv_train(c.symmetryType), 0);
      sizes = valuesOf(sizeList);
      positions = valuesOf(neuronList);
      engine::limitStoreGrowth(c.limit);
      EXPECT_EQ(kv_retrain(c.symmetryType), 1);
    } else {
      engine::limitStoreGrowth(c.limit);
      EXPECT_EQ(kv_train(c.symmetryType), 1);
    }
    expectStore(sizes, positions);
    EXPECT_EQ(kv_NetworkSinceStop(),
              c.retraining ? engine::NetworkSinceStop::asItWas : engine::NetworkSinceStop::cleared);
    EXPECT_EQ(kv_PendingStopReason(), engine::StopReason::outOfMemory);
    EXPECT_EQ(kv_TakeStopReason(), engine::StopReason::outOfMemory);
    EXPECT_EQ(kv_TakeStopReason(), engine::StopReason::none) << "taken once";

    // The engine goes on: a store with room retrains what is trained (after
    // a training nothing is), and trains.
    engine::limitStoreGrowth(DCharList::kMaxValues);
    EXPECT_EQ(kv_retrain(c.symmetryType), c.retraining ? 0 : 2);
    EXPECT_EQ(kv_train(0), 0);
    EXPECT_FALSE(sizeList.IsEmpty());
  }
}

// The network the stop leaves is told as it is when the stop is shown: a
// training after the stop has trained it again.
TEST_F(StoppedTraining, ATrainingAfterTheStopTrainsTheNetworkAgain) {
  writeTraining("20", kTwoVectors);
  writeRetraining("20", kTwoVectors);
  for (const bool retraining : {false, true}) {
    SCOPED_TRACE(retraining ? "retraining" : "training");
    if (retraining) {
      ASSERT_EQ(kv_train(0), 0);
    }
    engine::limitStoreGrowth(2);
    EXPECT_EQ(retraining ? kv_retrain(0) : kv_train(0), 1);
    engine::limitStoreGrowth(DCharList::kMaxValues);
    EXPECT_EQ(kv_retrain(0), retraining ? 0 : 2);
    EXPECT_EQ(kv_NetworkSinceStop(),
              retraining ? engine::NetworkSinceStop::trainedAgain : engine::NetworkSinceStop::cleared);
    EXPECT_EQ(kv_train(0), 0);
    EXPECT_EQ(kv_NetworkSinceStop(), engine::NetworkSinceStop::trainedAgain);
    EXPECT_EQ(kv_TakeStopReason(), engine::StopReason::outOfMemory) << "still the stop to show";
    kv_ClearNetwork();
  }
}

// The reader of the rest of a file that passed its test, read again once the old store has gone.
class TrainingReader : public Training {
 protected:
  // Stores the vectors of data as the reader finds them after the count.
  void readData(const std::string& data, std::uint32_t n) {
    kv_ClearNetwork();
    engine::InputFile file(files.write("changed.trn", trainingFileText("20", data)));
    ASSERT_EQ(file.skipComment(), engine::CommentSection::closed);
    ASSERT_TRUE(file.readWholeNumber());
    engine::VectorData again(file, n, engine::VectorData::Reading::again);
    EXPECT_TRUE(engine::appendVectors(again, 0, 0));
    engine::closeStore();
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

// The data after the count read literally: every '0' and '1', white space passed over, n at a time.
struct LiteralData {
  int result = 0;  // as the file test gives it
  std::vector<Values> vectors;
};

LiteralData readLiterally(const std::string& data, std::uint32_t n) {
  LiteralData literal;
  Values digits;
  for (const char c : data) {
    if (c == 0x1a) break;  // Ctrl-Z ends a text file
    if (c == ' ' || (c >= '\t' && c <= '\r')) continue;
    if (c != '0' && c != '1') return {7, {}};
    digits.push_back(c - '0');
  }
  if (digits.empty()) return {6, {}};
  if (digits.size() % n != 0) return {8, {}};
  for (std::size_t at = 0; at < digits.size(); at += n) {
    Values& ones = literal.vectors.emplace_back();
    for (std::uint32_t i = 0; i < n; ++i)
      if (digits[at + i]) ones.push_back(static_cast<std::int32_t>(i));
  }
  return literal;
}

// Random data: vectors with blanks and line breaks anywhere, now and then spoilt by a foreign character
// or a missing digit, some long enough to span many read blocks.
class RandomData {
 public:
  explicit RandomData(std::uint32_t seed) : random_(seed) {}

  std::string make(std::uint32_t n, int vectors) {
    std::string data;
    for (int v = 0; v < vectors; ++v) {
      const double density = v % 3 == 0 ? 0.5 : 0.08;
      for (std::uint32_t i = 0; i < n; ++i) {
        data += chance(density) ? '1' : '0';
        if (chance(0.01)) data += chance(0.5) ? " " : "\r\n";
      }
      data += chance(0.9) ? "\n" : "\t";
    }
    const double spoil = std::uniform_real_distribution<double>(0, 1)(random_);
    const auto at = std::uniform_int_distribution<std::size_t>(0, data.size() - 1)(random_);
    if (spoil < 0.2) data.insert(at, 1, "x2*-"[at % 4]);
    else if (spoil < 0.35) data.erase(data.find_last_of("01"), 1);
    else if (spoil < 0.4) data.insert(at, 1, '\x1a');
    return data;
  }

 private:
  bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
  std::mt19937 random_;
};

class OnePassTraining : public Training {
 protected:
  void expectStoreHolds(const std::vector<Values>& vectors) {
    Values sizes, positions;
    for (const Values& ones : vectors) {
      sizes.push_back(static_cast<std::int32_t>(ones.size()));
      positions.insert(positions.end(), ones.begin(), ones.end());
    }
    sizes.push_back(kEnd);
    expectStore(sizes, positions);
  }
  struct Snapshot {
    Values sizes, positions;
    std::int32_t sizeCursor, positionCursor;
    bool operator==(const Snapshot&) const = default;
  };
  static Snapshot snapshot() {
    const std::int32_t sizeCursor = sizeList.Cursor();
    const std::int32_t positionCursor = neuronList.Cursor();
    Snapshot shot{valuesOf(sizeList), valuesOf(neuronList), sizeCursor, positionCursor};
    sizeList.Rewind();
    sizeList.Skip(sizeCursor);
    neuronList.Rewind();
    neuronList.Skip(positionCursor);
    return shot;
  }
};

TEST_F(OnePassTraining, StoresWhatALiteralReadingFindsAndFailsAsTheTestDoes) {
  // After a first training (so that a failing file has a store to leave alone), random files trained
  // and retrained over it: the result and the store as a literal reading of the data says, the file's
  // own test agreeing. Some files are large enough to outgrow the share the new store may take beside
  // the old one, so that the rest of the file is tested first and read again.
  RandomData random(3);
  for (int trial = 0; trial < 40; ++trial) {
    SCOPED_TRACE(trial);
    const std::uint32_t n = trial % 4 == 0 ? 1000 : 20 + static_cast<std::uint32_t>(trial);
    writeTraining(std::to_string(n), testing_support::randomVectors(3, static_cast<int>(n), 20, trial));
    ASSERT_EQ(kv_train(0), 0);
    const Snapshot before = snapshot();
    const std::string data = random.make(n, trial % 5 == 0 ? 600 : 1 + trial % 7);
    const LiteralData literal = readLiterally(data, n);
    const bool retraining = trial % 2 == 1;
    if (retraining) {
      writeRetraining(std::to_string(n), data);
      EXPECT_EQ(kv_TestRetrainingFile(), literal.result);
      EXPECT_EQ(kv_retrain(0), literal.result == 0 ? 0 : 1);
    } else {
      writeTraining(std::to_string(n), data);
      EXPECT_EQ(kv_TestTrainingFile(), literal.result);
      EXPECT_EQ(kv_train(0), literal.result == 0 ? 0 : 1);
    }
    EXPECT_EQ(engineSettings.neuronCount, n);
    if (literal.result != 0) {
      EXPECT_TRUE(snapshot() == before) << "a failing file leaves the store as it was";
      continue;
    }
    std::vector<Values> expected;
    if (retraining) {
      Values positions = before.positions;
      std::size_t at = 0;
      for (std::size_t p = 0; p + 1 < before.sizes.size(); ++p) {
        expected.emplace_back(positions.begin() + static_cast<std::ptrdiff_t>(at),
                              positions.begin() + static_cast<std::ptrdiff_t>(at + before.sizes[p]));
        at += static_cast<std::size_t>(before.sizes[p]);
      }
    }
    expected.insert(expected.end(), literal.vectors.begin(), literal.vectors.end());
    expectStoreHolds(expected);
  }
}

TEST_F(OnePassTraining, FailingFilesLeaveTheStoreAsItWas) {
  const std::string ones20(20, '1');
  struct Case {
    const char* what;
    std::string text;  // of the file; empty: no file
    int test;
    std::uint32_t n;  // neuronCount after the test
  };
  const std::string manyVectors = testing_support::randomVectors(2000, 20, 30, 1);
  const Case cases[] = {
      {"no file", "", 1, 20},
      {"no first star", "20\n" + ones20, 2, 20},
      {"comment not closed", " * 20\n" + ones20, 3, 20},
      {"no count", trainingFileText("twenty", ones20), 4, 20},
      {"count below 20", trainingFileText("19", ones20), 4, 19},
      {"no data", trainingFileText("20", " \r\n\t"), 6, 20},
      {"a foreign character first", trainingFileText("20", "x" + ones20), 7, 20},
      {"a foreign character after many vectors", trainingFileText("20", manyVectors + "0 1 2"), 7, 20},
      {"the last vector short", trainingFileText("20", manyVectors + ones20.substr(1)), 8, 20},
      {"a Ctrl-Z inside the last vector", trainingFileText("20", manyVectors + "0011\x1a" + ones20), 8, 20},
  };
  for (const bool retraining : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (retraining ? ", retraining" : ", training"));
      // A store large enough that the failing files fit the share of it a new store may take beside it.
      writeTraining("20", testing_support::randomVectors(30000, 20, 30, 2));
      ASSERT_EQ(kv_train(0), 0);
      writeRetraining("20", kOneAt5);
      ASSERT_EQ(kv_retrain(0), 0);
      const Snapshot before = snapshot();
      const std::string name = retraining ? "set.rtn" : "set.trn";
      if (c.text.empty()) {
        std::remove(files.path(name).c_str());
      } else {
        files.write(name, c.text);
      }
      if (retraining) {
        const int test = c.n == 20 ? c.test : 5;  // a count in range but not N
        EXPECT_EQ(kv_TestRetrainingFile(), test);
        EXPECT_EQ(kv_retrain(0), 1);
      } else {
        EXPECT_EQ(kv_TestTrainingFile(), c.test);
        engineSettings.neuronCount = 20;
        EXPECT_EQ(kv_train(0), 1);
        EXPECT_EQ(engineSettings.neuronCount, c.n) << "the test's count stays";
        engineSettings.neuronCount = 20;
      }
      EXPECT_TRUE(snapshot() == before);
      // The store takes a retraining as before.
      writeRetraining("20", kOneAt5);
      ASSERT_EQ(kv_retrain(0), 0);
      EXPECT_EQ(valuesOf(sizeList).back(), kEnd);
      EXPECT_EQ(valuesOf(sizeList).size(), before.sizes.size() + 1);
    }
  }
}

TEST_F(OnePassTraining, SymmetryVariantsFollowEachVectorAlsoWhereTheFileIsReadAgain) {
  // 1-D translation over neurons 0..9 of N = 20: the vector and its ten placements of the one in the
  // segment.
  engineSettings.symmetryStart = 0;
  engineSettings.symmetryEnd = 9;
  engineSettings.xDimension = 10;
  engineSettings.yDimension = -1;
  std::string data;
  for (int v = 0; v < 3000; ++v) data += "01000000001000000000\n";
  writeTraining("20", data);
  ASSERT_EQ(kv_train(1), 0);
  const Values once = valuesOf(sizeList);
  EXPECT_EQ(once.size(), 3000u * 11 + 1);
  ASSERT_EQ(kv_train(1), 0) << "the store beside its own copy outgrows its share";
  EXPECT_EQ(valuesOf(sizeList), once);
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
