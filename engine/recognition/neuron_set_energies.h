#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/recognition/energy.h"
#include "engine/recognition/section_patterns.h"
#include "engine/recognition/weights.h"

namespace engine {

// The most neurons a generated candidate sets inside a section.
inline constexpr int kMaxSetSize = 4;

// Energies of the candidates that set exactly setSize neurons of a section
// (1 to 4) and leave the rest of it '0'. A stored pattern lies inside such a
// candidate exactly when its inside positions are a subset of the candidate's,
// and it then weighs the same in every one of them, so the weights are summed
// once per inside set; a candidate's energy is the sum over its 2^setSize
// subsets, or, when only a few inside sets weigh anything, over those of them
// that the candidate covers.
class NeuronSetEnergies {
 public:
  NeuronSetEnergies(const SectionPatterns& patterns, std::int32_t sectionLength, int setSize, const WeightRow& weights);

  // offsets: the candidate's setSize section offsets, ascending.
  Energy of(std::span<const std::int32_t> offsets) const;

 private:
  // Weight sums of the inside sets of one size, by their rank in the
  // combinatorial number system: dense while small, hashed beyond.
  class SubsetSums {
   public:
    explicit SubsetSums(std::uint64_t possibleSets);
    void add(std::uint64_t rank, std::uint64_t weight);
    std::uint64_t at(std::uint64_t rank) const;

   private:
    bool dense_;
    std::vector<std::uint64_t> denseSums_;
    std::unordered_map<std::uint64_t, std::uint64_t> sparseSums_;
  };

  // Rank of an ascending set of offsets.
  std::uint64_t rankOf(const std::int32_t* offsets, int count) const;
  void buildTables(std::int32_t sectionLength);

  // An inside set with its summed weight, as a bit mask of the section.
  struct MaskedWeight {
    std::uint64_t mask;
    std::uint64_t weight;
  };

  int setSize_;
  // Few weighted inside sets in a short section: a candidate's energy is the
  // sum over the sets its mask covers. Otherwise the tables below.
  bool byMasks_ = false;
  std::vector<MaskedWeight> masked_;
  // binomials_[i][o] = C(o, i + 1) for offsets o below the section length.
  std::vector<std::uint64_t> binomials_[kMaxSetSize];
  std::vector<SubsetSums> sums_;  // by inside-set size 0 .. setSize
};

}  // namespace engine
