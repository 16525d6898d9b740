#include "engine/recognition/binary_number_modes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_map>
#include <vector>

#include "engine/recognition/recognition_boundary.h"
#include "engine/recognition/result_lines.h"
#include "progress/work_progress.h"

namespace engine {

namespace {

constexpr int kMostVaryingBits = 30;
// Groups of patterns looked at between two boundaries, about: a candidate
// looks at every group.
constexpr std::int64_t kGroupsPerBoundary = 1 << 14;

// Energies of the binary-number candidates. A stored pattern lies inside
// candidate n when its inside positions, as a bit mask, are a subset of n; its
// weight then depends only on the number of ones of n. So the patterns are
// grouped by mask, each group with its summed weight for every possible count
// of ones in the section.
class BinaryNumberEnergies {
 public:
  BinaryNumberEnergies(const SectionPatterns& patterns, const WeightRow& weights) {
    std::unordered_map<std::uint32_t, std::size_t> groupOfMask;
    for (const auto& pattern : patterns.patterns()) {
      progress::atBoundary();
      std::uint32_t mask = 0;
      for (const std::int32_t offset : patterns.inside(pattern)) mask |= std::uint32_t{1} << offset;
      const auto [group, added] = groupOfMask.emplace(mask, groups_.size());
      if (added) groups_.push_back({mask, {}});
      auto& byOnes = groups_[group->second].weightByInsideOnes;
      for (int insideOnes = std::popcount(mask); insideOnes <= kMostVaryingBits; ++insideOnes) {
        byOnes[static_cast<std::size_t>(insideOnes)] +=
            weights.at(std::int64_t{patterns.outsideOnes()} + insideOnes - pattern.size);
      }
    }
    // The candidates come at another pace.
    progress::atSlowBoundary();
  }

  std::int64_t groups() const { return static_cast<std::int64_t>(groups_.size()); }

  Energy of(std::uint32_t n) const {
    const auto insideOnes = static_cast<std::size_t>(std::popcount(n));
    std::uint64_t sum = 0;
    for (const Group& group : groups_) {
      if ((group.mask & ~n) == 0) sum += group.weightByInsideOnes[insideOnes];
    }
    return saturatedEnergy(sum);
  }

 private:
  struct Group {
    std::uint32_t mask;
    std::array<std::uint64_t, kMostVaryingBits + 1> weightByInsideOnes;
  };
  std::vector<Group> groups_;
};

// Calls candidate(n, energy) for every binary number of the section.
template <class Candidate>
void scoreBinaryNumbers(const RecognitionVector& v, Candidate&& candidate) {
  const std::int32_t k = v.section.length;
  if (k < 1) return;
  const int varying = std::min(k, kMostVaryingBits);
  const std::int64_t last =
      k <= kMostVaryingBits ? (std::int64_t{1} << k) - 2 : (std::int64_t{1} << kMostVaryingBits) - 1;
  const SectionPatterns patterns(v.vector, v.section, {.maxInsideOnes = varying, .insideLimit = varying}, v.store);
  const BinaryNumberEnergies energies(patterns, v.weights);
  const std::int64_t batch =
      std::max<std::int64_t>(1, kGroupsPerBoundary / std::max<std::int64_t>(1, energies.groups()));
  for (std::int64_t first = 1; first <= last; first += batch) {
    const std::int64_t batchEnd = std::min(last, first + batch - 1);
    for (std::int64_t n = first; n <= batchEnd; ++n) {
      candidate(static_cast<std::uint32_t>(n), energies.of(static_cast<std::uint32_t>(n)));
    }
    atCandidateBoundary();
  }
}

void fillSection(const RecognitionVector& v, std::uint32_t n) {
  for (std::int32_t j = 0; j < v.section.length; ++j) {
    const bool one = j < kMostVaryingBits && (n >> j) & 1u;
    v.printed.set(v.section.start + j, one ? '1' : '0');
  }
}

}  // namespace

void printBestBinaryNumber(const RecognitionVector& v) {
  BestState best;
  std::uint32_t bestNumber = 0;
  scoreBinaryNumbers(v, [&](std::uint32_t n, Energy energy) {
    if (best.KeepBest(energy)) bestNumber = n;
  });
  if (best.best > 0) fillSection(v, bestNumber);
  PrintBest(best.ties, best.best, v.printed.resultText());
}

void listBinaryNumbers(const RecognitionVector& v) {
  BestState best;
  scoreBinaryNumbers(v, [&](std::uint32_t n, Energy energy) {
    best.KeepBest(energy);
    if (energy == 0) return;
    fillSection(v, n);
    PrintCandidate(best.best, energy, v.printed.resultText());
  });
}

}  // namespace engine
