// Opening a 10 MB text in a document window against reading the same file into the document model alone:
// what the window adds (measuring every line for the scroll range) must stay within a small multiple of
// the read itself.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/support/bench_application.h"
#include "bench/support/ordinary_text.h"
#include "editor/model/document.h"
#include "editor/window/tamrix_window.h"

namespace {

// A file of about 10 MB in ordinary lines, written once per run.
const std::string& LargeFile() {
  static const std::string path = [] {
    std::string name = "open_bench_10mb.txt";
    std::ofstream(name, std::ios::binary) << OrdinaryText(10u << 20, 0);
    return name;
  }();
  return path;
}

void OpenInWindow() {
  editor::tamrixWindow window(nullptr, LargeFile());
  benchmark::DoNotOptimize(window.PrintLineCount());
}

void ReadIntoModel() {
  editor::Document document;
  benchmark::DoNotOptimize(document.NewFile(LargeFile()));
}

template <void (*Action)()>
void BM_Open(benchmark::State& state) {
  BenchApplication();
  LargeFile();
  for (auto _ : state) Action();
}

void BM_WindowOverModelRatio(benchmark::State& state) {
  BenchApplication();
  LargeFile();
  using Clock = std::chrono::steady_clock;
  Clock::duration window{}, model{};
  for (auto _ : state) {
    const auto start = Clock::now();
    OpenInWindow();
    const auto middle = Clock::now();
    ReadIntoModel();
    model += Clock::now() - middle;
    window += middle - start;
  }
  state.counters["ratio"] = static_cast<double>(window.count()) / static_cast<double>(model.count());
}

BENCHMARK(BM_Open<OpenInWindow>)->Name("OpenInWindow")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<ReadIntoModel>)->Name("ReadIntoModel")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowOverModelRatio)->Name("WindowOverModel")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::remove(LargeFile().c_str());
  return 0;
}
