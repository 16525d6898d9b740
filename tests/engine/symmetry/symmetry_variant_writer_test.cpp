/*
 * Exercises the symmetry variant writer. splitAtSegment cuts a vector into three parts: the ones
 * before a rectangular segment, the segment's own cells, and the ones after it. A VariantWriter
 * built on that split places a box of cells at a spot in the segment. It hands the rebuilt vector
 * to a recorder only when the vector's ones stay below a bound. Placements or canvas marks outside
 * their range stop the guarded operation with a broken invariant, and the canvas and bounding-box
 * helpers are also checked on their own.
 */
#include "engine/symmetry/symmetry_variant_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/store/operation_stop.h"
#include "variant_recorder.h"

namespace {

using engine::SegmentGeometry;
using engine::SplitVector;
using testing_support::VariantRecorder;

TEST(VariantWriter, SplitKeepsTheOutsideOnesAndTheSegmentCells) {
  // A 3 x 2 segment from neuron 2; only '1' counts as a one.
  const SplitVector split = engine::splitAtSegment("11" "010" "001" "1x1", {2, 3, 2});
  // The string has 11 characters, and the segment {2, 3, 2} covers indices 2 to 7, so the ones at
  // 0 and 1 fall before it.
  EXPECT_EQ(split.before, (std::vector<std::int32_t>{0, 1}));
  // Segment cells count from the segment's start: "010001" has its ones at offsets 1 and 5.
  EXPECT_EQ(split.cells, (std::vector<std::int32_t>{1, 5}));
  // Positions after the segment stay absolute, and the 'x' at 9 is not a one.
  EXPECT_EQ(split.after, (std::vector<std::int32_t>{8, 10}));
}

TEST(VariantWriter, PlacesTheCellsBoxAndCopiesTheOutsideNeurons) {
  const std::string input = "1" "0000" "0000" "0000" "1";
  const SegmentGeometry segment{1, 4, 3};
  const SplitVector split = engine::splitAtSegment(input, segment);
  VariantRecorder recorder(input.size());
  engine::VariantWriter writer(split, segment, 5, recorder);
  const std::vector<std::int32_t> column = {0, 4};  // a 1 x 2 box
  // By the recorded result, {3, 1, 1, 2} sets the 1 x 2 box at column 3 of rows 1 and 2. With the
  // two outside ones the variant has 4 ones, below the bound 5.
  writer.storeIfSparse(column, {3, 1, 1, 2});
  writer.storeIfSparse(column, {0, 0, 1, 2});
  EXPECT_EQ(recorder.variants, (std::vector<std::string>{"1" "0000" "0001" "0001" "1",
                                                         "1" "1000" "1000" "0000" "1"}));
}

TEST(VariantWriter, StoresOnlyVariantsBelowTheBound) {
  const std::string input = "1" "0000";
  const SegmentGeometry segment{1, 4, 1};
  const SplitVector split = engine::splitAtSegment(input, segment);
  VariantRecorder recorder(input.size());
  // The bound is strict: the first call's 2 ones pass, and the second call's 3 ones equal the
  // bound and are not stored.
  engine::VariantWriter writer(split, segment, 3, recorder);
  writer.storeIfSparse(std::vector<std::int32_t>{0}, writer.wholeSegment());     // 2 ones
  writer.storeIfSparse(std::vector<std::int32_t>{0, 1}, writer.wholeSegment());  // 3 ones
  EXPECT_EQ(recorder.variants, std::vector<std::string>{"1" "1000"});
}

TEST(VariantWriter, AWriteOutsideTheSegmentStopsTheEngineOperation) {
  const std::string input = "0" "0000" "0000" "0";
  const SegmentGeometry segment{1, 4, 2};
  const SplitVector split = engine::splitAtSegment(input, segment);
  VariantRecorder recorder(input.size());
  engine::VariantWriter writer(split, segment, 100, recorder);
  engine::CellCanvas canvas(segment.cellCount());
  const std::vector<std::int32_t> pair = {0, 1};  // a 2 x 1 box
  // Each call leaves the 4 x 2 segment or its box: a box reaching column 4, a box starting at row
  // 2, a negative column, cell 5 at (1, 1) outside a 2 x 1 box, and a mark past the canvas's 8
  // cells.
  const std::vector<std::function<void()>> breaches = {
      [&] { writer.storeIfSparse(pair, {3, 0, 2, 1}); },
      [&] { writer.storeIfSparse(pair, {0, 2, 2, 1}); },
      [&] { writer.storeIfSparse(pair, {-1, 0, 2, 1}); },
      [&] { writer.storeIfSparse(std::vector<std::int32_t>{0, 5}, {0, 0, 2, 1}); },
      [&] { canvas.mark(8); },
  };
  // Takes any stop reason left from earlier, so that each take in the loop sees only its own
  // breach.
  kv_TakeStopReason();
  for (std::size_t i = 0; i < breaches.size(); ++i) {
    // guardOperation returns its first argument, 5, when the call inside stops instead of
    // returning 0.
    EXPECT_EQ(engine::guardOperation(5, [&] {
                breaches[i]();
                return 0;
              }),
              5)
        << i;
    EXPECT_EQ(kv_TakeStopReason(), engine::StopReason::brokenInvariant) << i;
  }
  EXPECT_TRUE(recorder.variants.empty());
}

TEST(VariantWriter, CanvasMergesRepeatsAndSorts) {
  engine::CellCanvas canvas(10);
  for (std::int32_t cell : {7, 2, 7, 0, 2}) canvas.mark(cell);
  std::vector<std::int32_t> cells;
  canvas.collectInto(cells);
  EXPECT_EQ(cells, (std::vector<std::int32_t>{0, 2, 7}));
  canvas.mark(2);
  // collectInto emptied the canvas, and it replaces the vector's contents rather than appending to
  // them.
  canvas.collectInto(cells);
  EXPECT_EQ(cells, std::vector<std::int32_t>{2});
}

TEST(VariantWriter, BoundingBoxOfNothingIsTheWholeSegment) {
  const SegmentGeometry segment{0, 5, 4};
  const engine::CellBox empty = engine::boundingBox({}, segment);
  EXPECT_EQ(empty.columns(), 5);
  EXPECT_EQ(empty.rows(), 4);
  const std::vector<std::int32_t> cells = {3, 6, 16};  // (3, 0), (1, 1), (1, 3)
  const engine::CellBox box = engine::boundingBox(cells, segment);
  EXPECT_EQ(box.left, 1);
  // The bounds are inclusive: columns 1 to 3 and rows 0 to 3 of the three cells.
  EXPECT_EQ(box.right, 3);
  EXPECT_EQ(box.top, 0);
  EXPECT_EQ(box.bottom, 3);
}

}  // namespace
