// The index of the store: every pattern under its first position, read in
// place in pieces, also where it straddles two or three chunks of the store;
// a boundary per pattern built and per piece read; kept while the store and
// the neuron count stay as they were, built anew after anything that changes
// the store, and never kept half built.
#include "engine/store/store_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "boundary_count.h"
#include "engine/files/data_file_tests.h"
#include "engine/store/pattern_store.h"
#include "engine/training/training.h"
#include "recognition_test_files.h"
#include "stopping_watcher.h"
#include "store_growth_stop.h"
#include "training_data.h"

namespace {

using testing_support::BoundariesOf;
using Positions = std::vector<std::int32_t>;

// Every pattern of the index as its pieces read it, by first position, and
// whether every piece lay inside one chunk of the store, at most a piece long.
struct IndexedPatterns {
  std::vector<Positions> patterns;
  std::int32_t empty = 0;
  bool piecesInPlace = true;
};

bool insideOneChunk(std::span<const std::int32_t> piece) {
  for (std::int32_t c = 0; c * DCharList::kChunkSize < neuronList.Size(); ++c) {
    const std::int32_t* chunk = neuronList.ChunkData(c);
    if (piece.data() >= chunk && piece.data() + piece.size() <= chunk + DCharList::kChunkSize) return true;
  }
  return false;
}

IndexedPatterns read(const engine::StoreIndex& index) {
  IndexedPatterns read;
  read.empty = index.emptyPatterns();
  for (std::uint32_t p = 0; p < index.neuronCount(); ++p) {
    for (const engine::StoredPattern pattern : index.startingAt(p)) {
      Positions& positions = read.patterns.emplace_back();
      index.forEachPiece(pattern, [&](std::span<const std::int32_t> piece) {
        read.piecesInPlace =
            read.piecesInPlace && piece.size() <= engine::StoreIndex::kPieceLength && insideOneChunk(piece);
        positions.insert(positions.end(), piece.begin(), piece.end());
        return true;
      });
    }
  }
  return read;
}

// What the index must hold for vectors of n neurons, from the store's own walk.
IndexedPatterns expected(std::uint32_t n) {
  IndexedPatterns expected;
  engine::forEachStoredPattern([&](std::span<const std::int32_t> positions) {
    if (positions.empty()) {
      ++expected.empty;
    } else if (static_cast<std::uint32_t>(positions[0]) < n) {
      expected.patterns.emplace_back(positions.begin(), positions.end());
    }
  });
  std::stable_sort(expected.patterns.begin(), expected.patterns.end(),
                   [](const Positions& a, const Positions& b) { return a[0] < b[0]; });
  return expected;
}

void expectHolds(const engine::StoreIndex& index, std::uint32_t n) {
  const IndexedPatterns held = read(index);
  const IndexedPatterns wanted = expected(n);
  EXPECT_EQ(held.empty, wanted.empty);
  EXPECT_TRUE(held.patterns == wanted.patterns)
      << held.patterns.size() << " patterns, " << wanted.patterns.size() << " stored";
  EXPECT_TRUE(held.piecesInPlace);
}

// Ascending positions below n, about `percent` % of them.
Positions randomPattern(std::mt19937& random, int n, int percent) {
  Positions positions;
  for (int p = 0; p < n; ++p) {
    if (static_cast<int>(random() % 100) < percent) positions.push_back(p);
  }
  return positions;
}

// The fixture's end clears the network, and the store with it.
using StoreIndexTest = EngineFilesTest;

// Patterns of 16,000 to 37,000 positions lie over two or three chunks of the
// store, whichever offset they start at; short and empty ones lie between.
TEST_F(StoreIndexTest, LongPatternsAreReadInPlaceOverTwoAndThreeChunks) {
  constexpr int kNeurons = 40000;
  std::mt19937 random(5);
  int overTwo = 0;
  int overThree = 0;
  for (const int percent : {40, 92, 0, 3, 60, 85, 50, 1, 92, 45}) {
    const Positions pattern = randomPattern(random, kNeurons, percent);
    const std::int32_t first = neuronList.Size();
    const auto chunks = pattern.empty()
                            ? 0
                            : (first + static_cast<std::int32_t>(pattern.size()) - 1) / DCharList::kChunkSize -
                                  first / DCharList::kChunkSize + 1;
    overTwo += chunks == 2;
    overThree += chunks == 3;
    engine::appendPattern(pattern);
  }
  engine::appendPattern(Positions{39990, 39999});  // beyond the vectors of the second index
  engine::closeStore();
  ASSERT_GT(overTwo, 0);
  ASSERT_GT(overThree, 0);

  expectHolds(engine::StoreIndex(kNeurons), kNeurons);
  expectHolds(engine::StoreIndex(39000), 39000);
}

TEST_F(StoreIndexTest, EveryPatternIsABoundaryOfTheBuildAndEveryFurtherPieceOfItsReading) {
  std::mt19937 random(6);
  std::vector<Positions> patterns;
  for (int i = 0; i < 300; ++i) patterns.push_back(randomPattern(random, 3000, i % 3 == 0 ? 90 : 2));
  for (const Positions& pattern : patterns) engine::appendPattern(pattern);
  engine::closeStore();

  std::optional<engine::StoreIndex> index;
  EXPECT_GE(BoundariesOf([&] { index.emplace(3000); }), 300);
  std::int64_t pieces = 0;
  std::int64_t boundaries = 0;
  for (std::uint32_t p = 0; p < 3000; ++p) {
    for (const engine::StoredPattern pattern : index->startingAt(p)) {
      boundaries += BoundariesOf(
          [&] { index->forEachPiece(pattern, [&](std::span<const std::int32_t>) { return ++pieces, true; }); });
      --pieces;  // the first piece of a pattern is the pattern's own boundary, reached by its reader
    }
  }
  EXPECT_GT(pieces, 300);
  EXPECT_GE(boundaries, pieces);
}

// Each change of the store, then the index asked for again: built anew (a
// boundary per pattern) and holding the store as it is; asked for once more,
// the same one, kept (no boundary).
TEST_F(StoreIndexTest, KeptUntilTheStoreOrTheNeuronCountChanges) {
  constexpr int kNeurons = 60;
  const std::string count = std::to_string(kNeurons);
  const auto trainingFile = [&](unsigned seed) {
    return testing_support::trainingFileText(count, testing_support::randomVectors(200, kNeurons, 20, seed));
  };
  struct Change {
    const char* what;
    std::function<void()> change;
  };
  const Change changes[] = {
      {"a training", [&] { writeFile(engineSettings.trainingFileName, trainingFile(1)), kv_train(0); }},
      {"a retraining", [&] { writeFile(engineSettings.retrainingFileName, trainingFile(2)), kv_retrain(0); }},
      {"a retraining that fails its test",
       [&] { writeFile(engineSettings.retrainingFileName, trainingFile(3) + "2"), kv_retrain(0); }},
      {"a retraining stopped on the way",
       [&] {
         writeFile(engineSettings.retrainingFileName, trainingFile(4));
         const StopOnceTheStoreGrows watcher;
         EXPECT_THROW(kv_retrain(0), progress::WorkStopped);
       }},
      {"a training that fails its test",
       [&] { writeFile(engineSettings.trainingFileName, trainingFile(5) + "2"), kv_train(0); }},
      {"a training with symmetry variants",
       [&] {
         engineSettings.symmetryStart = 10;
         engineSettings.symmetryEnd = 29;
         engineSettings.xDimension = 20;
         writeFile(engineSettings.trainingFileName, trainingFile(6));
         kv_train(1);
       }},
      {"another neuron count from a training file test",
       [&] {
         writeFile(engineSettings.trainingFileName, testing_support::trainingFileText("40", "0120"));
         kv_TestTrainingFile();
       }},
      {"the first neuron count again",
       [&] {
         writeFile(engineSettings.trainingFileName, trainingFile(7));
         kv_TestTrainingFile();
       }},
      {"a clearing and a training",
       [&] {
         kv_ClearNetwork();
         writeFile(engineSettings.trainingFileName, trainingFile(8));
         kv_train(0);
       }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.change();
    ASSERT_FALSE(sizeList.IsEmpty());
    const std::uint32_t n = engineSettings.neuronCount;
    const engine::StoreIndex* index = nullptr;
    EXPECT_GE(BoundariesOf([&] { index = &engine::currentStoreIndex(n); }), sizeList.Size() - 1) << "built anew";
    expectHolds(*index, n);
    EXPECT_EQ(BoundariesOf([&] { EXPECT_EQ(&engine::currentStoreIndex(n), index); }), 0) << "kept";
  }
}

// Stopped anywhere, a build leaves no index behind: the next one is built
// whole.
TEST_F(StoreIndexTest, AStoppedBuildKeepsNothing) {
  constexpr int kPatterns = 20000;
  const auto fillStore = [] {
    engine::clearStore();
    std::mt19937 random(7);
    for (int i = 0; i < kPatterns; ++i) engine::appendPattern(randomPattern(random, 100, 5));
    engine::closeStore();
  };
  fillStore();
  const int stops = StopEverywhere(
      [] { engine::currentStoreIndex(100); },
      [&](int stopAt) {
        SCOPED_TRACE(stopAt);
        const engine::StoreIndex* index = nullptr;
        EXPECT_GE(BoundariesOf([&] { index = &engine::currentStoreIndex(100); }), kPatterns) << "built anew";
        expectHolds(*index, 100);
        fillStore();  // so that the next build is not kept either
      });
  EXPECT_GT(stops, 0);
}

}  // namespace
