#pragma once

#include <array>
#include <cstdint>
#include <span>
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
// once per inside set; a candidate's energy is the sum over the inside sets it
// covers. Either way below costs a candidate a few steps however long the
// section; any order of candidates gives the same energies.
//
// Few sets (up to four): each set is a bit mask of the offsets that stand in
// some set, and a candidate sums the sets its mask covers.
//
// Many: the sets are taken by their smallest offset: the empty set, the single
// offsets, and for each offset o of the candidate the sets of o and some of
// the candidate's offsets above o. Those last sums depend on the offsets above
// o only, so they are kept for the offsets above the candidate's smallest (and
// so on down): consecutive candidates of the modes share their larger offsets,
// and then a candidate costs a few array reads.
class NeuronSetEnergies {
 public:
  NeuronSetEnergies(const SectionPatterns& patterns, std::int32_t sectionLength, int setSize, const WeightRow& weights);

  // offsets: the candidate's setSize section offsets, ascending. Inline: the
  // modes call it for every candidate.
  Energy of(std::span<const std::int32_t> offsets) const {
    if (byMasks_) {
      std::uint64_t candidate = 0;
      for (const std::int32_t offset : offsets) candidate |= bitOf_[static_cast<std::size_t>(offset)];
      std::uint64_t sum = 0;
      for (const MaskedWeight& set : masked_) {
        if ((set.mask & ~candidate) == 0) sum += set.weight;
      }
      return saturatedEnergy(sum);
    }
    const auto lowest = static_cast<std::size_t>(offsets[0]);
    if (setSize_ == 1) return saturatedEnergy(emptySetWeight_ + singleWeights_[lowest]);
    const Level& top = levels_[static_cast<std::size_t>(setSize_) - 1];
    if (!top.holds(offsets.data() + 1, setSize_ - 1)) prepare(setSize_ - 1, offsets.data());
    const std::uint64_t above = lowest_.empty() ? 0 : top.aboveSums[lowest];
    return saturatedEnergy(top.headEnergy + singleWeights_[lowest] + above);
  }

 private:
  // A weighted inside set: its offsets, ascending, and its summed weight.
  struct WeightedSet {
    std::array<std::int32_t, kMaxSetSize> offsets{};
    int count = 0;
    std::uint64_t weight = 0;
  };
  void useMasks(const std::vector<WeightedSet>& sets, std::size_t length);
  void useHeads(const std::vector<WeightedSet>& sets, std::size_t length);

  // An inside set with its summed weight, as a bit mask.
  struct MaskedWeight {
    std::uint64_t mask;
    std::uint64_t weight;
  };

  // For the offsets above some offset (the head), the summed weights of the
  // inside sets made of an offset m below them and a non-empty part of the
  // head, by m.
  struct Level {
    std::array<std::int32_t, kMaxSetSize> head{-1, -1, -1, -1};  // none yet
    std::uint64_t headEnergy = 0;          // the sum over the inside sets within the head
    std::vector<std::uint64_t> aboveSums;  // by m; zero but where listed in touched
    std::vector<std::int32_t> touched;

    // Whether the level holds these h head offsets.
    bool holds(const std::int32_t* offsets, int h) const {
      for (int i = 0; i < h; ++i) {
        if (head[static_cast<std::size_t>(i)] != offsets[i]) return false;
      }
      return true;
    }
  };

  // A weighted inside set of two or more offsets: its smallest offset and its
  // summed weight, listed under the rest of its offsets.
  struct Lowest {
    std::int32_t offset;
    std::uint64_t weight;
  };

  // The run of lowest_ of the sets with one rest, by the rest's key; key 0
  // (no offsets) marks an empty slot, and an empty run.
  struct RestRun {
    std::uint64_t key = 0;
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
  };

  // The key of one to three ascending offsets.
  static std::uint64_t keyOf(const std::int32_t* offsets, int count);
  // The slot of byRest_ that holds the key, or the empty slot where it would go.
  std::size_t slotOf(std::uint64_t key) const;
  // Makes level h hold the h largest offsets of the candidate (and the levels
  // below it theirs).
  void prepare(int h, const std::int32_t* offsets) const;

  int setSize_;
  bool byMasks_ = false;
  std::vector<std::uint64_t> bitOf_;  // by offset: its bit, or 0 when it stands in no set
  std::vector<MaskedWeight> masked_;

  std::uint64_t emptySetWeight_ = 0;
  std::vector<std::uint64_t> singleWeights_;  // by offset
  // The sets of two or more offsets: their smallest offsets (ascending) in
  // runs of one rest each, found by an open hash table of the runs.
  std::vector<RestRun> byRest_;
  std::vector<Lowest> lowest_;
  std::vector<char> inSomeRest_;  // by offset
  mutable std::array<Level, kMaxSetSize> levels_;  // level h for h = 1 .. setSize - 1
};

}  // namespace engine
