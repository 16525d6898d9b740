/*
 * Scores each section position as the filling's only '1', using the stored patterns with exactly
 * one inside position. It can list every scored position, then prints the one BestState keeps with
 * its ties.
 */
#include "engine/recognition/one_neuron_modes.h"

#include <algorithm>
#include <vector>

#include "engine/recognition/result_lines.h"

namespace engine {

void ScoreOneNeuron(const RecognitionVector& v, bool listed) {
  const Section section = v.section;
  const SectionPatterns patterns(v.vector, section, {.maxInsideOnes = 1, .maxInside = 1}, v.store);
  // For example, 3 outside ones give 4: a fitting pattern of size 4 weighs weights.at(0), and one
  // of size 1 weighs weights.at(3).
  const std::int64_t candidateOnes = std::int64_t{patterns.outsideOnes()} + 1;
  std::vector<Energy> scores(static_cast<std::size_t>(section.length), 0);
  for (const auto& pattern : patterns.patterns()) {
    if (pattern.insideCount != 1) continue;
    addScore(scores[static_cast<std::size_t>(patterns.inside(pattern)[0])], v.weights.at(candidateOnes - pattern.size));
  }

  for (std::int32_t offset = 0; offset < section.length; ++offset) v.printed.set(section.start + offset, '0');
  if (listed && section.length > 0) {
    // Seeded with scores[0], so the first listed position is always marked.
    Energy runningBest = scores[0];
    for (std::int32_t offset = 0; offset < section.length; ++offset) {
      const Energy score = scores[static_cast<std::size_t>(offset)];
      if (score == 0) continue;
      v.printed.set(section.start + offset, '1');
      PrintCandidate(runningBest, score, v.printed.resultText());
      // Set back to '0' at once, so each line and the final result show at most one '1'.
      v.printed.set(section.start + offset, '0');
      runningBest = std::max(runningBest, score);
    }
  }

  BestState best;
  std::int32_t winner = -1;
  for (std::int32_t offset = 0; offset < section.length; ++offset) {
    if (best.KeepBest(scores[static_cast<std::size_t>(offset)])) winner = offset;
  }
  if (winner >= 0) v.printed.set(section.start + winner, '1');
  PrintBest(best.ties, best.best, v.printed.resultText());
}

}  // namespace engine
