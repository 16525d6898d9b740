// Opening a 10 MB text in a document window against reading the same file into the document model alone:
// what the window adds (measuring every line for the scroll range) must stay within a small multiple of
// the read itself.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "bench_application.h"
#include "editor/model/document.h"
#include "editor/window/tamrix_window.h"

namespace {

// A file of about 10 MB in ordinary lines, written once per run.
const std::string& LargeFile() {
  static const std::string path = [] {
    std::string name = "open_bench_10mb.txt";
    std::ofstream out(name, std::ios::binary);
    std::size_t written = 0;
    for (int i = 0; written < 10u * 1024 * 1024; ++i) {
      const std::string line = "Line " + std::to_string(i) + ": lorem ipsum dolor\tsit amet, " +
                               std::string(static_cast<std::size_t>(i % 40), 'x') + "\r\n";
      out << line;
      written += line.size();
    }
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
