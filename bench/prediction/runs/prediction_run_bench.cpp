// One prediction from the input file to its report, as a user runs it:
// "+ Linear" (run code 1), then a 10-Average run of "+ Linear"; and a
// Directory Input run of "+ Linear" over 100 files of 1,000 rows. Each
// against a plain reference in the same run: one read of the input files
// and one write and read back of the same bytes the run leaves (engine
// files, engine output, echo, report). Counters: "ratio" is run time /
// reference time, "run_ms" the run's absolute time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/support/bench_directory.h"
#include "bench/support/bench_series.h"
#include "prediction/runs/average_runs.h"
#include "prediction/runs/prediction_drivers.h"
#include "prediction/settings.h"

namespace {

namespace fs = std::filesystem;

// What a prediction of one input file writes, besides its report.
const char* const engineFiles[] = {"example1.trn", "example1.rtn", "example1.rec",
                                   "example1.usd", "example1.dat", "error.tmp"};
constexpr const char* reportFile = "example2b.txt";

std::string readAll(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The reference: the inputs read, the outputs written and read back.
struct PlainReference {
  std::vector<std::string> inputs;
  std::vector<std::string> outputs;

  // The engine files as many times as the run writes them, and the report
  // `reports` times.
  void capture(const std::vector<std::string>& inputNames, int engineCopies, int reports) {
    outputs.clear();
    for (int copy = 0; copy < engineCopies; ++copy)
      for (const char* name : engineFiles) outputs.push_back(readAll(name));
    for (int copy = 0; copy < reports; ++copy) outputs.push_back(readAll(reportFile));
    inputs = inputNames;
  }

  void run() const {
    std::vector<char> buffer(1 << 16);
    std::size_t total = 0;
    for (const std::string& input : inputs) {
      std::FILE* file = std::fopen(input.c_str(), "rb");
      for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), file)) > 0;) total += n;
      std::fclose(file);
    }
    for (std::size_t i = 0; i < outputs.size(); ++i) {
      const std::string name = "plain" + std::to_string(i);
      std::FILE* file = std::fopen(name.c_str(), "wb");
      std::fwrite(outputs[i].data(), 1, outputs[i].size(), file);
      std::fclose(file);
      total += readAll(name).size();
    }
    benchmark::DoNotOptimize(total);
  }
};

template <class Work>
double secondsOf(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <class Run>
void againstReference(benchmark::State& state, const Run& run, const PlainReference& reference) {
  double runSeconds = 0, plainSeconds = 0;
  for (auto _ : state) {
    const double runTime = secondsOf(run);
    runSeconds += runTime;
    plainSeconds += secondsOf([&reference] { reference.run(); });
    state.SetIterationTime(runTime);
  }
  state.counters["run_ms"] = benchmark::Counter(runSeconds * 1e3 / state.iterations());
  state.counters["plain_ms"] = benchmark::Counter(plainSeconds * 1e3 / state.iterations());
  state.counters["ratio"] = benchmark::Counter(runSeconds / plainSeconds);
}

// Run code 1, then 10 passes of it: what a user clicks on a series.
void predictAndAverage() {
  PredictFile(1);
  RunAverageLinear(1, 10, InputChoice::file);
}

void SinglePrediction(benchmark::State& state, const std::string& seriesSource, int rows, int trend) {
  BenchDirectory directory("qv-prediction-run-bench-");
  predictionSettings = PredictionSettings{};
  predictionSettings.trend = trend;
  if (!seriesSource.empty()) {
    if (!fs::exists(seriesSource)) {
      state.SkipWithError(("no shared series at " + seriesSource).c_str());
      return;
    }
    fs::copy_file(seriesSource, "example2a.txt");
  } else {
    WriteBenchSeries("example2a.txt", rows, 1);
  }
  predictAndAverage();
  if (readAll(reportFile).empty()) {
    state.SkipWithError("the run predicted nothing");
    return;
  }
  PlainReference reference;
  // The single prediction and each of the ten passes write the files and
  // the report once (the passes' reports and tables differ little in size).
  reference.capture({"example2a.txt"}, 11, 11);
  againstReference(state, predictAndAverage, reference);
}

void DirectoryRun(benchmark::State& state) {
  BenchDirectory directory("qv-prediction-dir-bench-");
  predictionSettings = PredictionSettings{};
  std::vector<std::string> names;
  for (int i = 0; i < 100; ++i) {
    names.push_back("series" + std::to_string(i) + ".txt");
    WriteBenchSeries(names.back(), 1000, static_cast<unsigned>(i + 1));
  }
  predictionSettings.inputFileList = names;
  predictionSettings.inputFileCount = 100;
  const auto run = [] { RunPrediction(1, InputChoice::directory); };
  run();
  PlainReference reference;
  // Every listed file writes the engine files; the list output once.
  reference.capture(names, 100, 1);
  againstReference(state, run, reference);
}

// The short real series at trend 3: at the default 5 no window of the
// noisy Nile flows matches its last rows, and the run predicts nothing.
BENCHMARK_CAPTURE(SinglePrediction, Nile, std::string(QV_SHARED_SERIES "/Nile.txt"), 0, 3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SinglePrediction, AirPassengers, std::string(QV_SHARED_SERIES "/AirPassengers.txt"), 0, 3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SinglePrediction, Rows10000, std::string(), 10000, 5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(DirectoryRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
