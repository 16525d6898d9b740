#include "engine/store/store_index.h"

#include "engine/store/pattern_store.h"

namespace engine {

StoreIndex::StoreIndex(std::uint32_t neuronCount) : groupStart_(std::size_t{neuronCount} + 1, 0) {
  std::vector<std::span<const std::int32_t>> patterns;
  detail::ForwardReader sizes(sizeList);
  detail::ForwardReader positions(neuronList);
  while (sizes.remaining() > 0) {
    const std::int32_t size = sizes.next();
    if (size == kStoreEndMarker || size < 0 || size > positions.remaining()) break;
    std::vector<std::int32_t> scratch;
    std::span<const std::int32_t> pattern = positions.take(size, scratch);
    if (!scratch.empty()) pattern = straddling_.emplace_back(std::move(scratch));
    if (pattern.empty()) {
      emptyPatterns_.push_back(pattern);
    } else if (static_cast<std::uint32_t>(pattern[0]) < neuronCount) {
      patterns.push_back(pattern);
      ++groupStart_[static_cast<std::size_t>(pattern[0]) + 1];
    }
  }
  for (std::size_t p = 1; p < groupStart_.size(); ++p) groupStart_[p] += groupStart_[p - 1];
  byFirst_.resize(patterns.size());
  std::vector<std::uint32_t> next(groupStart_.begin(), groupStart_.end() - 1);
  for (const auto& pattern : patterns) byFirst_[next[static_cast<std::size_t>(pattern[0])]++] = pattern;
}

}  // namespace engine
