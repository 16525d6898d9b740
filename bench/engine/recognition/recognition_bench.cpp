// The fast recognition drivers against the plain reference recogniser on the
// same files in the same run. Each benchmark times a fixed number of runs of
// the fast driver, each watched as a command is (counting_watcher.h), and one
// run of the reference beside them, so that every repetition
// (--benchmark_repetitions) takes both anew; the reference's output is
// compared with the fast output byte for byte, and the counters report the
// speed-up (in processor time, the kernel's included: a run opens, reads and
// writes files), the share of the fast run's time spent in the kernel, the
// peak heap of either side and the store's size. Each iteration also runs the
// same work, untimed, through the engine built with and without its progress
// boundaries (engine_module.h), the first watched likewise; "progress_cost_%"
// is what the boundaries and the watcher's calls add to the time,
// "watch_calls" how often the watcher was called per run.
//
//   B1: N = 400, 2,000 training vectors with 8 % ones, 20 recognition vectors
//       taken from training vectors; x at 200-223 for the 2-, 3- and 4-neuron
//       modes, x over 16 cells for the general mode with divisor 1.
//   B2: N = 200, 5,000 training vectors, x at 160-199, a distribution of
//       10,000 output patterns of length 40, user-defined output.
#include <benchmark/benchmark.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/files/output_file.h"
#include "engine/store/pattern_store.h"
#include "engine/recognition/recognition_drivers.h"
#include "engine/settings.h"
#include "engine/training/training.h"
#include "counting_watcher.h"
#include "engine_module.h"
#include "heap_accounting.h"
#include "process_time.h"
#include "reference_drivers.h"
#include "reference_files.h"
#include "reference_output.h"


namespace {

using Driver = int (*)(int);

struct Scenario {
  const char* name;
  int neurons;
  int trainingVectors;
  int sectionStart;
  int sectionLength;
  Driver fast;
  Driver reference;
  Driver EngineModule::*module;
  int argument;
  bool userDefined;
  int iterations;  // of the fast run, in each entry of the benchmark
};

using E = EngineModule;
const Scenario kScenarios[] = {
    {"B1/PairsBest", 400, 2000, 200, 24, kv_Recognize2N1CBest, reference::recognize2N1CBest, &E::recognize2N1CBest, 0,
     false, 200},
    {"B1/TriplesBest", 400, 2000, 200, 24, kv_Recognize3N1CBest, reference::recognize3N1CBest, &E::recognize3N1CBest,
     0, false, 200},
    {"B1/FoursBest", 400, 2000, 200, 24, kv_Recognize4N1CBest, reference::recognize4N1CBest, &E::recognize4N1CBest, 0,
     false, 100},
    {"B1/GeneralBinaryBest", 400, 2000, 200, 16, kv_RecognizeGeneralBest, reference::recognizeGeneralBest,
     &E::recognizeGeneralBest, 1, false, 30},
    {"B1/PairsAll", 400, 2000, 200, 24, kv_Recognize2N1CAll, reference::recognize2N1CAll, &E::recognize2N1CAll, 0,
     false, 200},
    {"B1/TriplesAll", 400, 2000, 200, 24, kv_Recognize3N1CAll, reference::recognize3N1CAll, &E::recognize3N1CAll, 0,
     false, 100},
    {"B1/FoursAll", 400, 2000, 200, 24, kv_Recognize4N1CAll, reference::recognize4N1CAll, &E::recognize4N1CAll, 0,
     false, 20},
    {"B2/UserAll", 200, 5000, 160, 40, kv_RecognizeUserAll, reference::recognizeUserAll, &E::recognizeUserAll, 0, true,
     200},
};

constexpr int kRecognitionVectors = 20;
constexpr int kOutputPatterns = 10000;
constexpr double kDensity = 0.08;

std::string randomBits(std::mt19937& random, int length, double density) {
  std::bernoulli_distribution one(density);
  std::string bits(static_cast<std::size_t>(length), '0');
  for (char& c : bits) c = one(random) ? '1' : '0';
  return bits;
}

// Writes the scenario's files into the scratch directory and trains on them.
void prepare(const Scenario& s, const reference::ScratchEngineFiles& files) {
  std::mt19937 random(400);
  std::vector<std::string> training;
  std::string data;
  for (int i = 0; i < s.trainingVectors; ++i) {
    training.push_back(randomBits(random, s.neurons, kDensity));
    data += training.back() + "\n";
  }
  files.writeTraining(reference::trainingFileText(std::to_string(s.neurons), data));
  kv_train(0);

  std::string vectors;
  for (int v = 0; v < kRecognitionVectors; ++v) {
    std::string vector = training[static_cast<std::size_t>(v * (s.trainingVectors / kRecognitionVectors))];
    vector.replace(static_cast<std::size_t>(s.sectionStart), static_cast<std::size_t>(s.sectionLength),
                   static_cast<std::size_t>(s.sectionLength), 'x');
    vectors += vector + "\n";
  }
  files.writeRecognition(reference::recognitionFileText(vectors));

  if (!s.userDefined) return;
  std::string patterns;
  for (int i = 0; i < kOutputPatterns; ++i) {
    const std::string& source = training[static_cast<std::size_t>(i % s.trainingVectors)];
    patterns += i % 2 == 0 ? source.substr(static_cast<std::size_t>(s.sectionStart),
                                           static_cast<std::size_t>(s.sectionLength))
                           : randomBits(random, s.sectionLength, 0.3);
    patterns += "\n";
  }
  files.writeDistribution(reference::distributionFileText(std::to_string(s.sectionLength),
                                                         std::to_string(kOutputPatterns), patterns));
}

// The fast run as a command runs it, the watcher installed.
int runFast(const Scenario& s, CountingWatcher& watcher) {
  const CountingWatcher::Watching watching(progress::InstallWorkWatcher, watcher);
  if (s.fast == kv_RecognizeUserAll) return kv_RecognizeUserAll(s.argument);
  kv_OpenOutputFile();
  const int result = s.fast(s.argument);
  kv_CloseOutputFile();
  return result;
}

// The same run through an engine module, on the files of the engine's
// settings.
int runModule(const EngineModule& engine, const Scenario& s) {
  if (s.userDefined) return (engine.*s.module)(s.argument);
  engine.openOutputFile();
  const int result = (engine.*s.module)(s.argument);
  engine.closeOutputFile();
  return result;
}

// Processor seconds of the same run through each module, on the files of the
// engine's settings, the one with progress watched, and whether both wrote
// what the fast run writes.
struct ModuleRuns {
  const EngineModule& with = qv_engine_with_progress();
  const EngineModule& without = qv_engine_without_progress();
  CountingWatcher watcher;
  double withSeconds = 0;
  double withoutSeconds = 0;
  bool alike = true;

