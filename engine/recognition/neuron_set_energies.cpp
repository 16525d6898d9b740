#include "engine/recognition/neuron_set_energies.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {
// Inside-set tables up to this many entries are arrays.
constexpr std::uint64_t kDenseLimit = std::uint64_t{1} << 22;
}  // namespace

NeuronSetEnergies::SubsetSums::SubsetSums(std::uint64_t possibleSets) : dense_(possibleSets <= kDenseLimit) {
  if (dense_) denseSums_.assign(static_cast<std::size_t>(possibleSets), 0);
}

void NeuronSetEnergies::SubsetSums::add(std::uint64_t rank, std::uint64_t weight) {
  if (dense_) {
    denseSums_[static_cast<std::size_t>(rank)] += weight;
  } else {
    sparseSums_[rank] += weight;
  }
}

std::uint64_t NeuronSetEnergies::SubsetSums::at(std::uint64_t rank) const {
  if (dense_) return denseSums_[static_cast<std::size_t>(rank)];
  const auto found = sparseSums_.find(rank);
  return found == sparseSums_.end() ? 0 : found->second;
}

NeuronSetEnergies::NeuronSetEnergies(const SectionPatterns& patterns, std::int32_t sectionLength, int setSize,
                                     const WeightRow& weights)
    : setSize_(std::clamp(setSize, 1, kMaxSetSize)) {
  const std::int64_t candidateOnes = std::int64_t{patterns.outsideOnes()} + setSize_;
  std::map<std::vector<std::int32_t>, std::uint64_t> weightOfSet;
  for (const auto& pattern : patterns.patterns()) {
    const auto inside = patterns.inside(pattern);
    if (inside.size() > static_cast<std::size_t>(setSize_)) continue;
    const std::uint32_t weight = weights.at(candidateOnes - pattern.size);
    if (weight != 0) weightOfSet[std::vector<std::int32_t>(inside.begin(), inside.end())] += weight;
  }

  byMasks_ = sectionLength <= 64 && weightOfSet.size() <= (std::size_t{1} << setSize_);
  if (byMasks_) {
    for (const auto& [set, weight] : weightOfSet) {
      std::uint64_t mask = 0;
      for (const std::int32_t offset : set) mask |= std::uint64_t{1} << offset;
      masked_.push_back({mask, weight});
    }
    return;
  }
  buildTables(sectionLength);
  for (const auto& [set, weight] : weightOfSet) {
    const int count = static_cast<int>(set.size());
    sums_[static_cast<std::size_t>(count)].add(rankOf(set.data(), count), weight);
  }
}

void NeuronSetEnergies::buildTables(std::int32_t sectionLength) {
  const std::size_t length = static_cast<std::size_t>(std::max(sectionLength, 0));
  for (int i = 0; i < setSize_; ++i) {
    auto& row = binomials_[i];
    row.resize(length + 1);
    for (std::size_t o = 0; o <= length; ++o) {
      // C(o, i + 1) = C(o - 1, i + 1) + C(o - 1, i)
      const std::uint64_t lower = i == 0 ? 1 : (o == 0 ? 0 : binomials_[i - 1][o - 1]);
      row[o] = o == 0 ? 0 : row[o - 1] + lower;
    }
  }
  sums_.emplace_back(1);
  for (int i = 0; i < setSize_; ++i) sums_.emplace_back(binomials_[i][length]);
}

std::uint64_t NeuronSetEnergies::rankOf(const std::int32_t* offsets, int count) const {
  std::uint64_t rank = 0;
  for (int i = 0; i < count; ++i) rank += binomials_[i][static_cast<std::size_t>(offsets[i])];
  return rank;
}

Energy NeuronSetEnergies::of(std::span<const std::int32_t> offsets) const {
  std::uint64_t sum = 0;
  if (byMasks_) {
    std::uint64_t candidate = 0;
    for (const std::int32_t offset : offsets) candidate |= std::uint64_t{1} << offset;
    for (const MaskedWeight& set : masked_) {
      if ((set.mask & ~candidate) == 0) sum += set.weight;
    }
    return saturatedEnergy(sum);
  }
  std::int32_t subset[kMaxSetSize];
  for (unsigned chosen = 0; chosen < (1u << setSize_); ++chosen) {
    int count = 0;
    for (int i = 0; i < setSize_; ++i) {
      if (chosen & (1u << i)) subset[count++] = offsets[static_cast<std::size_t>(i)];
    }
    sum += sums_[static_cast<std::size_t>(count)].at(rankOf(subset, count));
  }
  return saturatedEnergy(sum);
}

}  // namespace engine
