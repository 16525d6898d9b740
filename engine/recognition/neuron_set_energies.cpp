#include "engine/recognition/neuron_set_energies.h"

#include <algorithm>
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
  for (std::size_t i = 0; i < sets.size(); ++i) {
    const bool sameSet = i > 0 && sets[i].rest == sets[i - 1].rest && sets[i].lowest == sets[i - 1].lowest;
    if (sameSet) {
      lowest_.back().weight += sets[i].weight;
      continue;
    }
    if (i == 0 || sets[i].rest != sets[i - 1].rest) {
      byRest_.emplace(sets[i].rest, std::pair{static_cast<std::uint32_t>(lowest_.size()), std::uint32_t{0}});
    }
    lowest_.push_back({sets[i].lowest, sets[i].weight});
    byRest_[sets[i].rest].second = static_cast<std::uint32_t>(lowest_.size());
  }
  for (int h = 1; h < setSize_; ++h) levels_[static_cast<std::size_t>(h)].aboveSums.assign(length, 0);
}

bool NeuronSetEnergies::Level::holds(const std::int32_t* offsets, int h) const {
  if (!built) return false;
  for (int i = 0; i < h; ++i) {
    if (head[static_cast<std::size_t>(i)] != offsets[i]) return false;
  }
  return true;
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
  level.built = true;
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
    const auto found = byRest_.find(keyOf(rest, count));
    if (found == byRest_.end()) continue;
    for (std::uint32_t i = found->second.first; i < found->second.second && lowest_[i].offset < smallest; ++i) {
      level.aboveSums[static_cast<std::size_t>(lowest_[i].offset)] += lowest_[i].weight;
      level.touched.push_back(lowest_[i].offset);
    }
  }
}

Energy NeuronSetEnergies::of(std::span<const std::int32_t> offsets) const {
  const auto lowest = static_cast<std::size_t>(offsets[0]);
  if (setSize_ == 1) return saturatedEnergy(emptySetWeight_ + singleWeights_[lowest]);
  const Level& top = levels_[static_cast<std::size_t>(setSize_) - 1];
  if (!top.holds(offsets.data() + 1, setSize_ - 1)) prepare(setSize_ - 1, offsets.data());
  const std::uint64_t above = lowest_.empty() ? 0 : top.aboveSums[lowest];
  return saturatedEnergy(top.headEnergy + singleWeights_[lowest] + above);
}

}  // namespace engine
