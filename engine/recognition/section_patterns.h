#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/store/store_index.h"

namespace engine {

// The section of x's of a recognition vector: positions start .. start + length - 1.
struct Section {
  std::int32_t start = -1;
  std::int32_t length = 0;

  bool holds(std::int64_t position) const { return position >= start && position - start < length; }
};

// The stored patterns that can lie inside some filling of a vector's section:
// every position of theirs outside the section is a '1' of the vector. Only
// their size and their positions inside the section matter from then on, so a
// recognition vector looks at the store once and scores every candidate from
// this. The order of the patterns is not the store's: every use sums them.
class SectionPatterns {
 public:
  struct Pattern {
    std::int32_t size;          // all its positions
    std::uint32_t firstInside;  // into the inside offsets
    std::uint32_t insideCount;
  };

  // Keeps the patterns of at most outsideOnes() + maxInsideOnes positions and
  // at most maxInside distinct positions inside the section, all of them at
  // offsets below insideLimit.
  // A position outside the vector reads as not set.
  struct Limits {
    std::int64_t maxInsideOnes = INT64_MAX;
    std::uint32_t maxInside = UINT32_MAX;
    std::int64_t insideLimit = INT64_MAX;
  };

  SectionPatterns(std::string_view vector, Section section, const Limits& limits, const StoreIndex& store);

  // The vector's '1's outside the section.
  std::int32_t outsideOnes() const { return outsideOnes_; }
  const std::vector<Pattern>& patterns() const { return patterns_; }
  // Offsets from the section start, strictly ascending.
  std::span<const std::int32_t> inside(const Pattern& pattern) const {
    return std::span<const std::int32_t>(insideOffsets_).subspan(pattern.firstInside, pattern.insideCount);
  }

 private:
  std::size_t normalizeInside(std::size_t firstInside);

  std::int32_t outsideOnes_ = 0;
  std::vector<Pattern> patterns_;
  std::vector<std::int32_t> insideOffsets_;
};

}  // namespace engine
