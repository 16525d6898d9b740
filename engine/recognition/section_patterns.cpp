#include "engine/recognition/section_patterns.h"

#include <algorithm>
#include <functional>

#include "progress/work_progress.h"

namespace engine {

namespace {

// The '1's of the vector outside the section.
std::int32_t onesOutside(std::string_view vector, Section section) {
  std::int32_t ones = 0;
  for (std::size_t p = 0; p < vector.size(); ++p) {
    if (vector[p] == '1' && !section.holds(static_cast<std::int64_t>(p))) ++ones;
  }
  return ones;
}

}  // namespace

// The store keeps positions ascending; should a pattern ever repeat or
// disorder them, its inside set is still a proper set.
std::size_t SectionPatterns::normalizeInside(std::size_t firstInside) {
  const auto begin = insideOffsets_.begin() + static_cast<std::ptrdiff_t>(firstInside);
  if (std::adjacent_find(begin, insideOffsets_.end(), std::greater_equal<>()) != insideOffsets_.end()) {
    std::sort(begin, insideOffsets_.end());
    insideOffsets_.erase(std::unique(begin, insideOffsets_.end()), insideOffsets_.end());
  }
  return insideOffsets_.size() - firstInside;
}

SectionPatterns::SectionPatterns(std::string_view vector, Section section, const Limits& limits,
                                 const StoreIndex& store)
    : outsideOnes_(onesOutside(vector, section)) {
  // The work before came at another pace.
  progress::atSlowBoundary();
  // What each position of the vector means for a stored pattern.
  enum : char { kRejects, kOutsideOne, kInside };
  std::vector<char> kinds(vector.size());
  for (std::size_t p = 0; p < vector.size(); ++p) {
    kinds[p] = section.holds(static_cast<std::int64_t>(p)) ? kInside : vector[p] == '1' ? kOutsideOne : kRejects;
  }
  // True while the piece's positions fit the vector; their offsets inside the section are noted.
  const auto fitsPiece = [&](std::span<const std::int32_t> piece) {
    for (const std::int32_t position : piece) {
      // Positions beyond the vector (stored under an earlier neuron count) are not set.
      const char kind = static_cast<std::uint32_t>(position) < kinds.size() ? kinds[static_cast<std::size_t>(position)]
                                                                            : char{kRejects};
      if (kind == kOutsideOne) continue;
      const std::int64_t offset = std::int64_t{position} - section.start;
      if (kind == kRejects || offset >= limits.insideLimit) return false;
      insideOffsets_.push_back(static_cast<std::int32_t>(offset));
    }
    return true;
  };
  const auto keepIfFits = [&](StoredPattern pattern) {
    progress::atBoundary();
    if (std::int64_t{pattern.size} - outsideOnes_ > limits.maxInsideOnes) return;
    const std::size_t firstInside = insideOffsets_.size();
    if (!store.forEachPiece(pattern, fitsPiece) || normalizeInside(firstInside) > limits.maxInside) {
      insideOffsets_.resize(firstInside);
      return;
    }
    patterns_.push_back({pattern.size, static_cast<std::uint32_t>(firstInside),
                         static_cast<std::uint32_t>(insideOffsets_.size() - firstInside)});
  };
  for (std::int32_t i = 0; i < store.emptyPatterns(); ++i) keepIfFits({0, 0});
  const std::size_t indexed = std::min<std::size_t>(kinds.size(), store.neuronCount());
  for (std::size_t p = 0; p < indexed; ++p) {
    if (kinds[p] == kRejects) continue;
    for (const StoredPattern pattern : store.startingAt(static_cast<std::uint32_t>(p))) keepIfFits(pattern);
  }
  // The work after comes at another pace.
  progress::atSlowBoundary();
}

}  // namespace engine
