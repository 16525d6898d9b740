// The linear encoder on a 100,000-row series of one variable (precision 10,
// trend 5), against a plain reference in the same run: one read of the input
// file and one write of the same output bytes (the four engine files and the
// test's echo file). The counter "ratio" is encoder time / reference time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/settings.h"
#include "prediction/encoders/encoders.h"
#include "prediction/settings.h"

namespace {

constexpr int seriesRows = 100000;

const char* const outputNames[] = {"example1.trn", "example1.rtn", "example1.rec", "example1.usd", "error.tmp"};

std::string readAll(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// A plain read of the input and a plain write of the outputs.
void plainCopy(const std::vector<std::string>& outputs) {
  std::FILE* input = std::fopen("example2a.txt", "rb");
  std::vector<char> buffer(1 << 16);
  std::size_t total = 0;
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), input)) > 0;) total += n;
  std::fclose(input);
  benchmark::DoNotOptimize(total);
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    std::FILE* output = std::fopen(("plain" + std::to_string(i)).c_str(), "wb");
    std::fwrite(outputs[i].data(), 1, outputs[i].size(), output);
    std::fclose(output);
  }
}

double secondsOf(void (*work)(const std::vector<std::string>&), const std::vector<std::string>& outputs) {
  auto start = std::chrono::steady_clock::now();
  work(outputs);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void encode(const std::vector<std::string>&) {
  if (EncodeLinear(1) != 0) std::abort();
}

void EncodeLinearAgainstPlainCopy(benchmark::State& state) {
  auto directory = std::filesystem::temp_directory_path() / ("qv-encoder-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  auto previous = std::filesystem::current_path();
  std::filesystem::current_path(directory);
  {
    std::ofstream series("example2a.txt", std::ios::binary);
    series << "* bench *\r\n1\r\n";
    unsigned seed = 1;
    for (int r = 0; r < seriesRows; ++r) {
      seed = seed * 22695477u + 1;
      series << (seed >> 16) % 1000 << "." << (seed >> 8) % 100 << "\r\n";
    }
  }
  encode({});
  std::vector<std::string> outputs;
  for (const char* name : outputNames) outputs.push_back(readAll(name));

  double encoderSeconds = 0, plainSeconds = 0;
  for (auto _ : state) {
    double encoder = secondsOf(encode, outputs);
    double plain = secondsOf(plainCopy, outputs);
    encoderSeconds += encoder;
    plainSeconds += plain;
    state.SetIterationTime(encoder);
  }
  state.counters["plain_ms"] = benchmark::Counter(plainSeconds * 1e3 / state.iterations());
  state.counters["ratio"] = benchmark::Counter(encoderSeconds / plainSeconds);
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(directory);
}

BENCHMARK(EncodeLinearAgainstPlainCopy)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
