// Loading a 10 MB text file of 200,000 lines into a document, against reading
// the same file with plain read() calls and cutting it into line strings. The
// counter "vs_read_split" is the ratio of the two times in this run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/model/document.h"

namespace {

constexpr int kLines = 200'000;
constexpr int kLineLength = 50;

const std::string& SampleFile() {
  static const std::string fileName = [] {
    const std::string name = (std::filesystem::temp_directory_path() / "qv_editor_load_bench.txt").string();
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    std::string line;
    for (int i = 0; i < kLines; ++i) {
      line.assign(kLineLength, static_cast<char>('a' + i % 26));
      line[static_cast<std::size_t>(i % kLineLength)] = '\t';
      out << line << "\r\n";
    }
    return name;
  }();
  return fileName;
}

// The plain reference: read() into one buffer, then one string per line.
std::vector<std::string> ReadAndSplit(const std::string& fileName) {
  std::vector<std::string> lines;
  const int fd = ::open(fileName.c_str(), O_RDONLY);
  if (fd < 0) return lines;
  std::string bytes;
  char buffer[1 << 16];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(got));
  ::close(fd);
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
    lines.emplace_back(bytes, start, end - start);
  if (start < bytes.size()) lines.emplace_back(bytes, start);
  return lines;
}

template <class F>
double Seconds(F&& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LoadDocument(benchmark::State& state) {
  const std::string& fileName = SampleFile();
  double loadTime = 0;
  double referenceTime = 0;
  for (auto _ : state) {
    // Both results are freed outside the timed parts.
    std::vector<std::string> reference;
    referenceTime += Seconds([&] { reference = ReadAndSplit(fileName); });
    benchmark::DoNotOptimize(reference);
    editor::Document document;
    const double seconds = Seconds([&] { benchmark::DoNotOptimize(document.NewFile(fileName)); });
    loadTime += seconds;
    state.SetIterationTime(seconds);
    if (document.Lines().Count() != kLines) state.SkipWithError("wrong line count");
  }
  state.counters["vs_read_split"] = loadTime / referenceTime;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * std::filesystem::file_size(fileName));
}
BENCHMARK(BM_LoadDocument)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ReadAndSplitReference(benchmark::State& state) {
  const std::string& fileName = SampleFile();
  for (auto _ : state) benchmark::DoNotOptimize(ReadAndSplit(fileName));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * std::filesystem::file_size(fileName));
}
BENCHMARK(BM_ReadAndSplitReference)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
