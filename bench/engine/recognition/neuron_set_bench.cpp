// The energies of the 3- and 4-neuron best modes per candidate, on the store the program trains from
// its 1023-class stroke set: the set's files written and set up as its command does, then trained with
// the set's translation symmetry over the 19 x 19 image (13,276 patterns of 1,387 neurons; the context
// line "store" says what was trained). The first vector of the set's recognition file (the one with the
// most patterns that fit it) is cut to K x's over the class field. Three scans in the same iterations, in
// processor time per candidate:
//
//   fast_ns:  the modes' energies (NeuronSetEnergies, built once per section, the building included) and
//             keep-best.
//   floor_ns: the same candidates merely enumerated, kept-best on their smallest offset: what any way
//             of scoring them pays. "over_floor" is fast / floor.
//   plain_ns: the fastest plain way: the whole store as packed bits (each pattern its non-zero 64-bit
//             words), each candidate packed too and its ones counted by popcount, every pattern tested
//             word by word, up to its first word with a bit outside the candidate. "speedup" is
//             plain / fast.
//
// Each benchmark also times the fast scan at K = 64 in the same iterations, so "vs_64" is the
// per-candidate cost at K over that at 64.
//
// Short sections run every candidate in the modes' order. Long ones (C(1026, 4) is 4.6e10) run a fixed
// sample: runs of consecutive candidates in that order, starting at evenly spaced ranks. The plain scan
// runs a smaller sample of its own; on it both sides must give the same energies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/recognition/energy.h"
#include "engine/recognition/neuron_set_energies.h"
#include "engine/recognition/section_patterns.h"
#include "engine/recognition/weights.h"
#include "engine/settings.h"
#include "engine/store/pattern_store.h"
#include "engine/store/store_index.h"
#include "engine/training/training.h"
#include "examples/example_setups.h"
#include "examples/stroke_sets.h"
#include "bench/support/bench_directory.h"
#include "bench/support/trained_stroke_set.h"
#include "process_time.h"

