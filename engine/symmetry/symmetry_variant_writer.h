#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Building blocks shared by the scaling and rotation kinds of symmetry. A
// variant is never built as a vector of N characters: the input's ones are
// split once into the ones ahead of the segment, the segment's own cells and
// the ones behind it, and every variant is the two outside lists around a
// list of segment cells.
namespace engine {

// The symmetry segment: `width` columns by `height` rows from neuron `start`,
// row by row. A line is one row of `width` cells.
struct SegmentGeometry {
  std::int32_t start = 0;
  std::int32_t width = 0;
  std::int32_t height = 1;

  std::int32_t cellCount() const { return width * height; }
};

// The ones of one vector, split at the segment.
struct SplitVector {
  std::vector<std::int32_t> before;  // positions ahead of the segment
  std::vector<std::int32_t> cells;   // segment cells (x + y * width), ascending
  std::vector<std::int32_t> after;   // positions behind the segment

  std::size_t outsideOnes() const { return before.size() + after.size(); }
};

// Only '1' is a one, as for the training reader. The segment must lie
// inside the vector.
SplitVector splitAtSegment(std::string_view vector, const SegmentGeometry& segment);

// Receives the stored variants, each as the ascending positions of its ones
// over the whole vector (its size is the number of positions).
class VariantSink {
 public:
  virtual void store(std::span<const std::int32_t> positions) = 0;

 protected:
  ~VariantSink() = default;
};

// Where a group of cells goes: `cells` are relative to a box of `columns` x
// `rows` cells (offsets x + y * width, x < columns, y < rows), and the box's
// top left corner is placed at (x0, y0).
struct Placement {
  std::int32_t x0 = 0;
  std::int32_t y0 = 0;
  std::int32_t columns = 0;
  std::int32_t rows = 0;
};

// Composes variants of one input vector and hands the sparse ones to a sink.
class VariantWriter {
 public:
  // A variant is stored when its ones, counted over the whole vector, are
  // fewer than `sparseBound`.
  VariantWriter(const SplitVector& input, const SegmentGeometry& segment,
                std::int64_t sparseBound, VariantSink& sink);

  const SegmentGeometry& segment() const { return segment_; }

  // The whole segment unmoved: `cells` are segment cells.
  Placement wholeSegment() const { return {0, 0, segment_.width, segment_.height}; }

  // Stores the variant whose segment holds `cells` placed as `where`, the
  // outside neurons as in the input, if it is sparse enough. The box must lie
  // inside the segment; anything else is a fault of the caller and stops the
  // engine operation.
  void storeIfSparse(std::span<const std::int32_t> cells, const Placement& where);

 private:
  const SplitVector& input_;
  SegmentGeometry segment_;
  std::int64_t sparseBound_;
  VariantSink& sink_;
  std::vector<std::int32_t> positions_;
};

// A scratch image of the segment collecting marked cells without repeats.
class CellCanvas {
 public:
  explicit CellCanvas(std::int32_t cellCount);

  void mark(std::int32_t cell);

  // Replaces `out` by the marked cells in ascending order and blanks the canvas.
  void collectInto(std::vector<std::int32_t>& out);

 private:
  std::vector<std::uint8_t> isMarked_;
  std::vector<std::int32_t> marked_;
};

// The bounding box of a group of segment cells. Like the segment's margin
// helpers, an empty group gives the whole segment.
struct CellBox {
  std::int32_t left = 0;
  std::int32_t right = 0;
  std::int32_t top = 0;
  std::int32_t bottom = 0;

  std::int32_t columns() const { return right - left + 1; }
  std::int32_t rows() const { return bottom - top + 1; }
};

CellBox boundingBox(std::span<const std::int32_t> cells, const SegmentGeometry& segment);

// Moves `cells` so that their box's top left corner is at (0, 0).
void moveToCorner(std::span<const std::int32_t> cells, const CellBox& box,
                  std::int32_t width, std::vector<std::int32_t>& out);

}  // namespace engine
