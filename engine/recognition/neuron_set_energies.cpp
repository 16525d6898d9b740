#include "engine/recognition/neuron_set_energies.h"

#include <algorithm>
#include <bit>
#include <tuple>

#include "progress/work_progress.h"

namespace engine {

namespace {
// Offsets in a section stay below 2^17 - 1 (at most 100,000 neurons), so up to
// three of them, each plus one, pack into a key.
constexpr int kOffsetBits = 17;

// Up to this many weighted sets a candidate is quicker to check against each of them than to sum by heads
// (and their offsets fit one 64-bit mask).
constexpr std::size_t kMostMaskedSets = 4;
}  // namespace

std::uint64_t NeuronSetEnergies::keyOf(const std::int32_t* offsets, int count) {
  std::uint64_t key = 0;
  for (int i = 0; i < count; ++i) key |= static_cast<std::uint64_t>(offsets[i] + 1) << (kOffsetBits * i);
  return key;
}

NeuronSetEnergies::NeuronSetEnergies(const SectionPatterns& patterns, std::int32_t sectionLength, int setSize,
                                     const WeightRow& weights)
    : setSize_(std::clamp(setSize, 1, kMaxSetSize)) {
  std::vector<WeightedSet> sets;
  const std::int64_t candidateOnes = std::int64_t{patterns.outsideOnes()} + setSize_;
  for (const auto& pattern : patterns.patterns()) {
    progress::atBoundary();
    const auto inside = patterns.inside(pattern);
    if (inside.size() > static_cast<std::size_t>(setSize_)) continue;
    const std::uint32_t weight = weights.at(candidateOnes - pattern.size);
    if (weight == 0) continue;
    WeightedSet& set = sets.emplace_back();
    std::copy(inside.begin(), inside.end(), set.offsets.begin());
    set.count = static_cast<int>(inside.size());
    set.weight = weight;
  }
  // One entry per set; ordered by the rest above the smallest offset, then by that offset.
  const auto rest = [](const WeightedSet& s) { return std::tie(s.count, s.offsets[1], s.offsets[2], s.offsets[3]); };
  std::sort(sets.begin(), sets.end(), [&](const WeightedSet& a, const WeightedSet& b) {
    return std::tuple_cat(rest(a), std::tie(a.offsets[0])) < std::tuple_cat(rest(b), std::tie(b.offsets[0]));
  });
  std::vector<WeightedSet> merged;
  for (const WeightedSet& set : sets) {
    if (!merged.empty() && merged.back().count == set.count && merged.back().offsets == set.offsets) {
      merged.back().weight += set.weight;
    } else {
      merged.push_back(set);
    }
  }
  const auto length = static_cast<std::size_t>(std::max(sectionLength, 0));
  byMasks_ = merged.size() <= kMostMaskedSets;
  if (byMasks_) {
    useMasks(merged, length);
  } else {
    useHeads(merged, length);
  }
  // The candidates come at another pace.
  progress::atSlowBoundary();
}

void NeuronSetEnergies::useMasks(const std::vector<WeightedSet>& sets, std::size_t length) {
  bitOf_.assign(length, 0);
  int bits = 0;  // at most kMostMaskedSets sets of at most kMaxSetSize offsets: 16 bits
  for (const WeightedSet& set : sets) {
    std::uint64_t mask = 0;
    for (int i = 0; i < set.count; ++i) {
      std::uint64_t& bit = bitOf_[static_cast<std::size_t>(set.offsets[static_cast<std::size_t>(i)])];
      if (bit == 0) bit = std::uint64_t{1} << bits++;
      mask |= bit;
    }
    masked_.push_back({mask, set.weight});
  }
}

void NeuronSetEnergies::useHeads(const std::vector<WeightedSet>& sets, std::size_t length) {
  singleWeights_.assign(length, 0);
  inSomeRest_.assign(length, 0);
  std::vector<RestRun> runs;
  for (const WeightedSet& set : sets) {
    const auto lowest = static_cast<std::size_t>(set.offsets[0]);
    if (set.count == 0) {
      emptySetWeight_ += set.weight;
      continue;
    }
    if (set.count == 1) {
      singleWeights_[lowest] += set.weight;
      continue;
    }
    const std::uint64_t key = keyOf(set.offsets.data() + 1, set.count - 1);
    for (int i = 1; i < set.count; ++i) {
      inSomeRest_[static_cast<std::size_t>(set.offsets[static_cast<std::size_t>(i)])] = 1;
    }
    if (runs.empty() || runs.back().key != key) runs.push_back({key, static_cast<std::uint32_t>(lowest_.size())});
    lowest_.push_back({set.offsets[0], set.weight});
    runs.back().end = static_cast<std::uint32_t>(lowest_.size());
  }
  if (lowest_.empty()) return;
  // At most half full, so every search meets an empty slot.
  byRest_.assign(std::bit_ceil(2 * runs.size()), RestRun{});
  for (const RestRun& run : runs) byRest_[slotOf(run.key)] = run;
  for (int h = 1; h < setSize_; ++h) levels_[static_cast<std::size_t>(h)].aboveSums.assign(length, 0);
}

std::size_t NeuronSetEnergies::slotOf(std::uint64_t key) const {
  const std::size_t mask = byRest_.size() - 1;
  std::uint64_t hash = key * 0x9e3779b97f4a7c15ull;
  hash ^= hash >> 32;
  std::size_t slot = static_cast<std::size_t>(hash) & mask;
  while (byRest_[slot].key != 0 && byRest_[slot].key != key) slot = (slot + 1) & mask;
  return slot;
}

void NeuronSetEnergies::prepare(int h, const std::int32_t* offsets) const {
  Level& level = levels_[static_cast<std::size_t>(h)];
  const std::int32_t* head = offsets + (setSize_ - h);
  if (level.holds(head, h)) return;

  // The head's own sets: those within the offsets above its smallest, and
  // those that start at it.
  const std::int32_t smallest = head[0];
  const auto at = static_cast<std::size_t>(smallest);
  level.headEnergy = singleWeights_[at];
  if (h == 1) {
    level.headEnergy += emptySetWeight_;
  } else {
    prepare(h - 1, offsets);
    const Level& above = levels_[static_cast<std::size_t>(h) - 1];
    level.headEnergy += above.headEnergy + (lowest_.empty() ? 0 : above.aboveSums[at]);
  }
  std::copy(head, head + h, level.head.begin());
  if (lowest_.empty()) return;

  for (const std::int32_t m : level.touched) level.aboveSums[static_cast<std::size_t>(m)] = 0;
  level.touched.clear();
  unsigned restOffsets = 0;  // the head's offsets that stand in some set's rest
  for (int i = 0; i < h; ++i) restOffsets |= unsigned{inSomeRest_[static_cast<std::size_t>(head[i])] != 0} << i;
  for (unsigned part = restOffsets; part != 0; part = (part - 1) & restOffsets) {
    std::int32_t rest[kMaxSetSize];
    int count = 0;
    for (int i = 0; i < h; ++i) {
      if (part & (1u << i)) rest[count++] = head[i];
    }
    const RestRun& run = byRest_[slotOf(keyOf(rest, count))];
    for (std::uint32_t i = run.begin; i < run.end && lowest_[i].offset < smallest; ++i) {
      level.aboveSums[static_cast<std::size_t>(lowest_[i].offset)] += lowest_[i].weight;
      level.touched.push_back(lowest_[i].offset);
    }
  }
}

}  // namespace engine
