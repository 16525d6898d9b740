#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace engine {

// The stored patterns grouped by their first position, for one recognition
// run (the store does not change during a run). A pattern can fit a vector
// only when its first position is a '1' of the vector or lies in the section,
// so a vector visits just the groups of those positions instead of the whole
// store. The index refers to the store's own memory; patterns that straddle
// two of its chunks are copied.
class StoreIndex {
 public:
  // neuronCount: the length of the vectors; patterns whose first position lies
  // beyond them can fit none.
  explicit StoreIndex(std::uint32_t neuronCount);

  // The patterns without positions, which every vector visits.
  const std::vector<std::span<const std::int32_t>>& emptyPatterns() const { return emptyPatterns_; }
  // The patterns whose first position is p.
  std::span<const std::span<const std::int32_t>> startingAt(std::uint32_t p) const {
    return std::span(byFirst_).subspan(groupStart_[p], groupStart_[p + 1] - groupStart_[p]);
  }

 private:
  std::vector<std::span<const std::int32_t>> emptyPatterns_;
  std::vector<std::span<const std::int32_t>> byFirst_;
  std::vector<std::uint32_t> groupStart_;             // per position, into byFirst_; one more at the end
  std::deque<std::vector<std::int32_t>> straddling_;  // copies of the patterns that straddle two chunks
};

}  // namespace engine
