// The energies of the candidates of one to four neurons against the literal walk of the store (the
// reference recogniser's energy), on random stores of up to 2,000 neurons with sections of 1 to 2,000 x's,
// with few inside sets that weigh and with many.
// The stored patterns are made to fit the vector outside the section and to share inside sets, so that
// candidates cover several sets of one, two, three and four offsets at once. Candidates come in the modes'
// order (consecutive ones share their larger offsets), in random order, and all of them for short sections.
#include "engine/recognition/neuron_set_energies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "engine/recognition/section_patterns.h"
#include "engine/recognition/weights.h"
#include "engine/settings.h"
#include "engine/store/pattern_store.h"
#include "engine/store/store_index.h"
#include "reference_energy.h"

namespace {

using Offsets = std::vector<std::int32_t>;

struct Case {
  std::int32_t neurons;
  std::int32_t sectionLength;
  int patterns;
};

class RandomStore {
 public:
  RandomStore(const Case& c, std::uint32_t seed) : random_(seed), case_(c) {
    section_ = {between(0, c.neurons - c.sectionLength), c.sectionLength};
    vector_.assign(static_cast<std::size_t>(c.neurons), '0');
    for (std::int32_t p = 0; p < c.neurons; ++p) {
      if (section_.holds(p)) vector_[static_cast<std::size_t>(p)] = 'x';
      else if (chance(0.3)) vector_[static_cast<std::size_t>(p)] = '1';
    }
    // A few offsets that many patterns use, so that inside sets repeat and overlap.
    for (int i = 0; i < 6; ++i) hot_.push_back(between(0, c.sectionLength - 1));
    engine::clearStore();
    for (int i = 0; i < c.patterns; ++i) engine::appendPattern(randomPattern());
    engine::closeStore();
    engineSettings.neuronCount = static_cast<std::uint32_t>(c.neurons);
  }

  const std::string& vector() const { return vector_; }
  engine::Section section() const { return section_; }

  // A set of `size` section offsets, ascending, mostly of the hot ones.
  Offsets randomCandidate(int size) {
    Offsets offsets;
    while (static_cast<int>(offsets.size()) < size) {
      const std::int32_t o = chance(0.6) ? hot_[static_cast<std::size_t>(between(0, 5))] : insideOffset();
      if (std::find(offsets.begin(), offsets.end(), o) == offsets.end()) offsets.push_back(o);
    }
    std::sort(offsets.begin(), offsets.end());
    return offsets;
  }

  // The literal walk's energy of the candidate.
  std::uint32_t literalEnergy(const Offsets& offsets) const {
    std::string candidate = vector_;
    const std::int32_t start = section_.start;
    std::fill(candidate.begin() + start, candidate.begin() + start + section_.length, '0');
    for (const std::int32_t o : offsets) candidate[static_cast<std::size_t>(start + o)] = '1';
    return reference::energy(reference::countOnes(candidate), candidate);
  }

  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

 private:
  bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
  std::int32_t insideOffset() { return between(0, section_.length - 1); }

  // Some of the vector's ones outside the section (now and then a '0' there, which rules the pattern
  // out), and zero to five positions inside it; ascending.
  Offsets randomPattern() {
    Offsets positions;
    const double outside = chance(0.3) ? 0.0 : 0.05;
    for (std::int32_t p = 0; p < case_.neurons; ++p) {
      if (section_.holds(p)) continue;
      if ((vector_[static_cast<std::size_t>(p)] == '1' && chance(outside)) || chance(0.0005)) positions.push_back(p);
    }
    for (int inside = between(0, 5); inside > 0; --inside) {
      const std::int32_t o = chance(0.7) ? hot_[static_cast<std::size_t>(between(0, 5))] : insideOffset();
      positions.push_back(section_.start + o);
    }
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
  }

  std::mt19937 random_;
  Case case_;
  engine::Section section_;
  std::string vector_;
  Offsets hot_;
};

// Calls visit(offsets) for up to `count` sets of `size` offsets below length in the modes' order (the
// largest offset varying slowest), from the given first set on.
template <class Visit>
void inModesOrder(Offsets offsets, std::int32_t length, int count, Visit&& visit) {
  const auto size = static_cast<int>(offsets.size());
  for (int n = 0; n < count; ++n) {
    visit(offsets);
    int i = 0;
    while (i < size && offsets[static_cast<std::size_t>(i)] + 1 >= (i + 1 < size ? offsets[i + 1] : length)) ++i;
    if (i == size) return;
    ++offsets[static_cast<std::size_t>(i)];
    for (int j = 0; j < i; ++j) offsets[static_cast<std::size_t>(j)] = j;
  }
}

class NeuronSetEnergiesTest : public testing::Test {
 protected:
  void SetUp() override { saved_ = engineSettings; }
  void TearDown() override {
    engineSettings = saved_;
    engine::clearStore();
  }

  EngineSettings saved_;
};

TEST_F(NeuronSetEnergiesTest, EveryCandidateWeighsWhatTheLiteralWalkGives) {
  const Case cases[] = {
      {20, 1, 40},     {20, 4, 60},     {30, 5, 120},    {40, 9, 200},      {100, 17, 300},    {200, 63, 400},
      {200, 64, 400},  {200, 65, 400},  {300, 128, 500}, {300, 129, 500},   {1000, 200, 800},  {2000, 500, 1000},
      {2000, 1999, 600}, {2000, 2000, 600}, {2000, 64, 2000}, {2000, 129, 2000},
      // Few patterns, so that few inside sets weigh.
      {30, 10, 3}, {300, 129, 4}, {2000, 1000, 2}, {2000, 65, 5},
  };
  std::uint32_t seed = 1;
  int nonZero = 0;
  for (const Case& c : cases) {
    RandomStore store(c, seed++);
    const engine::WeightRow weights(c.neurons);
    const engine::StoreIndex index(static_cast<std::uint32_t>(c.neurons));
    for (const int largest : {engine::kMaxSetSize, 2}) {
      // The modes build the patterns once for their largest set and score the smaller sizes from them.
      const engine::SectionPatterns patterns(
          store.vector(), store.section(),
          {.maxInsideOnes = largest, .maxInside = static_cast<std::uint32_t>(largest)}, index);
      for (int size = 1; size <= std::min(largest, c.sectionLength); ++size) {
        SCOPED_TRACE(testing::Message() << c.neurons << " neurons, " << c.sectionLength << " x's, sets of "
                                        << size << " built for " << largest);
        const engine::NeuronSetEnergies energies(patterns, c.sectionLength, size, weights);
        int mismatches = 0;
        const auto check = [&](const Offsets& offsets) {
          const std::uint32_t expected = store.literalEnergy(offsets);
          nonZero += expected != 0;
          if (energies.of(offsets) != expected && ++mismatches <= 3) {
            ADD_FAILURE() << "candidate " << testing::PrintToString(offsets) << ": " << energies.of(offsets)
                          << ", the literal walk " << expected;
          }
        };
        Offsets first(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i) first[static_cast<std::size_t>(i)] = i;
        inModesOrder(first, c.sectionLength, c.sectionLength <= 12 ? 1 << 20 : 150, check);
        for (int run = 0; run < 4; ++run) inModesOrder(store.randomCandidate(size), c.sectionLength, 40, check);
        for (int i = 0; i < 100; ++i) check(store.randomCandidate(size));
      }
    }
  }
  EXPECT_GT(nonZero, 1000) << "the candidates should cover weighted patterns";
}

}  // namespace
