#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/store/dchar_list.h"
#include "engine/store/pattern_store.h"
#include "progress/work_progress.h"

namespace engine {

// The stored patterns grouped by their first position. A pattern can fit a
// vector only when its first position is a '1' of the vector or lies in the
// section, so a vector visits just the groups of those positions instead of
// the whole store. The index copies nothing of the store: a pattern is read
// in place, piece by piece, also where it straddles chunks of the store.
class StoreIndex {
 public:
  // The positions read between two boundaries of the work at most: a pattern
  // costs about the same between two boundaries, however long it is.
  static constexpr std::int32_t kPieceLength = 256;

  // Builds the index of the store as it is now, a boundary per pattern.
  // neuronCount: the length of the vectors; patterns whose first position
  // lies beyond them can fit none.
  explicit StoreIndex(std::uint32_t neuronCount);

  std::uint32_t neuronCount() const { return static_cast<std::uint32_t>(groupStart_.size() - 1); }
  // The number of patterns without positions, which every vector visits.
  std::int32_t emptyPatterns() const { return emptyPatterns_; }
  // The patterns whose first position is p.
  std::span<const StoredPattern> startingAt(std::uint32_t p) const {
    return std::span(byFirst_).subspan(groupStart_[p], groupStart_[p + 1] - groupStart_[p]);
  }

  // Calls visit(std::span<const std::int32_t> piece) for the pattern's
  // positions in order, in pieces of at most kPieceLength that lie in one
  // chunk of the store, until visit returns false; returns whether every
  // piece was visited. Every piece after the first is a boundary of the work.
  template <class Visit>
  bool forEachPiece(StoredPattern pattern, Visit&& visit) const {
    if (pattern.size <= 0) return true;
    std::int32_t chunk = pattern.first / DCharList::kChunkSize;
    std::int32_t offset = pattern.first - chunk * DCharList::kChunkSize;
    for (std::int32_t left = pattern.size;;) {
      const std::int32_t length = std::min({left, DCharList::kChunkSize - offset, kPieceLength});
      const std::int32_t* piece = neuronList.ChunkData(chunk) + offset;
      if (!visit(std::span<const std::int32_t>(piece, static_cast<std::size_t>(length)))) return false;
      if ((left -= length) == 0) return true;
      progress::atBoundary();
      offset += length;
      if (offset == DCharList::kChunkSize) ++chunk, offset = 0;
    }
  }

 private:
  std::int32_t emptyPatterns_ = 0;
  std::vector<StoredPattern> byFirst_;
  std::vector<std::uint32_t> groupStart_;  // per position, into byFirst_; one more at the end
};

// The index of the store as it is now, for vectors of neuronCount neurons.
// It is kept from one call to the next while the store does not change and
// the count stays the same; otherwise the kept one goes and a new one is
// built. A build that is stopped, or that runs out of memory, keeps none.
const StoreIndex& currentStoreIndex(std::uint32_t neuronCount);

}  // namespace engine
