// Training speed and memory: kv_train, watched as a command is (counting_watcher.h), on files of 100,000
// vectors of 1,000 neurons and of 1,000,000 vectors of 100 neurons (8 % ones, no symmetry), against a plain
// block-wise read of the same file that only counts its ones, in the same iterations. The "ratio" counter
// is training time / plain read time.
//
// Each file is trained into an empty store and over a store of its own (the worst case: the old store
// must stay until the new file has passed its test). "peak_over_store" is the highest heap a training
// holds over the bytes of the store it leaves; clearing the old store before storing the new one would
// give about 1.
//
// Each iteration also trains, untimed, through the engine built with and without its progress boundaries
// (engine_module.h), the first with a watcher installed for each training as the window installs its own
// for each command; "progress_cost_%" is what the boundaries and the watcher's calls add, "watch_calls"
// how often the watcher was called per training.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/pattern_store.h"
#include "engine/settings.h"
#include "engine/training/training.h"
#include "counting_watcher.h"
#include "engine_module.h"
#include "heap_accounting.h"
#include "process_time.h"
#include "scratch_files.h"
#include "training_data.h"


namespace {

constexpr int kOnesPercent = 8;

// The file of `vectors` random vectors of `neurons` neurons, written once.
std::string trainingFile(int vectors, int neurons) {
  static testing_support::ScratchFiles files;
  const std::string name = std::to_string(vectors) + "x" + std::to_string(neurons) + ".trn";
  if (!std::filesystem::exists(files.path(name))) {
    files.write(name, testing_support::trainingFileText(
                          std::to_string(neurons), testing_support::randomVectors(vectors, neurons, kOnesPercent, 1)));
  }
  return files.path(name);
}

// The reference: the whole file in 256 KiB blocks, counting its '1's.
long plainRead(const std::string& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  std::vector<char> block(1 << 18);
  long ones = 0;
  for (std::size_t got; (got = std::fread(block.data(), 1, block.size(), file.get())) > 0;)
    for (std::size_t i = 0; i < got; ++i) ones += block[i] == '1';
  return ones;
}

double secondsOf(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_TrainVersusPlainRead(benchmark::State& state) {
  const int vectors = static_cast<int>(state.range(0));
  const int neurons = static_cast<int>(state.range(1));
  const bool overOwnStore = state.range(2) != 0;
  const std::string path = trainingFile(vectors, neurons);
  engineSettings.trainingFileName = path;
  kv_ClearNetwork();
  if (overOwnStore && kv_train(0) != 0) state.SkipWithError("training failed");
  double training = 0;
  double reading = 0;
  double peakOverStore = 0;
  const EngineModule& with = qv_engine_with_progress();
  const EngineModule& without = qv_engine_without_progress();
  *with.settings = *without.settings = engineSettings;
  CountingWatcher programWatcher;
  CountingWatcher watcher;
  double withProgress = 0;
  double withoutProgress = 0;
  // Each module trains from an empty store, first and second by turns, so
  // that neither finds the machine the other left.
  const auto trainThrough = [&](const EngineModule& module) {
    const double start = process_time::seconds();
    std::optional<CountingWatcher::Watching> watching;
    if (&module == &with) watching.emplace(with.installWorkWatcher, watcher);
    benchmark::DoNotOptimize(module.train(0));
    watching.reset();
    const double seconds = process_time::seconds() - start;
    module.clearNetwork();
    return seconds;
  };
  bool withFirst = true;
  for (auto _ : state) {
    if (!overOwnStore) kv_ClearNetwork();
    heap_accounting::resetPeak();
    const std::size_t base = heap_accounting::inUse();
    const double seconds = secondsOf([&] {
      const CountingWatcher::Watching watching(progress::InstallWorkWatcher, programWatcher);
      benchmark::DoNotOptimize(kv_train(0));
    });
    const double storeBytes = static_cast<double>(engine::storeBytes());
    // Over its own store, the old store was on the heap before the training started.
    const double held = static_cast<double>(heap_accounting::peak() - base) + (overOwnStore ? storeBytes : 0);
    peakOverStore = std::max(peakOverStore, held / storeBytes);
    reading += secondsOf([&] { benchmark::DoNotOptimize(plainRead(path)); });
    if (withFirst) withProgress += trainThrough(with);
    withoutProgress += trainThrough(without);
    if (!withFirst) withProgress += trainThrough(with);
    withFirst = !withFirst;
    training += seconds;
    state.SetIterationTime(seconds);
  }
  if (sizeList.Size() != vectors + 1) state.SkipWithError("training failed");
  state.counters["patterns"] = sizeList.Size() - 1;
  state.counters["plain_read_ms"] = 1000 * reading / static_cast<double>(state.iterations());
  state.counters["ratio"] = training / reading;
  state.counters["peak_over_store"] = peakOverStore;
  state.counters["progress_cost_%"] = 100 * (withProgress / withoutProgress - 1);
  state.counters["watch_calls"] = static_cast<double>(watcher.calls()) / static_cast<double>(state.iterations());
  kv_ClearNetwork();
}
BENCHMARK(BM_TrainVersusPlainRead)
    ->ArgNames({"vectors", "neurons", "over_own_store"})
    ->Args({100000, 1000, 0})
    ->Args({100000, 1000, 1})
    ->Args({1000000, 100, 0})
    ->Args({1000000, 100, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
