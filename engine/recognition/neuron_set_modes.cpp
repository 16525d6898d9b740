/*
 * Goes through every set of section offsets, from the largest set size down to the smallest, and
 * scores each set with NeuronSetEnergies. One SectionPatterns is built per call and serves every
 * size, while the energies are rebuilt for each size. A candidate is its offsets set to '1' over
 * an all-'0' section in v.printed. Either the best candidate is printed or a line is printed for
 * each candidate of positive energy.
 */
#include "engine/recognition/neuron_set_modes.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/recognition/neuron_set_energies.h"
#include "engine/recognition/recognition_boundary.h"
#include "engine/recognition/result_lines.h"

namespace engine {

namespace {

// Candidates between two boundaries of the work, about.
constexpr std::int64_t kCandidatesPerBoundary = 1024;

// Calls visit(offsets) for every set of `size` offsets below length, offsets
// ascending. The largest offset varies slowest and the smallest fastest:
// pairs come as (0,1), (0,2), (1,2), (0,3), ...
template <class Visit>
void forEachNeuronSet(std::int32_t length, int size, Visit&& visit) {
  if (size < 1 || length < size) return;
  std::array<std::int32_t, kMaxSetSize> offsets{};
  for (int i = 0; i < size; ++i) offsets[static_cast<std::size_t>(i)] = i;
  const std::span<const std::int32_t> set(offsets.data(), static_cast<std::size_t>(size));
  std::int64_t sinceBoundary = 0;
  while (true) {
    visit(set);
    // This finds the lowest offset that can step up without reaching the next one (or length);
    // with length 3 and size 2, (1,2) has none and ends the walk.
    int i = 0;
    while (i < size) {
      const std::int32_t limit = i + 1 < size ? offsets[static_cast<std::size_t>(i) + 1] : length;
      if (offsets[static_cast<std::size_t>(i)] + 1 < limit) break;
      ++i;
    }
    if (i == size) return;
    // The smallest offset has just run through offsets[1] candidates.
    if (i > 0 && (sinceBoundary += offsets[1]) >= kCandidatesPerBoundary) {
      sinceBoundary = 0;
      atCandidateBoundary();
    }
    ++offsets[static_cast<std::size_t>(i)];
    // The offsets below the one stepped restart at 0, 1, ...
    for (int j = 0; j < i; ++j) offsets[static_cast<std::size_t>(j)] = j;
  }
}

// Calls candidate(energy, offsets) for every candidate of largestSet down to
// smallestSet neurons.
template <class Candidate>
void scoreNeuronSets(const RecognitionVector& v, int largestSet, int smallestSet, Candidate&& candidate) {
  largestSet = std::min(largestSet, kMaxSetSize);
  // largestSet is capped at kMaxSetSize, and a smallestSet below 1 acts as 1.
  if (largestSet < 1 || v.section.length < smallestSet) return;
  const SectionPatterns patterns(
      v.vector, v.section, {.maxInsideOnes = largestSet, .maxInside = static_cast<std::uint32_t>(largestSet)}, v.store);
  for (int size = largestSet; size >= std::max(smallestSet, 1); --size) {
    // Rebuilt for each size, since the weight row is read at the outside ones plus that size.
    const NeuronSetEnergies energies(patterns, v.section.length, size, v.weights);
    forEachNeuronSet(v.section.length, size,
                     [&](std::span<const std::int32_t> offsets) { candidate(energies.of(offsets), offsets); });
  }
}

void fillSection(const RecognitionVector& v, std::span<const std::int32_t> offsets, char c) {
  for (const std::int32_t offset : offsets) v.printed.set(v.section.start + offset, c);
}

void clearSection(const RecognitionVector& v) {
  for (std::int32_t offset = 0; offset < v.section.length; ++offset) v.printed.set(v.section.start + offset, '0');
}

}  // namespace

void printBestNeuronSet(const RecognitionVector& v, int largestSet, int smallestSet) {
  BestState best;
  std::array<std::int32_t, kMaxSetSize> bestOffsets{};
  std::size_t bestSize = 0;
  scoreNeuronSets(v, largestSet, smallestSet, [&](Energy energy, std::span<const std::int32_t> offsets) {
    // Only a strictly new best is copied, so among equal energies the first one seen is kept while
    // the ties are counted.
    if (!best.KeepBest(energy)) return;
    std::copy(offsets.begin(), offsets.end(), bestOffsets.begin());
    bestSize = offsets.size();
  });
  // With no positive energy, printed is left as it was.
  if (best.best > 0) {
    clearSection(v);
    fillSection(v, std::span<const std::int32_t>(bestOffsets.data(), bestSize), '1');
  }
  PrintBest(best.ties, best.best, v.printed.resultText());
}

void listNeuronSets(const RecognitionVector& v, int largestSet, int smallestSet, BestState& runningBest,
                    bool lineAfterEach) {
  // Cleared once: each candidate sets its ones and then resets them, so the section is all '0'
  // again between candidates.
  clearSection(v);
  scoreNeuronSets(v, largestSet, smallestSet, [&](Energy energy, std::span<const std::int32_t> offsets) {
    // runningBest belongs to the caller, so the marks carry on across calls.
    runningBest.KeepBest(energy);
    if (energy > 0) {
      fillSection(v, offsets, '1');
      PrintCandidate(runningBest.best, energy, v.printed.resultText());
      fillSection(v, offsets, '0');
    }
    // The trailer follows every candidate, including those of zero energy that print nothing.
    if (lineAfterEach) PrintTrailer();
  });
}

}  // namespace engine
