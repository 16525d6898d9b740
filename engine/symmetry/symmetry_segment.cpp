/*
 * Reads the symmetry segment's bounds and image dimensions from the global engine settings and
 * answers questions about a '0'/'1' vector in those terms. It checks whether the segment fits,
 * maps a cell to its neuron, finds the extent of the ones, and starts and stores a variant. The
 * translation kinds use the extent helpers and then call copyOutsideSegment and storeVariant once
 * per placement. These helpers index the vector without bounds checks, so segmentFits1D or
 * segmentFits2D must have held first.
 */
#include "engine/symmetry/symmetry_segment.h"

#include <algorithm>

#include "engine/store/pattern_store.h"
#include "engine/settings.h"

namespace engine {
namespace {

const EngineSettings& settings() { return engineSettings; }

bool segmentInside(std::size_t n) {
  const auto& s = settings();
  // Start is checked to be non-negative and at most end before end is cast, so the cast never
  // wraps. Example: start 2, end 9 and n 10 fit.
  return s.symmetryStart >= 0 && s.symmetryStart <= s.symmetryEnd &&
         static_cast<std::size_t>(s.symmetryEnd) < n;
}

std::string_view segmentOf(std::string_view v) {
  return v.substr(static_cast<std::size_t>(settings().symmetryStart),
                  static_cast<std::size_t>(segmentLength()));
}

}  // namespace

bool segmentFits1D(std::size_t n) {
  return segmentInside(n) && settings().xDimension == segmentLength();
}

bool segmentFits2D(std::size_t n) {
  const auto& s = settings();
  // The product is taken in 64 bits so that large dimensions cannot overflow the comparison.
  return segmentInside(n) && s.xDimension > 0 && s.yDimension > 0 &&
         std::int64_t{s.xDimension} * s.yDimension == segmentLength();
}

int segmentLength() { return settings().symmetryEnd - settings().symmetryStart + 1; }

int neuronAt(int x, int y) { return settings().symmetryStart + x + y * settings().xDimension; }

int firstOne1D(std::string_view v) {
  const auto offset = segmentOf(v).find('1');
  return offset == std::string_view::npos ? 0 : static_cast<int>(offset);
}

int lastOne1D(std::string_view v) {
  const auto offset = segmentOf(v).rfind('1');
  // With no ones, first 0 and last length - 1 make the span the whole segment, so a 1-D
  // translation yields one placement, the input itself.
  return offset == std::string_view::npos ? segmentLength() - 1 : static_cast<int>(offset);
}

int columnOnes(std::string_view v, int x) {
  int ones = 0;
  // Each comparison adds 1 or 0.
  for (int y = 0; y < settings().yDimension; ++y) ones += v[neuronAt(x, y)] == '1';
  return ones;
}

int rowOnes(std::string_view v, int y) {
  const auto row = v.substr(static_cast<std::size_t>(neuronAt(0, y)),
                            static_cast<std::size_t>(settings().xDimension));
  return static_cast<int>(std::count(row.begin(), row.end(), '1'));
}

int firstColumn(std::string_view v) {
  for (int x = 0; x < settings().xDimension; ++x)
    if (columnOnes(v, x) > 0) return x;
  return 0;
}

int lastColumn(std::string_view v) {
  for (int x = settings().xDimension - 1; x >= 0; --x)
    if (columnOnes(v, x) > 0) return x;
  return settings().xDimension - 1;
}

int firstRow(std::string_view v) {
  for (int y = 0; y < settings().yDimension; ++y)
    if (rowOnes(v, y) > 0) return y;
  return 0;
}

int lastRow(std::string_view v) {
  for (int y = settings().yDimension - 1; y >= 0; --y)
    if (rowOnes(v, y) > 0) return y;
  return settings().yDimension - 1;
}

void copyOutsideSegment(std::string_view in, std::string& out) {
  // out takes the input's full length first, so only the segment is blanked and every neuron
  // outside it keeps its value.
  out.assign(in);
  const auto start = out.begin() + settings().symmetryStart;
  std::fill(start, start + segmentLength(), '0');
}

void storeVariant(std::string_view v) { appendVectorPattern(v); }

}  // namespace engine
