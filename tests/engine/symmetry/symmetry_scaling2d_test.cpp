/*
 * Tests the 2-D scaling kind one stage at a time: block size by extent, cropping the bounding box
 * to the corner, down-sampling with threshold retries, and enlargement into a canvas. It then
 * checks the whole storeScalings2D sequence through the variant recorder. That sequence is the
 * input, the reduced image, then each enlargement size at every offset, all filtered by a
 * sparseness bound of half the segment. square and cornerImage build the inputs in row-major form.
 */
#include "engine/symmetry/symmetry_scaling2d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "variant_recorder.h"

namespace {

using engine::CornerImage;
using engine::SegmentGeometry;
using testing_support::imageWithOnes;
using testing_support::joinRows;
using testing_support::variantsOf;

// A filled square of side `size` with its top left corner at (x0, y0).
std::string square(int width, int height, int x0, int y0, int size) {
  // Row-major: cell (x, y) is at x + y * width. Callers keep the square inside the image, because
  // a square past the right edge would wrap into the next row.
  std::string image(static_cast<std::size_t>(width * height), '0');
  for (int y = y0; y < y0 + size; ++y)
    for (int x = x0; x < x0 + size; ++x) image.at(static_cast<std::size_t>(x + y * width)) = '1';
  return image;
}

// The image's ones as a corner image of the given extent.
CornerImage cornerImage(const std::string& image, int imageWidth, int imageHeight) {
  // Cell indices keep the image's own row width, so a 25-wide segment has cells such as 2 + 6 *
  // 25. Only width and height give the crop's extent.
  CornerImage corner{{}, imageWidth, imageHeight};
  for (std::size_t i = 0; i < image.size(); ++i)
    if (image[i] == '1') corner.cells.push_back(static_cast<std::int32_t>(i));
  return corner;
}

TEST(Scaling2D, BlockSizeByExtent) {
  // Each pair is (extent, expected block side): extents 1 to 10 give 1, 11 to 50 give 2, 51 to 100
  // give 3, and 101 gives 4.
  const std::pair<int, int> cases[] = {{1, 1}, {10, 1}, {11, 2}, {50, 2}, {51, 3}, {100, 3}, {101, 4}};
  for (const auto& [extent, block] : cases) EXPECT_EQ(engine::blockSize2D(extent), block) << extent;
}

TEST(Scaling2D, CropMovesTheBoundingBoxToTheCorner) {
  const SegmentGeometry segment{0, 6, 5};
  // The ones at (3, 2) and (5, 3) span x 3 to 5 and y 2 to 3, a 3 x 2 box. Moved to the corner
  // they become (0, 0) and (2, 1), which is 2 + 6 in 6-wide rows.
  const CornerImage cropped =
      engine::crop2D(cornerImage(imageWithOnes(6, 5, {{3, 2}, {5, 3}}), 6, 5).cells, segment);
  EXPECT_EQ(cropped.width, 3);
  EXPECT_EQ(cropped.height, 2);
  EXPECT_EQ(cropped.cells, (std::vector<std::int32_t>{0, 2 + 6}));
  // An empty cell list marks its crop with width -1.
  EXPECT_EQ(engine::crop2D({}, segment).width, -1);
}

struct DownSampleCase {
  const char* what;
  std::string cropped;  // in a 25 x 12 segment
  int width, height;
  std::string reduced;
  int reducedWidth, reducedHeight;
};

TEST(Scaling2D, DownSamplingWithItsThresholdRetries) {
  const SegmentGeometry segment{0, 25, 12};
  std::string diagonal(25 * 12, '0'), halfDiagonal(25 * 12, '0');
  for (int i = 0; i < 12; ++i) diagonal[static_cast<std::size_t>(i + i * 25)] = '1';
  for (int i = 0; i < 6; ++i) halfDiagonal[static_cast<std::size_t>(i + i * 25)] = '1';
  std::string wide(25 * 12, '0'), wideReduced(25 * 12, '0');
  for (int x = 0; x < 25; ++x) wide[static_cast<std::size_t>(x)] = '1';
  for (int x : {0, 3, 4, 5, 24}) wide[static_cast<std::size_t>(x + 6 * 25)] = '1';
  for (int x = 0; x < 12; ++x) wideReduced[static_cast<std::size_t>(x)] = '1';
  wideReduced[2 + 6 * 25] = '1';

  // Extent 12 gives 2 x 2 blocks. Each diagonal block holds two ones, which fails the first
  // threshold but passes the retry, so (k, k) survives for k below 6.
  const DownSampleCase cases[] = {
      {"up to 10 x 10 is kept", imageWithOnes(25, 12, {{0, 0}, {9, 9}}), 10, 10,
       imageWithOnes(25, 12, {{0, 0}, {9, 9}}), 10, 10},
      {"2 x 2 blocks: the retry with more than 1 keeps the diagonal", diagonal, 12, 12, halfDiagonal, 6, 6},
      {"no retry once a block passes (3 ones beat 2)",
       imageWithOnes(25, 12, {{0, 0}, {1, 0}, {0, 1}, {4, 4}, {5, 5}, {11, 11}}), 12, 12,
       imageWithOnes(25, 12, {{0, 0}}), 6, 6},
      {"one one per block: empty after three tries", imageWithOnes(25, 12, {{0, 0}, {11, 11}}), 12, 12,
       std::string(25 * 12, '0'), 6, 6},
      {"25 x 7: blocks 2 x 1, the last column dropped", wide, 25, 7, wideReduced, 12, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CornerImage reduced =
        engine::downSample2D(cornerImage(c.cropped, c.width, c.height), segment);
    // The expected cells are indexed in 25-wide rows, so the extent passed to cornerImage here is
    // unused.
    EXPECT_EQ(reduced.cells, cornerImage(c.reduced, 0, 0).cells);
    EXPECT_EQ(reduced.width, c.reducedWidth);
    EXPECT_EQ(reduced.height, c.reducedHeight);
  }
}

TEST(Scaling2D, EnlargementCoversBothEndsOfEveryCell) {
  const SegmentGeometry segment{0, 5, 1};
  engine::CellCanvas canvas(segment.cellCount());
  struct Case {
    std::vector<std::int32_t> reduced;
    std::vector<std::int32_t> enlarged;
  };
  // w = 2 to W = 5 (factor 2.5): column 0 covers 0 to 2, column 1 covers 2 to 4.
  const Case cases[] = {{{0}, {0, 1, 2}}, {{1}, {2, 3, 4}}, {{0, 1}, {0, 1, 2, 3, 4}}};
  for (const auto& c : cases) {
    std::vector<std::int32_t> cells;
    // The reduced image is 2 x 1 and is enlarged to the full 5 x 1 segment.
    engine::upScale2D({c.reduced, 2, 1}, segment, 5, 1, canvas, cells);
    EXPECT_EQ(cells, c.enlarged);
  }
}

TEST(Scaling2D, SmallImageStoredAgainReducedAndEnlargedInOrder) {
  // 6 x 5 segment between two outside neurons; a 2 x 2 square at (3, 2).
  // Size and offset steps are 1; the bound is 15 ones. The crop is not
  // reduced, so the reduced image and the first enlargement are the same.
  const auto vector = [](const std::string& image) { return "1" + image + "0"; };
  const std::string input = vector(square(6, 5, 3, 2, 2));
  std::vector<std::string> expected = {input, vector(square(6, 5, 0, 0, 2))};
  // The x offset is the outer loop, so the y offset changes fastest between stored placements.
  for (int x0 = 0; x0 <= 4; ++x0)
    for (int y0 = 0; y0 <= 3; ++y0) expected.push_back(vector(square(6, 5, x0, y0, 2)));
  // 3 x 3 (factor 1.5) is the full square of 9 ones; 4 x 4 has 16 + 1 ones.
  for (int x0 = 0; x0 <= 3; ++x0)
    for (int y0 = 0; y0 <= 2; ++y0) expected.push_back(vector(square(6, 5, x0, y0, 3)));
  EXPECT_EQ(variantsOf(engine::storeScalings2D, input, {1, 6, 5}), expected);
}

TEST(Scaling2D, SizeAndOffsetStepsGrowWithTheSegment) {
  struct Case {
    int side, sizeStep, offsetStep;
  };
  // For side 50, the size step is 3 and the offset step 2; for side 100, they are 6 and 3.
  for (const Case& c : {Case{50, 3, 2}, Case{100, 6, 3}}) {
    SCOPED_TRACE(c.side);
    const std::string input = imageWithOnes(c.side, c.side, {{0, 0}});
    const auto variants = variantsOf(engine::storeScalings2D, input, {0, c.side, c.side});
    // Offsets per axis for side 50 are 49 / 2 + 1 = 25; for side 100 they are 99 / 3 + 1 = 34.
    const std::size_t offsets = static_cast<std::size_t>((c.side - 1) / c.offsetStep + 1);
    ASSERT_GT(variants.size(), 2 + offsets * offsets);
    // Index 0 is the input and 1 is the reduced image. Index 2 is size 1 at offset (0, 0), which
    // equals the input. Index 3 moves y first, and index 2 + offsets is the next x. Index 2 +
    // offsets² is the first placement of the next size, a filled square.
    EXPECT_EQ(variants[2], input);
    EXPECT_EQ(variants[3], imageWithOnes(c.side, c.side, {{0, c.offsetStep}}));
    EXPECT_EQ(variants[2 + offsets], imageWithOnes(c.side, c.side, {{c.offsetStep, 0}}));
    EXPECT_EQ(variants[2 + offsets * offsets], square(c.side, c.side, 0, 0, 1 + c.sizeStep));
  }
}

TEST(Scaling2D, EmptyReductionStillStoresTheOutsideNeurons) {
  // 12 x 12 segment after an outside one; ones at (0, 0) and (11, 11) only.
  const std::string input = "1" + imageWithOnes(12, 12, {{0, 0}, {11, 11}});
  // Each 2 x 2 block holds at most one one, so the reduction is empty. Every later variant is just
  // the outside one.
  const auto variants = variantsOf(engine::storeScalings2D, input, {1, 12, 12});
  ASSERT_GT(variants.size(), 2u);
  EXPECT_EQ(variants[0], input);
  for (std::size_t i = 1; i < variants.size(); ++i) EXPECT_EQ(variants[i], "1" + std::string(144, '0')) << i;
}

TEST(Scaling2D, SparsenessBoundIsHalfTheSegment) {
  // 4 x 4 segment and one outside neuron: variants need fewer than 8 ones,
  // the outside one included.
  const std::string seven = joinRows({"1111", "1100", "0000", "0000"}) + "1";
  const auto stored = variantsOf(engine::storeScalings2D, seven, {0, 4, 4});
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(stored[0], seven);
  // Seven segment ones plus the outside one reach 8, so nothing is stored, not even the input.
  const std::string eight = joinRows({"1111", "1110", "0000", "0000"}) + "1";
  EXPECT_TRUE(variantsOf(engine::storeScalings2D, eight, {0, 4, 4}).empty());
}

TEST(Scaling2D, FortyByFortyVariantsNeedFewerThan800Ones) {
  // The bound is 40 * 40 / 2.
  EXPECT_EQ(engine::sparseBound2D({0, 40, 40}), 800);
  // 40 x 40 segment after an outside one: the first 19 rows filled and a
  // part of row 19, so that the input holds 799 or 800 ones in all.
  struct Case {
    int onesInRow19;
    bool inputStored;
  };
  for (const Case& c : {Case{38, true}, Case{39, false}}) {
    SCOPED_TRACE(c.onesInRow19);
    std::string image(1600, '0');
    // 19 * 40 + 38 = 798 ones plus the outside one makes 799 < 800, so the input is stored. With
    // 39 ones in row 19 the total reaches 800 and the input is skipped, while sparser scalings are
    // still stored.
    image.replace(0, static_cast<std::size_t>(19 * 40 + c.onesInRow19),
                  static_cast<std::size_t>(19 * 40 + c.onesInRow19), '1');
    const std::string input = "1" + image;
    const auto variants = variantsOf(engine::storeScalings2D, input, {1, 40, 40});
    ASSERT_FALSE(variants.empty());
    EXPECT_EQ(variants.front() == input, c.inputStored);
  }
}

TEST(Scaling2D, EmptySegmentStoresOnlyTheInputAgain) {
  const std::string input = "1" + std::string(16, '0');
  EXPECT_EQ(variantsOf(engine::storeScalings2D, input, {1, 4, 4}), std::vector<std::string>{input});
}

}  // namespace