  explicit ModuleRuns(const Scenario& s) : scenario_(s) {
    for (const EngineModule* module : {&with, &without}) {
      *module->settings = engineSettings;
      module->train(0);
    }
  }
  ~ModuleRuns() {
    with.clearNetwork();
    without.clearNetwork();
  }
  // One run through each, first and second by turns, so that the machine's
  // load falls on both alike.
  void run(const reference::ScratchEngineFiles& files, int result, const std::string& output) {
    withFirst_ = !withFirst_;
    for (const EngineModule* module : {withFirst_ ? &with : &without, withFirst_ ? &without : &with}) {
      const double start = process_time::seconds();
      std::optional<CountingWatcher::Watching> watching;
      if (module == &with) watching.emplace(with.installWorkWatcher, watcher);
      const int moduleResult = runModule(*module, scenario_);
      watching.reset();
      (module == &with ? withSeconds : withoutSeconds) += process_time::seconds() - start;
      alike = alike && moduleResult == result && files.engineOutput() == output;
    }
  }
  double costPercent() const { return withoutSeconds > 0 ? 100 * (withSeconds / withoutSeconds - 1) : 0; }

 private:
  const Scenario& scenario_;
  bool withFirst_ = false;
};

int runReference(const Scenario& s) {
  if (s.reference == reference::recognizeUserAll) return reference::recognizeUserAll(s.argument);
  reference::openOutputFile();
  const int result = s.reference(s.argument);
  reference::closeOutputFile();
  return result;
}

struct ReferenceRun {
  int result = -1;
  double seconds = 0;
  std::size_t heapPeak = 0;
  std::string output;
};

// The reference run on the scenario's files, once per entry of the benchmark
// (each repetition), so that its time is taken beside the fast side's.
ReferenceRun referenceRun(const Scenario& s, const reference::ScratchEngineFiles& files) {
  ReferenceRun run;
  heap_accounting::resetPeak();
  const std::size_t base = heap_accounting::inUse();
  const double start = process_time::seconds();
  run.result = runReference(s);
  run.seconds = process_time::seconds() - start;
  run.heapPeak = heap_accounting::peak() - base;
  run.output = files.referenceOutput();
  return run;
}

void benchmarkScenario(benchmark::State& state, const Scenario& s) {
  reference::ScratchEngineFiles files;
  prepare(s, files);
  const ReferenceRun expected = referenceRun(s, files);
  const std::size_t storeBytes = engine::storeBytes();

  ModuleRuns modules(s);
  CountingWatcher watcher;

  int result = -1;
  double fastSeconds = 0;
  double fastKernelSeconds = 0;
  heap_accounting::resetPeak();
  const std::size_t base = heap_accounting::inUse();
  for (auto _ : state) {
    const double start = process_time::seconds();
    const double kernelStart = process_time::kernelSeconds();
    result = runFast(s, watcher);
    fastSeconds += process_time::seconds() - start;
    fastKernelSeconds += process_time::kernelSeconds() - kernelStart;
    state.PauseTiming();
    modules.run(files, result, expected.output);
    state.ResumeTiming();
  }
  const std::size_t fastHeapPeak = heap_accounting::peak() - base;
  const std::string output = files.engineOutput();
  kv_ClearNetwork();

  if (result != 0 || expected.result != 0) {
    state.SkipWithError(("result " + std::to_string(result) + " fast, " + std::to_string(expected.result) +
                         " reference").c_str());
  } else if (output != expected.output) {
    state.SkipWithError("fast output differs from the reference output");
  } else if (!modules.alike) {
    state.SkipWithError("an engine module gives another output");
  }
  const double perRun = fastSeconds / static_cast<double>(state.iterations());
  state.counters["speedup"] = perRun > 0 ? expected.seconds / perRun : 0;
  state.counters["fast_kernel_%"] = fastSeconds > 0 ? 100 * fastKernelSeconds / fastSeconds : 0;
  state.counters["progress_cost_%"] = modules.costPercent();
  state.counters["watch_calls"] =
      static_cast<double>(modules.watcher.calls()) / static_cast<double>(state.iterations());
  state.counters["reference_s"] = expected.seconds;
  state.counters["fast_heap_peak_B"] = static_cast<double>(fastHeapPeak);
  state.counters["reference_heap_peak_B"] = static_cast<double>(expected.heapPeak);
  state.counters["store_B"] = static_cast<double>(storeBytes);
  state.counters["output_B"] = static_cast<double>(output.size());
}

const bool registered = [] {
  for (const Scenario& s : kScenarios) {
    benchmark::RegisterBenchmark(s.name, [&s](benchmark::State& state) { benchmarkScenario(state, s); })
        ->Iterations(s.iterations)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
