// The energies of the 3- and 4-neuron best modes per candidate, on the store of the 1023-class stroke set
// (1,387 neurons) with a recognition vector of that set cut to K x's, against the same scan by popcount
// brute force over the store (every stored pattern a bit set, contained when it has no bit outside the
// candidate) in the same run. Each benchmark also times K = 64 in the same iterations, so "vs_64" is the
// per-candidate cost at K over that at 64.
//
// Short sections run every candidate in the modes' order. Long ones (C(1026, 4) is 4.6e10) run a fixed
// sample: runs of consecutive candidates in that order, starting at evenly spaced ranks. The brute force
// runs a smaller sample of its own; on it both sides must give the same energies.
#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/files/file_reading.h"
#include "engine/recognition/energy.h"
#include "engine/recognition/neuron_set_energies.h"
#include "engine/recognition/section_patterns.h"
#include "engine/recognition/weights.h"
#include "engine/settings.h"
#include "engine/store/pattern_store.h"
#include "engine/store/store_index.h"
#include "engine/training/training.h"
#include "examples/stroke_sets.h"
#include "scratch_files.h"

namespace {

constexpr int kClassField = 1026;  // the x's of the set's recognition vectors
constexpr std::uint64_t kFastSample = 1 << 21;
constexpr std::uint64_t kSampleRuns = 64;
constexpr std::uint64_t kBruteSample = 1500;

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

// The stroke store and the first vector of the set's recognition file, trained and read once.
struct StrokeSet {
  testing_support::ScratchFiles files;
  std::string vector;  // x's over the class field
  std::uint32_t neurons = 0;

  StrokeSet() {
    engineSettings.trainingFileName = files.path("stroke.trn");
    engineSettings.recognitionFileName = files.path("stroke.rec");
    GenerateStroke1023Trn();
    GenerateStroke1023Rec();
    kv_train(0);
    neurons = engineSettings.neuronCount;
    engine::InputFile input(engineSettings.recognitionFileName);
    input.skipComment();
    vector.resize(neurons);
    vector.resize(input.readNonBlank(vector.data(), vector.size()));
  }
};

const StrokeSet& strokeSet() {
  static const StrokeSet set;
  return set;
}

// The vector with x's over the first `length` cells of the class field and '0' over the rest of it.
std::string cutTo(std::int32_t length) {
  std::string vector = strokeSet().vector;
  for (std::int32_t p = 0; p < kClassField; ++p) vector[static_cast<std::size_t>(p)] = p < length ? 'x' : '0';
  return vector;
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

  // Seconds per candidate.
  double time(int size) const {
    const auto start = std::chrono::steady_clock::now();
    const engine::NeuronSetEnergies energies = energiesOf(size);
    engine::BestState best;
    std::uint64_t candidates = 0;
    sample.forEach([&](std::span<const std::int32_t> offsets) {
      best.KeepBest(energies.of(offsets));
      ++candidates;
    });
    benchmark::DoNotOptimize(best);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
           static_cast<double>(candidates);
  }
};

// The brute force: every stored pattern as a bit set of the vector's neurons.
class BruteScan {
 public:
  BruteScan(std::int32_t length, int size)
      : sample_(length, size, kBruteSample), words_((strokeSet().neurons + 63) / 64) {
    const std::string vector = cutTo(length);
    base_.assign(words_, 0);
    for (std::size_t p = 0; p < vector.size(); ++p)
      if (vector[p] == '1') base_[p / 64] |= std::uint64_t{1} << (p % 64);
    engine::forEachStoredPattern([&](std::span<const std::int32_t> positions) {
      sizes_.push_back(static_cast<std::int32_t>(positions.size()));
      bits_.resize(bits_.size() + words_, 0);
      std::uint64_t* pattern = bits_.data() + bits_.size() - words_;
      for (const std::int32_t p : positions) pattern[static_cast<std::size_t>(p) / 64] |= std::uint64_t{1} << (p % 64);
    });
  }

  engine::Energy energy(std::span<const std::int32_t> offsets) const {
    std::vector<std::uint64_t> candidate = base_;  // the section starts at 0 and holds '0' but for the offsets
    for (const std::int32_t o : offsets) candidate[static_cast<std::size_t>(o) / 64] |= std::uint64_t{1} << (o % 64);
    int ones = 0;
    for (const std::uint64_t w : candidate) ones += std::popcount(w);
    std::uint64_t sum = 0;
    const int n = static_cast<int>(strokeSet().neurons);
    for (std::size_t i = 0; i < sizes_.size(); ++i) {
      if (sizes_[i] > ones) continue;
      const std::uint64_t* pattern = bits_.data() + i * words_;
      bool contained = true;
      for (std::size_t w = 0; w < words_ && contained; ++w) contained = (pattern[w] & ~candidate[w]) == 0;
      if (contained) sum += static_cast<std::uint32_t>(kv_Weight(ones, sizes_[i], n));
    }
    return engine::saturatedEnergy(sum);
  }

  // Seconds per candidate; adds the energies to `energies`.
  double time(std::vector<engine::Energy>& energies) const {
    const auto start = std::chrono::steady_clock::now();
    std::uint64_t candidates = 0;
    sample_.forEach([&](std::span<const std::int32_t> offsets) {
      energies.push_back(energy(offsets));
      ++candidates;
    });
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
           static_cast<double>(candidates);
  }

 private:
  Sample sample_;
  std::size_t words_;
  std::vector<std::uint64_t> base_;
  std::vector<std::int32_t> sizes_;
  std::vector<std::uint64_t> bits_;
};

// The fast energies of the brute force's sample.
std::vector<engine::Energy> fastEnergiesOfBruteSample(const FastScan& fast, int size) {
  const engine::NeuronSetEnergies energies = fast.energiesOf(size);
  std::vector<engine::Energy> result;
  Sample(fast.section.length, size, kBruteSample).forEach([&](std::span<const std::int32_t> offsets) {
    result.push_back(energies.of(offsets));
  });
  return result;
}

void BM_BestPerCandidate(benchmark::State& state) {
  const auto length = static_cast<std::int32_t>(state.range(0));
  const int size = static_cast<int>(state.range(1));
  const FastScan fast(length, size);
  const FastScan at64(64, size);
  const BruteScan brute(length, size);
  double fastSeconds = 0, at64Seconds = 0, bruteSeconds = 0;
  std::vector<engine::Energy> bruteEnergies;
  for (auto _ : state) {
    const double perCandidate = fast.time(size);
    at64Seconds += at64.time(size);
    fastSeconds += perCandidate;
    bruteEnergies.clear();
    bruteSeconds += brute.time(bruteEnergies);
    state.SetIterationTime(perCandidate);
  }
  if (fastEnergiesOfBruteSample(fast, size) != bruteEnergies) {
    state.SkipWithError("energies differ from the brute force");
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["fast_ns"] = 1e9 * fastSeconds / iterations;
  state.counters["at64_ns"] = 1e9 * at64Seconds / iterations;
  state.counters["vs_64"] = fastSeconds / at64Seconds;
  state.counters["brute_ns"] = 1e9 * bruteSeconds / iterations;
  state.counters["speedup"] = bruteSeconds / fastSeconds;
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

BENCHMARK_MAIN();
