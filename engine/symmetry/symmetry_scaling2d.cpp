/*
 * Turns the ones of a two-dimensional segment into scaled variants. storeReducedAndEnlarged2D runs
 * the chain: crop2D moves the cells to the top left corner, downSample2D shrinks large crops by
 * counting ones per block, and generateScalings2D enlarges the result to a growing series of box
 * sizes and hands each size at each offset to the VariantWriter. Every image keeps its cells as x
 * + y * segment width, even when its box is smaller than the segment, so every step decodes cells
 * with segment.width. One CellCanvas serves all sizes, since collectInto clears it after each use.
 */
#include "engine/symmetry/symmetry_scaling2d.h"

#include <cmath>

namespace engine {

// Empty cells leave width and height at -1, which the later steps read as no image. Example on
// width 10: cells 23 and 45 give left 3 and top 2, a shift of 23, so the cells become 0 and 22.
CornerImage crop2D(std::span<const std::int32_t> cells, const SegmentGeometry& segment) {
  CornerImage image;
  if (cells.empty()) return image;
  const CellBox box = boundingBox(cells, segment);
  moveToCorner(cells, box, segment.width, image.cells);
  image.width = box.columns();
  image.height = box.rows();
  return image;
}

// The block size is chosen per axis. Example: a 60 x 8 crop gets bx 3 and by 1.
std::int32_t blockSize2D(std::int32_t extent) {
  if (extent <= 10) return 1;
  if (extent <= 50) return 2;
  if (extent <= 100) return 3;
  return 4;
}

namespace {

// Block (x, y) is written as x + y * width, where width is the segment's, so the reduced image
// stays corner-anchored in segment coordinates. A block must hold strictly more ones than the
// threshold.
void thresholdBlocks(const std::vector<std::int32_t>& blockOnes, std::int32_t blockColumns,
                     std::int32_t blockRows, std::int32_t threshold, std::int32_t width,
                     std::vector<std::int32_t>& cells) {
  cells.clear();
  for (std::int32_t y = 0; y < blockRows; ++y) {
    for (std::int32_t x = 0; x < blockColumns; ++x) {
      if (blockOnes[static_cast<std::size_t>(x + y * blockColumns)] > threshold) {
        cells.push_back(x + y * width);
      }
    }
  }
}

}  // namespace

CornerImage downSample2D(const CornerImage& cropped, const SegmentGeometry& segment) {
  if (cropped.width < 0 || cropped.height < 0) return {};
  const std::int32_t bx = blockSize2D(cropped.width);
  const std::int32_t by = blockSize2D(cropped.height);
  // When both axes keep block size 1, the crop is returned unchanged, with its cells already at
  // the corner.
  if (bx == 1 && by == 1) return cropped;

  // Columns and rows beyond the last whole block are dropped.
  const std::int32_t blockColumns = cropped.width / bx;
  // Example: width 23 with bx 2 gives 11 block columns, so column 22 is dropped.
  const std::int32_t blockRows = cropped.height / by;
  std::vector<std::int32_t> blockOnes(static_cast<std::size_t>(blockColumns * blockRows), 0);
  for (std::int32_t cell : cropped.cells) {
    const std::int32_t x = cell % segment.width / bx;
    const std::int32_t y = cell / segment.width / by;
    // Ones in the dropped partial blocks are not counted.
    if (x < blockColumns && y < blockRows) ++blockOnes[static_cast<std::size_t>(x + y * blockColumns)];
  }

  CornerImage reduced;
  reduced.width = blockColumns;
  reduced.height = blockRows;
  // Example: 2 x 2 blocks give threshold 2, so a block needs 3 or 4 ones.
  std::int32_t threshold = (bx * by) / 2;
  thresholdBlocks(blockOnes, blockColumns, blockRows, threshold, segment.width, reduced.cells);
  if (reduced.cells.empty()) {
    // A threshold of 1 is not halved. A block with a single one never passes any of the three
    // rounds, so the result can still be empty while its width and height are set.
    if (threshold >= 2) threshold /= 2;
    thresholdBlocks(blockOnes, blockColumns, blockRows, threshold, segment.width, reduced.cells);
  }
  if (reduced.cells.empty()) {
    thresholdBlocks(blockOnes, blockColumns, blockRows, 1, segment.width, reduced.cells);
  }
  return reduced;
}

void upScale2D(const CornerImage& reduced, const SegmentGeometry& segment, std::int32_t columns,
               std::int32_t rows, CellCanvas& canvas, std::vector<std::int32_t>& cells) {
  // The factors are held in single precision; the products and the 0.99
  // terms are taken in double and truncated. Both ends are included, so
  // neighbouring cells may cover a shared column or row; the canvas merges them.
  const auto fx = static_cast<double>(
      static_cast<float>(static_cast<double>(columns) / reduced.width));
  const auto fy = static_cast<double>(
      static_cast<float>(static_cast<double>(rows) / reduced.height));
  for (std::int32_t cell : reduced.cells) {
    const std::int32_t i = cell % segment.width;
    const std::int32_t j = cell / segment.width;
    // Example: reduced width 4 enlarged to 10 columns gives fx 2.5. Cell 0 covers columns 0..2,
    // cell 1 covers 2..4 and cell 2 covers 5..7, so column 2 is marked twice and merged.
    const auto kFirst = static_cast<std::int32_t>(std::trunc(i * fx));
    const auto kLast = static_cast<std::int32_t>(std::trunc((i + 0.99) * fx));
    const auto lFirst = static_cast<std::int32_t>(std::trunc(j * fy));
    const auto lLast = static_cast<std::int32_t>(std::trunc((j + 0.99) * fy));
    for (std::int32_t l = lFirst; l <= lLast; ++l) {
      for (std::int32_t k = kFirst; k <= kLast; ++k) canvas.mark(k + l * segment.width);
    }
  }
  canvas.collectInto(cells);
}

void generateScalings2D(const CornerImage& reduced, VariantWriter& writer) {
  if (reduced.width < 0) return;
  const SegmentGeometry& segment = writer.segment();
  const std::int32_t sizeStepX = segment.width / 20 + 1;
  const std::int32_t sizeStepY = segment.height / 20 + 1;
  const std::int32_t offsetStepX = segment.width / 50 + 1;
  const std::int32_t offsetStepY = segment.height / 50 + 1;
  CellCanvas canvas(segment.cellCount());
  std::vector<std::int32_t> cells;
  // Columns and rows grow together, starting at the reduced size, so the reduced image itself is
  // placed first. Example: a 40 x 20 segment with a reduced image of 8 x 4 uses steps 3 and 2. The
  // sizes run 8 x 4, 11 x 6, up to 32 x 20. Then 35 x 22 and 38 x 24 are skipped, and 41 x 26 ends
  // the loop.
  for (std::int32_t columns = reduced.width, rows = reduced.height;
       columns < segment.width || rows < segment.height;
       columns += sizeStepX, rows += sizeStepY) {
    // A size that overhangs the segment in either direction has no offsets.
    if (columns > segment.width || rows > segment.height) continue;
    upScale2D(reduced, segment, columns, rows, canvas, cells);
    // Offsets run from 0 to segment size minus box size, so the last placement touches the far
    // edge only when the step divides that range.
    for (std::int32_t x0 = 0; x0 < segment.width - columns + 1; x0 += offsetStepX) {
      for (std::int32_t y0 = 0; y0 < segment.height - rows + 1; y0 += offsetStepY) {
        writer.storeIfSparse(cells, {x0, y0, columns, rows});
      }
    }
  }
}

void storeReducedAndEnlarged2D(std::span<const std::int32_t> cells, VariantWriter& writer) {
  if (cells.empty()) return;
  const CornerImage reduced = downSample2D(crop2D(cells, writer.segment()), writer.segment());
  // The reduced image is stored on its own at the corner before its enlargements.
  writer.storeIfSparse(reduced.cells, writer.wholeSegment());
  generateScalings2D(reduced, writer);
}

std::int64_t sparseBound2D(const SegmentGeometry& segment) {
  // The product is taken in 64 bits so that large dimensions do not overflow. Example: 28 x 28
  // gives 392, and a variant is stored only while its ones stay below that.
  return (static_cast<std::int64_t>(segment.width) * segment.height) / 2;
}

void storeScalings2D(const SplitVector& input, const SegmentGeometry& image, VariantSink& sink) {
  VariantWriter writer(input, image, sparseBound2D(image), sink);
  // The unchanged input comes first, even when it has no ones in the segment.
  writer.storeIfSparse(input.cells, writer.wholeSegment());
  storeReducedAndEnlarged2D(input.cells, writer);
}

}  // namespace engine
