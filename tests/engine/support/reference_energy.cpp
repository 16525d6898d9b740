/*
 * Scores candidate vectors against the pattern store. energy adds up the weights of the stored
 * patterns that a candidate fully contains, and the builders fill a vector's section from a set of
 * positions or from the bits of a number. keepBest and argMax track the highest score and how many
 * scores tie with it. scoreOneNeuron credits each section position in a single walk. Every walk
 * goes through walkStore, which rewinds the shared list cursors, so each call starts again from
 * the first stored pattern.
 */
#include "reference_energy.h"

#include <vector>

#include "engine/settings.h"
#include "reference_store_walk.h"
#include "reference_weight.h"

namespace reference {
namespace {

// Equal to the largest uint32_t, so the final cast in energy never truncates.
constexpr std::uint64_t kEnergyCeiling = 4294967295u;
constexpr std::uint64_t kScoreCeiling = 2100000000u;

std::int32_t neurons() { return static_cast<std::int32_t>(engineSettings.neuronCount); }

}  // namespace

bool isSet(const std::string& vector, std::int32_t position) {
  return position >= 0 && static_cast<std::size_t>(position) < vector.size() && vector[position] == '1';
}

bool inside(Section section, std::int32_t position) {
  return position >= section.start && position < section.start + section.length;
}

std::uint32_t energy(std::int32_t ones, const std::string& candidate) {
  std::uint64_t sum = 0;
  // ones is the walk's size limit, so patterns with more ones than the candidate are passed over
  // unread. Returning at the first unset position leaves the rest of that pattern for walkStore to
  // skip.
  walkStore(ones, [&](StoredPattern& pattern) {
    while (pattern.more()) {
      if (!isSet(candidate, pattern.next())) return;
    }
    sum += static_cast<std::uint64_t>(weight(ones, pattern.size(), neurons()));
    if (sum > kEnergyCeiling) sum = kEnergyCeiling;
  });
  return static_cast<std::uint32_t>(sum);
}

std::int32_t countOnes(const std::string& vector) {
  std::int32_t ones = 0;
  for (char c : vector) ones += c == '1';
  return ones;
}

std::int32_t setCandidate(std::span<const std::int32_t> positions, Section section, std::string& vector) {
  for (std::int32_t p = section.start; p < section.start + section.length; ++p) vector[p] = '0';
  for (std::int32_t p : positions) vector[p] = '1';
  return countOnes(vector);
}

std::int32_t setBinaryCandidate(std::uint64_t number, Section section, std::string& vector,
                                std::int32_t& insideOnes) {
  insideOnes = 0;
  for (std::int32_t j = 0; j < section.length; ++j) {
    // Shifting a 64-bit value by 64 or more is undefined, so positions from 64 on always get '0'.
    const bool bit = j < 64 && ((number >> j) & 1u) != 0;
    vector[section.start + j] = bit ? '1' : '0';
    insideOnes += bit;
  }
  return countOnes(vector);
}

std::int64_t lastBinaryCandidate(std::int32_t length) {
  // Example: length 3 gives 6, one below 7, the all-'1' filling. Length 0 gives -1 and length 1
  // gives 0.
  if (length <= 30) return (std::int64_t{1} << length) - 2;
  return (std::int64_t{1} << 30) - 1;
}

void copyCandidate(Best& best, const std::string& vector) {
  best.candidate = vector;
  best.energy = 0;
  best.ties = 0;
}

void keepBest(Best& best, std::uint32_t energy, const std::string& candidate) {
  // An energy equal to the best counts as a tie, even 0 right after copyCandidate. The first
  // higher energy resets ties to 1.
  if (energy == best.energy) {
    ++best.ties;
  } else if (energy > best.energy) {
    best.candidate = candidate;
    best.energy = energy;
    best.ties = 1;
  }
}

std::uint32_t addCapped(std::uint32_t score, std::int32_t weight) {
  std::uint64_t sum = std::uint64_t{score} + static_cast<std::uint64_t>(weight);
  return static_cast<std::uint32_t>(sum > kScoreCeiling ? kScoreCeiling : sum);
}

ArgMax argMax(const std::vector<std::uint32_t>& scores) {
  ArgMax best;
  for (std::size_t i = 0; i < scores.size(); ++i) {
    if (scores[i] > best.score.energy) {
      best.winner = static_cast<std::int64_t>(i);
      best.score.energy = scores[i];
      best.score.ties = 1;
    } else if (scores[i] == best.score.energy) {
      ++best.score.ties;
    }
  }
  return best;
}

Score scoreOneNeuron(Section section, std::int32_t ones, std::string& vector, bool listed) {
  const std::int32_t s = section.start;
  const std::int32_t k = section.length;
  std::vector<std::uint32_t> scores(static_cast<std::size_t>(k), 0);
  // Clears the single '1' at the start so the whole section is '0' during the walk. ones still
  // counts that '1', so the size limit fits a candidate with exactly one '1' in the section.
  vector[s] = '0';

  walkStore(ones, [&](StoredPattern& pattern) {
    std::int32_t insideCount = 0;
    std::int32_t insidePosition = -1;
    while (pattern.more()) {
      const std::int32_t position = pattern.next();
      if (inside(section, position)) {
        if (insideCount == 0) insidePosition = position;
        ++insideCount;
      } else if (!isSet(vector, position)) {
        return;
      }
    }
    // Only patterns that hit the section exactly once, with every outside position set, credit
    // that position. Example: section 4..7, pattern {2,5} and vector[2]=='1' add its weight to
    // scores[1].
    if (insideCount != 1) return;
    std::uint32_t& score = scores[static_cast<std::size_t>(insidePosition - s)];
    score = addCapped(score, weight(ones, pattern.size(), neurons()));
  });

  if (listed) {
    // runningBest starts at scores[0], so the first position is starred whenever its score is
    // nonzero. Each later one is starred when it is at least the best seen before it.
    std::uint32_t runningBest = scores[0];
    for (std::int32_t p = s; p < s + k; ++p) {
      const std::uint32_t score = scores[static_cast<std::size_t>(p - s)];
      const std::int32_t one[] = {p};
      setCandidate(one, section, vector);
      printCandidate(runningBest, score, vector);
      if (score > runningBest) runningBest = score;
    }
  }

  // Removes the '1' left by the listing. With no winner the section stays all '0'.
  for (std::int32_t p = s; p < s + k; ++p) vector[p] = '0';
  const ArgMax best = argMax(scores);
  if (best.winner >= 0) vector[s + best.winner] = '1';
  return best.score;
}

}  // namespace reference
