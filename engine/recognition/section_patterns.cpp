#include "engine/recognition/section_patterns.h"

#include <algorithm>
#include <functional>

#include "progress/work_progress.h"

namespace engine {

namespace {

// The store keeps positions ascending; should a pattern ever repeat or
// disorder them, its inside set is still a proper set.
void normalizeInside(std::vector<std::int32_t>& inside) {
  if (std::adjacent_find(inside.begin(), inside.end(), std::greater_equal<>()) == inside.end()) return;
  std::sort(inside.begin(), inside.end());
  inside.erase(std::unique(inside.begin(), inside.end()), inside.end());
}

// The offsets the first block of kept inside offsets holds, and the most a
// later block holds (unless one pattern needs more).
constexpr std::size_t kFirstBlock = 1 << 10;
constexpr std::size_t kLargestBlock = 1 << 20;

}  // namespace

std::int32_t onesOutsideSection(std::string_view vector, Section section) {
  std::int32_t ones = 0;
  for (std::size_t p = 0; p < vector.size(); ++p) {
    if (vector[p] == '1' && !section.holds(static_cast<std::int64_t>(p))) ++ones;
  }
  return ones;
}

void forEachFittingPattern(std::string_view vector, Section section, std::int32_t outsideOnes,
                           const SectionLimits& limits, const StoreIndex& store, const FittingPattern& fits) {
  // The work before came at another pace.
  progress::atSlowBoundary();
  // What each position of the vector means for a stored pattern.
  enum : char { kRejects, kOutsideOne, kInside };
  std::vector<char> kinds(vector.size());
  for (std::size_t p = 0; p < vector.size(); ++p) {
    kinds[p] = section.holds(static_cast<std::int64_t>(p)) ? kInside : vector[p] == '1' ? kOutsideOne : kRejects;
  }
  std::vector<std::int32_t> inside;
  // True while the piece's positions fit the vector; their offsets inside the section are noted.
  const auto fitsPiece = [&](std::span<const std::int32_t> piece) {
    for (const std::int32_t position : piece) {
      // Positions beyond the vector (stored under an earlier neuron count) are not set.
      const char kind = static_cast<std::uint32_t>(position) < kinds.size() ? kinds[static_cast<std::size_t>(position)]
                                                                            : char{kRejects};
      if (kind == kOutsideOne) continue;
      const std::int64_t offset = std::int64_t{position} - section.start;
      if (kind == kRejects || offset >= limits.insideLimit) return false;
      inside.push_back(static_cast<std::int32_t>(offset));
    }
    return true;
  };
  const auto lookAt = [&](StoredPattern pattern) {
    progress::atBoundary();
    if (std::int64_t{pattern.size} - outsideOnes > limits.maxInsideOnes) return;
    inside.clear();
    if (!store.forEachPiece(pattern, fitsPiece)) return;
    normalizeInside(inside);
    if (inside.size() <= limits.maxInside) fits(pattern.size, inside);
  };
  for (std::int32_t i = 0; i < store.emptyPatterns(); ++i) lookAt({0, 0});
  const std::size_t indexed = std::min<std::size_t>(kinds.size(), store.neuronCount());
  for (std::size_t p = 0; p < indexed; ++p) {
    if (kinds[p] == kRejects) continue;
    for (const StoredPattern pattern : store.startingAt(static_cast<std::uint32_t>(p))) lookAt(pattern);
  }
  // The work after comes at another pace.
  progress::atSlowBoundary();
}

SectionPatterns::SectionPatterns(std::string_view vector, Section section, const SectionLimits& limits,
                                 const StoreIndex& store)
    : outsideOnes_(onesOutsideSection(vector, section)) {
  forEachFittingPattern(vector, section, outsideOnes_, limits, store,
                        [&](std::int32_t size, std::span<const std::int32_t> inside) {
                          patterns_.push_back({size, static_cast<std::uint32_t>(inside.size()), keepInside(inside)});
                        });
}

const std::int32_t* SectionPatterns::keepInside(std::span<const std::int32_t> inside) {
  if (insideBlocks_.empty() || insideBlocks_.back().capacity() - insideBlocks_.back().size() < inside.size()) {
    const std::size_t last = insideBlocks_.empty() ? kFirstBlock / 2 : insideBlocks_.back().capacity();
    insideBlocks_.emplace_back().reserve(std::max(std::min(2 * last, kLargestBlock), inside.size()));
  }
  std::vector<std::int32_t>& block = insideBlocks_.back();
  const std::size_t at = block.size();
  block.insert(block.end(), inside.begin(), inside.end());
  return block.data() + at;
}

}  // namespace engine
