// Training speed: kv_train on 100,000 vectors of 1,000 neurons with 8 % ones
// (no symmetry), against a plain block-wise read of the same file that only
// counts its ones. The "ratio" counter is training time / plain read time.
// Each iteration also trains, untimed, through the engine built with and
// without its progress boundaries (engine_module.h), a watcher installed as
// the window installs one; "progress_cost_%" is what the boundaries add.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "engine/store/pattern_store.h"
#include "engine/settings.h"
#include "engine/training/training.h"
#include "engine_module.h"
#include "passing_watcher.h"
#include "scratch_files.h"
#include "training_data.h"

namespace {

constexpr int kVectors = 100000;
constexpr int kNeurons = 1000;
constexpr int kOnesPercent = 8;

const std::string& trainingFile() {
  static testing_support::ScratchFiles files;
  static const std::string path = files.write(
      "bench.trn", testing_support::trainingFileText(
                       std::to_string(kNeurons), testing_support::randomVectors(kVectors, kNeurons, kOnesPercent, 1)));
  return path;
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

// Processor time of this process, so that other load on the machine counts less.
double processSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double secondsOf(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_TrainVersusPlainRead(benchmark::State& state) {
  engineSettings.trainingFileName = trainingFile();
  const EngineModule& with = qv_engine_with_progress();
  const EngineModule& without = qv_engine_without_progress();
  *with.settings = *without.settings = engineSettings;
  const PassingWatcher watcher;
  double training = 0;
  double reading = 0;
  double withProgress = 0;
  double withoutProgress = 0;
  // Each module trains from an empty store, first and second by turns, so
  // that neither finds the machine the other left.
  const auto trainThrough = [](const EngineModule& module) {
    const double start = processSeconds();
    benchmark::DoNotOptimize(module.train(0));
    const double seconds = processSeconds() - start;
    module.clearNetwork();
    return seconds;
  };
  bool withFirst = true;
  for (auto _ : state) {
    const double seconds = secondsOf([] { benchmark::DoNotOptimize(kv_train(0)); });
    reading += secondsOf([] { benchmark::DoNotOptimize(plainRead(trainingFile())); });
    if (withFirst) withProgress += trainThrough(with);
    withoutProgress += trainThrough(without);
    if (!withFirst) withProgress += trainThrough(with);
    withFirst = !withFirst;
    training += seconds;
    state.SetIterationTime(seconds);
  }
  if (kv_train(0) != 0) state.SkipWithError("training failed");
  state.counters["patterns"] = sizeList.Size() - 1;
  state.counters["plain_read_ms"] = 1000 * reading / state.iterations();
  state.counters["ratio"] = training / reading;
  state.counters["progress_cost_%"] = 100 * (withProgress / withoutProgress - 1);
  kv_ClearNetwork();
}
BENCHMARK(BM_TrainVersusPlainRead)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_PlainRead(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(plainRead(trainingFile()));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
