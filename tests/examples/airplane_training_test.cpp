// Training on the airplane sets with the scaling and the rotation kinds: the
// variants stay inside the image, keep the class line and the ink bound.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/settings.h"
#include "engine/store/pattern_store.h"
#include "engine/training/training.h"
#include "image_set_files.h"
#include "examples/airplane_sets.h"

namespace {

using testing_support::ExampleFiles;
using testing_support::onesOf;
using testing_support::vectorsOf;

// The symmetry segment of a set: `classes` neurons in front, then a side x side image.
void setSegment(int classes, int side) {
  engineSettings.symmetryStart = classes;
  engineSettings.symmetryEnd = classes + side * side - 1;
  engineSettings.xDimension = side;
  engineSettings.yDimension = side;
}

class AirplaneTraining : public testing::TestWithParam<int> {
 protected:
  void SetUp() override { setSegment(40, 40); }
  void TearDown() override {
    kv_ClearNetwork();
    engineSettings = EngineSettings{};
  }
  ExampleFiles files;
};

TEST_P(AirplaneTraining, StoresVariantsInsideTheImageWithTheirClassLine) {
  ASSERT_EQ(GenerateAirplaneTrn(), 0);
  ASSERT_EQ(kv_train(GetParam()), 0);
  std::vector<std::vector<int>> inputs;
  for (const auto& v : vectorsOf(files.training(), true, 1640)) inputs.push_back(onesOf(v));
  ASSERT_EQ(inputs.size(), 16u);

  // The store holds each input vector, then its variants, in file order.
  std::size_t input = 0;
  std::vector<int> variants(inputs.size(), 0);
  bool ordered = true, inside = true, classKept = true, sparse = true;
  engine::forEachStoredPattern([&](std::span<const std::int32_t> positions) {
    const std::vector<int> pattern(positions.begin(), positions.end());
    if (input + 1 < inputs.size() && pattern == inputs[input + 1]) {
      ++input;
    } else if (variants[input] == 0 && pattern != inputs[input]) {
      ordered = false;
    } else {
      ++variants[input];
    }
    inside = inside && !pattern.empty() && pattern.back() < 1640;
    // The class bit first and alone below the image.
    classKept = classKept && pattern.size() >= 1 && pattern[0] == inputs[input][0] &&
                (pattern.size() == 1 || pattern[1] >= 40);
    sparse = sparse && pattern.size() < 800;
  });
  EXPECT_EQ(input, inputs.size() - 1);
  EXPECT_TRUE(ordered);
  EXPECT_TRUE(inside);
  EXPECT_TRUE(classKept);
  EXPECT_TRUE(sparse);
  for (std::size_t i = 0; i < inputs.size(); ++i) EXPECT_GT(variants[i], 1) << "vector " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(ScalingAndRotation, AirplaneTraining, testing::Values(23, 31),
                         [](const testing::TestParamInfo<int>& info) {
                           return info.param == 23 ? std::string("Scaling") : std::string("Rotation");
                         });

// Trains on a file of one 20-neuron vector, the class bit and then a 4 x 4
// image, under the current training file name; returns the stored patterns.
std::vector<std::vector<int>> storedAfterTraining(const std::string& image, int kind) {
  std::ofstream(engineSettings.trainingFileName, std::ios::binary) << " *\n tiny image \n*\n20\n1000\n" << image << "\n";
  setSegment(4, 4);
  EXPECT_EQ(kv_train(kind), 0);
  std::vector<std::vector<int>> patterns;
  engine::forEachStoredPattern([&](std::span<const std::int32_t> positions) {
    patterns.emplace_back(positions.begin(), positions.end());
  });
  kv_ClearNetwork();
  engineSettings = EngineSettings{};
  return patterns;
}

// Two cells side by side at (1, 1) and (2, 1); fewer than 16 / 2 ones pass.
// The vector as read, once more, the crop (2 x 1, not reduced), then
// enlargements at every offset: 2 x 1 at 3 x 4 offsets (3 ones), 3 x 2 at
// 2 x 3 offsets (7 ones), 4 x 3 with 13 ones not at all: 1 + 1 + 1 + 12 + 6.
TEST(TinyImage, ScalingStoresTwentyOneCountedPatterns) {
  ExampleFiles files;
  const auto patterns = storedAfterTraining("0000 0110 0000 0000", 23);
  ASSERT_EQ(patterns.size(), 21u);
  const std::vector<int> input = {0, 9, 10};
  EXPECT_EQ(patterns[0], input);
  EXPECT_EQ(patterns[1], input);
  EXPECT_EQ(patterns[2], (std::vector<int>{0, 4, 5}));  // the crop at the top left corner
  for (int i = 3; i < 15; ++i) EXPECT_EQ(patterns[static_cast<std::size_t>(i)].size(), 3u);
  EXPECT_EQ(patterns[3], (std::vector<int>{0, 4, 5}));
  EXPECT_EQ(patterns[14], (std::vector<int>{0, 18, 19}));  // offset (2, 3)
  EXPECT_EQ(patterns[15], (std::vector<int>{0, 4, 5, 6, 8, 9, 10}));
  EXPECT_EQ(patterns[20], (std::vector<int>{0, 13, 14, 15, 17, 18, 19}));  // offset (1, 2)
}

// One dot at (1, 1) stays where it is when centred and turns into the cell
// above it at every one of the 36 steps (rows 0 and 1 merge at the turn);
// each turned dot is stored at all 4 x 4 places: 1 + 1 + 36 x 16.
TEST(TinyImage, RotationStoresEveryPlaceOfTheDotAtEveryStep) {
  ExampleFiles files;
  const auto patterns = storedAfterTraining("0000 0100 0000 0000", 31);
  ASSERT_EQ(patterns.size(), 578u);
  EXPECT_EQ(patterns[0], (std::vector<int>{0, 9}));
  EXPECT_EQ(patterns[1], (std::vector<int>{0, 9}));
  for (int step = 0; step < 36; ++step) {
    for (int place = 0; place < 16; ++place) {
      const int x = place / 4, y = place % 4;  // x offsets outer, y offsets inner
      ASSERT_EQ(patterns[static_cast<std::size_t>(2 + step * 16 + place)], (std::vector<int>{0, 4 + x + 4 * y}))
          << "step " << step << " place " << place;
    }
  }
}

}  // namespace
