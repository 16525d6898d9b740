/*
 * Builds each variant as the full list of a vector's one positions, so the kinds work only with
 * segment cells. splitAtSegment sorts the input's ones into those before, inside and after the
 * segment. VariantWriter then rebuilds each variant as the before ones, the placed cells and the
 * after ones, in ascending order, and hands the list to a sink. CellCanvas gathers the cells
 * marked by rotation or enlargement without duplicates and returns them sorted, resetting itself
 * for the next use. boundingBox and moveToCorner give the corner-anchored form that placements
 * shift back.
 */
#include "engine/symmetry/symmetry_variant_writer.h"

#include <algorithm>

#include "engine/store/operation_stop.h"

namespace engine {

namespace {

// The arithmetic of every kind keeps its writes inside the segment; a write
// outside would corrupt a neighbouring neuron or reach past the vector, so a
// breach stops the training in every build, not only in debug builds.
void requireInsideSegment(bool inside) {
  if (!inside) stopOperation(StopReason::brokenInvariant);
}

}  // namespace

SplitVector splitAtSegment(std::string_view vector, const SegmentGeometry& segment) {
  SplitVector split;
  const std::size_t start = static_cast<std::size_t>(segment.start);
  const std::size_t end = start + static_cast<std::size_t>(segment.cellCount());
  for (std::size_t i = 0; i < vector.size(); ++i) {
    // Any character other than '1' counts as a zero.
    if (vector[i] != '1') continue;
    const auto position = static_cast<std::int32_t>(i);
    if (i < start) {
      split.before.push_back(position);
    } else if (i < end) {
      split.cells.push_back(position - segment.start);
    } else {
      split.after.push_back(position);
    }
  }
  return split;
}

VariantWriter::VariantWriter(const SplitVector& input, const SegmentGeometry& segment,
                             std::int64_t sparseBound, VariantSink& sink)
    : input_(input), segment_(segment), sparseBound_(sparseBound), sink_(sink) {
  // Reserving the most a variant can hold lets the positions buffer be reused without
  // reallocation.
  positions_.reserve(input.outsideOnes() + static_cast<std::size_t>(segment.cellCount()));
}

void VariantWriter::storeIfSparse(std::span<const std::int32_t> cells, const Placement& where) {
  const auto ones = static_cast<std::int64_t>(input_.outsideOnes() + cells.size());
  // Too dense variants are dropped silently, before any check. Example: a bound of 392 with 10
  // outside ones drops a variant of 382 cells.
  if (ones >= sparseBound_) return;
  requireInsideSegment(where.x0 >= 0 && where.y0 >= 0 &&
                       where.x0 + where.columns <= segment_.width &&
                       where.y0 + where.rows <= segment_.height);
  // Cells ascend inside their box and the box does not wrap, so the shifted
  // cells ascend too; checking the ends is checking them all.
  requireInsideSegment(cells.empty() ||
                       (cells.front() >= 0 &&
                        cells.back() < where.columns + (where.rows - 1) * segment_.width));

  positions_.assign(input_.before.begin(), input_.before.end());
  // Example: start 100, width 28 and placement (2, 1) give base 130, so corner cell 0 becomes 130
  // and cell 28 becomes 158.
  const std::int32_t base = segment_.start + where.x0 + where.y0 * segment_.width;
  for (std::int32_t cell : cells) positions_.push_back(base + cell);
  positions_.insert(positions_.end(), input_.after.begin(), input_.after.end());
  sink_.store(positions_);
}

CellCanvas::CellCanvas(std::int32_t cellCount)
    : isMarked_(static_cast<std::size_t>(cellCount), 0) {}

void CellCanvas::mark(std::int32_t cell) {
  // The flag array makes a repeated mark a no-op in constant time.
  requireInsideSegment(cell >= 0 && static_cast<std::size_t>(cell) < isMarked_.size());
  auto& flag = isMarked_[static_cast<std::size_t>(cell)];
  if (flag) return;
  flag = 1;
  marked_.push_back(cell);
}

void CellCanvas::collectInto(std::vector<std::int32_t>& out) {
  std::sort(marked_.begin(), marked_.end());
  out.assign(marked_.begin(), marked_.end());
  // Only the flags that were set are cleared, so a reset costs as much as the marks, not the
  // segment.
  for (std::int32_t cell : marked_) isMarked_[static_cast<std::size_t>(cell)] = 0;
  marked_.clear();
}

CellBox boundingBox(std::span<const std::int32_t> cells, const SegmentGeometry& segment) {
  if (cells.empty()) return {0, segment.width - 1, 0, segment.height - 1};
  // Cells ascend, so the first and last cells give the top and bottom rows. Left and right start
  // at the opposite edges so that min and max close in on the columns. Example on width 10: cells
  // 23 and 45 give left 3, right 5, top 2 and bottom 4.
  CellBox box{segment.width - 1, 0, cells.front() / segment.width,
              cells.back() / segment.width};
  for (std::int32_t cell : cells) {
    const std::int32_t x = cell % segment.width;
    box.left = std::min(box.left, x);
    box.right = std::max(box.right, x);
  }
  return box;
}

void moveToCorner(std::span<const std::int32_t> cells, const CellBox& box,
                  std::int32_t width, std::vector<std::int32_t>& out) {
  // Subtracting left + top * width moves the box's corner to cell 0 without wrapping, since every
  // cell's column is at least left.
  const std::int32_t shift = box.left + box.top * width;
  out.clear();
  for (std::int32_t cell : cells) out.push_back(cell - shift);
}

}  // namespace engine
