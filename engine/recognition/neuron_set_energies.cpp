#include "engine/recognition/neuron_set_energies.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace engine {

namespace {
// Offsets in a section stay below 2^17 - 1 (at most 100,000 neurons), so up to
// three of them, each plus one, pack into a key.
constexpr int kOffsetBits = 17;
}  // namespace

std::uint64_t NeuronSetEnergies::keyOf(const std::int32_t* offsets, int count) {
  std::uint64_t key = 0;
  for (int i = 0; i < count; ++i) key |= static_cast<std::uint64_t>(offsets[i] + 1) << (kOffsetBits * i);
  return key;
}

NeuronSetEnergies::NeuronSetEnergies(const SectionPatterns& patterns, std::int32_t sectionLength, int setSize,
                                     const WeightRow& weights)
    : setSize_(std::clamp(setSize, 1, kMaxSetSize)) {
  const auto length = static_cast<std::size_t>(std::max(sectionLength, 0));
  singleWeights_.assign(length, 0);
  inSomeRest_.assign(length, 0);
  struct Weighted {
    std::uint64_t rest;
    std::int32_t lowest;
    std::uint64_t weight;
  };
  std::vector<Weighted> sets;
  const std::int64_t candidateOnes = std::int64_t{patterns.outsideOnes()} + setSize_;
  for (const auto& pattern : patterns.patterns()) {
    const auto inside = patterns.inside(pattern);
    if (inside.size() > static_cast<std::size_t>(setSize_)) continue;
    const std::uint32_t weight = weights.at(candidateOnes - pattern.size);
    if (weight == 0) continue;
    if (inside.empty()) {
      emptySetWeight_ += weight;
    } else if (inside.size() == 1) {
      singleWeights_[static_cast<std::size_t>(inside[0])] += weight;
    } else {
      const int rest = static_cast<int>(inside.size()) - 1;
      for (const std::int32_t offset : inside.subspan(1)) inSomeRest_[static_cast<std::size_t>(offset)] = 1;
      sets.push_back({keyOf(inside.data() + 1, rest), inside[0], weight});
    }
  }
  if (sets.empty()) return;

  std::sort(sets.begin(), sets.end(), [](const Weighted& a, const Weighted& b) {
    return std::tie(a.rest, a.lowest) < std::tie(b.rest, b.lowest);
  });
  std::vector<RestRun> runs;
  for (std::size_t i = 0; i < sets.size(); ++i) {
    const bool sameSet = i > 0 && sets[i].rest == sets[i - 1].rest && sets[i].lowest == sets[i - 1].lowest;
    if (sameSet) {
      lowest_.back().weight += sets[i].weight;
      continue;
    }
    if (i == 0 || sets[i].rest != sets[i - 1].rest) runs.push_back({sets[i].rest, static_cast<std::uint32_t>(lowest_.size())});
    lowest_.push_back({sets[i].lowest, sets[i].weight});
    runs.back().end = static_cast<std::uint32_t>(lowest_.size());
  }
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
