#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/symmetry/symmetry_variant_writer.h"

// Scaling of the image on a two-dimensional symmetry segment: the image is
// cropped to its bounding box, reduced by blocks when it is large, and
// stored enlarged to a series of sizes at a series of offsets.
namespace engine {

// An image at the segment's top left corner: its cells (x + y * segment
// width) and its width and height, -1 when there is none.
struct CornerImage {
  std::vector<std::int32_t> cells;
  std::int32_t width = -1;
  std::int32_t height = -1;
};

// The cells moved so that their bounding box starts at (0, 0).
CornerImage crop2D(std::span<const std::int32_t> cells, const SegmentGeometry& segment);

// 1 for an extent up to 10, 2 up to 50, 3 up to 100, 4 above.
std::int32_t blockSize2D(std::int32_t extent);

// The cropped image reduced by blocks; a block becomes a one when it holds
// more ones than a threshold that is lowered twice while nothing remains.
CornerImage downSample2D(const CornerImage& cropped, const SegmentGeometry& segment);

// The reduced image enlarged to `columns` x `rows`, as ascending cells of
// that box. The box must fit the segment.
void upScale2D(const CornerImage& reduced, const SegmentGeometry& segment, std::int32_t columns,
               std::int32_t rows, CellCanvas& canvas, std::vector<std::int32_t>& cells);

// Every enlargement of `reduced` at every offset: by size, then x offset,
// then y offset.
void generateScalings2D(const CornerImage& reduced, VariantWriter& writer);

// Crop, reduce, store the reduced image, then its enlargements. Nothing
// when the cells are empty.
void storeReducedAndEnlarged2D(std::span<const std::int32_t> cells, VariantWriter& writer);

// The sparseness bound of the two-dimensional kinds: half the segment's cells.
std::int64_t sparseBound2D(const SegmentGeometry& segment);

// The two-dimensional scaling of one input vector: the input once more, then
// the reduced image and its enlargements.
void storeScalings2D(const SplitVector& input, const SegmentGeometry& image, VariantSink& sink);

}  // namespace engine
