#include "engine/symmetry/symmetry_kinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/pattern_store.h"
#include "engine/settings.h"
#include "engine/symmetry/symmetry.h"
#include "engine/symmetry/symmetry_scaling1d.h"
#include "engine/training/training.h"
#include "scratch_files.h"
#include "training_data.h"

namespace {

// A 40 x 40 segment from neuron 3 of a vector of 1605 neurons, neuron 1
// outside the segment set.
constexpr int kSegmentStart = 3;
constexpr int kSide = 40;
constexpr std::size_t kNeurons = 3 + kSide * kSide + 2;

std::string imageVector(std::initializer_list<std::pair<int, int>> ones, int squareSide = 0) {
  std::string vector(kNeurons, '0');
  vector[1] = '1';
  const auto set = [&](int x, int y) { vector[static_cast<std::size_t>(kSegmentStart + x + y * kSide)] = '1'; };
  for (const auto& [x, y] : ones) set(x, y);
  for (int y = 0; y < squareSide; ++y)
    for (int x = 0; x < squareSide; ++x) set(10 + x, 20 + y);
  return vector;
}

class SymmetryKinds : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = engineSettings;
    engineSettings.symmetryStart = kSegmentStart;
    engineSettings.symmetryEnd = kSegmentStart + kSide * kSide - 1;
    engineSettings.xDimension = kSide;
    engineSettings.yDimension = kSide;
    engine::clearStore();
  }
  void TearDown() override {
    engineSettings = saved_;
    engine::clearStore();
  }

  // The patterns kv_Symmetry stores for the vector, each as its positions.
  std::vector<std::vector<std::int32_t>> stored(int type, const std::string& vector) {
    engine::clearStore();
    kv_Symmetry(type, 0, vector);
    if (!sizeList.IsEmpty()) engine::closeStore();
    std::vector<std::vector<std::int32_t>> patterns;
    engine::forEachStoredPattern([&](std::span<const std::int32_t> positions) {
      patterns.emplace_back(positions.begin(), positions.end());
    });
    return patterns;
  }

  EngineSettings saved_;
  testing_support::ScratchFiles files_;
};

struct KindCount {
  const char* what;
  int type;
  bool squareImage;
  std::size_t variants;
};

