#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// Energies and scores are unsigned 32-bit values in the output file.
using Energy = std::uint32_t;

// Energy sums are taken in 64 bits and stop at the largest 32-bit value
// instead of wrapping.
inline Energy saturatedEnergy(std::uint64_t sum) {
  return static_cast<Energy>(std::min<std::uint64_t>(sum, UINT32_MAX));
}

// The one-neuron and user-defined scores stop here.
inline constexpr Energy kScoreCeiling = 2100000000u;

inline void addScore(Energy& score, std::uint32_t weight) {
  score = static_cast<Energy>(std::min<std::uint64_t>(std::uint64_t{score} + weight, kScoreCeiling));
}

// The best energy and its tie count over a run of candidates. Energies equal to
// the best count as ties, also while the best is still 0.
struct BestState {
  Energy best = 0;
  std::int64_t ties = 0;

  // True when the candidate becomes the new best.
  bool KeepBest(Energy energy) {
    if (energy == best) {
      ++ties;
      return false;
    }
    if (energy < best) return false;
    best = energy;
    ties = 1;
    return true;
  }
};

}  // namespace engine
