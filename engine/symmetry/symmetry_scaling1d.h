#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/symmetry/symmetry_variant_writer.h"

// Scaling of the pattern on a one-dimensional symmetry segment: the pattern
// is trimmed to its span, halved once when all its runs are at least two
// cells long, and stored stretched to a series of lengths at a series of
// offsets.
namespace engine {

// The segment length of the last one-dimensional scaling.
extern std::int32_t scalingLength;

struct Run {
  std::int32_t start = 0;
  std::int32_t length = 0;
};

// A pattern on a line as its runs of ones; it spans cells 0 to length - 1
// and starts and ends with a one. length is -1 when there is no one.
struct LinePattern {
  std::vector<Run> runs;
  std::int32_t length = -1;
};

// The span of ascending line cells, moved to the front of the line.
LinePattern trimmedSpan(std::span<const std::int32_t> cells);

// The shortest run of ones or zeros in the span; -1 when there is no one.
std::int32_t smallestRun(const LinePattern& span);

// The span halved by pairs of cells when its shortest run is 2 or more, the
// span itself when a run is a single cell.
LinePattern reduceSpan(const LinePattern& span, std::int32_t smallest);

// The reduced pattern stretched to `length` cells, as ascending cells from 0.
void stretchLine(const LinePattern& reduced, std::int32_t length, std::vector<std::int32_t>& cells);

// Every stretched copy of `reduced` at every offset, shorter lengths first.
void generateScalings1D(const LinePattern& reduced, std::int32_t step, VariantWriter& writer);

// The one-dimensional scaling of one input vector; the sparseness bound is
// half the segment length.
void storeScalings1D(const SplitVector& input, const SegmentGeometry& line, VariantSink& sink);

}  // namespace engine