TEST_F(SymmetryKinds, FortyByFortySegmentStoresTheExpectedNumberOfVariants) {
  // A single one at (5, 7), or a filled 12 x 12 square; the outside one
  // counts toward every sparseness bound (800 ones for 40 x 40).
  //   21, one:    input, reduced, sizes 1, 4, ..., 28 (W^2 + 1 < 800) at
  //               (41 - W)^2 offsets each: 2 + 7765.
  //   21, square: 2 x 2 blocks give 6 x 6; sizes 6, 9, ..., 27 filled:
  //               2 + 35^2 + 32^2 + ... + 14^2 = 2 + 5180.
  //   31, one:    input, then 36 turns of one cell at 1600 places each.
  //   32, one:    input, then 36 x (turn, reduced, 7765 enlargements).
  const KindCount cases[] = {
      {"2-D scaling, one cell", 21, false, 7767},
      {"2-D scaling, 12 x 12 square", 21, true, 5182},
      {"rotation with translation, one cell", 31, false, 1 + 36 * 1600},
      {"rotation with scaling, one cell", 32, false, 1 + 36 * (2 + 7765)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto patterns = stored(c.type, c.squareImage ? imageVector({}, 12) : imageVector({{5, 7}}));
    EXPECT_EQ(patterns.size(), c.variants);
    for (const auto& positions : patterns) {
      ASSERT_FALSE(positions.empty());
      ASSERT_EQ(positions.front(), 1) << "outside neuron lost";
    }
  }
}

TEST_F(SymmetryKinds, TenByTenImageGivesTenSizes) {
  // Ones at the corners of a 10 x 10 box: not reduced; sizes 10, 13, ..., 37
  // at (41 - W)^2 offsets each, all sparse: 2 + 961 + 784 + ... + 16.
  const auto patterns = stored(21, imageVector({{10, 20}, {19, 29}}));
  ASSERT_EQ(patterns.size(), 2u + 3805u);
  // The last is size 37 (factor 3.7) at (3, 3): 4 x 4 blocks at 3 and 36.
  std::vector<std::int32_t> last = {1};
  for (int y : {3, 4, 5, 6})
    for (int x : {3, 4, 5, 6}) last.push_back(kSegmentStart + x + y * kSide);
  for (int y : {36, 37, 38, 39})
    for (int x : {36, 37, 38, 39}) last.push_back(kSegmentStart + x + y * kSide);
  EXPECT_EQ(patterns.back(), last);
}

TEST_F(SymmetryKinds, OneDimensionalScalingOfTheWholeSegmentAsALine) {
  // The same 1600 cells as a line: r = 1, step 160, offset step 54; lengths
  // 1, 161, 321, 481 and 641 stay below 800 ones at 30, 27, 24, 21 and 18 offsets.
  engineSettings.xDimension = kSide * kSide;
  engineSettings.yDimension = -1;
  const auto patterns = stored(3, imageVector({{5, 7}}));
  EXPECT_EQ(patterns.size(), 120u);
  EXPECT_EQ(engine::scalingLength, kSide * kSide);
  EXPECT_EQ(stored(4, imageVector({{5, 7}})), patterns);
}

TEST_F(SymmetryKinds, CodesOfOneOperationStoreTheSamePatterns) {
  const std::string input = imageVector({{5, 7}, {6, 7}, {30, 2}});
  const auto scaling = stored(21, input);
  EXPECT_FALSE(scaling.empty());
  EXPECT_EQ(stored(22, input), scaling);
  EXPECT_EQ(stored(23, input), scaling);
  const auto rotationScaling = stored(32, input);
  EXPECT_EQ(stored(33, input), rotationScaling);
  EXPECT_EQ(stored(34, input), rotationScaling);
  EXPECT_NE(stored(31, input), rotationScaling);
}

TEST_F(SymmetryKinds, CalledDirectlyOnASegmentThatDoesNotFitTheyStoreNothing) {
  const std::string input = imageVector({{5, 7}});
  engineSettings.symmetryStart = -1;
  for (auto kind : {kv_SymScaling1D, kv_SymScaling2D, kv_SymzRotate2D, kv_SymzRotateScaling2D}) {
    kind(0, input);
    EXPECT_TRUE(sizeList.IsEmpty());
  }
  engineSettings.symmetryStart = kSegmentStart;
  engineSettings.yDimension = kSide + 1;  // 40 x 41 is not the segment's length
  kv_SymScaling2D(0, input);
  EXPECT_TRUE(sizeList.IsEmpty());
}

TEST_F(SymmetryKinds, TrainingStoresEachVectorThenItsVariants) {
  // The single one at (5, 7), then a vector whose segment is empty: the 2-D
  // kinds store that one again, the 1-D scaling nothing.
  engineSettings.trainingFileName = files_.path("kinds.trn");
  const std::string single = imageVector({{5, 7}}), empty = imageVector({});
  files_.write("kinds.trn",
               testing_support::trainingFileText(std::to_string(kNeurons), single + "\n" + empty + "\n"));
  struct Case {
    const char* what;
    int type, xDimension, yDimension;
    std::size_t patterns;
  };
  const Case cases[] = {
      {"1-D scaling", 3, kSide * kSide, -1, 1 + 120 + 1},
      {"2-D scaling", 21, kSide, kSide, 1 + 7767 + 2},
      {"rotation with translation", 31, kSide, kSide, 1 + 1 + 36 * 1600 + 2},
      {"rotation with scaling", 32, kSide, kSide, 1 + 1 + 36 * (2 + 7765) + 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engineSettings.xDimension = c.xDimension;
    engineSettings.yDimension = c.yDimension;
    ASSERT_EQ(kv_train(c.type), 0);
    std::vector<std::int32_t> sizes;
    engine::forEachStoredPattern([&](std::span<const std::int32_t> positions) {
      sizes.push_back(static_cast<std::int32_t>(positions.size()));
    });
    ASSERT_EQ(sizes.size(), c.patterns);
    EXPECT_EQ(sizes.front(), 2);  // the vector as read, the outside one included
    EXPECT_EQ(sizes.back(), 1);   // the empty segment's vector (again, for the 2-D kinds)
  }
}

}  // namespace