namespace {

constexpr int kClassField = 1026;  // the x's of the set's recognition vectors
constexpr std::uint64_t kFastSample = 1 << 21;
constexpr std::uint64_t kSampleRuns = 64;
constexpr std::uint64_t kPlainSample = 1500;

using Offsets = std::array<std::int32_t, engine::kMaxSetSize>;

std::uint64_t choose(std::uint64_t n, int k) {
  if (k < 0 || n < static_cast<std::uint64_t>(k)) return 0;
  std::uint64_t result = 1;
  for (int i = 1; i <= k; ++i) {
    result = result * (n - static_cast<std::uint64_t>(k) + i) / static_cast<std::uint64_t>(i);
  }
  return result;
}

// The set of the given rank in the modes' order (the largest offset varying slowest).
Offsets unrank(std::uint64_t rank, int size) {
  Offsets offsets{};
  for (int i = size - 1; i >= 0; --i) {
    std::uint64_t x = static_cast<std::uint64_t>(i);
    while (choose(x + 1, i + 1) <= rank) ++x;
    rank -= choose(x, i + 1);
    offsets[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(x);
  }
  return offsets;
}

// The next set in the modes' order; false after the last one.
bool advance(Offsets& offsets, int size, std::int32_t length) {
  int i = 0;
  while (i < size) {
    const std::int32_t limit = i + 1 < size ? offsets[static_cast<std::size_t>(i) + 1] : length;
    if (offsets[static_cast<std::size_t>(i)] + 1 < limit) break;
    ++i;
  }
  if (i == size) return false;
  ++offsets[static_cast<std::size_t>(i)];
  for (int j = 0; j < i; ++j) offsets[static_cast<std::size_t>(j)] = j;
  return true;
}

// The sample of a section: every candidate when there are at most `size` of them, else runs of
// consecutive candidates from evenly spaced ranks.
struct Sample {
  struct Run {
    Offsets first;
    std::uint64_t count;
  };
  std::int32_t length;
  int setSize;
  std::vector<Run> runs;

  Sample(std::int32_t sectionLength, int size, std::uint64_t candidates) : length(sectionLength), setSize(size) {
    const std::uint64_t total = choose(static_cast<std::uint64_t>(length), size);
    const std::uint64_t count = total <= candidates ? 1 : kSampleRuns;
    for (std::uint64_t run = 0; run < count; ++run)
      runs.push_back({unrank(run * (total / count), size), total <= candidates ? total : candidates / count});
  }

  // The candidates of the sample.
  std::uint64_t candidates() const {
    std::uint64_t count = 0;
    for (const Run& run : runs) count += run.count;
    return count;
  }

  // Calls visit(offsets) for every candidate of the sample.
  template <class Visit>
  void forEach(Visit&& visit) const {
    for (const Run& run : runs) {
      Offsets offsets = run.first;
      for (std::uint64_t i = 0; i < run.count; ++i) {
        visit(std::span<const std::int32_t>(offsets.data(), static_cast<std::size_t>(setSize)));
        if (!advance(offsets, setSize, length)) break;
      }
    }
  }
};

// The stroke store, trained as the program trains it, in a directory of its own.
struct StrokeSet {
  BenchDirectory directory{"qv-neuron-set-"};
  TrainedStrokeSet set{ExampleSet::Strokes1023, GenerateStroke1023Rec, GenerateStroke1023Trn};
  std::uint32_t neurons = engineSettings.neuronCount;
  std::int32_t patterns = sizeList.Size() - 1;
};

const StrokeSet& strokeSet() {
  static const StrokeSet set;
  return set;
}

std::string cutTo(std::int32_t length) { return strokeSet().set.cutTo(length); }

// Processor seconds per candidate of scoring the sample's candidates with energy(offsets) and keeping the
// best.
template <class EnergyOf>
double secondsPerCandidate(const Sample& sample, EnergyOf&& energy) {
  const double start = process_time::seconds();
  engine::BestState best;
  sample.forEach([&](std::span<const std::int32_t> offsets) { best.KeepBest(energy(offsets)); });
  benchmark::DoNotOptimize(best);
  return (process_time::seconds() - start) / static_cast<double>(sample.candidates());
}

// The fast side: the best mode's energies and keep-best over the sample.
struct FastScan {
  std::string vector;
  engine::Section section;
  engine::WeightRow weights{strokeSet().neurons};
  engine::StoreIndex store{strokeSet().neurons};

  Sample sample;

  FastScan(std::int32_t length, int size)
      : vector(cutTo(length)), section{0, length}, sample(length, size, kFastSample) {}

  // The best mode's energies of sets of `size`, built as the mode builds them.
  engine::NeuronSetEnergies energiesOf(int size) const {
    const engine::SectionPatterns patterns(
        vector, section, {.maxInsideOnes = size, .maxInside = static_cast<std::uint32_t>(size)}, store);
    return engine::NeuronSetEnergies(patterns, section.length, size, weights);
  }

  double time(int size) const {
    const double start = process_time::seconds();
    const engine::NeuronSetEnergies energies = energiesOf(size);
    const double building = process_time::seconds() - start;
    return building / static_cast<double>(sample.candidates()) +
           secondsPerCandidate(sample, [&](std::span<const std::int32_t> offsets) { return energies.of(offsets); });
  }

  // The floor: the sample enumerated, no energy.
  double floorTime() const {
    return secondsPerCandidate(
        sample, [](std::span<const std::int32_t> offsets) { return static_cast<engine::Energy>(offsets[0]); });
  }
};

// The plain way: every stored pattern as its non-zero words of the vector's neurons as bits.
class PlainScan {
 public:
  PlainScan(std::int32_t length, int size)
      : sample_(length, size, kPlainSample), base_((strokeSet().neurons + 63) / 64, 0), weights_(strokeSet().neurons) {
    const std::string vector = cutTo(length);
    for (std::size_t p = 0; p < vector.size(); ++p)
      if (vector[p] == '1') base_[p / 64] |= bitOf(p);
    std::vector<std::uint64_t> pattern(base_.size());
    engine::forEachStoredPattern([&](std::span<const std::int32_t> positions) {
      std::fill(pattern.begin(), pattern.end(), 0);
      for (const std::int32_t p : positions) pattern[static_cast<std::size_t>(p) / 64] |= bitOf(p);
      for (std::size_t w = 0; w < pattern.size(); ++w)
        if (pattern[w] != 0) words_.push_back({static_cast<std::uint32_t>(w), pattern[w]});
      patterns_.push_back({static_cast<std::int32_t>(positions.size()), static_cast<std::uint32_t>(words_.size())});
    });
  }

  engine::Energy energy(std::span<const std::int32_t> offsets) const {
    std::vector<std::uint64_t>& candidate = candidate_;  // the section starts at 0 and holds '0' but for the offsets
    std::copy(base_.begin(), base_.end(), candidate.begin());
    for (const std::int32_t o : offsets) candidate[static_cast<std::size_t>(o) / 64] |= bitOf(o);
    int ones = 0;
    for (const std::uint64_t w : candidate) ones += std::popcount(w);
    std::uint64_t sum = 0;
    const Word* word = words_.data();
    for (const Pattern& pattern : patterns_) {
      const Word* end = words_.data() + pattern.wordsEnd;
      while (word != end && (word->bits & ~candidate[word->index]) == 0) ++word;
      if (word == end) sum += weights_.at(ones - pattern.size);
      word = end;
    }
    return engine::saturatedEnergy(sum);
  }

  // Seconds per candidate; adds the energies to `energies`.
  double time(std::vector<engine::Energy>& energies) const {
    return secondsPerCandidate(
        sample_, [&](std::span<const std::int32_t> offsets) { return energies.emplace_back(energy(offsets)); });
  }

 private:
  static std::uint64_t bitOf(std::size_t position) { return std::uint64_t{1} << (position % 64); }
  struct Word {
    std::uint32_t index;
    std::uint64_t bits;
  };
  struct Pattern {
    std::int32_t size;
    std::uint32_t wordsEnd;  // into words_
  };

  Sample sample_;
  std::vector<std::uint64_t> base_;
  mutable std::vector<std::uint64_t> candidate_ = base_;
  engine::WeightRow weights_;
  std::vector<Word> words_;
  std::vector<Pattern> patterns_;
};

// The fast energies of the plain scan's sample.
std::vector<engine::Energy> fastEnergiesOfPlainSample(const FastScan& fast, int size) {
  const engine::NeuronSetEnergies energies = fast.energiesOf(size);
  std::vector<engine::Energy> result;
  Sample(fast.section.length, size, kPlainSample).forEach([&](std::span<const std::int32_t> offsets) {
    result.push_back(energies.of(offsets));
  });
  return result;
}

void BM_BestPerCandidate(benchmark::State& state) {
  const auto length = static_cast<std::int32_t>(state.range(0));
  const int size = static_cast<int>(state.range(1));
  const FastScan fast(length, size);
  const FastScan at64(64, size);
  const PlainScan plain(length, size);
  double fastSeconds = 0, floorSeconds = 0, at64Seconds = 0, plainSeconds = 0;
  std::vector<engine::Energy> plainEnergies;
  for (auto _ : state) {
    const double perCandidate = fast.time(size);
    floorSeconds += fast.floorTime();
    at64Seconds += at64.time(size);
    fastSeconds += perCandidate;
    plainEnergies.clear();
    plainSeconds += plain.time(plainEnergies);
    state.SetIterationTime(perCandidate);
  }
  if (fastEnergiesOfPlainSample(fast, size) != plainEnergies) {
    state.SkipWithError("energies differ from the plain scan");
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["fast_ns"] = 1e9 * fastSeconds / iterations;
  state.counters["floor_ns"] = 1e9 * floorSeconds / iterations;
  state.counters["over_floor"] = fastSeconds / floorSeconds;
  state.counters["at64_ns"] = 1e9 * at64Seconds / iterations;
  state.counters["vs_64"] = fastSeconds / at64Seconds;
  state.counters["plain_ns"] = 1e9 * plainSeconds / iterations;
  state.counters["speedup"] = plainSeconds / fastSeconds;
}

const bool registered = [] {
  for (const int size : {4, 3}) {
    for (const int length : {32, 64, 65, 128, 256, kClassField}) {
      benchmark::RegisterBenchmark(("BestPerCandidate/" + std::to_string(size) + "N/" + std::to_string(length)).c_str(),
                                   BM_BestPerCandidate)
          ->Args({length, size})
          ->UseManualTime()
          ->Iterations(3)
          ->Unit(benchmark::kNanosecond);
    }
  }
  return true;
}();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const StrokeSet& set = strokeSet();
  benchmark::AddCustomContext("store", "the 1023-class stroke set trained with its symmetry (type " +
                                           std::to_string(engineSettings.symmetryType) + "), " +
                                           std::to_string(set.patterns) + " patterns of " +
                                           std::to_string(set.neurons) + " neurons");
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
