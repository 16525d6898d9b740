#pragma once

#include <cstdint>
#include <functional>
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

// Which stored patterns a vector's section looks at: those of at most
// outside ones + maxInsideOnes positions and at most maxInside distinct
// positions inside the section, all of them at offsets below insideLimit.
struct SectionLimits {
  std::int64_t maxInsideOnes = INT64_MAX;
  std::uint32_t maxInside = UINT32_MAX;
  std::int64_t insideLimit = INT64_MAX;
};

// The vector's '1's outside the section.
std::int32_t onesOutsideSection(std::string_view vector, Section section);

// A stored pattern that can lie inside some filling of a vector's section:
// size is the number of all its positions, inside its offsets from the
// section start, strictly ascending (valid for the call only).
using FittingPattern = std::function<void(std::int32_t size, std::span<const std::int32_t> inside)>;

// Calls fits for every stored pattern within the limits that can lie inside
// some filling of the vector's section: every position of theirs outside the
// section is a '1' of the vector. A position outside the vector reads as not
// set. Only their size and their positions inside the section matter from
// then on, so a recognition vector looks at the store once and scores every
// candidate from this. The order of the patterns is not the store's: every
// use sums them. A boundary of the work per pattern looked at (and per piece
// of a long one). outsideOnes: the vector's '1's outside the section, as
// onesOutsideSection counts them.
void forEachFittingPattern(std::string_view vector, Section section, std::int32_t outsideOnes,
                           const SectionLimits& limits, const StoreIndex& store, const FittingPattern& fits);

// The fitting patterns of a vector's section kept, for the modes that score
// many candidates from them.
class SectionPatterns {
 public:
  struct Pattern {
    std::int32_t size;  // all its positions
    std::uint32_t insideCount;
    const std::int32_t* inside;  // into a block of insideBlocks_
  };

  SectionPatterns(std::string_view vector, Section section, const SectionLimits& limits, const StoreIndex& store);

  // The vector's '1's outside the section.
  std::int32_t outsideOnes() const { return outsideOnes_; }
  const std::vector<Pattern>& patterns() const { return patterns_; }
  // Offsets from the section start, strictly ascending.
  std::span<const std::int32_t> inside(const Pattern& pattern) const {
    return std::span<const std::int32_t>(pattern.inside, pattern.insideCount);
  }

 private:
  // A copy of the offsets in the last block, or in a new one where they do
  // not fit: a block is never moved or grown, however many patterns come, so
  // keeping one costs the same at any size.
  const std::int32_t* keepInside(std::span<const std::int32_t> inside);

  std::int32_t outsideOnes_;
  std::vector<Pattern> patterns_;
  std::vector<std::vector<std::int32_t>> insideBlocks_;
};

}  // namespace engine
