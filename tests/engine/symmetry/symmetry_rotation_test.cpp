#include "engine/symmetry/symmetry_rotation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "variant_recorder.h"

namespace {

using engine::SegmentGeometry;
using testing_support::imageWithOnes;
using testing_support::variantsOf;

std::int32_t cellAt(const SegmentGeometry& segment, int x, int y) { return x + y * segment.width; }

TEST(Rotation, CentringBalancesTheMarginsTheLargerOneRightAndBelow) {
  struct Case {
    const char* what;
    SegmentGeometry segment;
    std::vector<std::pair<int, int>> ones, centred;
  };
  const Case cases[] = {
      {"40 x 40, one at (0, 0)", {0, 40, 40}, {{0, 0}}, {{19, 19}}},
      {"40 x 40, one at (39, 39)", {0, 40, 40}, {{39, 39}}, {{19, 19}}},
      {"6 x 5, two columns at the left edge", {0, 6, 5}, {{0, 0}, {1, 0}}, {{2, 2}, {3, 2}}},
      {"6 x 5, one column at the right edge", {0, 6, 5}, {{5, 4}}, {{2, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::int32_t> cells, expected;
    for (const auto& [x, y] : c.ones) cells.push_back(cellAt(c.segment, x, y));
    for (const auto& [x, y] : c.centred) expected.push_back(cellAt(c.segment, x, y));
    EXPECT_EQ(engine::centre2D(cells, c.segment), expected);
  }
}

struct TurnCase {
  const char* what;
  SegmentGeometry segment;
  float angle;
  std::vector<std::pair<int, int>> ones, turned;
};

TEST(Rotation, TurningAboutTheOffCentrePoint) {
  const SegmentGeometry even{0, 40, 40}, six{0, 6, 6};
  const float quarterTurn = engine::rotationAngle(9, engine::kRotationStep);
  const float quarterTurnScaling = engine::rotationAngle(9, engine::kRotationScalingStep);
  const TurnCase cases[] = {
      // Angle 0: columns stay, every row moves up one, rows 0 and 1 merge.
      {"angle 0", six, 0.0f, {{2, 0}, {2, 1}, {3, 4}}, {{2, 0}, {3, 3}}},
      // Step 9 is a quarter turn: (cx + 3, cy) goes to (trunc(cx + 0.5), trunc(cy - 3.5)).
      {"quarter turn", even, quarterTurn, {{22, 19}}, {{19, 15}}},
      {"quarter turn of the scaling kind", even, quarterTurnScaling, {{22, 19}}, {{19, 15}}},
      // A point that ends between -1 and 0 truncates into row (column) 0;
      // one that ends at -1.5 is lost, not moved to a neighbouring row.
      {"turned above the top is lost", even, quarterTurn, {{39, 0}}, {}},
      {"half turn just left of column 0 lands in it", even, engine::rotationAngle(18, engine::kRotationStep),
       {{39, 19}}, {{0, 18}}},
      // Turned past the right (step 4) or left (step 22) edge, the corner is
      // lost while its row is still inside; the centre stays in its column.
      {"turned past the right edge is lost", even, engine::rotationAngle(4, engine::kRotationStep),
       {{19, 19}, {39, 39}}, {{19, 18}}},
      {"turned past the left edge is lost", even, engine::rotationAngle(22, engine::kRotationStep),
       {{19, 19}, {39, 39}}, {{19, 18}}},
  };
  engine::CellCanvas canvas(even.cellCount());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::int32_t> cells, expected, turned;
    for (const auto& [x, y] : c.ones) cells.push_back(cellAt(c.segment, x, y));
    for (const auto& [x, y] : c.turned) expected.push_back(cellAt(c.segment, x, y));
    engine::rotate2D(cells, c.segment, c.angle, canvas, turned);
    EXPECT_EQ(turned, expected);
  }
}

TEST(Rotation, ACentredColumnMergesIntoRowZeroOnlyWhenItSpansAllButOneRow) {
  // A column of `rows` ones from row 0 of a 40 x 40 segment, centred, then
  // turned by angle 0: every row moves up one, and rows 0 and 1 merge only
  // when the centred column still starts at row 0.
  const SegmentGeometry segment{0, 40, 40};
  struct Case {
    int rows, centredTop, turnedRows;
  };
  engine::CellCanvas canvas(segment.cellCount());
  for (const Case& c : {Case{37, 1, 37}, Case{38, 1, 38}, Case{39, 0, 38}, Case{40, 0, 39}}) {
    SCOPED_TRACE(c.rows);
    std::vector<std::int32_t> column, turned;
    for (int y = 0; y < c.rows; ++y) column.push_back(cellAt(segment, 5, y));
    const std::vector<std::int32_t> centred = engine::centre2D(column, segment);
    EXPECT_EQ(centred.front() / segment.width, c.centredTop);
    engine::rotate2D(centred, segment, 0.0f, canvas, turned);
    EXPECT_EQ(turned.size(), static_cast<std::size_t>(c.turnedRows));
    EXPECT_EQ(turned.front() / segment.width, c.centredTop == 0 ? 0 : c.centredTop - 1);
  }
}

TEST(Rotation, TheTwoKindsTurnBySlightlyDifferentAngles) {
  EXPECT_NE(engine::rotationAngle(9, engine::kRotationStep),
            engine::rotationAngle(9, engine::kRotationScalingStep));
  EXPECT_EQ(engine::rotationAngle(9, engine::kRotationStep), static_cast<float>(9 * 0.1745329));
  EXPECT_EQ(engine::rotationAngle(0, engine::kRotationScalingStep), 0.0f);
}

TEST(Rotation, TranslationsOfEveryTurnInOrder) {
  // 4 x 4: the one at (0, 0) is centred at (1, 1) and turns to (1, 0) at
  // every step (the centre is (1, 1)); each step places it at all 16 cells,
  // by x offset, then y offset.
  const std::string input = imageWithOnes(4, 4, {{0, 0}}) + "0";
  const auto variants = variantsOf(engine::storeRotations2D, input, {0, 4, 4});
  ASSERT_EQ(variants.size(), 1u + 36u * 16u);
  EXPECT_EQ(variants[0], input);
  EXPECT_EQ(variants[1], input);
  EXPECT_EQ(variants[2], imageWithOnes(4, 4, {{0, 1}}) + "0");
  EXPECT_EQ(variants[5], imageWithOnes(4, 4, {{1, 0}}) + "0");
  EXPECT_EQ(variants[16], imageWithOnes(4, 4, {{3, 3}}) + "0");
}

TEST(Rotation, TurnedImageThenItsReductionAndEnlargements) {
  // 4 x 4, bound 8: per step the turned one at (1, 0), the reduced one at the
  // corner, 16 placements of size 1 and 9 of size 2 (4 ones); size 3 has 9.
  const std::string input = imageWithOnes(4, 4, {{0, 0}});
  const auto variants = variantsOf(engine::storeRotationScalings2D, input, {0, 4, 4});
  ASSERT_EQ(variants.size(), 1u + 36u * 27u);
  EXPECT_EQ(variants[0], input);
  EXPECT_EQ(variants[1], imageWithOnes(4, 4, {{1, 0}}));
  EXPECT_EQ(variants[2], input);
  EXPECT_EQ(variants[3], input);
  EXPECT_EQ(variants[19], imageWithOnes(4, 4, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
  EXPECT_EQ(variants[28], imageWithOnes(4, 4, {{1, 0}}));
}

TEST(Rotation, ATurnThatLosesEveryOneStoresTheOutsideNeuronsOnce) {
  // 3 x 1 segment, centre (0.5, -0.5): the middle one is lost whenever it is
  // turned to Y' >= 0, at steps 5 to 22 (50 to 220 degrees). Bound 1: only
  // the empty turns are sparse, once per step for both kinds (the scaling
  // kind skips the scaling of an empty turn).
  const std::vector<std::string> eighteenEmpty(18, "000" "0");
  EXPECT_EQ(variantsOf(engine::storeRotations2D, "010" "0", {0, 3, 1}), eighteenEmpty);
  EXPECT_EQ(variantsOf(engine::storeRotationScalings2D, "010" "0", {0, 3, 1}), eighteenEmpty);
}

TEST(Rotation, EmptySegmentStoresOnlyTheInputAgain) {
  const std::string input = "1" + std::string(16, '0');
  for (auto kind : {engine::storeRotations2D, engine::storeRotationScalings2D}) {
    EXPECT_EQ(variantsOf(kind, input, {1, 4, 4}), std::vector<std::string>{input});
  }
}

}  // namespace
