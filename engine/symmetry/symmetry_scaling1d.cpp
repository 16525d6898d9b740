#include "engine/symmetry/symmetry_scaling1d.h"

#include <algorithm>
#include <cmath>

#include "engine/settings.h"

namespace engine {

std::int32_t scalingLength = EngineSettings{}.xDimension;

LinePattern trimmedSpan(std::span<const std::int32_t> cells) {
  LinePattern span;
  if (cells.empty()) return span;
  const std::int32_t first = cells.front();
  for (std::int32_t cell : cells) {
    const std::int32_t at = cell - first;
    if (!span.runs.empty() && span.runs.back().start + span.runs.back().length == at) {
      ++span.runs.back().length;
    } else {
      span.runs.push_back({at, 1});
    }
  }
  span.length = cells.back() - first + 1;
  return span;
}

std::int32_t smallestRun(const LinePattern& span) {
  if (span.length < 0) return -1;
  std::int32_t smallest = span.length;
  for (std::size_t i = 0; i < span.runs.size(); ++i) {
    smallest = std::min(smallest, span.runs[i].length);
    if (i > 0) {
      const Run& previous = span.runs[i - 1];
      smallest = std::min(smallest, span.runs[i].start - previous.start - previous.length);
    }
  }
  return smallest;
}

LinePattern reduceSpan(const LinePattern& span, std::int32_t smallest) {
  if (smallest < 2) return span;
  // Reduced cell k is a one when cells 2k and 2k + 1 both are: a run [p, p + q)
  // keeps the cells k from ceil(p / 2) to (p + q) / 2 - 1. Runs of ones are
  // apart by two or more zeros, so the halved runs stay apart.
  LinePattern reduced;
  for (const Run& run : span.runs) {
    const std::int32_t first = (run.start + 1) / 2;
    const std::int32_t last = (run.start + run.length) / 2 - 1;
    if (last < first) continue;
    reduced.runs.push_back({first, last - first + 1});
  }
  // The first pair is two ones, so the reduced span starts at cell 0.
  reduced.length = reduced.runs.back().start + reduced.runs.back().length;
  return reduced;
}

void stretchLine(const LinePattern& reduced, std::int32_t length, std::vector<std::int32_t>& cells) {
  // The factor is held in single precision; the products are taken in double
  // and truncated, so a product just below a whole number loses a cell.
  const auto factor = static_cast<double>(
      static_cast<float>(static_cast<double>(length) / static_cast<double>(reduced.length)));
  cells.clear();
  for (const Run& run : reduced.runs) {
    const auto first = static_cast<std::int32_t>(std::trunc(run.start * factor));
    const auto count = static_cast<std::int32_t>(std::trunc(run.length * factor));
    for (std::int32_t i = 0; i < count; ++i) cells.push_back(first + i);
  }
}

void generateScalings1D(const LinePattern& reduced, std::int32_t step, VariantWriter& writer) {
  if (reduced.length < 0) return;
  const std::int32_t lineLength = writer.segment().width;
  const std::int32_t offsetStep = lineLength / 30 + 1;
  std::vector<std::int32_t> cells;
  for (std::int32_t length = reduced.length; length < lineLength; length += step) {
    stretchLine(reduced, length, cells);
    for (std::int32_t offset = 0; offset <= lineLength - length; offset += offsetStep) {
      writer.storeIfSparse(cells, {offset, 0, length, 1});
    }
  }
}

void storeScalings1D(const SplitVector& input, const SegmentGeometry& line, VariantSink& sink) {
  const LinePattern span = trimmedSpan(input.cells);
  const std::int32_t smallest = smallestRun(span);
  const LinePattern reduced = reduceSpan(span, smallest);
  const std::int32_t step = std::max(line.width / 10, 2 * smallest);
  VariantWriter writer(input, line, line.width / 2, sink);
  generateScalings1D(reduced, step, writer);
}

}  // namespace engine
