/*
 * Builds the first-position index with a counting sort: one walk of the store counts the patterns
 * per group, and a second walk places them. The last index built is kept and tied to the change
 * counts of both lists and to the neuron count. Any Append, Clear, Truncate or Swap on either list
 * therefore forces a rebuild.
 */
#include "engine/store/store_index.h"

#include <memory>

namespace engine {

namespace {

std::int32_t firstPosition(StoredPattern pattern) {
  // Reads the first position straight from its chunk, so the pattern must hold at least one
  // position.
  return neuronList.ChunkData(pattern.first / DCharList::kChunkSize)[pattern.first % DCharList::kChunkSize];
}

}  // namespace

StoreIndex::StoreIndex(std::uint32_t neuronCount) : groupStart_(std::size_t{neuronCount} + 1, 0) {
  // Counted first, then placed: nothing of the size of the store is held on the way.
  forEachPatternInPlace([&](StoredPattern pattern) {
    if (pattern.size == 0) {
      ++emptyPatterns_;
    } else if (const auto p = static_cast<std::uint32_t>(firstPosition(pattern)); p < neuronCount) {
      ++groupStart_[std::size_t{p} + 1];
    }
  });
  // Prefix sums turn counts into starts: with counts 2, 0, 1 for positions 0 to 2, the starts
  // become 0, 2, 2, 3.
  for (std::size_t p = 1; p < groupStart_.size(); ++p) groupStart_[p] += groupStart_[p - 1];
  byFirst_.resize(groupStart_.back());
  // One write cursor per group, so patterns stay in store order within each group.
  std::vector<std::uint32_t> next(groupStart_.begin(), groupStart_.end() - 1);
  forEachPatternInPlace([&](StoredPattern pattern) {
    if (pattern.size == 0) return;
    const auto p = static_cast<std::uint32_t>(firstPosition(pattern));
    if (p < neuronCount) byFirst_[next[p]++] = pattern;
  });
}

namespace {

struct KeptIndex {
  std::unique_ptr<const StoreIndex> index;
  std::uint64_t sizeChanges = 0;
  std::uint64_t positionChanges = 0;
};

KeptIndex kept;

}  // namespace

const StoreIndex& currentStoreIndex(std::uint32_t neuronCount) {
  const bool holds = kept.index && kept.index->neuronCount() == neuronCount && kept.sizeChanges == sizeList.Changes() &&
                     kept.positionChanges == neuronList.Changes();
  if (holds) return *kept.index;
  // The old index goes before the new one takes its memory.
  kept.index.reset();
  // Should this build throw, kept.index is already empty, so no index of an older store survives.
  auto index = std::make_unique<const StoreIndex>(neuronCount);
  kept = {std::move(index), sizeList.Changes(), neuronList.Changes()};
  return *kept.index;
}

}  // namespace engine
