// The longest predictions under the program's watch (watch_gaps.h): a "+ Linear" prediction (run code 1)
// at precision 10000 on a series of 20,000 rows, trend 5 (about 2 GB, the engine's training file 1 GB), first
// in a fresh directory, then once more over the files of a run before it; a
// 10-Average "+ Integer Linear" run (mode 10, 10 passes) at precision 10000 on 5,000 rows; a Directory
// Input run of "+ Linear" over 300 files of 1,000 rows. The plain reference reads the input files and
// copies every file the run left (read and written again), once for each input file: a Directory Input
// run writes the engine's files anew for each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/bench_directory.h"
#include "bench/support/bench_series.h"
#include "bench/support/plain_files.h"
#include "engine/training/training.h"
#include "prediction/runs/average_runs.h"
#include "prediction/runs/prediction_drivers.h"
#include "prediction/settings.h"
#include "watch_gaps.h"

namespace {

namespace fs = std::filesystem;

// Every input file read, every other file in the directory copied once for each.
void ReadInputsAndCopyOutputs(const std::vector<std::string>& inputs) {
  for (const std::string& input : inputs) plain_files::Read(input);
  std::vector<fs::path> outputs;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::current_path())) {
    const std::string name = entry.path().filename().string();
    if (std::find(inputs.begin(), inputs.end(), name) == inputs.end()) outputs.push_back(entry.path());
  }
  for (std::size_t copy = 0; copy < inputs.size(); ++copy) {
    for (const fs::path& output : outputs) plain_files::Copy(output.string(), output.string() + ".plain");
  }
}

// The command's run under watch against the reference, the series in place; the store is let go after it,
// as the next case starts with its own.
template <class Command>
void PredictionCase(benchmark::State& state, const std::vector<std::string>& inputs, Command&& command) {
  WatchOnce(state, command, [&inputs] { ReadInputsAndCopyOutputs(inputs); });
  if (plain_files::Read(predictionSettings.resultsFileName) == 0) state.SkipWithError("the run reported nothing");
  kv_ClearNetwork();
}

// A prediction of one input file: a series of `rows` at precision 10000, trend 5. Run `again`, the watched
// run follows an unwatched one, as when a user predicts once more: it meets the network and the files the
// one before left (each engine file is emptied before it is written anew, the training file 1 GB).
template <class Command>
void SeriesCase(benchmark::State& state, int rows, Command&& command, bool again = false) {
  const BenchDirectory directory("qv-prediction-gaps-");
  predictionSettings = PredictionSettings{};
  predictionSettings.precision = 10000;
  predictionSettings.trend = 5;
  WriteBenchSeries(predictionSettings.inputFileName, rows, 1);
  if (again) command();
  PredictionCase(state, {predictionSettings.inputFileName}, command);
}

void SinglePrediction(benchmark::State& state) {
  SeriesCase(state, 20000, [] { RunPrediction(1, InputChoice::file); });
}

void SinglePredictionAgain(benchmark::State& state) {
  SeriesCase(state, 20000, [] { RunPrediction(1, InputChoice::file); }, true);
}

void TenAverage(benchmark::State& state) {
  SeriesCase(state, 5000, [] { RunAverage(10, 10, InputChoice::file); });
}

void DirectoryInput(benchmark::State& state) {
  const BenchDirectory directory("qv-directory-gaps-");
  predictionSettings = PredictionSettings{};
  constexpr int kFiles = 300;
  for (int i = 0; i < kFiles; ++i) {
    predictionSettings.inputFileList.push_back("series" + std::to_string(i) + ".txt");
    WriteBenchSeries(predictionSettings.inputFileList.back(), 1000, static_cast<unsigned>(i + 1));
  }
  predictionSettings.inputFileCount = kFiles;
  PredictionCase(state, predictionSettings.inputFileList, [] { RunPrediction(1, InputChoice::directory); });
}

BENCHMARK(SinglePrediction)->Name("Prediction/Linear/Precision10000/Rows20000")->Apply(WatchedCase);
BENCHMARK(SinglePredictionAgain)->Name("Prediction/Linear/Precision10000/Rows20000/Again")->Apply(WatchedCase);
BENCHMARK(TenAverage)->Name("Prediction/TenAverage/IntegerLinear/Precision10000/Rows5000")->Apply(WatchedCase);
BENCHMARK(DirectoryInput)->Name("Prediction/DirectoryInput/Linear/Files300/Rows1000")->Apply(WatchedCase);

}  // namespace

BENCHMARK_MAIN();
