/*
 * Checks the pattern store held in two global lists: neuronList holds every pattern's positions
 * back to back, and sizeList holds each pattern's count of positions, closed by kStoreEndMarker
 * once closeStore runs. Patterns are added by positions or by a string of '0' and '1' whose ones
 * give the positions, read back with forEachStoredPattern, reopened for appending with
 * moveToStoreEnd, and emptied with clearStore.
 */
#include "engine/store/pattern_store.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Positions = std::vector<std::int32_t>;

// Rewinds first so reading starts at index 0 whatever the cursor was; the cursor is left moved.
std::vector<std::int32_t> valuesOf(DCharList& list) {
  std::vector<std::int32_t> values;
  list.Rewind();
  for (std::int32_t i = 0; i < list.Size(); ++i, list.Next()) values.push_back(list.Get());
  return values;
}

std::vector<Positions> storedPatterns() {
  std::vector<Positions> patterns;
  // Each span is copied into a vector so the patterns can be compared after the walk ends.
  engine::forEachStoredPattern([&](std::span<const std::int32_t> positions) {
    patterns.emplace_back(positions.begin(), positions.end());
  });
  return patterns;
}

class PatternStore : public testing::Test {
 protected:
  // The lists are global, so clearing both before and after each test keeps tests from seeing each
  // other's patterns.
  void SetUp() override { engine::clearStore(); }
  void TearDown() override { engine::clearStore(); }

  // Three patterns of sizes 2, 0 and 3, closed.
  void storeThree() {
    engine::appendPattern(Positions{1, 4});
    // "00000" has no ones, so it stores a pattern of size 0.
    engine::appendVectorPattern("00000");
    // The ones of "10011" sit at indexes 0, 3 and 4, so three positions are stored and 3 is
    // returned.
    EXPECT_EQ(engine::appendVectorPattern("10011"), 3);
    engine::closeStore();
  }
};

TEST_F(PatternStore, HoldsSizesWithEndMarkerAndAscendingPositions) {
  storeThree();
  EXPECT_EQ(valuesOf(sizeList), (std::vector<std::int32_t>{2, 0, 3, kStoreEndMarker}));
  // The empty pattern adds nothing to neuronList; its only trace is the 0 in sizeList.
  EXPECT_EQ(valuesOf(neuronList), (Positions{1, 4, 0, 3, 4}));
  EXPECT_EQ(storedPatterns(), (std::vector<Positions>{{1, 4}, {}, {0, 3, 4}}));
}

TEST_F(PatternStore, MoveToEndLetsTheNextPatternOverwriteTheEndMarker) {
  storeThree();
  // The next pattern's size is written where the end marker stood, and the following closeStore
  // writes a new marker after it.
  engine::moveToStoreEnd();
  engine::appendPattern(Positions{7});
  engine::closeStore();
  EXPECT_EQ(valuesOf(sizeList), (std::vector<std::int32_t>{2, 0, 3, 1, kStoreEndMarker}));
  EXPECT_EQ(valuesOf(neuronList), (Positions{1, 4, 0, 3, 4, 7}));
  EXPECT_FALSE(sizeList.IsEmpty());
  EXPECT_EQ(storedPatterns().size(), 4u);
}

TEST_F(PatternStore, MoveToEndOfAStoreWithoutAnyPositions) {
  engine::appendVectorPattern("000");
  engine::closeStore();
  engine::moveToStoreEnd();
  engine::appendVectorPattern("010");
  engine::closeStore();
  EXPECT_EQ(valuesOf(sizeList), (std::vector<std::int32_t>{0, 1, kStoreEndMarker}));
  EXPECT_EQ(valuesOf(neuronList), (Positions{1}));
}

TEST_F(PatternStore, WalkOfAnEmptyStoreVisitsNothing) {
  EXPECT_TRUE(storedPatterns().empty());
  engine::closeStore();  // trained on a file without vectors is impossible, but a bare marker is safe
  EXPECT_TRUE(storedPatterns().empty());
}

TEST_F(PatternStore, WalkGivesPatternsThatStraddleChunkBoundaries) {
  // Patterns of 7 positions: 15,000 is no multiple of 7, so many of them
  // straddle a chunk boundary of neuronList, and sizeList spans two chunks.
  std::vector<Positions> expected;
  // 20000 patterns of 7 positions make 140000 values in neuronList, about 9.3 chunks of 15000, and
  // 20001 values in sizeList, two chunks.
  for (std::int32_t p = 0; p < 20000; ++p) {
    Positions positions;
    // Positions run p % 100, +3, … up to +18, ascending within each pattern.
    for (std::int32_t k = 0; k < 7; ++k) positions.push_back(p % 100 + k * 3);
    engine::appendPattern(positions);
    expected.push_back(positions);
  }
  engine::closeStore();
  EXPECT_EQ(storedPatterns(), expected);
}

TEST_F(PatternStore, ClearEmptiesBothLists) {
  storeThree();
  engine::clearStore();
  EXPECT_TRUE(sizeList.IsEmpty());
  EXPECT_TRUE(neuronList.IsEmpty());
  EXPECT_TRUE(storedPatterns().empty());
}

}  // namespace
