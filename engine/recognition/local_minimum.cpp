/*
 * Runs random-start searches over one section, each run a series of sweeps that set one position
 * at a time to whichever of '0' or '1' gives the larger energy, and stops once k visits in a row
 * leave every position as it was. SectionFillingEnergy is built once per call and rescans every
 * pattern for each value it tries. Each run writes its filling into v.printed and prints one line
 * with its energy and step count.
 */
#include "engine/recognition/local_minimum.h"

#include <vector>

#include "engine/store/random_generator.h"
#include "engine/recognition/recognition_boundary.h"
#include "engine/recognition/result_lines.h"

namespace engine {

namespace {

constexpr int kDiscardedDraws = 100;

// The energy of a filling of the section, from the patterns that fit the
// vector outside it.
class SectionFillingEnergy {
 public:
  SectionFillingEnergy(const SectionPatterns& patterns, const WeightRow& weights)
      : patterns_(patterns), weights_(weights) {}

  // insideOnes must equal the number of ones in filling; the caller keeps the two in step.
  Energy of(const std::vector<char>& filling, std::int64_t insideOnes) const {
    const std::int64_t ones = patterns_.outsideOnes() + insideOnes;
    std::uint64_t sum = 0;
    for (const auto& pattern : patterns_.patterns()) {
      bool contained = true;
      for (const std::int32_t offset : patterns_.inside(pattern)) {
        if (!filling[static_cast<std::size_t>(offset)]) {
          contained = false;
          break;
        }
      }
      // A pattern counts only when all its inside offsets are set; with 5 ones outside, 3 inside
      // and a pattern of size 4, its weight is weights_.at(4).
      if (contained) sum += weights_.at(ones - pattern.size);
    }
    return saturatedEnergy(sum);
  }

 private:
  const SectionPatterns& patterns_;
  const WeightRow& weights_;
};

}  // namespace

void searchLocalMinima(const RecognitionVector& v, int runs) {
  const std::int32_t k = v.section.length;
  if (k < 1) return;
  const SectionPatterns patterns(v.vector, v.section, {}, v.store);
  const SectionFillingEnergy energy(patterns, v.weights);
  std::vector<char> filling(static_cast<std::size_t>(k));
  for (int run = 0; run < runs; ++run) {
    for (int i = 0; i < kDiscardedDraws; ++i) randomNext();
    std::int64_t insideOnes = 0;
    for (auto& bit : filling) {
      bit = static_cast<char>(randomNext() % 2);
      insideOnes += bit;
    }
    // Holds the last value chosen at each position, so a visit can tell whether it changed
    // anything.
    std::vector<char> reference = filling;

    std::int32_t q = 0;
    std::int32_t unchanged = 0;
    std::int64_t steps = 1;
    Energy e;
    while (true) {
      auto& bit = filling[static_cast<std::size_t>(q)];
      // The position's own bit is taken out of the count before both values are tried.
      insideOnes -= bit;
      bit = 0;
      const Energy e0 = energy.of(filling, insideOnes);
      bit = 1;
      const Energy e1 = energy.of(filling, insideOnes + 1);
      // Only a strictly larger e0 picks '0', so equal energies keep '1'.
      bit = e0 > e1 ? 0 : 1;
      insideOnes += bit;
      e = bit ? e1 : e0;
      auto& kept = reference[static_cast<std::size_t>(q)];
      if (bit == kept) {
        ++unchanged;
      } else {
        kept = bit;
        unchanged = 0;
      }
      steps += 2;  // every visited position counts, the last one too
      // k unchanged visits in a row cover every position once, whatever q the streak began at.
      if (unchanged == k) break;
      atCandidateBoundary();
      q = (q + 1) % k;
    }

    for (std::int32_t j = 0; j < k; ++j)
      v.printed.set(v.section.start + j, filling[static_cast<std::size_t>(j)] ? '1' : '0');
    PrintLocalMinimum(e, steps, v.printed.resultText());
  }
}

}  // namespace engine
